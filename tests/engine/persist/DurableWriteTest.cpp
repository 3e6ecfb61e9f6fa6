/*
 * Checks that WriteFileDurably either replaces a file whole or leaves it as it was, with
 * f.json.tmp as the staging name beside it. The tests plant obstacles at that name, cap the file
 * size to act as a full disk, or kill a forked child inside a hook, and then examine what is left
 * in the folder.
 */
#include "engine/persist/DurableWrite.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "FileFaults.h"
#include "TempDir.h"

using testsupport::ReadFileText;
using testsupport::TempDir;
using testsupport::WriteFileText;
namespace fs = std::filesystem;

// Whatever stands at the temporary name is never written through, and the write still lands.
TEST(DurableWrite, TemporaryNameIsCreatedAfreshWhateverStandsThere) {
  struct Case {
    const char* name;
    void (*plant)(const TempDir&);
  } cases[] = {
      {"nothing", [](const TempDir&) {}},
      {"a file left by a cut-short write", [](const TempDir& d) { WriteFileText(d / "f.json.tmp", "half"); }},
      {"a link to another file", [](const TempDir& d) { fs::create_symlink(d / "victim", d / "f.json.tmp"); }},
      {"a dangling link", [](const TempDir& d) { fs::create_symlink(d / "nowhere", d / "f.json.tmp"); }},
  };
  for (auto& c : cases) {
    TempDir dir;
    // The target of the planted link: were the write to follow the link, this text would become
    // "new".
    WriteFileText(dir / "victim", "victim");
    WriteFileText(dir / "f.json", "old");
    c.plant(dir);
    std::string error;
    EXPECT_TRUE(engine::WriteFileDurably(dir / "f.json", "new", error)) << c.name << ": " << error;
    EXPECT_EQ(ReadFileText(dir / "f.json"), "new") << c.name;
    EXPECT_EQ(ReadFileText(dir / "victim"), "victim") << c.name;
    // symlink_status does not follow links, so a dangling link left behind would still be noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "f.json.tmp"))) << c.name;
    EXPECT_FALSE(fs::exists(dir / "nowhere")) << c.name;
  }
}

TEST(DurableWrite, FailedWriteLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  WriteFileText(dir / "f.json", "old");
  std::string error;
  {
    // Only 4 bytes fit, so the write fails on the longer text. The scope lifts the limit before
    // the checks run.
    testsupport::FileSizeLimit fullDisk(4);
    EXPECT_FALSE(engine::WriteFileDurably(dir / "f.json", "a text longer than the disk has room for", error));
  }
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_EQ(ReadFileText(dir / "f.json"), "old");
  EXPECT_FALSE(fs::exists(dir / "f.json.tmp"));

  // A temporary name that cannot be cleared (a folder stands there) fails the write, not the file.
  fs::create_directory(dir / "f.json.tmp");
  EXPECT_FALSE(engine::WriteFileDurably(dir / "f.json", "new", error));
  EXPECT_EQ(ReadFileText(dir / "f.json"), "old");
}

// Killed at each step, the file holds the whole old text or the whole new one.
TEST(DurableWrite, KilledAtAnyStepLeavesTheOldOrTheNewText) {
  enum class At { TempWritten, Replaced };
  struct Case {
    At at;
    const char* expected;
  } cases[] = {{At::TempWritten, "old"}, {At::Replaced, "new"}};
  for (auto& c : cases) {
    TempDir dir;
    WriteFileText(dir / "f.json", "old");
    // SIGKILL cannot be caught, so no destructor or cleanup runs in the child, as in a real crash.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::DurableWriteHooks hooks;
      hooks.tempWritten = [&] {
        if (c.at == At::TempWritten) ::raise(SIGKILL);
      };
      hooks.replaced = [&] {
        if (c.at == At::Replaced) ::raise(SIGKILL);
      };
      std::string error;
      // If the hook never fires, the child exits normally and the WIFSIGNALED check fails, rather
      // than the child running on into the remaining tests.
      engine::WriteFileDurably(dir / "f.json", "new", error, hooks);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadFileText(dir / "f.json"), c.expected);
  }
}
