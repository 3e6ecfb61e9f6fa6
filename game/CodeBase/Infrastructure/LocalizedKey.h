#pragma once
// A reference into the string tables and what resolves it in the locale selected at the call.
#include <functional>
#include <string>

namespace CodeBase {

struct LocalizedKey {
  std::string table;
  std::string key;
};

using TextResolver = std::function<std::string(const LocalizedKey&)>;

}  // namespace CodeBase
