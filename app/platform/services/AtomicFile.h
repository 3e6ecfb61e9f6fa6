#pragma once
// Replaces a file so that a crash leaves either the old or the new text, never half of one:
// writes <file>.tmp, syncs it, renames it over the file and syncs the directory.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// False with `error` filled when any step failed; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string* error);

}  // namespace platform
