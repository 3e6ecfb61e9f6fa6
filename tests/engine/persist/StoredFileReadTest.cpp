/*
 * Checks how reading a stored file sorts what it finds into content, absence and the different
 * kinds of failure. The first test builds one kind of entry per case at the same name and compares
 * status, text and error; the second takes away read permission. A caller can thus tell "nothing
 * saved yet" from "saved but unreadable".
 */
#include "engine/persist/StoredFileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FileFaults.h"
#include "TempDir.h"

using Status = engine::StoredFileRead::Status;
using testsupport::TempDir;
using testsupport::WriteFileText;
namespace fs = std::filesystem;

// Whatever stands at the name, the read returns at once and says what it found.
TEST(StoredFileRead, TellsContentApartFromWhatCannotBeRead) {
  struct Case {
    const char* name;
    // Puts the entry at the given path, or leaves it empty. The FIFO has no writer, so an ordinary
    // blocking open for reading would hang the test.
    void (*make)(const fs::path&);
    Status status;
    const char* text;
  } cases[] = {
      {"missing", [](const fs::path&) {}, Status::Missing, ""},
      {"a regular file", [](const fs::path& p) { WriteFileText(p, "{}"); }, Status::Ok, "{}"},
      {"an empty file", [](const fs::path& p) { WriteFileText(p, ""); }, Status::Ok, ""},
      {"a link to a file", [](const fs::path& p) {
         WriteFileText(p.string() + ".real", "[1]");
         fs::create_symlink(p.string() + ".real", p);
       }, Status::Ok, "[1]"},
      {"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, Status::NotRegular, ""},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }, Status::NotRegular, ""},
      {"a link loop", [](const fs::path& p) { fs::create_symlink(p, p); }, Status::Failed, ""},
      {"over the bound", [](const fs::path& p) { WriteFileText(p, std::string(17, 'x')); }, Status::TooLarge, ""},
  };
  for (auto& c : cases) {
    TempDir dir;
    c.make(dir / "f");
    // The bound is 16 bytes, so the case with 17 characters exceeds it by just one.
    engine::StoredFileRead r = engine::ReadStoredFile(dir / "f", 16);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.text, c.text) << c.name;
    // A missing file counts as a normal outcome: like Ok it carries no error text, while every
    // other status must explain itself.
    EXPECT_EQ(r.error.empty(), c.status == Status::Ok || c.status == Status::Missing) << c.name << ": " << r.error;
  }
  TempDir dir;
  WriteFileText(dir / "file", "");
  EXPECT_EQ(engine::ReadStoredFile(dir / "file" / "f", 16).status, Status::Missing);  // a file on the way
}

TEST(StoredFileRead, AnotherUsersFileIsAReadFailureNotContent) {
  TempDir dir;
  WriteFileText(dir / "f", "{}");
  fs::permissions(dir / "f", fs::perms::none);
  // Mode bits alone do not stop root from reading, so the check runs through this helper. The
  // lambda's result becomes the status: 0 only if the read failed with the expected reason.
  const int status = testsupport::RunWithoutReadingOthersFiles(dir.Path(), [&] {
    engine::StoredFileRead r = engine::ReadStoredFile(dir / "f", 16);
    return r.status == Status::Failed && r.error.find("Permission denied") != std::string::npos ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}
