// The booster offer panel's card: its name, picture, description, reward row and both buttons
// each have a place of their own, so no text runs under another part.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/BoosterUi.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

// Builds the real offer panel at a fixed screen size, takes the world corners of six parts and
// compares them in pairs. Text counts by its rectangle, not by the glyphs drawn in it.
TEST(BoosterOfferLayout, TheCardsPartsDoNotOverlap) {
  engine::LogCapture log;
  engine::Engine e;
  engine::ui::Screen::SetSize({1080, 1920});
  // An empty list means no errors. The data is loaded first because the panel is built from the
  // shared asset database.
  ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
  auto& ui = engine::ui::RectTransform::Create("UI");
  ui.Owner().AddComponent<engine::ui::Canvas>();
  const Scenes::BoosterUi boosters = Scenes::BuildBoosterUi(ui, engine::AssetDatabase::Shared(), Scenes::SceneCheck("Test"));
  ASSERT_TRUE(boosters.panel);
  boosters.panel->Owner().SetActive(true);
  // One frame runs with the panel active before its corners are measured.
  e.Step(1.0 / 60);

  const char* const parts[] = {"UI/BoosterOffer/Card/Name",        "UI/BoosterOffer/Card/Picture",
                               "UI/BoosterOffer/Card/Description", "UI/BoosterOffer/Card/Value",
                               "UI/BoosterOffer/Claim",            "UI/BoosterOffer/Refuse"};
  std::vector<std::array<engine::Vec3, 4>> boxes;
  for (const char* path : parts) {
    engine::GameObject* part = e.Find(path);
    ASSERT_TRUE(part) << path;
    boxes.push_back(part->GetComponent<engine::ui::RectTransform>()->GetWorldCorners());
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      // Starting j after i compares each pair once, which makes 15 pairs for six parts.
      const auto& a = boxes[i];
      const auto& b = boxes[j];
      // Corners 0 and 2 are the low and the high end of a box. Being clear on one axis is enough,
      // and a shared edge is allowed: boxes spanning 0 to 100 and 100 to 200 in x are apart.
      const bool apart = a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
      EXPECT_TRUE(apart) << parts[i] << " overlaps " << parts[j];
    }
}
