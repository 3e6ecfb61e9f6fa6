#pragma once
// One viewer of the feed: a nickname, an avatar and the messages they post, authored inside the
// comment database.
#include <string>
#include <vector>

#include "engine/localisation/Locale.h"

namespace CodeBase {

struct Commentator {
  engine::LocalizedString nickname;
  std::string avatar;  // sprite name
  std::vector<engine::LocalizedString> messages;
};

}  // namespace CodeBase
