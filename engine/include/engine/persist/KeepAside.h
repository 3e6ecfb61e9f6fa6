#pragma once
// Keeping a damaged stored file out of harm's way under a dated name, so the next save cannot
// destroy the only copy. Names are `<stem><suffix>`, then `<stem>-1<suffix>`, `<stem>-2<suffix>`,
// ...: the first one free. Each name is taken exclusively (created with O_EXCL and never through
// a link, or renamed without replacing), so two copies within one second, or a name planted in
// between, never overwrite anything.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AsideName {
  std::filesystem::path stem;  // "<dir>/prefs.json.corrupt-1700000000"
  std::string suffix;          // "" or ".txt"
};

// Writes `text` under the first free name; on failure (a full disk, say) nothing of it is left.
std::optional<std::filesystem::path> WriteAside(const AsideName& name, std::string_view text, std::string& error);

// Renames `file` to the first free name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const AsideName& name,
                                               std::string& error);

}  // namespace engine
