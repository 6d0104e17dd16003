#pragma once
// The bridge to the Android host's Java side. Static methods of the activity
// class and of the ads class are looked up at every call; instance methods are
// called on the object the activity's static "initEnv" returns, fetched anew
// for every call. A class, method or object that cannot be found makes the
// call do nothing (isPinchOut() then answers false), and no Java exception is
// left pending. It is also the engine's motion sensor: the activity turns
// its accelerometer on and off.

#include "engine/platform/Platform.h"
#include "game/app/HostBridge.h"

#include <jni.h>

namespace hosts {

struct HostMethod;

class JniHostBridge : public HostBridge, public engine::MotionSensor {
public:
    // Class paths in JNI form, e.g. "org/halvard/game/AppActivity". Resolves
    // both classes on the calling thread, whose class loader knows them (the
    // library's load).
    JniHostBridge(JavaVM* vm, const std::string& activityClass, const std::string& adsClass);
    ~JniHostBridge() override;
    JniHostBridge(const JniHostBridge&) = delete;
    JniHostBridge& operator=(const JniHostBridge&) = delete;

    void startGAEvent(const std::string& category, const std::string& action,
                      const std::string& label) override;
    void showIcon(int id, float x, float y, float w, float h) override;
    void hideIcon(int id) override;
    void shareTwitter(const std::string& text) override;
    void openWebView(const std::string& url) override;
    void clrPinchOut() override;
    bool isPinchOut() override;
    // The JVM's default locale as a language tag, which Android sets from the
    // activity's configuration; empty when it cannot be read.
    std::string deviceLanguage() override;
    void saveFailed(const std::string& notice) override;
    void setListening(bool on) override;

private:
    // The calling thread's environment (attaching the thread when needed).
    JNIEnv* env();
    jclass resolve(JNIEnv* env, jclass& cached, const std::string& path);
    // Both take the environment of a call already running in a local frame.
    void callStatic(JNIEnv* env, jclass& cached, const std::string& path, const HostMethod& method,
                    const jvalue* args);
    void callOnHost(JNIEnv* env, const HostMethod& method, const jvalue* args);

    JavaVM* vm_;
    std::string activityPath_;
    std::string adsPath_;
    jclass activity_ = nullptr; // global references
    jclass ads_ = nullptr;
};

} // namespace hosts
