/*
 * Checks the script parser by text alone, without running a game. One test parses a script using
 * many commands and looks at the resulting fields; the other feeds single faults and compares the
 * whole error message.
 */
#include <gtest/gtest.h>

#include "platform/Script.h"

namespace {

using Kind = platform::ScriptCommand::Kind;

TEST(Script, CommandsCommentsAndTheRestOfTheLine) {
  platform::Script s;
  std::string error;
  ASSERT_TRUE(platform::ParseScript("# a comment\n"
                                    "wait 0.5\r\n"
                                    "\n"
                                    "  frames 3\n"
                                    "tap 540 960\n"
                                    "click Canvas/Play Button\n"
                                    "drag 0 0 100 -20.5 0.25\n"
                                    "pause\nresume\n"
                                    "screenshot out/a.png\n"
                                    "expect-text Canvas/Title Привет,  мир # not a comment\n"
                                    "expect-active Canvas/Side Panel false\n"
                                    "quit",
                                    "s.txt", s, error))
      << error;
  // Stops the test on a wrong count, because the lines below index up to 10. The comment and the
  // blank line yield no command.
  ASSERT_EQ(s.commands.size(), 11u);
  EXPECT_EQ(s.commands[0].kind, Kind::Wait);
  EXPECT_EQ(s.commands[0].line, 2);
  EXPECT_EQ(s.commands[1].line, 4);
  EXPECT_EQ(s.commands[3].kind, Kind::Click);
  EXPECT_EQ(s.commands[3].path, "Canvas/Play Button") << "names may hold spaces";
  // A negative coordinate is accepted here, while a negative duration is refused in the other
  // test.
  EXPECT_EQ(s.commands[4].numbers, (std::vector<double>{0, 0, 100, -20.5, 0.25}));
  EXPECT_EQ(s.commands[7].path, "out/a.png");
  // The text runs to the end of the line, so the double space and the # survive; # opens a comment
  // at the start of a line, not here.
  EXPECT_EQ(s.commands[8].text, "Привет,  мир # not a comment");
  // The last word is the flag and all before it the path, which may hold a space. That is why
  // "expect-active true" is reported as lacking a PATH.
  EXPECT_FALSE(s.commands[9].flag);
  EXPECT_EQ(s.commands[9].path, "Canvas/Side Panel");
  EXPECT_EQ(s.commands[10].kind, Kind::Quit);
}

TEST(Script, AMalformedLineNamesFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait\n", "s.txt:1: wait needs 1 number(s)"},
      {"quit\nfly 1\n", "s.txt:2: unknown command \"fly\""},
      {"frames 1.5", "s.txt:1: frames needs a whole number of frames"},
      {"wait -1", "s.txt:1: wait needs seconds from 0 to 86400 (a day)"},
      // Longer than a day of game time would run for hours, or for ever.
      {"wait 86400.5", "s.txt:1: wait needs seconds from 0 to 86400 (a day)"},
      {"wait 1e300", "s.txt:1: wait needs seconds from 0 to 86400 (a day)"},
      {"drag 0 0 10 10 1e12", "s.txt:1: drag needs seconds from 0 to 86400 (a day)"},
      {"drag 0 0 10 10 -0.5", "s.txt:1: drag needs seconds from 0 to 86400 (a day)"},
      {"tap 1 nan", "s.txt:1: tap needs 2 number(s)"},
      {"tap 1 2 3", "s.txt:1: unexpected \"3\" after tap"},
      {"click", "s.txt:1: click needs a PATH"},
      {"screenshot shot.bmp", "s.txt:1: screenshot needs a file name ending in .png"},
      {"expect-active A maybe", "s.txt:1: expect-active needs a PATH and true or false"},
      {"expect-active true", "s.txt:1: expect-active needs a PATH"},
  };
  for (auto [source, message] : cases) {
    // Fresh for each case, so a message left by the previous one cannot satisfy the comparison.
    platform::Script s;
    std::string error;
    EXPECT_FALSE(platform::ParseScript(source, "s.txt", s, error)) << source;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
