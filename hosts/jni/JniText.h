#pragma once
// Texts between Java and the game: UTF-8 and UTF-16 turned into each other
// (JNI's own "UTF" is a modified form that mangles characters outside the
// basic plane and NUL).

#include <jni.h>

#include <string>

namespace hosts {

// Invalid bytes become U+FFFD.
std::u16string utf8ToUtf16(const std::string& utf8);
// A new local reference; nullptr when the JVM is out of memory.
jstring newJavaString(JNIEnv* env, const std::string& utf8);
// Unpaired surrogates become U+FFFD; a null string is empty.
std::string utf16ToUtf8(const std::u16string& utf16);
std::string utf8String(JNIEnv* env, jstring text);

} // namespace hosts
