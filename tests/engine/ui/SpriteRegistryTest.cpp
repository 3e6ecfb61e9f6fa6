#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
  const fs::path dir = fs::temp_directory_path() / ("blogger-sprites-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "ok.svg") << "<svg/>";
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [10, 0]}]}", "sprites[0].size"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [1, 1]}, {\"name\": \"b\", \"file\": \"gone.svg\", \"size\": [1, 1]}]}", "sprites[1].file"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"../ok.svg\", \"size\": [1, 1]}]}", "sprites[0].file"},
      {"{\"sprites\": [{\"name\": \"a\", \"file\": \"ok.svg\", \"size\": [1, 1], \"border\": [1, 2, 3]}]}", "sprites[0].border"},
      {"{\"sprites\": [{\"file\": \"ok.svg\", \"size\": [1, 1]}]}", "sprites[0].name"},
      {"{\"sprites\": 3}", "'sprites'"},
      {"{\"sprites\": [", "not a JSON object"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / "sprites.json") << c.json;
    SpriteRegistry reg;
    LogCapture log;
    EXPECT_FALSE(reg.LoadDirectory(dir.string())) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites.json")) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.json;
    EXPECT_TRUE(reg.All().empty()) << c.json;
  }
  fs::remove_all(dir);
}

}  // namespace
