#include "hosts/jni/JniHostBridge.h"

#include "hosts/jni/JniHostMethods.h"
#include "hosts/jni/JniText.h"

namespace hosts {

namespace {

// Local references made during one bridge call are freed when it ends: the
// engine's main thread never returns to Java, so nothing else would free them.
class LocalFrame {
public:
    // Asks for room for at least 16 local references. The largest use here is small:
    // startGAEvent() makes three strings, plus one class reference if the ads class must still be
    // found.
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(16) == JNI_OK) {}
    ~LocalFrame() {
        // A frame that was not pushed must not be popped, as that would remove someone else's. The
        // nullptr means that no reference is carried out to the outer frame.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    explicit operator bool() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// A failed lookup or a Java exception thrown by the host must not stay pending.
bool clearException(JNIEnv* env) {
    // While an exception is pending, JNI permits few calls beyond checking, clearing and
    // releasing, so the result tells callers to give up before using what the failed call
    // returned.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Runs call() in a local frame of e; not at all without an environment.
template <class Call> void inLocalFrame(JNIEnv* e, Call call) {
    if (!e) return;
    LocalFrame frame(e);
    if (frame) call();
}

// A jvalue is a union: the member set must match the letter in the method's signature, here I. The
// two helpers below do the same for F and for object types.
jvalue intValue(jint i) {
    jvalue v;
    v.i = i;
    return v;
}

jvalue floatValue(jfloat f) {
    jvalue v;
    v.f = f;
    return v;
}

jvalue objectValue(jobject o) {
    jvalue v;
    v.l = o;
    return v;
}

} // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, const std::string& activityClass, const std::string& adsClass)
    : vm_(vm), activityPath_(activityClass), adsPath_(adsClass) {
    if (JNIEnv* e = env()) {
        resolve(e, activity_, activityPath_);
        resolve(e, ads_, adsPath_);
    }
}

JniHostBridge::~JniHostBridge() {
    JNIEnv* e = env();
    if (!e) return;
    if (activity_) e->DeleteGlobalRef(activity_);
    if (ads_) e->DeleteGlobalRef(ads_);
}

// An environment is valid only on its own thread, so it is asked for anew at each call and never
// stored. After an attach, rc still holds JNI_EDETACHED, which is why the last check lets that
// value pass.
JNIEnv* JniHostBridge::env() {
    void* e = nullptr;
    jint rc = vm_->GetEnv(&e, JNI_VERSION_1_6);
    if (rc == JNI_EDETACHED && vm_->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
    if (rc != JNI_OK && rc != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(e);
}

// Returns the class from the cache or finds it and fills the cache. A local reference would die
// with its frame, so a global one is kept. A failure leaves the cache null and the next call tries
// again, though FindClass on a natively attached thread usually sees only system classes.
jclass JniHostBridge::resolve(JNIEnv* e, jclass& cached, const std::string& path) {
    if (cached) return cached;
    jclass local = e->FindClass(path.c_str());
    if (clearException(e) || !local) return nullptr;
    cached = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    return cached;
}

void JniHostBridge::callStatic(JNIEnv* e, jclass& cached, const std::string& path, const HostMethod& m,
                               const jvalue* args) {
    jclass cls = resolve(e, cached, path);
    if (!cls) return;
    jmethodID method = e->GetStaticMethodID(cls, m.name, m.signature);
    if (clearException(e) || !method) return;
    e->CallStaticVoidMethodA(cls, method, args);
    clearException(e);
}

void JniHostBridge::callOnHost(JNIEnv* e, const HostMethod& m, const jvalue* args) {
    jclass cls = resolve(e, activity_, activityPath_);
    if (!cls) return;
    jmethodID initEnv = e->GetStaticMethodID(cls, hostMethods::initEnv.name, hostMethods::initEnv.signature);
    if (clearException(e) || !initEnv) return;
    jobject host = e->CallStaticObjectMethod(cls, initEnv);
    if (clearException(e) || !host) return;
    jclass hostClass = e->GetObjectClass(host);
    jmethodID method = e->GetMethodID(hostClass, m.name, m.signature);
    if (clearException(e) || !method) return;
    e->CallVoidMethodA(host, method, args);
    clearException(e);
}

void JniHostBridge::startGAEvent(const std::string& category, const std::string& action,
                                 const std::string& label) {
    JNIEnv* e = env();
    inLocalFrame(e, [&] {
        const jvalue args[] = {objectValue(newJavaString(e, category)), objectValue(newJavaString(e, action)),
                               objectValue(newJavaString(e, label))};
        callStatic(e, ads_, adsPath_, hostMethods::startGAEvent, args);
    });
}

void JniHostBridge::showIcon(int id, float x, float y, float w, float h) {
    JNIEnv* e = env();
    inLocalFrame(e, [&] {
        const jvalue args[] = {intValue(id), floatValue(x), floatValue(y), floatValue(w), floatValue(h)};
        callStatic(e, ads_, adsPath_, hostMethods::showIcon, args);
    });
}

void JniHostBridge::hideIcon(int id) {
    JNIEnv* e = env();
    inLocalFrame(e, [&] {
        const jvalue args[] = {intValue(id)};
        callStatic(e, ads_, adsPath_, hostMethods::hideIcon, args);
    });
}

void JniHostBridge::shareTwitter(const std::string& text) {
    JNIEnv* e = env();
    inLocalFrame(e, [&] {
        const jvalue args[] = {objectValue(newJavaString(e, text))};
        callOnHost(e, hostMethods::twitter, args);
    });
}

void JniHostBridge::openWebView(const std::string& url) {
    JNIEnv* e = env();
    inLocalFrame(e, [&] {
        const jvalue args[] = {objectValue(newJavaString(e, url))};
        callOnHost(e, hostMethods::openWebView, args);
    });
}

void JniHostBridge::saveFailed(const std::string& notice) {
    JNIEnv* e = env();
    inLocalFrame(e, [&] {
        const jvalue args[] = {objectValue(newJavaString(e, notice))};
        callOnHost(e, hostMethods::saveFailed, args);
    });
}

void JniHostBridge::clrPinchOut() {
    JNIEnv* e = env();
    inLocalFrame(e, [&] { callOnHost(e, hostMethods::clrPinchOut, nullptr); });
}

void JniHostBridge::setListening(bool on) {
    JNIEnv* e = env();
    jvalue value;
    value.z = on ? JNI_TRUE : JNI_FALSE;
    inLocalFrame(e, [&] { callOnHost(e, hostMethods::accelerometer, &value); });
}

bool JniHostBridge::isPinchOut() {
    JNIEnv* e = env();
    if (!e) return false;
    LocalFrame frame(e);
    if (!frame) return false;
    jclass cls = resolve(e, activity_, activityPath_);
    if (!cls) return false;
    jmethodID method =
        e->GetStaticMethodID(cls, hostMethods::isPinchOut.name, hostMethods::isPinchOut.signature);
    if (clearException(e) || !method) return false;
    jint answer = e->CallStaticIntMethod(cls, method);
    if (clearException(e)) return false;
    return answer != -1;
}

std::string JniHostBridge::deviceLanguage() {
    JNIEnv* e = env();
    std::string tag;
    inLocalFrame(e, [&] {
        jclass locale = e->FindClass("java/util/Locale");
        if (clearException(e) || !locale) return;
        jmethodID getDefault = e->GetStaticMethodID(locale, "getDefault", "()Ljava/util/Locale;");
        jmethodID toTag = e->GetMethodID(locale, "toLanguageTag", "()Ljava/lang/String;");
        if (clearException(e) || !getDefault || !toTag) return;
        jobject current = e->CallStaticObjectMethod(locale, getDefault);
        if (clearException(e) || !current) return;
        auto text = static_cast<jstring>(e->CallObjectMethod(current, toTag));
        if (clearException(e) || !text) return;
        // A language tag is ASCII, which JNI's modified UTF-8 leaves as it is.
        const char* chars = e->GetStringUTFChars(text, nullptr);
        if (!chars) return;
        tag = chars;
        e->ReleaseStringUTFChars(text, chars);
    });
    return tag;
}

} // namespace hosts
