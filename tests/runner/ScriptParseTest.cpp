// Script parsing: good scripts become commands; a malformed line is reported
// with its number and reason.

#include "runner/Script.h"

#include <gtest/gtest.h>

using runner::ParseError;
using runner::Script;

namespace {

TEST(ScriptParseTest, CommandsCommentsAndTheRestOfASetTextLine) {
    Script s;
    ParseError e;
    ASSERT_TRUE(runner::parseScript("launch # start\n\n  wait 1.5\ntap 320 568\n"
                                    "set text notelist 4|4|1 end\n"
                                    "expect line story101 2\nexpect item 5 inbar\n",
                                    s, e))
        << e.line << ": " << e.reason;
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[1].name, "wait");
    EXPECT_DOUBLE_EQ(s.commands[1].num(0), 1.5);
    EXPECT_EQ(s.commands[1].line, 3);
    EXPECT_EQ(s.commands[3].rest, "4|4|1 end");
    EXPECT_EQ(s.commands[4].args, (std::vector<std::string>{"line", "story101", "2"}));
}

TEST(ScriptParseTest, MalformedLinesNameLineAndReason) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"wait 1\n", 1, "begins with 'launch'"},
        {"launch\njump 1\n", 2, "unknown command"},
        {"launch\ntap 1\n", 2, "takes 2"},
        {"launch\nwait soon\n", 2, "expected a number"},
        {"launch\narrow sideways\n", 2, "arrow must be"},
        {"launch\nexpect scene lobby\n", 2, "scene must be"},
        {"launch\nexpect item 5 lost\n", 2, "taken|used|inbar|absent"},
        {"launch\nexpect closeup some\n", 2, "closeup ID|none"},
        {"launch\nexpect weather fine\n", 2, "unknown expectation"},
        {"launch\nset colour x y\n", 2, "set flag"},
        {"", 0, "begins with 'launch'"},
    };
    for (auto& c : cases) {
        Script s;
        ParseError e;
        EXPECT_FALSE(runner::parseScript(c.text, s, e)) << c.text;
        EXPECT_EQ(e.line, c.line) << c.text;
        EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.text << " -> " << e.reason;
    }
}

} // namespace
