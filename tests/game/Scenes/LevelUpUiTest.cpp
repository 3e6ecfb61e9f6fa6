/*
 * Builds the level-up pop-up under a bare canvas, ties it to a subscribers view and follows a
 * single level-up through to its end. Adding subscribers raises the level, which turns the pop-up
 * on with the new number; its card plays Appear, then Pulse, and the object is switched off again.
 * String tables and data assets have to be loaded before the build, since the title text and the
 * card's animation come from them.
 */
#include "Scenes/LevelUpUi.h"

#include <gtest/gtest.h>

#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "ServiceRoot.h"
#include "Scenes/SceneNames.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimator.h"

using namespace CodeBase;

TEST(LevelUpUi, PopUpAppearsWithTheNewLevelAndGoes) {
  engine::Engine e;
  Scenes::RegisterAll();
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  testsupport::ServiceRoot services;
  auto& ui = engine::ui::RectTransform::Create("UI");
  ui.Owner().AddComponent<engine::ui::Canvas>();
  engine::LogCapture log;
  LevelUpView& view = Scenes::BuildLevelUpUi(ui, engine::AssetDatabase::Shared(), Scenes::SceneCheck("Home"));
  // A missing animation would only be logged while the pop-up still gets built, so each line
  // captured during the build counts as a failure.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
  engine::GameObject* popUp = e.Find("UI/LevelUp");
  ASSERT_EQ(popUp, &view.Owner());
  EXPECT_FALSE(popUp->ActiveSelf());

  Counter subscribers(0);
  Bar bar(0, 100);
  auto& subscribersView = engine::GameObject::Create("Subscribers").AddComponent<SubscribersView>();
  subscribersView.Construct(0, subscribers, bar);
  view.Construct(subscribersView);
  EXPECT_EQ(view._levelText->text, "1");
  EXPECT_EQ(popUp->Find("Card/Title")->GetComponent<engine::ui::Text>()->text, "Level up!");

  subscribersView.AddSubscribers(100);
  EXPECT_TRUE(popUp->ActiveSelf());
  EXPECT_EQ(view._levelText->text, "2");
  auto* card = popUp->Find("Card");
  ASSERT_NE(card, nullptr);
  auto* animator = card->GetComponent<engine::ui::UiAnimator>();
  auto* group = card->GetComponent<engine::ui::CanvasGroup>();
  e.Step(0.05);
  EXPECT_EQ(animator->CurrentState(), "Appear");
  EXPECT_LT(group->Alpha(), 1.0f) << "it fades in";
  // These eight frames bring the stepped time to 9 * 0.05 = 0.45 s, when the fade is over; the
  // forty after them bring it to 2.45 s, past the two seconds.
  e.StepFrames(8, 0.05);
  EXPECT_EQ(animator->CurrentState(), "Pulse");
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  e.StepFrames(40, 0.05);
  EXPECT_FALSE(popUp->ActiveSelf()) << "hidden two seconds after the level-up";
}
