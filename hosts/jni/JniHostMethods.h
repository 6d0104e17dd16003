#pragma once
// The Java methods the JNI bridge calls, by class, name and signature: the
// one list the bridge calls through and the host activity's compiled
// classes are checked against (tests/jni, with javap).

namespace hosts {

struct HostMethod {
    enum Owner { activity, ads };
    Owner owner;
    bool isStatic;
    const char* name;
    const char* signature;
};

namespace hostMethods {

// The activity's object that the instance methods are called on.
inline constexpr HostMethod initEnv{HostMethod::activity, true, "initEnv", "()Ljava/lang/Object;"};
inline constexpr HostMethod twitter{HostMethod::activity, false, "twitter", "(Ljava/lang/String;)V"};
inline constexpr HostMethod openWebView{HostMethod::activity, false, "openWebView", "(Ljava/lang/String;)V"};
inline constexpr HostMethod saveFailed{HostMethod::activity, false, "saveFailed", "(Ljava/lang/String;)V"};
// Turns the accelerometer on (true) or off; its samples come back in g.
inline constexpr HostMethod accelerometer{HostMethod::activity, false, "accelerometer", "(Z)V"};
inline constexpr HostMethod clrPinchOut{HostMethod::activity, false, "clrPinchOut", "()V"};
inline constexpr HostMethod isPinchOut{HostMethod::activity, true, "isPinchOut", "()I"};
inline constexpr HostMethod startGAEvent{HostMethod::ads, true, "startGAEvent",
                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr HostMethod showIcon{HostMethod::ads, true, "showIcon", "(IFFFF)V"};
inline constexpr HostMethod hideIcon{HostMethod::ads, true, "hideIcon", "(I)V"};

inline constexpr HostMethod all[] = {initEnv,     twitter,    openWebView,  saveFailed, accelerometer,
                                     clrPinchOut, isPinchOut, startGAEvent, showIcon,   hideIcon};

} // namespace hostMethods

} // namespace hosts
