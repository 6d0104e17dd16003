// The native entries of the Android library: the load entry the JVM calls
// first (installs the JNI bridge, wires the game and runs the host start
// entry) and the share-success call of the host activity.
// The activity's class path and the exported symbol name are build settings
// (hosts/CMakeLists.txt).

#include "game/app/GameApplication.h"
#include "game/app/GameWiring.h"
#include "game/app/HostStart.h"
#include "game/app/NativeInterface.h"
#include "hosts/jni/JniHostBridge.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Lives as long as the process: the JVM may outlive every C++ destructor.
    static auto* bridge = new hosts::JniHostBridge(vm, HALVARD_HOST_ACTIVITY_CLASS, HALVARD_HOST_ADS_CLASS);
    NativeInterface::setHostBridge(bridge);
    wireGame();
    hostStart();
    return JNI_VERSION_1_6;
}

// The host reports a successful share; it may call from any thread.
extern "C" JNIEXPORT void JNICALL HALVARD_HINT_UNLOCK_SYMBOL(JNIEnv*, jobject) {
    GameApplication::hintUnlock();
}
