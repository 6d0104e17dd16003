#pragma once
// Test scripts for the headless player: one command per line, '#' starts a
// comment. Parsing checks every line before anything of the game runs.

#include <string>
#include <vector>

namespace runner {

// The longest time one command may take (wait, hold, drag), in game seconds;
// a longer one is a malformed line. The monkey's run has its own cap.
inline constexpr double kMaxSeconds = 3600;
inline constexpr double kMaxMonkeySeconds = 86400;

struct Command {
    int line = 0;
    std::string name;              // "tap", "expect", "set", ...
    std::vector<std::string> args; // words after the name
    std::string rest;              // text after the first words for "set text"
    std::string source;            // the line as written, for messages
    bool optional = false;         // written after "try": a failure is let pass
    double num(size_t i) const;
};

struct ParseError {
    int line = 0;
    std::string reason;
};

struct Script {
    std::vector<Command> commands;
};

// Returns false with the first error when a line is malformed.
bool parseScript(const std::string& text, Script& out, ParseError& error);
bool loadScript(const std::string& path, Script& out, ParseError& error);

} // namespace runner
