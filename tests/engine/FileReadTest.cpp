// Whole-file reads of paths that outside input names: what is not a plain file is refused at
// once, with the reason, instead of blocking on it or reading nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "engine/FileRead.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadRegularFile;
using testsupport::TempDir;
using testsupport::WriteFileText;

TEST(FileRead, PlainFilesAreReadWholeAndEverythingElseIsRefusedWithAReason) {
  TempDir dir;
  WriteFileText(dir / "text", std::string("a\0b", 3));
  WriteFileText(dir / "big", std::string(5000, 'x'));
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("loop", dir / "loop");
  fs::create_symlink("text", dir / "link");
  struct Case {
    fs::path path;
    const char* reason;  // nullptr: read
  } cases[] = {
      {dir / "text", nullptr},
      {dir / "link", nullptr},
      {dir / "missing", "No such file or directory"},
      {dir / "folder", "a directory, not a file"},
      {dir / "fifo", "not a regular file"},  // no writer: opening it must not wait for one
      {dir / "loop", "Too many levels of symbolic links"},
      {dir / std::string(300, 'n'), "File name too long"},
      {dir / "big", "larger than 4096 bytes"},
  };
  for (const Case& c : cases) {
    engine::FileReadResult r = ReadRegularFile(c.path, 4096);
    if (!c.reason) {
      EXPECT_TRUE(r.ok) << c.path << ": " << r.error;
      EXPECT_EQ(r.bytes, std::string("a\0b", 3));
    } else {
      EXPECT_FALSE(r.ok) << c.path;
      EXPECT_EQ(r.error, c.reason) << c.path;
      EXPECT_TRUE(r.bytes.empty());
    }
  }
}

TEST(FileRead, AFileTheUserMayNotReadIsPermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  WriteFileText(dir / "secret", "x");
  fs::permissions(dir / "secret", fs::perms::none);
  engine::FileReadResult r = ReadRegularFile(dir / "secret", 100);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Permission denied");
}

}  // namespace
