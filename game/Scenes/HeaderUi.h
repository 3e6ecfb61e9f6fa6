#pragma once
// The header strip at the top of a content scene, `UI/Header`: money and coins with their add
// buttons (`AddMoney`, `AddCoins`), the subscribers with the level bar, and the level number
// (`Level/Value`) on the level-up button, whose badge lights when something unlocks. Beside it,
// under the strip, the profile card `UI/Profile` with its `Avatar` and `Name`.
#include "CodeBase/Counters/LevelUpButton.h"
#include "CodeBase/Menu/PlayerProfileView.h"
#include "CodeBase/Menu/StatsView.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

struct Header {
  CodeBase::StatsView* stats = nullptr;
  CodeBase::LevelUpButton* levelUpButton = nullptr;
};

Header BuildHeader(engine::ui::RectTransform& ui);
CodeBase::PlayerProfileView& BuildProfileCard(engine::ui::RectTransform& ui);

}  // namespace Scenes
