// The character of the home scene blinks with the face of the skin it wears.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CodeBase/Gameplay/EmojiController.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/render/FaceMesh.h"

using namespace CodeBase;

TEST(CharacterFace, TheWornSkinsFaceBlinksAndAnotherSkinTakesOver) {
  engine::Engine e;
  engine::Localization strings;
  std::vector<std::string> errors;
  strings.LoadDirectory(std::filesystem::path(BLOGGER_TEST_ASSETS_DIR) / "locales", &errors);
  engine::Localization::SetShared(&strings);
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  Scenes::RegisterAll();
  ASSERT_TRUE(e.Scenes().LoadImmediately(Scenes::kHome));

  auto* emoji = e.Find("World/Character")->GetComponent<EmojiController>();
  ASSERT_NE(emoji, nullptr);
  engine::GameObject* skins = e.Find("World/Character/Skins");
  ASSERT_GE(skins->ChildCount(), 2u);
  // Looks the face up anew on each call, by skin index. The loop below requires one on every skin,
  // so the later calls use the result without a null check.
  auto face = [&](std::size_t n) { return skins->Child(n).Find("Body/Head/Face")->GetComponent<engine::FaceMesh>(); };
  for (std::size_t n = 0; n < skins->ChildCount(); ++n) ASSERT_NE(face(n), nullptr) << n;
  EXPECT_EQ(emoji->MeshRenderer(), face(0)) << "the skin worn at the start";

  // The weight goes back down after a blink, so the peak over all frames is kept, not the last
  // value. 120 steps of 1/60 s make the 2 s.
  float most = 0;
  for (int i = 0; i < 120; ++i) {
    e.Step(1.0 / 60);
    most = std::max(most, face(0)->GetBlendShapeWeight(engine::FaceMesh::kBlink));
  }
  EXPECT_FLOAT_EQ(most, 100) << "a whole blink within 2 s";

  // The shop puts skin 1 on: its face takes the next blink.
  skins->Child(0).SetActive(false);
  // No frame is stepped between the swap and the next check, so MeshRenderer() has to give the new
  // skin's face as soon as the active flags change.
  skins->Child(1).SetActive(true);
  EXPECT_EQ(emoji->MeshRenderer(), face(1));
  // Reset, since the 100 left from the first skin's blink would satisfy the second check by
  // itself.
  most = 0;
  for (int i = 0; i < 120; ++i) {
    e.Step(1.0 / 60);
    most = std::max(most, face(1)->GetBlendShapeWeight(engine::FaceMesh::kBlink));
  }
  EXPECT_FLOAT_EQ(most, 100);
}
