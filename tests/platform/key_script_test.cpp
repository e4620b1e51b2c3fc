// The key script that the lab and the web page replay: what it accepts, what
// it refuses with the line named, and which keys it sets before a frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/key_script.h"
#include "tests/platform/fixtures.h"

namespace {

using platform::ParseKeyScript;
using platform::ScriptedKey;

// Runs ParseKeyScript over two tables, scripts that must parse into given events and scripts that
// must fail with an exact message, then replays one script against the headless keyboard. A row of
// either table is a test of its own, named by the row's name field, so names must be unique within
// a table and made of letters and digits. The parser tests need only text. The replay test builds
// on HeadlessTest, because ApplyKeyScript changes keyboard state that ReadKeyboard then reports.
struct GoodScript {
  const char* name;
  const char* text;
  std::vector<ScriptedKey> events;
};

class GoodScriptTest : public ::testing::TestWithParam<GoodScript> {};

TEST_P(GoodScriptTest, GivesTheEventsInFrameOrder) {
  std::string error;
  const auto script = ParseKeyScript(GetParam().text, error);
  ASSERT_TRUE(script.has_value()) << error;
  const auto& expected = GetParam().events;
  // The sizes must agree before the loop, which indexes both lists by the same i; a failed ASSERT
  // leaves the test here.
  ASSERT_EQ(script->events.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(script->events[i].frame, expected[i].frame) << i;
    EXPECT_EQ(script->events[i].code, expected[i].code) << i;
    EXPECT_EQ(script->events[i].down, expected[i].down) << i;
  }
}

// The f11 row is the one release in EveryKey, so a parser that reported each event as a press
// would fail there. In the tabs row the word after the key must come out as "down" without the
// carriage return, and frame 0 is accepted. In OutOfOrder, a sort that swapped equal frames could
// put the release of frame 5 before its press.
INSTANTIATE_TEST_SUITE_P(
    Scripts, GoodScriptTest,
    ::testing::Values(
        GoodScript{"Empty", "", {}}, GoodScript{"CommentsAndBlankLines", "# title\n\n   \n# end\n", {}},
        GoodScript{"EveryKey",
                   "1 enter down\n2 escape down\n3 up down\n4 down down\n5 left down\n6 right down\n7 f11 up\n"
                   "8 p down\n9 space down\n10 f down\n11 tab down\n",
                   {{1, 0x1C, true},
                    {2, 0x01, true},
                    {3, 0xC8, true},
                    {4, 0xD0, true},
                    {5, 0xCB, true},
                    {6, 0xCD, true},
                    {7, 0x57, false},
                    {8, 0x19, true},
                    {9, 0x39, true},
                    {10, 0x21, true},
                    {11, 0x0F, true}}},
        GoodScript{
            "TabsCarriageReturnsNoFinalNewline", "0\tenter  down\r\n 9 enter up", {{0, 0x1C, true}, {9, 0x1C, false}}},
        // Sorted by frame; events of one frame keep the order of the text.
        GoodScript{"OutOfOrder",
                   "20 up up\n5 enter down\n20 down down\n5 enter up\n",
                   {{5, 0x1C, true}, {5, 0x1C, false}, {20, 0xC8, false}, {20, 0xD0, true}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadScript {
  const char* name;
  const char* text;
  const char* message;
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, NamesTheLineAndTheFault) {
  std::string error;
  EXPECT_FALSE(ParseKeyScript(GetParam().text, error).has_value());
  EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BadScriptTest,
    ::testing::Values(BadScript{"UnknownKey", "1 enter down\n2 home down\n", "line 2: unknown key \"home\""},
                      BadScript{"KeyNamesAreLowerCase", "1 Enter down", "line 1: unknown key \"Enter\""},
                      BadScript{"NegativeFrame", "-1 enter down", "line 1: frame \"-1\" is not a number from 0"},
                      BadScript{"FrameWithUnit", "10ms enter down", "line 1: frame \"10ms\" is not a number from 0"},
                      BadScript{"HugeFrame", "99999999999 enter down",
                                "line 1: frame \"99999999999\" is not a number from 0"},
                      BadScript{"NoAction", "\n\n3 enter", "line 3: expected FRAME KEY down|up"},
                      BadScript{"ExtraWord", "3 enter down now", "line 1: expected FRAME KEY down|up"},
                      BadScript{"BadAction", "3 enter pressed", "line 1: expected down or up, not \"pressed\""}),
    [](const auto& test) { return std::string(test.param.name); });

class KeyScriptReplayTest : public HeadlessTest {};

TEST_F(KeyScriptReplayTest, SetsOnlyTheKeysOfThatFrame) {
  std::string error;
  const auto script = *ParseKeyScript("2 enter down\n2 up down\n4 enter up\n", error);
  unsigned char keys[256];
  // Applies one frame and then reads the keyboard, so the calls below build on each other and must
  // stay in frame order.
  const auto down = [&](int frame, int code) {
    platform::ApplyKeyScript(script, frame);
    ReadKeyboard(keys);
    return keys[code] != 0;
  };
  EXPECT_FALSE(down(1, 0x1C));
  EXPECT_TRUE(down(2, 0x1C));
  // Frame 3 has no events, so both keys are still down from frame 2.
  EXPECT_TRUE(down(3, 0xC8));
  EXPECT_TRUE(down(3, 0x1C));
  EXPECT_FALSE(down(4, 0x1C));
  EXPECT_TRUE(down(4, 0xC8));
}

}  // namespace
