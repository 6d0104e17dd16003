// The native entries of the Android library: the load entry the JVM calls
// first (installs the JNI bridge, plugs the screens into the shell's hooks and
// runs the host start entry) and the share-success call of the host activity.
// The activity's class path and the exported symbol name are build settings
// (platform/host/CMakeLists.txt).

#include "game/app/GameApplication.h"
#include "game/app/GameHooks.h"
#include "game/app/HostStart.h"
#include "game/app/NativeInterface.h"
#include "game/dialogue/GameMainNoteLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/explore/rooms/GameMainRoomLayer.h"
#include "game/title/GameHomeScene.h"
#include "platform/host/jni/JniHostBridge.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Lives as long as the process: the JVM may outlive every C++ destructor.
    static auto* bridge =
        new platform::JniHostBridge(vm, HALVARD_HOST_ACTIVITY_CLASS, HALVARD_HOST_ADS_CLASS);
    NativeInterface::setHostBridge(bridge);
    GameHooks::setFirstSceneFactory(&GameHomeScene::createHomeScene);
    GameHooks::setShareSuccessHandler(&GameMainScene::snsSuccess);
    GameMainRoomLayer::noteOpener = &GameMainNoteLayer::openNote;
    hostStart();
    return JNI_VERSION_1_6;
}

// The host reports a successful share; it may call from any thread.
extern "C" JNIEXPORT void JNICALL HALVARD_HINT_UNLOCK_SYMBOL(JNIEnv*, jobject) {
    GameApplication::hintUnlock();
}
