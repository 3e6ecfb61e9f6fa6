#pragma once
// One post of the feed, made when it is posted and never stored.
#include <string>
#include <utility>

#include "engine/localisation/Locale.h"

namespace CodeBase {

struct Comment {
  Comment(engine::LocalizedString nickname_, engine::LocalizedString message_, std::string avatar_)
      : nickname(std::move(nickname_)), message(std::move(message_)), avatar(std::move(avatar_)) {}

  engine::LocalizedString nickname;
  engine::LocalizedString message;
  std::string avatar;  // sprite name
};

}  // namespace CodeBase
