/*
 * Feeds script texts to parseScript and checks both of its results: a faulty text makes it return
 * false and fill a ScriptError with a line and a message, a good one fills the head and the
 * command list of a Script. The faulty texts are rows of one table, each run as a case of its own.
 * The good texts are read back field by field. The closing tests check how describeScriptError
 * joins file name, line and message into one string.
 */
#include "Script.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

namespace {

struct BadScript {
    const char* text;
    int line;
    // Looked for anywhere in the message, so a fragment will do: "wait wants one number" also
    // matches the longer wording about seconds.
    const char* says;
};

// The two limits of wait are the same span: 86400 seconds at 60 frames a second are 5184000
// frames, so 5184001 is the first whole number refused. 1e308 fits a double but not a float, whose
// largest value is about 3.4e38, and -1e39 is too large on the negative side. "window 16384x16384"
// has the right form and is refused for its size. The last row starts with a UTF-8 byte order
// mark, which must not show up in the quoted command.
const BadScript kBadScripts[] = {
    {"jump 1 2", 1, "unknown command \"jump\""},
    {"# comment\n\nwait", 3, "wait wants one number of seconds"},
    {"wait -1", 1, "wait wants one number of seconds, 0 or more"},
    {"wait 1s", 1, "wait wants one number"},
    {"wait 1 2", 1, "wait wants one number"},
    {"wait nan", 1, "wait wants one number"},
    {"wait 1\ntap 10", 2, "tap wants X Y, @NAME or @pic:FILE"},
    {"tap 10 y", 1, "tap wants X Y, @NAME or @pic:FILE, not \"10 y\""},
    {"down 1 2 3", 1, "down wants X Y"},
    {"move @", 1, "move wants X Y"},
    {"up @pic:", 1, "up @pic: needs a file name"},
    {"cancel", 1, "cancel wants X Y"},
    {"key home", 1, "key knows only \"key back\""},
    {"host reward 2 1", 1, "host reward wants CACHED (0 or 1) and a whole COUNT"},
    {"host reward 1 1.5", 1, "host reward wants CACHED (0 or 1)"},
    {"host reward 1", 1, "host reward wants"},
    {"host video", 1, "host wants \"reward CACHED COUNT\" or \"banner\""},
    {"dump", 1, "dump wants one file name"},
    {"screenshot a.png b.png", 1, "screenshot wants one file name"},
    {"tap 1e308 2", 1, "tap wants X Y, @NAME or @pic:FILE, not \"1e308 2\": too large for a float"},
    {"down 1 -1e39", 1, "too large for a float"},
    {"wait 1e19", 1, "wait wants at most 86400 seconds"},
    {"wait 86400.1", 1, "wait wants at most 86400 seconds"},
    {"wait 5184001 frames", 1, "wait N frames wants a whole N from 0 to 5184000"},
    {"wait 1.5 frames", 1, "wait N frames wants a whole N"},
    {"host reward 1 -5", 1, "host reward wants CACHED (0 or 1) and a whole COUNT of 0 or more"},
    {"key back sideways", 1, "key knows only"},
    {"wait 1\nseed 5", 2, "seed belongs to the head of the script, before the first command"},
    {"seed -1", 1, "seed wants a whole number from 0 to 4294967295"},
    {"window 0x10", 1, "window wants WxH in pixels"},
    {"window 16384x16384", 1, "window 16384x16384: a window of 16384x16384 cannot be drawn"},
    {"reward-count -1", 1, "reward-count wants a whole number of 0 or more"},
    {"\xEF\xBB\xBFjump", 1, "unknown command \"jump\""},
};

class ScriptParseErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptParseErrors, NameTheLineAndTheFault) {
    Script script;
    ScriptError error;
    // Asserted, not just expected: the error is worth comparing only once the text has been
    // refused.
    ASSERT_FALSE(parseScript(GetParam().text, script, error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_NE(error.message.find(GetParam().says), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptParseErrors, ::testing::ValuesIn(kBadScripts),
                         [](const ::testing::TestParamInfo<BadScript>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // which raw texts such as "wait -1" are not, so the name is made from
                             // the text and the row's index.
                             return velvira_test::readableCaseName(info.param.text, info.index);
                         });

TEST(ScriptParse, ReadsEveryCommand) {
    const char* text = "# the logo\n"
                       "wait 1.5   # a comment after a command\n"
                       "tap 10 20.5\n"
                       "down @start_btn\n"
                       "move @pic:Default.png\n"
                       "up -3 4\n"
                       "cancel 0 0\n"
                       "key back\n"
                       "host reward 1 3\n"
                       "host banner\n"
                       "dump out/a.json\n"
                       "screenshot shot.png\n";
    Script script;
    ScriptError error;
    ASSERT_TRUE(parseScript(text, script, error)) << error.message;
    ASSERT_EQ(script.commands.size(), 11u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].op, ScriptOp::Tap);
    EXPECT_EQ(c[1].point.kind, ScriptPoint::Kind::World);
    EXPECT_EQ(c[1].point.world, engine::Vec2(10, 20.5f));
    EXPECT_EQ(c[2].point.kind, ScriptPoint::Kind::NodeName);
    // The key is kept without its marker: "@" is gone here, and "@pic:" is gone from the picture's
    // name further down.
    EXPECT_EQ(c[2].point.key, "start_btn");
    EXPECT_EQ(c[3].op, ScriptOp::Move);
    EXPECT_EQ(c[3].point.kind, ScriptPoint::Kind::Picture);
    EXPECT_EQ(c[3].point.key, "Default.png");
    EXPECT_EQ(c[4].point.world, engine::Vec2(-3, 4));
    EXPECT_EQ(c[5].op, ScriptOp::Cancel);
    EXPECT_EQ(c[6].op, ScriptOp::KeyBack);
    EXPECT_EQ(c[7].op, ScriptOp::HostReward);
    EXPECT_TRUE(c[7].cached);
    EXPECT_EQ(c[7].count, 3);
    EXPECT_EQ(c[8].op, ScriptOp::HostBanner);
    EXPECT_EQ(c[9].file, "out/a.json");
    EXPECT_EQ(c[10].op, ScriptOp::Screenshot);
    EXPECT_EQ(c[10].line, 12);
}

// Head lines fill script.head and add no command: seven lines, one a comment and three of them
// head, leave three commands. The seed is the largest unsigned 32-bit number, so a signed or
// narrower field would not hold it.
TEST(ScriptParse, ReadsTheHeadFramesAndTheBackKeyHalves) {
    const char* text = "\xEF\xBB\xBF# saved\nseed 4294967295\nwindow 320x240\nreward-count 2\n"
                       "wait 7 frames\nkey back down\nkey back up\n";
    Script script;
    ScriptError error;
    ASSERT_TRUE(parseScript(text, script, error)) << error.message;
    EXPECT_EQ(script.head.seed, 4294967295u);
    EXPECT_EQ(script.head.width, 320);
    EXPECT_EQ(script.head.height, 240);
    EXPECT_EQ(script.head.rewardCount, 2);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].op, ScriptOp::WaitFrames);
    EXPECT_EQ(script.commands[0].frames, 7);
    EXPECT_EQ(script.commands[1].op, ScriptOp::KeyBackDown);
    EXPECT_EQ(script.commands[2].op, ScriptOp::KeyBackUp);
}

// A NUL or a stray byte in a bad line is shown, not cut short or passed on raw.
TEST(ScriptParse, ErrorMessagesShowEveryByte) {
    Script script;
    ScriptError error;
    // The length is passed because a std::string made from the bare literal would end at the first
    // NUL, after "ju". Only the command word is quoted in the message, with each unprintable byte
    // as \x and two capital hex digits.
    ASSERT_FALSE(parseScript(std::string("ju\0mp\xff 1\n", 10), script, error));
    EXPECT_EQ(describeScriptError("a.script", error), "a.script:1: unknown command \"ju\\x00mp\\xFF\"");
}

TEST(ScriptParse, ErrorMessageNamesFileAndLine) {
    EXPECT_EQ(describeScriptError("demo.script", {4, "unknown command \"x\""}),
              "demo.script:4: unknown command \"x\"");
}

} // namespace
