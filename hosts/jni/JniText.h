#pragma once
// Texts for Java: the game's UTF-8 turned into UTF-16 (JNI's own "UTF" is a
// modified form that mangles characters outside the basic plane and NUL).

#include <jni.h>

#include <string>

namespace hosts {

// Invalid bytes become U+FFFD.
std::u16string utf8ToUtf16(const std::string& utf8);
// A new local reference; nullptr when the JVM is out of memory.
jstring newJavaString(JNIEnv* env, const std::string& utf8);

} // namespace hosts
