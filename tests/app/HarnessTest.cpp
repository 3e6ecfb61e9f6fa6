// The gallery executable run headless with scripts: widget state, screenshots and exit codes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PixelProbe.h"
#include "Subprocess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::At;
using testsupport::GalleryBinary;
using testsupport::Near;
using testsupport::Rgb;


// Each test gets a scratch folder, runs the gallery or game binary there as a child process, and
// judges it from outside by its exit code, its error text and the pictures it leaves behind. The
// codes expected below are 0 for a finished script, 1 for broken data, 2 for unusable arguments
// and 3 for a script command that failed. Googletest builds a new fixture object for each test, so
// tests share no folder, while several runs inside one test share the same data folder.
class Harness : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the test name separates
    // tests within one process.
    dir_ = fs::temp_directory_path() / ("blogger-harness-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failed test leaves its folder behind, and process ids get reused, so stale screenshots or
    // stored data could otherwise be picked up here.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    // After a failure the script, data and screenshots stay on disk for inspection.
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // The script is passed by its bare name, which works because the child runs inside dir_; that is
  // also why error messages begin with "s.txt:". Options in `extra` come after the defaults, so
  // {"--locale", "ru"} follows "--locale en" and has to win over it.
  testsupport::Result RunScript(const std::string& name, const std::string& script,
                                    std::vector<std::string> extra = {}) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child reads it.
    std::ofstream(dir_ / name) << script;
    std::vector<std::string> args{GalleryBinary(), "--headless", "--seed", "7", "--locale", "en", "--data-dir",
                                  (dir_ / "data").string(), "--script", name};
    args.insert(args.end(), extra.begin(), extra.end());
    return testsupport::Run(args, dir_.string(), {"SDL_AUDIODRIVER=dummy"});
  }

  // Working directory of the child, so relative names in a script, such as shot.png, end up here.
  fs::path dir_;
};

// Coordinates are in the reference canvas, 1080 x 1920 with y growing upward. The drag ends at x =
// 630, a quarter along the slider, hence the value 25. The click on the disabled button fails a
// run with code 3, so the tests cut that line out before using the script.
const char* kClickAndDrag =
    "# a click, a drag on the volume slider, and a picture\n"
    "frames 2\n"
    "click Gallery/PlayButton\n"
    "expect-text Gallery/Counter/Value 1\n"
    "click Gallery/DisabledButton\n"
    "drag 580 1160 630 1160 0.25\n"
    "expect-text Gallery/VolumeValue/Value 25\n"
    "wait 0.1\n"
    "screenshot shot.png\n";

