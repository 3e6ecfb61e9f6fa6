#pragma once
// What a run of the game binary left in its data folder: the stored progress record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Progress/Progress.h"
#include "TempDir.h"
#include "engine/persist/JsonValue.h"

namespace testsupport {

// The record's text as stored under "progress" in `dataDir`, or "" when there is none.
inline std::string StoredProgressText(const std::filesystem::path& dataDir) {
  auto doc = engine::ParseJson(ReadFileText(dataDir / "prefs.json"));
  if (!doc || !doc->IsObject() || !doc->Find("progress")) return "";
  return doc->Find("progress")->Text();
}

// The stored record; a failure (and the new record) when it cannot be read.
inline CodeBase::Progress StoredProgress(const std::filesystem::path& dataDir) {
  auto record = CodeBase::DataExtentions::ToDeserialized<CodeBase::Progress>(StoredProgressText(dataDir));
  EXPECT_TRUE(record.has_value()) << dataDir;
  return record.value_or(CodeBase::Progress{});
}

}  // namespace testsupport
