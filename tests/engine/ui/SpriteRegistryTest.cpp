/*
 * Loads sprite lists with SpriteRegistry::LoadDirectory, once from the shipped assets and then
 * from temporary folders that hold an ok.svg beside a sprites.json written by the test. A load
 * answers in three ways, and the tests check them together: the returned bool, the messages in the
 * log and the entries left in the registry. LogCapture has to exist before the load it observes,
 * and each load gets a new registry, so no result leaks into the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/Log.h"
#include "engine/ui/SpriteRegistry.h"

using namespace engine;
using namespace engine::ui;

namespace {

namespace fs = std::filesystem;

TEST(SpriteRegistry, LoadsTheShippedSprites) {
  SpriteRegistry reg;
  LogCapture log;
  const fs::path sprites = fs::path(BLOGGER_TEST_ASSETS_DIR) / "sprites";
  ASSERT_TRUE(reg.LoadDirectory(sprites.lexically_normal().string()));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  for (const char* name : {"card", "button", "circle"}) {
    const SpriteInfo* s = reg.Find(name);
    // ASSERT ends the whole test here, so the later reads through this pointer and through
    // Find("button") and Find("card") need no null check.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(fs::is_regular_file(s->file)) << name;
  }
  const SpriteInfo* button = reg.Find("button");
  EXPECT_EQ(button->pressed, "button_pressed");
  EXPECT_NE(reg.Find(button->pressed), nullptr);
  EXPECT_EQ(reg.Find("card")->borderBottom, 46);
  // Every variant named exists.
  for (const auto& [name, info] : reg.All()) {
    if (!info.pressed.empty()) {
      EXPECT_NE(reg.Find(info.pressed), nullptr) << name;
    }
    if (!info.lowQuality.empty()) {
      EXPECT_NE(reg.Find(info.lowQuality), nullptr) << name;
    }
  }
}

TEST(SpriteRegistry, MalformedEntriesNameFileAndFieldAndRegisterNothing) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("blogger-sprites-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "ok.svg") << "<svg/>";
  // With ".svg" the name has 304 characters, above the 255 that common file systems allow for one
  // name. Case keeps bare pointers, so the JSON built from it lives in a named string that
  // outlasts the loop.
  const std::string longName(300, 'a');
  const std::string overLong = "{\"sprites\": [{\"name\": \"a\", \"file\": \"" + longName + ".svg\", \"size\": [1, 1]}]}";
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      // Sizes and borders are finite and at most 4096 px: larger ones take gigabytes to rasterise.
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [25000, 10]}]}", "sprites[0].size"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [10, 1e300]}]}", "sprites[0].size"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [4097, 10]}]}", "at most 4096"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [10, 10], \"border\": [1, 1, 1e300, 1]}]}", "sprites[0].border"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [10, 10], \"border\": [5000, 1, 1, 1]}]}", "sprites[0].border"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [10, 10], \"border\": [-1, 1, 1, 1]}]}", "sprites[0].border"},
      // A file name the system refuses is an error about that entry, not an exception.
      {overLong.c_str(), "File name too long"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [10, 0]}]}", "sprites[0].size"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [1, 1]}, {\"name\": \"b\", \"file\": \"gone.svg\", \"size\": [1, 1]}]}", "sprites[1].file"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"../ok.svg\", \"size\": [1, 1]}]}", "sprites[0].file"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [1, 1], \"border\": [1, 2, 3]}]}", "sprites[0].border"},
      {"{\"sprites\": [{\"file\": \"ok.svg\", \"size\": [1, 1]}]}", "sprites[0].name"},
      {"{\"sprites\": 3}", "'sprites'"},
      {"{\"sprites\": [", "not a JSON object"},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load; opening it again truncates the previous case's list.
    std::ofstream(dir / "sprites.json") << c.json;
    SpriteRegistry reg;
    LogCapture log;
    EXPECT_FALSE(reg.LoadDirectory(dir.string())) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites.json")) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.json;
    // One bad entry rejects the whole list: in the gone.svg case the first sprite is well formed,
    // yet it must not be registered either.
    EXPECT_TRUE(reg.All().empty()) << c.json;
  }
  fs::remove_all(dir);
}

TEST(SpriteRegistry, TheLargestSizeIsAcceptedAndAListThatIsNoFileIsRefused) {
  testsupport::TempDir temp;
  const fs::path& dir = temp.Path();
  std::ofstream(dir / "ok.svg") << "<svg/>";
  // The limit itself is allowed, for a size and for a border (4097 is refused above), and a size
  // may be a fraction of a pixel as long as it is above 0.
  std::ofstream(dir / "sprites.json")
      << R"({"sprites": [{"name": "a", "file": "ok.svg", "size": [4096, 0.5], "border": [4096, 0, 0, 0]}]})";
  SpriteRegistry reg;
  EXPECT_TRUE(reg.LoadDirectory(dir.string()));
  ASSERT_NE(reg.Find("a"), nullptr);
  EXPECT_EQ(reg.Find("a")->size.x, 4096);

  // The file has to go first, since a directory cannot be created under a name that a file holds.
  fs::remove(dir / "sprites.json");
  fs::create_directory(dir / "sprites.json");
  SpriteRegistry none;
  LogCapture log;
  EXPECT_FALSE(none.LoadDirectory(dir.string()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites.json: cannot be read (a directory, not a file)"));
}

}  // namespace
