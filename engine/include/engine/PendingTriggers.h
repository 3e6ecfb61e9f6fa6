#pragma once
// Triggers set on an animator: each name pending once, in the order set, until the animator's next
// advance takes them all; the first one that names a state starts it, the rest are dropped.
#include <algorithm>
#include <string>
#include <vector>

namespace engine {

class PendingTriggers {
 public:
  void Set(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
  }
  void Reset(const std::string& name) { std::erase(names_, name); }
  // `find(name)` gives the state a trigger starts, or null; the first found is returned.
  template <class Find>
  auto Take(const Find& find) -> decltype(find(std::string())) {
    decltype(find(std::string())) found = nullptr;
    for (const std::string& n : names_)
      if ((found = find(n))) break;
    names_.clear();
    return found;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
