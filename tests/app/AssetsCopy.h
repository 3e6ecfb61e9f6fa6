#pragma once
// A copy of the shipped assets folder for one test run: every file copied, no link back into
// the source tree, so the run sees only what the copy holds.
#include <filesystem>

namespace testsupport {

inline void CopyAssets(const std::filesystem::path& dest) {
  std::filesystem::copy(BLOGGER_ASSETS_DIR, dest, std::filesystem::copy_options::recursive);
}

}  // namespace testsupport
