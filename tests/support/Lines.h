#pragma once
// Lists of reported lines (load errors, warnings) as one text for failure messages and searches.
#include <string>
#include <vector>

namespace testsupport {

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

}  // namespace testsupport
