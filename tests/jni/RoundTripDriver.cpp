// The native half of BridgeRoundTrip: drives the bridge from C++ with known
// values and reports what reached the game.

#include "engine/stage/Application.h"
#include "engine/stage/Stage.h"
#include "game/app/GameHooks.h"
#include "game/app/NativeInterface.h"
#include "hosts/jni/JniHostBridge.h"

#include <jni.h>

#include <string>

namespace {

// Exposes JNI entry points through which the Java side makes the game call its host bridge with
// fixed values, and reads back what came the other way. The calls go either through the bridge
// already installed or through one built for a single call from given class names. This counter
// collects share successes: applicationCreated has to be called first to install the handler that
// raises it, and runFrame returns the total.
int gShareSuccesses = 0;

std::string utf8(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // Copied before the release, after which the characters may no longer be read. If the JVM
    // could not supply them, the result is an empty string.
    std::string out = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

void callEverything() {
    NativeInterface::startGAEvent("ゲーム進捗", "ending", "○回目クリア");
    NativeInterface::showIcon(3, 12.5f, 1040, 96, 0.25f);
    NativeInterface::hideIcon(31);
    NativeInterface::shareTwitter("展望台から脱出した！ 🗼");
    NativeInterface::openWebView("");
    NativeInterface::clrPinchOut();
    NativeInterface::saveFailed("保存できませんでした。");
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_halvard_game_BridgeRoundTrip_applicationCreated(JNIEnv*, jclass) {
    GameHooks::setShareSuccessHandler([] { ++gShareSuccesses; });
    return engine::Application::getInstance() != nullptr;
}

JNIEXPORT void JNICALL Java_org_halvard_game_BridgeRoundTrip_callEverything(JNIEnv*, jclass) {
    callEverything();
}

JNIEXPORT jboolean JNICALL Java_org_halvard_game_BridgeRoundTrip_isPinchOut(JNIEnv*, jclass) {
    return NativeInterface::isPinchOut();
}

// The bridge lives on this function's stack, so the installed one must be put back before
// returning, or the game would keep a pointer to a dead object. The pinch answer is read before
// that, while the local bridge is still the one asked.
JNIEXPORT jboolean JNICALL Java_org_halvard_game_BridgeRoundTrip_callThroughHost(JNIEnv* env, jclass,
                                                                                 jstring activityClass,
                                                                                 jstring adsClass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    hosts::JniHostBridge host(vm, utf8(env, activityClass), utf8(env, adsClass));
    HostBridge* installed = NativeInterface::getHostBridge();
    NativeInterface::setHostBridge(&host);
    callEverything();
    bool pinchOut = NativeInterface::isPinchOut();
    NativeInterface::setHostBridge(installed);
    return pinchOut;
}

JNIEXPORT jint JNICALL Java_org_halvard_game_BridgeRoundTrip_runFrame(JNIEnv*, jclass) {
    engine::Stage::getInstance()->playFrame(1.0f / 60);
    return gShareSuccesses;
}
}
