// Script parsing: good scripts become commands; a malformed line is reported
// with its number and reason.

#include "runner/Script.h"

#include <gtest/gtest.h>

using runner::ParseError;
using runner::Script;

namespace {

// Script texts go through parseScript, which fills either the list of commands or an error with a
// line and a reason, and the tests read back whichever applies. The accepted scripts cover
// splitting into words and the outer limits of numbers; the table of bad ones pairs a broken line
// with the message it must give.
TEST(ScriptParseTest, CommandsCommentsAndTheRestOfASetTextLine) {
    Script s;
    ParseError e;
    ASSERT_TRUE(runner::parseScript("launch # start\n\n  wait 1.5\ntap 320 568\n"
                                    "set text notelist 4|4|1 end\n"
                                    "expect line story101 2\nexpect item 5 inbar\n"
                                    "expect photo room_011_0.jpg\nexpect spot none\nexpect spot 2534\n",
                                    s, e))
        << e.line << ": " << e.reason;
    // The launch, wait, tap and set lines and five expect lines make nine; the comment and the
    // blank line add no command.
    ASSERT_EQ(s.commands.size(), 9u);
    EXPECT_EQ(s.commands[1].name, "wait");
    EXPECT_DOUBLE_EQ(s.commands[1].num(0), 1.5);
    // Blank lines still count, so a reported number matches the line in the script's text.
    EXPECT_EQ(s.commands[1].line, 3);
    // The value of a set text line is kept whole, with its inner space, instead of being cut into
    // words.
    EXPECT_EQ(s.commands[3].rest, "4|4|1 end");
    // The arguments start after the command's name, so index 0 is the kind of expectation.
    EXPECT_EQ(s.commands[4].args, (std::vector<std::string>{"line", "story101", "2"}));
}

// "try" before a command marks it as one whose failure is let pass; the
// command after it is checked as any other.
TEST(ScriptParseTest, TryMarksTheCommandAfterItOptional) {
    Script s;
    ParseError e;
    ASSERT_TRUE(runner::parseScript("launch\ntry key K\nkey K\ntry slot 3\nsettle 120\n", s, e)) << e.reason;
    ASSERT_EQ(s.commands.size(), 5u);
    EXPECT_TRUE(s.commands[1].optional);
    EXPECT_EQ(s.commands[1].name, "key");
    EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"K"}));
    EXPECT_FALSE(s.commands[2].optional);
    EXPECT_TRUE(s.commands[3].optional);
    EXPECT_EQ(s.commands[3].num(0), 3);
    EXPECT_FALSE(s.commands[4].optional);
}

// A word read as a number is 0, even one whose start reads as infinity.
TEST(ScriptParseTest, AWordReadAsANumberIsZero) {
    Script s;
    ParseError e;
    ASSERT_TRUE(runner::parseScript("launch\nset flag inFirstGame true\nexpect line nan1A\n", s, e))
        << e.reason;
    // Argument 1 is the flag's name. Its first three letters spell "inf" when case is ignored,
    // which a plain C number conversion would accept as infinity.
    EXPECT_EQ(s.commands[1].num(1), 0);
    // The same holds for a word that starts with "nan": the whole word must be a number, or the
    // result is 0.
    EXPECT_EQ(s.commands[2].num(1), 0);
}

TEST(ScriptParseTest, NumbersAtTheEdgesOfTheirRangesAreAccepted) {
    Script s;
    ParseError e;
    // Both ends of a range belong to it: 0 and 3600 seconds, a seed of 2^32 - 1, and the lowest
    // 32-bit integer as a flag value. Coordinates may be negative or fractional.
    EXPECT_TRUE(runner::parseScript("launch\nwait 3600\nwait 0\ntap -5 1136.5\nshake 100000\n"
                                    "monkey 4294967295 86400\nset flag room -2147483648\n"
                                    "set flag isFirstGame true\n",
                                    s, e))
        << e.line << ": " << e.reason;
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
        {"launch\nexpect spot hotspot\n", 2, "spot ID|none"},
        {"launch\nexpect spot -1\n", 2, "spot ID|none"},
        {"launch\nexpect photo\n", 2, "wrong number of values for 'expect photo'"},
        {"launch\nexpect weather fine\n", 2, "unknown expectation"},
        {"launch\nset colour x y\n", 2, "set flag"},
        // Numbers: finite decimals only, each within its kind's range.
        {"launch\nwait nan\n", 2, "expected a number, found 'nan'"},
        {"launch\nwait inf\n", 2, "expected a number, found 'inf'"},
        {"launch\nwait 1e999\n", 2, "expected a number, found '1e999'"},
        {"launch\nwait -1\n", 2, "a time in seconds must be from 0 to 3600"},
        {"launch\nwait 3600.5\n", 2, "a time in seconds must be from 0 to 3600"},
        {"launch\nhold 100 100 -0.5\n", 2, "a time in seconds"},
        {"launch\ntap 1e300 5\n", 2, "a coordinate must be"},
        {"launch\nlines 1e3\n", 2, "expected a whole number, found '1e3'"},
        {"launch\nshake 99999999999\n", 2, "a count must be from 0 to 100000"},
        {"launch\nslot 2.5\n", 2, "expected a whole number"},
        {"launch\ngive -3\n", 2, "an id must be from 0"},
        {"launch\nexpect room 0x10\n", 2, "expected a number, found '0x10'"},
        {"launch\nexpect line story101 -1\n", 2, "line index: a count"},
        {"launch\nmonkey 7 -5\n", 2, "the monkey's seconds"},
        {"launch\nmonkey 4294967296 5\n", 2, "a seed must be"},
        {"launch\nset flag room 99999999999999999999\n", 2, "a flag value is true, false or a whole number"},
        {"launch\nset flag room 1.5\n", 2, "a flag value is"},
        {"launch\ntry\n", 2, "unknown command 'try'"},
        {"launch\ntry try key K\n", 2, "unknown command 'try'"},
        {"launch\ntry jump 1\n", 2, "unknown command 'jump'"},
        {"launch\ntry tap 1\n", 2, "takes 2"},
        {"launch\nsettle -1\n", 2, "a time in seconds"},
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
