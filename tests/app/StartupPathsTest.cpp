// Hostile paths at start-up through the real executable: each ends the run at once with exit 1
// (a data or folder problem) or 2 (a bad argument or script), naming the path and the reason;
// never an abort, never a hang.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "AssetsCopy.h"
#include "Subprocess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::WriteFileText;

constexpr uid_t kNobody = 65534;

// One bad path and how the run must end. The case starts from a working set-up, so what prepare
// and args change is the only thing wrong.
struct Case {
  const char* name;
  std::function<void(const fs::path& dir)> prepare;  // dir holds assets/, data/ and quit.txt
  std::vector<std::string> args;                     // "@" stands for dir
  int exitCode;
  std::vector<std::string> said;  // fragments of stderr ("@" for dir)
  bool asNobody = false;
};

// Replaces every "@": with dir /tmp/x, "@/loop-a/data" becomes "/tmp/x/loop-a/data". The search
// restarts at the front each time, so dir itself must hold no "@".
std::string Expand(const std::string& s, const fs::path& dir) {
  std::string out = s;
  for (std::size_t at; (at = out.find('@')) != std::string::npos;) out.replace(at, 1, dir.string());
  return out;
}

TEST(StartupPaths, EachBadPathExitsWithTheReasonInsteadOfAbortingOrHanging) {
  // File systems commonly allow 255 bytes for one name, so 300 is refused by the system whatever
  // the rest of the path.
  const std::string longName(300, 'd');
  const Case cases[] = {
      {"a data folder name over 255 bytes", nullptr, {"--data-dir", "@/" + longName}, 1,
       {"the data directory @/" + longName, "File name too long"}},
      {"a data folder that is a loop of links",
       [](const fs::path& d) {
         // Link targets are relative and need not exist yet, so the two links can point at each
         // other and resolving either never ends.
         fs::create_symlink("loop-b", d / "loop-a");
         fs::create_symlink("loop-a", d / "loop-b");
       },
       {"--data-dir", "@/loop-a/data"}, 1, {"@/loop-a/data", "Too many levels of symbolic links"}},
      {"a data folder that is a file", [](const fs::path& d) { WriteFileText(d / "file", "x"); },
       {"--data-dir", "@/file"}, 1, {"the data directory @/file cannot be used: not a directory"}},
      {"a data folder the user may not enter",
       [](const fs::path& d) {
         fs::create_directories(d / "locked");
         fs::permissions(d / "locked", fs::perms::owner_all);  // and nobody else
       },
       {"--data-dir", "@/locked/data"}, 1, {"@/locked/data", "Permission denied"}, true},
      {"an assets folder that is a loop of links",
       [](const fs::path& d) {
         fs::remove_all(d / "assets");
         // The target is resolved beside the link, so this link points at itself. The real folder
         // has to be removed first to free the name.
         fs::create_symlink("assets", d / "assets");
       },
       {}, 1, {"the assets folder @/assets", "Too many levels of symbolic links"}},
      {"a sprite list that is a directory",
       [](const fs::path& d) {
         fs::remove(d / "assets/sprites/sprites.json");
         fs::create_directory(d / "assets/sprites/sprites.json");
       },
       {}, 1, {"sprites.json: cannot be read (a directory, not a file)"}},
      {"a sprite file name over 255 bytes",
       [longName](const fs::path& d) {
         WriteFileText(d / "assets/sprites/sprites.json",
                       R"({"sprites": [{"name": "card", "file": ")" + longName + R"(.svg", "size": [10, 10]}]})");
       },
       {}, 1, {"sprites.json: sprites[0].file", "File name too long"}},
      {"an advertisement config that is a FIFO",
       [](const fs::path& d) {
         fs::remove(d / "assets/config/ads.json");
         // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
         // The game has to check the file type first or it would hang.
         ASSERT_EQ(::mkfifo((d / "assets/config/ads.json").c_str(), 0644), 0);
       },
       {}, 1, {"ads.json: cannot be read (not a regular file)"}},
      {"a script that is a directory", [](const fs::path& d) { fs::create_directory(d / "script.d"); },
       {"--script", "@/script.d"}, 2, {"@/script.d: cannot be read (a directory, not a file)"}},
      {"a script that is a FIFO", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "script.fifo").c_str(), 0644), 0); },
       {"--script", "@/script.fifo"}, 2, {"@/script.fifo: cannot be read (not a regular file)"}},
      {"a step too short for a wait to end", nullptr, {"--fixed-step", "1e-300"}, 2, {"--fixed-step", "1e-300"}},
  };
  // Root passes ordinary permission checks, so the locked folder would not stop it. As root the
  // child therefore runs as another user; otherwise the folder is closed to its owner too.
  const bool root = ::geteuid() == 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    testsupport::ChildSetup setup;
    if (c.asNobody) {
      // Only someone other than the folder's owner (and not root) is refused at its door.
      if (root) {
        setup = testsupport::AsUser(kNobody, kNobody);
        if (!testsupport::SetupWorks(setup)) {
          // Skips this one case and goes on, where GTEST_SKIP would leave the whole test and drop
          // the remaining cases.
          std::printf("skipped \"%s\": cannot run as another user\n", c.name);
          continue;
        }
        // The other user must be able to pass through the temporary folder, or the refusal would
        // come from there and not from "locked". Execute without read permits passing but not
        // listing.
        fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
      } else {
        fs::create_directories(dir / "locked");
        fs::permissions(dir / "locked", fs::perms::none);
      }
    }
    // Copied anew for each case, because some cases delete or replace files in it.
    testsupport::CopyAssets(dir / "assets");
    fs::create_directories(dir / "data");
    // A healthy run ends soon after this wait. With a step of 1e-300 it would take about 1e299
    // frames, which is why that step must be refused.
    WriteFileText(dir / "quit.txt", "wait 0.1\n");
    // Runs after the valid files are in place, since several cases replace them.
    if (c.prepare) c.prepare(dir.Path());
    // Needed after prepare, which has just given the owner full access again.
    if (c.asNobody && !root) fs::permissions(dir / "locked", fs::perms::none);

    std::vector<std::string> argv{BLOGGER_BINARY, "--headless", "--data-dir", (dir / "data").string(), "--script",
                                  (dir / "quit.txt").string()};
    // The case's arguments follow the working ones, so --data-dir or --script may appear twice.
    // The expected messages rely on the later value being used.
    for (const std::string& a : c.args) argv.push_back(Expand(a, dir.Path()));
    auto r = testsupport::Run(argv, "/", {"SDL_AUDIODRIVER=dummy", "BLOGGER_ASSETS_DIR=" + (dir / "assets").string()},
                                  setup, 60);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    for (const std::string& s : c.said) EXPECT_NE(r.err.find(Expand(s, dir.Path())), std::string::npos) << s << "\n" << r.err;
    // The C++ runtime prints this on an uncaught exception, so it tells an abort from an orderly
    // exit with a message.
    EXPECT_EQ(r.err.find("terminate called"), std::string::npos) << r.err;
  }
}

}  // namespace

namespace {

// A broken picture is not fatal, unlike a broken sprite list: the run logs the file, exits 0 and
// still writes its screenshot.
TEST(StartupPaths, ASpriteThatDoesNotParseIsDrawnWithoutItsPicture) {
  testsupport::TempDir dir;
  testsupport::CopyAssets(dir / "assets");
  fs::create_directories(dir / "data");
  // Markup cut off inside a tag. The sprite list still names an existing file, so the failure
  // comes from parsing the picture, not from finding it.
  WriteFileText(dir / "assets/sprites/card.svg", "<svg><rect");
  WriteFileText(dir / "shot.txt", "frames 3\nscreenshot shot.png\n");
  // Started in dir, so the relative shot.txt is found and shot.png lands where the last check
  // looks.
  auto r = testsupport::Run({testsupport::GalleryBinary(), "--headless", "--data-dir", (dir / "data").string(),
                                 "--script", "shot.txt"},
                                dir.Path().string(),
                                {"SDL_AUDIODRIVER=dummy", "BLOGGER_ASSETS_DIR=" + (dir / "assets").string()}, {}, 60);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("card.svg cannot be read"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_regular_file(dir / "shot.png"));
}

}  // namespace
