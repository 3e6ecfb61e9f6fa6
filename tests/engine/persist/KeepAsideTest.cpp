/*
 * Checks that a damaged or replaced file can be kept under a new name without losing anything
 * already there. WriteAside puts text into a new file and MoveAside renames an existing one; both
 * take a stem and an extension, try the plain name first and then number it, and return the path
 * used, or nothing with the error text filled in. Each test works in its own temporary directory.
 */
#include "engine/persist/KeepAside.h"

#include <gtest/gtest.h>

#include "FileFaults.h"
#include "TempDir.h"

using testsupport::ReadFileText;
using testsupport::TempDir;
using testsupport::WriteFileText;
namespace fs = std::filesystem;

// Copies within one second get names of their own; a taken name, even a planted link, is
// skipped and never written through.
TEST(KeepAside, EveryCopyGetsAFreeNameAndNothingIsOverwritten) {
  TempDir dir;
  const engine::AsideName name{dir / "progress.unreadable-1700000000", ".txt"};
  WriteFileText(dir / "victim", "victim");
  // The link occupies number 1, so the second copy must go on to number 2. Writing through the
  // link would change "victim", which is compared at the end.
  fs::create_symlink(dir / "victim", dir / "progress.unreadable-1700000000-1.txt");
  std::string error;
  auto first = engine::WriteAside(name, "one", error);
  auto second = engine::WriteAside(name, "two", error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_EQ(*first, dir / "progress.unreadable-1700000000.txt");
  EXPECT_EQ(*second, dir / "progress.unreadable-1700000000-2.txt");
  EXPECT_EQ(ReadFileText(*first), "one");
  EXPECT_EQ(ReadFileText(*second), "two");
  EXPECT_EQ(ReadFileText(dir / "victim"), "victim");

  WriteFileText(dir / "prefs.json", "first");
  WriteFileText(dir / "prefs.json.corrupt-5", "taken");
  // With an empty extension the number goes at the very end: "prefs.json.corrupt-5" is taken, so
  // the file lands at "prefs.json.corrupt-5-1".
  auto moved = engine::MoveAside(dir / "prefs.json", {dir / "prefs.json.corrupt-5", ""}, error);
  ASSERT_TRUE(moved) << error;
  EXPECT_EQ(*moved, dir / "prefs.json.corrupt-5-1");
  EXPECT_EQ(ReadFileText(*moved), "first");
  EXPECT_EQ(ReadFileText(dir / "prefs.json.corrupt-5"), "taken");
  EXPECT_FALSE(fs::exists(dir / "prefs.json"));
}

TEST(KeepAside, FailedCopyLeavesNothingBehind) {
  TempDir dir;
  std::string error;
  {
    // The text of 4096 bytes is far over the limit of 8, so the write fails partway and its
    // partial file must be removed.
    testsupport::FileSizeLimit fullDisk(8);
    EXPECT_FALSE(engine::WriteAside({dir / "prefs.json.corrupt-5", ""}, std::string(4096, 'x'), error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_empty(dir.Path()));
  EXPECT_FALSE(engine::MoveAside(dir / "missing", {dir / "missing.corrupt-5", ""}, error));
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}
