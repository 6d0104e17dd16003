// The compiled host activity against the JNI bridge's list of the Java
// methods it calls (hosts/jni/JniHostMethods.h), read with javap: a method
// missing, misspelt, of another signature or static where the bridge calls
// an instance (or the other way round) would make the bridge's call do
// nothing on the phone.

#include "hosts/jni/JniHostMethods.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

struct JavaMethod {
    std::string cls;
    std::string name;
    std::string descriptor;
    bool isStatic;
    bool isNative;
    auto key() const { return std::tie(cls, name, descriptor); }
    bool operator<(const JavaMethod& o) const { return key() < o.key(); }
};

// "javap -s -p" of the classes: declarations, each followed by its descriptor.
std::set<JavaMethod> declaredMethods() {
    std::string command = std::string(HALVARD_JAVAP) + " -s -p -cp '" + HALVARD_ACTIVITY_CLASSES + "' " +
                          HALVARD_ACTIVITY_CLASS + " " + HALVARD_ADS_CLASS;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);

    std::set<JavaMethod> methods;
    std::istringstream lines(out);
    std::string line, cls, declaration;
    while (std::getline(lines, line)) {
        if (line.find(" class ") != std::string::npos && line.back() == '{') {
            std::istringstream words(line);
            std::string word;
            while (words >> word && word != "class") {
            }
            words >> cls;
        } else if (line.find("descriptor: (") != std::string::npos) {
            size_t open = declaration.find('(');
            size_t start = declaration.rfind(' ', open) + 1;
            methods.insert({cls, declaration.substr(start, open - start), line.substr(line.find('(')),
                            declaration.find(" static ") != std::string::npos,
                            declaration.find(" native ") != std::string::npos});
        } else if (line.find('(') != std::string::npos) {
            declaration = " " + line;
        }
    }
    return methods;
}

std::string dotted(const char* path) {
    std::string s = path;
    for (char& c : s)
        if (c == '/') c = '.';
    return s;
}

const JavaMethod* find(const std::set<JavaMethod>& methods, const std::string& cls, const std::string& name,
                       const std::string& descriptor) {
    auto it = methods.find({cls, name, descriptor, false, false});
    return it == methods.end() ? nullptr : &*it;
}

TEST(HostActivityTest, HasEveryMethodTheBridgeCallsWithItsSignatureAndKind) {
    std::set<JavaMethod> methods = declaredMethods();
    ASSERT_FALSE(methods.empty()) << "javap printed no methods";
    for (const hosts::HostMethod& m : hosts::hostMethods::all) {
        std::string cls =
            dotted(m.owner == hosts::HostMethod::activity ? HALVARD_ACTIVITY_CLASS : HALVARD_ADS_CLASS);
        const JavaMethod* found = find(methods, cls, m.name, m.signature);
        if (!found) {
            ADD_FAILURE() << cls << " has no " << m.name << m.signature;
            continue;
        }
        EXPECT_EQ(found->isStatic, m.isStatic) << cls << "." << m.name;
    }
}

// The library's exported share-success entry takes the activity's object
// (JNIEnv*, jobject): an instance native method without arguments.
TEST(HostActivityTest, DeclaresTheShareSuccessEntryTheLibraryExports) {
    std::set<JavaMethod> methods = declaredMethods();
    const JavaMethod* hint = find(methods, dotted(HALVARD_ACTIVITY_CLASS), "hintUnlock", "()V");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isNative);
    EXPECT_FALSE(hint->isStatic);
}

} // namespace
