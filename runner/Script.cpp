#include "runner/Script.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace runner {

namespace {

// Argument kinds: n number, w word, s the rest of the line.
struct Shape {
    const char* args;
};

const std::map<std::string, Shape> kCommands = {
    {"launch", {""}},     {"wait", {"n"}},         {"tap", {"nn"}},   {"hold", {"nnn"}},  {"drag", {"nnnnn"}},
    {"photo", {"nn"}},    {"hold-photo", {"nnn"}}, {"arrow", {"w"}},  {"button", {"n"}},  {"key", {"w"}},
    {"slot", {"n"}},      {"hold-slot", {"nn"}},   {"next", {""}},    {"lines", {"n"}},   {"close", {""}},
    {"background", {""}}, {"foreground", {""}},    {"restart", {""}}, {"share-ok", {""}}, {"pinch", {""}},
    {"shake", {"n"}},     {"give", {"n"}},         {"select", {"n"}}, {"reveal", {""}},   {"shot", {"w"}},
    {"dump", {""}},       {"set", {"*"}},          {"expect", {"*"}}, {"monkey", {"nn"}}, {"seed", {"n"}},
};

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Text after the first n words of s.
std::string after(const std::string& s, size_t n) {
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = s.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = s.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = s.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : s.substr(pos);
}

bool checkSet(Command& c, std::string& why) {
    if (c.args.size() == 3 && c.args[0] == "flag") return true;
    if (c.args.size() >= 2 && c.args[0] == "text") {
        c.rest = after(c.source, 3);
        return true;
    }
    why = "expected 'set flag KEY VALUE' or 'set text KEY TEXT'";
    return false;
}

bool checkExpect(const Command& c, std::string& why) {
    static const std::map<std::string, std::pair<size_t, size_t>> kinds = {
        {"scene", {1, 1}},    {"room", {1, 1}}, {"view", {1, 1}},    {"line", {1, 2}},
        {"dialogue", {1, 1}}, {"flag", {2, 2}}, {"item", {2, 2}},    {"selected", {1, 1}},
        {"memo", {2, 2}},     {"slot", {2, 2}}, {"closeup", {1, 1}},
    };
    if (c.args.empty() || !kinds.count(c.args[0])) {
        why = "unknown expectation";
        return false;
    }
    auto [lo, hi] = kinds.at(c.args[0]);
    size_t n = c.args.size() - 1;
    if (n < lo || n > hi) {
        why = "wrong number of values for 'expect " + c.args[0] + "'";
        return false;
    }
    const std::string& k = c.args[0];
    if (k == "scene" && c.args[1] != "title" && c.args[1] != "story" && c.args[1] != "main" &&
        c.args[1] != "web") {
        why = "scene must be title, story, main or web";
        return false;
    }
    if (k == "dialogue" && c.args[1] != "none") {
        why = "expected 'expect dialogue none'";
        return false;
    }
    if (k == "closeup" && c.args[1] != "none" && !isNumber(c.args[1])) {
        why = "expected 'expect closeup ID|none'";
        return false;
    }
    if (k == "item") {
        static const char* states[] = {"taken", "used", "inbar", "absent"};
        bool ok = false;
        for (auto* s : states) ok = ok || c.args[2] == s;
        if (!ok || !isNumber(c.args[1])) {
            why = "expected 'expect item ID taken|used|inbar|absent'";
            return false;
        }
    }
    bool numeric = k == "room" || k == "selected" || k == "memo" || k == "slot";
    for (size_t i = 1; numeric && i < c.args.size(); ++i)
        if (!isNumber(c.args[i])) {
            why = "expected a number, found '" + c.args[i] + "'";
            return false;
        }
    if (k == "line" && n == 2 && !isNumber(c.args[2])) {
        why = "line index must be a number";
        return false;
    }
    return true;
}

} // namespace

double Command::num(size_t i) const {
    return i < args.size() ? std::atof(args[i].c_str()) : 0;
}

bool parseScript(const std::string& text, Script& out, ParseError& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    out.commands.clear();
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto w = words(line);
        if (w.empty()) continue;
        Command c;
        c.line = lineNo;
        c.name = w[0];
        c.args.assign(w.begin() + 1, w.end());
        c.source = line.substr(line.find_first_not_of(" \t"));
        auto it = kCommands.find(c.name);
        if (it == kCommands.end()) {
            error = {lineNo, "unknown command '" + c.name + "'"};
            return false;
        }
        std::string shape = it->second.args, why;
        if (shape == "*") {
            bool ok = c.name == "set" ? checkSet(c, why) : checkExpect(c, why);
            if (!ok) {
                error = {lineNo, why};
                return false;
            }
        } else {
            if (c.args.size() != shape.size()) {
                error = {lineNo, "'" + c.name + "' takes " + std::to_string(shape.size()) + " argument(s)"};
                return false;
            }
            for (size_t i = 0; i < shape.size(); ++i)
                if (shape[i] == 'n' && !isNumber(c.args[i])) {
                    error = {lineNo, "expected a number, found '" + c.args[i] + "'"};
                    return false;
                }
            if (c.name == "arrow" && c.args[0] != "up" && c.args[0] != "down" && c.args[0] != "left" &&
                c.args[0] != "right") {
                error = {lineNo, "arrow must be up, down, left or right"};
                return false;
            }
        }
        out.commands.push_back(std::move(c));
    }
    if (out.commands.empty() || out.commands.front().name != "launch") {
        error = {out.commands.empty() ? lineNo : out.commands.front().line, "a script begins with 'launch'"};
        return false;
    }
    return true;
}

bool loadScript(const std::string& path, Script& out, ParseError& error) {
    std::ifstream in(path);
    if (!in) {
        error = {0, "cannot read " + path};
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseScript(ss.str(), out, error);
}

} // namespace runner