TEST_F(Harness, ClickDragAndScreenshotGiveTheExpectedStateAndPixels) {
  // A disabled button fails its click, so that line is checked separately below.
  std::string script = kClickAndDrag;
  // The searched text must match the script's line exactly: if it is not found, find returns npos
  // and erase throws std::out_of_range.
  script.erase(script.find("click Gallery/DisabledButton\n"), std::strlen("click Gallery/DisabledButton\n"));
  auto r = RunScript("s.txt", script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  SDL_Surface* shot = IMG_Load((dir_ / "shot.png").string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The picture is half the reference canvas in each direction, while the probes below use
  // reference coordinates.
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  EXPECT_TRUE(Near(At(shot, 20, 20), {0xF4, 0xED, 0xE4})) << "background";
  EXPECT_TRUE(Near(At(shot, 420, 1650), {0x3D, 0xA5, 0xFF})) << "play button, a tinted nine-slice sprite";
  // The drag stopped at x = 630, so 575 lies in the filled part and 820 on the bare track.
  EXPECT_TRUE(Near(At(shot, 575, 1130), {0x3D, 0xA5, 0xFF})) << "slider fill up to a quarter";
  EXPECT_TRUE(Near(At(shot, 820, 1130), {0x6C, 0x6F, 0x7F})) << "slider track past the value";
  // The radial fill's rectangle is 48..308 x 670..930: a quarter from the bottom, clockwise.
  EXPECT_TRUE(Near(At(shot, 118, 740), {0xFF, 0xC2, 0x33})) << "a quarter radial fill covers the bottom-left";
  // The circle's centre is (178, 800). The filled probe at (118, 740) is 60 left of it and 60
  // below; this one mirrors it to the right, the next one to the top.
  EXPECT_TRUE(Near(At(shot, 238, 740), {0xF4, 0xED, 0xE4})) << "and not the bottom-right";
  EXPECT_TRUE(Near(At(shot, 118, 880), {0xF4, 0xED, 0xE4})) << "nor the top-left";
  // A half-transparent group: its colour blended half with the background.
  EXPECT_TRUE(Near(At(shot, 56, 515), {(0x8B + 0xF4) / 2, (0x5C + 0xED) / 2, (0xF6 + 0xE4) / 2}, 3)) << "group alpha";
  SDL_FreeSurface(shot);
}

// The script has no "frames" line ahead of the click, so the press arrives before anything has
// been drawn. The counter reaches 1 only if press and release both land on the button.
TEST_F(Harness, AClickBeforeAnyFrameIsDrawnPressesAndReleasesOnTheSameCanvas) {
  auto r = RunScript("s.txt", "click Gallery/PlayButton\nexpect-text Gallery/Counter/Value 1\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(Harness, TwoRunsGiveByteIdenticalScreenshots) {
  std::string script = kClickAndDrag;
  script.erase(script.find("click Gallery/DisabledButton\n"), std::strlen("click Gallery/DisabledButton\n"));
  std::string first;
  for (int run = 0; run < 2; ++run) {
    auto r = RunScript("s.txt", script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Both runs write the same file name, so the bytes must be read before the next run replaces
    // them.
    std::string bytes = testsupport::ReadFileText(dir_ / "shot.png");
    ASSERT_FALSE(bytes.empty());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole PNG files into the
    // log.
    if (run == 0) first = bytes;
    else EXPECT_TRUE(bytes == first) << "the second run's picture differs";
  }
}

TEST_F(Harness, FailingCommandsExitThreeWithTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\n\nexpect-text Gallery/Counter/Value 7\nquit\n", "s.txt:3: expected text \"7\", found \"0\""},
      {"frames 1\nclick Gallery/DisabledButton\n", "s.txt:2: Gallery/DisabledButton is not interactable"},
      {"frames 1\nclick Gallery/Group/GroupButton\n", "s.txt:2: Gallery/Group/GroupButton is not interactable"},
      {"frames 1\nclick Gallery/DisabledButton/Label\n", "s.txt:2: Gallery/DisabledButton/Label is not interactable"},
      {"frames 1\nclick Gallery/Panel\n", "s.txt:2: Gallery/Panel is inactive"},
      {"frames 1\nclick Gallery/Nothing\n", "s.txt:2: no object at Gallery/Nothing"},
      {"frames 1\nexpect-active Gallery/Panel true\n", "s.txt:2: Gallery/Panel is inactive, expected active"},
      {"frames 1\nclick Gallery/Background\n", "s.txt:2: Gallery/Background is covered"},
      {"frames 1\njump\n", "s.txt:2: unknown command \"jump\""},
  };
  for (const Case& c : cases) {
    auto r = RunScript("s.txt", c.script);
    EXPECT_EQ(r.exitCode, 3) << c.script << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(Harness, ArgumentsAndHelp) {
  EXPECT_EQ(testsupport::Run({BLOGGER_BINARY, "--help"}, dir_.string()).exitCode, 0);
  auto bad = testsupport::Run({BLOGGER_BINARY, "--seed", "many"}, dir_.string());
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--seed"), std::string::npos);
  // A script that cannot be found counts as a bad argument, code 2, not as a failed command, code
  // 3.
  EXPECT_EQ(testsupport::Run({BLOGGER_BINARY, "--headless", "--script", "missing.txt", "--data-dir",
                                  (dir_ / "data").string()},
                                 dir_.string(), {"SDL_AUDIODRIVER=dummy"})
                .exitCode,
            2);
}

TEST_F(Harness, TheGameItselfRunsHeadlessAndQuits) {
  // The huge frame count after "quit" shows that quitting ends the script: at 60 frames a second
  // it would be over four hours of game time.
  std::ofstream(dir_ / "s.txt") << "frames 3\nscreenshot game.png\nquit\nframes 1000000\n";
  auto r = testsupport::Run({BLOGGER_BINARY, "--headless", "--seed", "1", "--data-dir", (dir_ / "data").string(),
                                 "--script", "s.txt"},
                                dir_.string(), {"SDL_AUDIODRIVER=dummy"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::file_size(dir_ / "game.png") > 0);
}

TEST_F(Harness, BrokenLocalesAreADataErrorAtStartUp) {
  fs::create_directories(dir_ / "assets" / "locales");
  std::ofstream(dir_ / "assets" / "locales" / "index.json") << "{\"locales\": [\"en\"]}";
  // The closing brace is left out on purpose. The index above is valid, so the error has to name
  // en.json.
  std::ofstream(dir_ / "assets" / "locales" / "en.json") << "{\"code\": \"en\"";
  auto r = testsupport::Run({GalleryBinary(), "--headless", "--data-dir", (dir_ / "data").string()}, dir_.string(),
                           {"SDL_AUDIODRIVER=dummy", "BLOGGER_ASSETS_DIR=" + (dir_ / "assets").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("en.json: not valid JSON"), std::string::npos) << r.err;
}

TEST_F(Harness, SwitchingTheLocaleReRendersEveryBoundLabel) {
  // The panel is still inactive when its caption is first checked, so hidden labels must be
  // translated too, and must keep the translation once shown.
  const char* base =
      "frames 2\n"
      "screenshot en.png\n"
      "click Gallery/LanguageButton\n"
      "expect-text Gallery/PlayButton/Label Играть\n"
      "expect-text Gallery/Header/Title Настройки\n"
      "expect-text Gallery/Panel/Caption Музыка\n"
      "expect-active Gallery/Panel false\n"
      "expect-text Gallery/List/Content/Item1/Label Средняя\n"
      "screenshot ru.png\n"
      "click Gallery/PanelButton\n"
      "expect-active Gallery/Panel true\n"
      "expect-text Gallery/Panel/Caption Музыка\n";
  auto r = RunScript("s.txt", base);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  SDL_Surface* en = IMG_Load((dir_ / "en.png").string().c_str());
  SDL_Surface* ru = IMG_Load((dir_ / "ru.png").string().c_str());
  ASSERT_TRUE(en && ru) << IMG_GetError();
  // The play button's label (reference 380..1032 x 1580..1700) is drawn anew in Cyrillic: the
  // pixels differ there, and white glyph pixels are present in both.
  int differing = 0, whiteEn = 0, whiteRu = 0;
  // Steps of 2 reference units are one picture pixel, giving 305 x 50 samples, inset from the
  // button's edges.
  for (float y = 1590; y < 1690; y += 2)
    for (float x = 400; x < 1010; x += 2) {
      Rgb a = At(en, x, y), b = At(ru, x, y);
      // The comparison yields 0 or 1, so a pixel counts once however many channels differ.
      differing += a.r != b.r || a.g != b.g || a.b != b.b;
      whiteEn += a.r > 240 && a.g > 240 && a.b > 240;
      whiteRu += b.r > 240 && b.g > 240 && b.b > 240;
    }
  EXPECT_GT(differing, 50);
  EXPECT_GT(whiteEn, 20);
  EXPECT_GT(whiteRu, 20);
  // Tolerance 0 demands an exact match, here on a spot of plain background.
  EXPECT_TRUE(Near(At(en, 20, 20), At(ru, 20, 20), 0)) << "the rest stays";
  SDL_FreeSurface(en);
  SDL_FreeSurface(ru);
}

TEST_F(Harness, StartsInTheRequestedLocaleAndTheDropdownSelects) {
  auto r = RunScript("s.txt",
                     "frames 1\n"
                     "expect-text Gallery/PlayButton/Label Играть\n"
                     "expect-text Gallery/LocaleDropdown/Caption Русский\n"
                     "click Gallery/LocaleDropdown\n"
                     "frames 1\n",
                     {"--locale", "ru"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The layers screen: a world sprite under the content canvas's button, a panel of the persistent
// service root above the content and below the curtain, and a click landing on that panel.
TEST_F(Harness, WorldUnderTheCanvasAndServicePanelsBetweenContentAndCurtain) {
  auto r = RunScript("s.txt",
                     "frames 2\n"
                     "click Bootstrap/Panel/Card/Close\n"
                     "expect-text Bootstrap/Panel/Card/Close/Label 1\n"
                     "screenshot layers.png\n",
                     {"--scene", "Layers"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  SDL_Surface* shot = IMG_Load((dir_ / "layers.png").string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_TRUE(Near(At(shot, 100, 1800), {0xBF, 0xE3, 0xF2})) << "the camera's background fills the screen";
  EXPECT_TRUE(Near(At(shot, 540, 1500), {0x2D, 0xBE, 0x6C})) << "the world sprite shows through the canvas";
  EXPECT_TRUE(Near(At(shot, 540, 1260), {0x3D, 0xA5, 0xFF})) << "the canvas button is drawn over the sprite";
  EXPECT_TRUE(Near(At(shot, 300, 600), {0xFF, 0xFF, 0xFF})) << "the service panel covers the content's button";
  EXPECT_TRUE(Near(At(shot, 300, 400), {0x2B, 0x2D, 0x42})) << "the curtain covers the service panel";
  SDL_FreeSurface(shot);

  // The panel takes the presses over the content beneath it; the curtain those over the panel.
  const std::pair<const char*, const char*> covered[] = {
      {"click UI/Covered\n", "s.txt:1: UI/Covered is covered by Card"},
      {"click Bootstrap/Panel/Card/Help\n", "s.txt:1: Bootstrap/Panel/Card/Help is covered by Curtain"},
  };
  // These scripts click on their first line, so the failure is reported at s.txt:1, naming the
  // object on top.
  for (const auto& [script, message] : covered) {
    auto c = RunScript("s.txt", script, {"--scene", "Layers"});
    EXPECT_EQ(c.exitCode, 3) << script << c.err;
    EXPECT_NE(c.err.find(message), std::string::npos) << c.err;
  }
  auto unknown = RunScript("s.txt", "frames 1\n", {"--scene", "Nowhere"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("no scene \"Nowhere\""), std::string::npos) << unknown.err;
}

// Pausing twice needs only one resume, so pause is a state and not a counter. The slider still
// reads 50 after the tap, and 25 once frames run again, since x = 630 is its quarter mark.
TEST_F(Harness, PauseStopsFramesAndResumeContinues) {
  // While paused no frames run: the wait is over at once and the tap waits in the queue until
  // the game runs again.
  auto r = RunScript("s.txt",
                     "frames 1\n"
                     "pause\n"
                     "pause\n"
                     "wait 1\n"
                     "tap 630 1160\n"
                     "expect-text Gallery/VolumeValue/Value 50\n"
                     "resume\n"
                     "frames 2\n"
                     "expect-text Gallery/VolumeValue/Value 25\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
