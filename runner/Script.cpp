#include "runner/Script.h"

#include "engine/storage/Files.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <sstream>

namespace runner {

namespace {

// Argument kinds: x a coordinate or fraction, t seconds of game time (at most
// kMaxSeconds), m the monkey's seconds (at most kMaxMonkeySeconds), c a count
// (0 to kMaxCount), d an id, tag or index (0 to INT_MAX), r the monkey's seed
// (0 to 2^32 - 1), w a word; "*" lines are checked by their own rules.
struct Shape {
    const char* args;
};

const std::map<std::string, Shape> kCommands = {
    {"launch", {""}},     {"wait", {"t"}},         {"tap", {"xx"}},   {"hold", {"xxt"}},  {"drag", {"xxxxt"}},
    {"photo", {"xx"}},    {"hold-photo", {"xxt"}}, {"arrow", {"w"}},  {"button", {"d"}},  {"key", {"w"}},
    {"slot", {"d"}},      {"hold-slot", {"dt"}},   {"next", {""}},    {"lines", {"c"}},   {"close", {""}},
    {"background", {""}}, {"foreground", {""}},    {"restart", {""}}, {"share-ok", {""}}, {"pinch", {""}},
    {"shake", {"c"}},     {"give", {"d"}},         {"select", {"d"}}, {"reveal", {""}},   {"shot", {"w"}},
    {"dump", {""}},       {"set", {"*"}},          {"expect", {"*"}}, {"monkey", {"rm"}}, {"seed", {"r"}},
    {"settle", {"t"}},
};

constexpr double kMaxCoordinate = 100000;
constexpr double kMaxCount = 100000;
constexpr double kMaxSeed = 4294967295.0;

// A finite decimal number: no "nan", "inf" or hexadecimal forms.
bool isNumber(const std::string& s) {
    // The character set keeps out forms strtod would accept, such as "0x10". The end check then
    // rejects "1-2", where strtod stops at the minus, and isfinite rejects "1e999", which
    // overflows to infinity.
    if (s.empty() || s.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(v);
}

bool isWhole(const std::string& s) {
    // Without a point or exponent in the set, "3.0" and "1e3" are not whole; "--3" passes the set
    // but fails in isNumber.
    return !s.empty() && s.find_first_not_of("+-0123456789") == std::string::npos && isNumber(s);
}

// Checks one argument against its kind; false with the reason.
bool checkArgument(char kind, const std::string& arg, std::string& why) {
    // Words are accepted as they are; the few allowed words of "arrow" are checked in parseScript.
    if (kind == 'w') return true;
    if (!isNumber(arg)) {
        why = "expected a number, found '" + arg + "'";
        return false;
    }
    double v = std::strtod(arg.c_str(), nullptr);
    auto within = [&](double lo, double hi, const char* what) {
        if (v >= lo && v <= hi) return true;
        std::ostringstream o;
        // Fixed notation with no decimals prints the seed limit as 4294967295; the stream's
        // default would give 4.29497e+09.
        o << what << " must be from " << std::fixed << std::setprecision(0) << lo << " to " << hi
          << ", found '" << arg << "'";
        why = o.str();
        return false;
    };
    switch (kind) {
    case 'x':
        return within(-kMaxCoordinate, kMaxCoordinate, "a coordinate");
    case 't':
        return within(0, kMaxSeconds, "a time in seconds");
    case 'm':
        return within(0, kMaxMonkeySeconds, "the monkey's seconds");
    default:
        break;
    }
    // The kinds that allow fractions have returned by now; counts, seeds and ids must be whole.
    // "-5" passes this test and is then stopped by the range.
    if (!isWhole(arg)) {
        why = "expected a whole number, found '" + arg + "'";
        return false;
    }
    if (kind == 'c') return within(0, kMaxCount, "a count");
    if (kind == 'r') return within(0, kMaxSeed, "a seed");
    return within(0, INT_MAX, "an id");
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
        // Each round skips the blanks and then one word; with n words or fewer in s the result is
        // empty.
        pos = s.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = s.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = s.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : s.substr(pos);
}

bool checkSet(Command& c, std::string& why) {
    if (c.args.size() == 3 && c.args[0] == "flag") {
        const std::string& v = c.args[2];
        if (v == "true" || v == "false") return true;
        // NAN fails both comparisons below, so a value that is not whole falls through to the
        // error.
        double d = isWhole(v) ? std::strtod(v.c_str(), nullptr) : NAN;
        if (d >= INT_MIN && d <= INT_MAX) return true;
        why =
            "a flag value is true, false or a whole number from -2147483648 to 2147483647, found '" + v + "'";
        return false;
    }
    if (c.args.size() >= 2 && c.args[0] == "text") {
        // Taken from the source line, not from the split words, to keep the spacing inside the
        // text: "set text KEY two  words" stores both spaces. The three words skipped are "set",
        // "text" and the key.
        c.rest = after(c.source, 3);
        return true;
    }
    why = "expected 'set flag KEY VALUE' or 'set text KEY TEXT'";
    return false;
}

bool checkExpect(const Command& c, std::string& why) {
    static const std::map<std::string, std::pair<size_t, size_t>> kinds = {
        {"scene", {1, 1}},   {"room", {1, 1}},  {"view", {1, 1}},     {"line", {1, 2}}, {"dialogue", {1, 1}},
        {"flag", {2, 2}},    {"item", {2, 2}},  {"selected", {1, 1}}, {"memo", {2, 2}}, {"slot", {2, 2}},
        {"closeup", {1, 1}}, {"photo", {1, 1}}, {"spot", {1, 1}},
    };
    if (c.args.empty() || !kinds.count(c.args[0])) {
        why = "unknown expectation";
        return false;
    }
    // The least and greatest number of values after the kind; "line" alone has a range, since its
    // index may be left out.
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
    for (const char* kind : {"closeup", "spot"})
        if (k == kind && c.args[1] != "none" && !(isWhole(c.args[1]) && checkArgument('d', c.args[1], why))) {
            why = std::string("expected 'expect ") + kind + " ID|none'";
            return false;
        }
    if (k == "item") {
        static const char* states[] = {"taken", "used", "inbar", "absent"};
        bool ok = false;
        for (auto* s : states) ok = ok || c.args[2] == s;
        if (!ok || !isWhole(c.args[1])) {
            why = "expected 'expect item ID taken|used|inbar|absent'";
            return false;
        }
        return checkArgument('d', c.args[1], why);
    }
    // These kinds take only ids or indexes, so each value is checked; the other kinds have their
    // own tests or take plain words.
    bool numeric = k == "room" || k == "selected" || k == "memo" || k == "slot";
    for (size_t i = 1; numeric && i < c.args.size(); ++i)
        if (!checkArgument('d', c.args[i], why)) return false;
    if (k == "line" && n == 2 && !checkArgument('c', c.args[2], why)) {
        // The prefix tells which value is wrong, as in "line index: a count must be from 0 to
        // 100000, found '-1'".
        why = "line index: " + why;
        return false;
    }
    return true;
}

} // namespace

double Command::num(size_t i) const {
    // A word that is not wholly a number (a flag name such as "infoShown"
    // would read as infinity) counts as 0.
    return i < args.size() && isNumber(args[i]) ? std::strtod(args[i].c_str(), nullptr) : 0;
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
        c.optional = w[0] == "try" && w.size() > 1 && w[1] != "try" && w[1] != "launch";
        if (c.optional) w.erase(w.begin());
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
                if (!checkArgument(shape[i], c.args[i], why)) {
                    error = {lineNo, why};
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
    std::vector<uint8_t> data;
    std::string why;
    if (!engine::readFile(path, data, why)) {
        error = {0, "cannot read " + path + ": " +
                        (why == "a directory, not a file" ? "a directory, not a script" : why)};
        return false;
    }
    return parseScript(std::string(data.begin(), data.end()), out, error);
}

} // namespace runner
