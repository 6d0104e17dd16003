// The native entries of the Android library: the load entry the JVM calls
// first (installs the JNI bridge, wires the game and runs the host start
// entry), the activity's entries of the phone's frame loop, all called on
// the GL thread, and its share-success call.
// The activity's class path, and with it the exported symbols' names, are
// build settings (hosts/CMakeLists.txt).

#include "engine/platform/Platform.h"
#include "game/app/GameApplication.h"
#include "game/app/GameWiring.h"
#include "game/app/HostStart.h"
#include "game/app/NativeInterface.h"
#include "hosts/jni/JniHostBridge.h"
#include "hosts/jni/JniText.h"
#include "hosts/jni/PhoneFrameLoop.h"

#include <jni.h>

#include <vector>

// The symbol of the activity's native method `name` (Java's naming rule).
#define HALVARD_JOIN(prefix, name) prefix##name
#define HALVARD_EXPAND_JOIN(prefix, name) HALVARD_JOIN(prefix, name)
#define HALVARD_ENTRY(name) HALVARD_EXPAND_JOIN(HALVARD_ACTIVITY_NATIVE_PREFIX, name)

namespace {

// Lives as long as the process, like the application: a re-created activity
// finds both.
hosts::PhoneFrameLoop& loop() {
    static auto* frameLoop = new hosts::PhoneFrameLoop();
    return *frameLoop;
}

// The phases as the activity numbers them: began, moved, ended, cancelled.
constexpr hosts::PhoneFrameLoop::Phase kPhases[] = {
    hosts::PhoneFrameLoop::Phase::BEGAN, hosts::PhoneFrameLoop::Phase::MOVED,
    hosts::PhoneFrameLoop::Phase::ENDED, hosts::PhoneFrameLoop::Phase::CANCELLED};

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Lives as long as the process: the JVM may outlive every C++ destructor.
    static auto* bridge = new hosts::JniHostBridge(vm, HALVARD_HOST_ACTIVITY_CLASS, HALVARD_HOST_ADS_CLASS);
    NativeInterface::setHostBridge(bridge);
    engine::Platform::setMotionSensor(bridge);
    wireGame();
    hostStart();
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameCreate)(JNIEnv* env, jclass, jstring dataDirectory) {
    loop().create(hosts::utf8String(env, dataDirectory));
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameSurfaceCreated)(JNIEnv*, jclass) {
    loop().surfaceCreated();
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameSurfaceChanged)(JNIEnv*, jclass, jint width,
                                                                    jint height) {
    loop().surfaceChanged(width, height);
}

extern "C" JNIEXPORT jboolean JNICALL HALVARD_ENTRY(gameFrame)(JNIEnv*, jclass) {
    return loop().frame();
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gamePresentFrame)(JNIEnv*, jclass) {
    loop().presentFrame();
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameTouches)(JNIEnv* env, jclass, jint phase, jintArray ids,
                                                             jfloatArray xs, jfloatArray ys) {
    if (phase < 0 || phase >= jint(std::size(kPhases)) || !ids || !xs || !ys) return;
    const jsize count = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != count || env->GetArrayLength(ys) != count) return;
    const size_t n = size_t(count);
    std::vector<jint> idValues(n);
    std::vector<jfloat> xValues(n), yValues(n);
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    std::vector<hosts::PhoneFrameLoop::Finger> fingers(n);
    for (size_t i = 0; i < n; ++i) fingers[i] = {idValues[i], xValues[i], yValues[i]};
    loop().touches(kPhases[phase], fingers);
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameAcceleration)(JNIEnv*, jclass, jfloat x, jfloat y,
                                                                  jfloat z) {
    loop().accelerate(x, y, z);
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gamePause)(JNIEnv*, jclass) {
    loop().pause();
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameResume)(JNIEnv*, jclass) {
    loop().resume();
}

extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(gameDestroy)(JNIEnv*, jclass) {
    loop().destroy();
}

extern "C" JNIEXPORT jboolean JNICALL HALVARD_ENTRY(gameBack)(JNIEnv*, jclass) {
    return loop().back();
}

// The host reports a successful share; it may call from any thread.
extern "C" JNIEXPORT void JNICALL HALVARD_ENTRY(hintUnlock)(JNIEnv*, jobject) {
    GameApplication::hintUnlock();
}
