#pragma once
// The main menus along the bottom of the screen, `UI/Menu`, Play largest in the middle: at home
// Bloggers, Purchases, Play, House and Challenges; in the forest Bloggers, Purchases, Play,
// Catalogue and Rods. Each button has its icon and its label in the selected language.
#include "CodeBase/Menu/ForestMenuView.h"
#include "CodeBase/Menu/MenuView.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

CodeBase::MenuView& BuildHomeMenu(engine::ui::RectTransform& ui);
CodeBase::ForestMenuView& BuildForestMenu(engine::ui::RectTransform& ui);
// The map button `Map` at the end of the menu's row; the side buttons narrow to make room.
engine::ui::Button& BuildMenuMapButton(CodeBase::BaseMenuView& menu);

}  // namespace Scenes
