#pragma once
// Creating a file that did not exist, for the persistence helpers: exclusive, never through a
// link, written, synced and closed with every result checked.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::persist_detail {

// 0 when the whole text is on disk under `path`; else the errno (EEXIST: the name is taken),
// with `error` set and nothing left under the name.
int WriteNewFile(const std::filesystem::path& path, std::string_view text, std::string& error);

std::string ErrnoReason(const std::string& what, int err);

}  // namespace engine::persist_detail
