#pragma once
// The booster part of a content scene's interface: `Boosters`, the giver with its offer strip
// `Offers` and badge strip `Active` (both under the giver, which is never hidden), and
// `BoosterOffer`, the modal offer panel, hidden until an offer is opened.
#include "CodeBase/Gameplay/Boosters/BoosterGiverView.h"
#include "CodeBase/Gameplay/Boosters/BoosterPanel.h"
#include "Scenes/SceneCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

struct BoosterUi {
  CodeBase::BoosterGiverView* giver = nullptr;
  CodeBase::BoosterPanel* panel = nullptr;
};

// Builds both under `ui` (the scene's canvas). The giver's schedule and boosters come from
// `data`: its booster settings and every one-off and timed booster asset, in file order; what is
// missing is reported through `check` (without settings the giver offers nothing). Built after
// the play and results panels, the giver's strips are moved to just above them.
BoosterUi BuildBoosterUi(engine::ui::RectTransform& ui, const engine::AssetDatabase& data, const SceneCheck& check);
// Moves the offer panel to the top of its canvas, over the flights layer built after it: the
// panel stops the game, and a flight would otherwise hang in the air over its dim.
void RaiseAboveFlights(CodeBase::BoosterPanel& panel);

}  // namespace Scenes
