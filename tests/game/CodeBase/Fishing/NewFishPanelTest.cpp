/*
 * Steps an engine frame by frame to check when the new-fish pop-up opens, which fish it shows and
 * how it holds game time. ShowPanel starts a wait of 1.5 game seconds; the pop-up then opens and
 * stops the clock until its claim button is pressed. SetUp wires the panel's fields by hand, and
 * the helpers step the same engine, so the order of ShowPanel, stepping and claiming decides each
 * outcome. Because the wait runs in game time, an open pop-up also holds back the fish queued
 * behind it.
 */
#include "CodeBase/Fishing/NewFishPanel.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using CodeBase::FishData;
using CodeBase::NewFishPanel;

namespace {

constexpr double kStep = 1.0 / 60;

// The pop-up (hidden) with its texts, picture and claim button, beside a hidden results panel.
class NewFishPanelTest : public ::testing::Test {
 protected:
  engine::LocalizedText& Binding(const char* name, engine::GameObject& parent) {
    auto& obj = engine::GameObject::Create(name, &parent);
    auto& binding = obj.AddComponent<engine::LocalizedText>();
    binding.SetTarget(&obj.AddComponent<engine::ui::Text>());
    return binding;
  }
  void SetUp() override {
    results = &engine::GameObject::Create("Results");
    results->SetActive(false);
    auto& obj = engine::GameObject::Create("NewFish");
    obj.SetActive(false);
    panel = &obj.AddComponent<NewFishPanel>();
    panel->_fishName = &Binding("Name", obj);
    panel->_fishDescription = &Binding("Description", obj);
    panel->_fishImage = &engine::GameObject::Create("Image", &obj).AddComponent<engine::ui::Image>();
    claim = &engine::GameObject::Create("Claim", &obj).AddComponent<engine::ui::Button>();
    panel->_claimButton = claim;
    panel->_gameoverPanel = results;
    e.Step(kStep);
  }
  // The panel gets a reference and may still need it seconds later, so the fish must not move. A
  // deque's emplace_back leaves references to earlier elements valid, which a growing vector would
  // not.
  const FishData& Fish(const std::string& id) {
    FishData& f = fish.emplace_back();
    f.fishName = {"Fish", id};
    f.fishDescription = {"Fish", id + "Description"};
    f.fishSprite = "fish_" + id;
    return f;
  }
  bool Shown() const { return panel->Owner().ActiveSelf(); }
  std::string ShownFish() const { return panel->_fishName->StringReference().key; }
  // Game seconds from now until the pop-up shows (or -1 after `limit` frames).
  double UntilShown(int limit = 1000) {
    // The limit counts frames, so the loop ends even when game time is stopped. Call this with the
    // pop-up hidden, or it returns after a single frame.
    const double from = e.Frame().gameNow;
    for (int i = 0; i < limit; ++i) {
      e.Step(kStep);
      if (Shown()) return e.Frame().gameNow - from;
    }
    return -1;
  }
  // The claim, as a press on the button after the pop-up's first frame.
  void Claim() {
    e.Step(kStep);
    claim->onClick.Invoke();
  }

  engine::Engine e;
  engine::GameObject* results = nullptr;
  NewFishPanel* panel = nullptr;
  engine::ui::Button* claim = nullptr;
  std::deque<FishData> fish;
};

}  // namespace

TEST_F(NewFishPanelTest, ShowsTheFishAfterOneAndAHalfSecondsWithTimeStoppedUntilTheClaim) {
  panel->ShowPanel(Fish("Carp"));
  EXPECT_FALSE(Shown());
  EXPECT_NEAR(UntilShown(), 1.5, kStep);
  EXPECT_EQ(ShownFish(), "Carp");
  EXPECT_EQ(panel->_fishDescription->StringReference().key, "CarpDescription");
  EXPECT_EQ(panel->_fishImage->sprite, "fish_Carp");
  EXPECT_EQ(e.TimeScale(), 0);
  // Frame by frame game time stands still while the pop-up waits.
  const double held = e.Frame().gameNow;
  for (int i = 0; i < 120; ++i) e.Step(kStep);
  EXPECT_EQ(e.Frame().gameNow, held);
  EXPECT_TRUE(Shown());

  Claim();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(e.TimeScale(), 1);
  e.Step(kStep);
  EXPECT_GT(e.Frame().gameNow, held);
  // 200 frames are about 3.3 s, over twice the wait, so a repeated showing would be noticed.
  EXPECT_EQ(UntilShown(200), -1);
}

TEST_F(NewFishPanelTest, TwoFirstCatchesHalfASecondApartShowEachFishInTurn) {
  panel->ShowPanel(Fish("Carp"));
  for (int i = 0; i < 30; ++i) e.Step(kStep);
  panel->ShowPanel(Fish("Pike"));
  // Carp was requested at 0 s and Pike at 0.5 s, so Carp is due in 1.5 - 0.5 = 1 s and Pike half a
  // second after that.
  EXPECT_NEAR(UntilShown(), 1.0, kStep);
  EXPECT_EQ(ShownFish(), "Carp");
  for (int i = 0; i < 300; ++i) e.Step(kStep);  // the second waits in game time
  Claim();
  EXPECT_NEAR(UntilShown(), 0.5, 2 * kStep);
  EXPECT_EQ(ShownFish(), "Pike");
  EXPECT_EQ(panel->_fishImage->sprite, "fish_Pike");
  Claim();
  EXPECT_EQ(e.TimeScale(), 1);
  EXPECT_EQ(UntilShown(200), -1);
}

TEST_F(NewFishPanelTest, AShowingDueWhileTheResultsAreOpenIsDroppedWithItsFish) {
  panel->ShowPanel(Fish("Carp"));
  for (int i = 0; i < 30; ++i) e.Step(kStep);
  panel->ShowPanel(Fish("Pike"));
  results->SetActive(true);
  // 65 frames are about 1.08 s, which puts the clock near 1.58 s: past Carp at 1.5 s but before
  // Pike at 2 s. With 90 frames or more Pike would fall due behind the results too.
  for (int i = 0; i < 65; ++i) e.Step(kStep);  // Carp's showing came and went
  EXPECT_FALSE(Shown());
  EXPECT_EQ(e.TimeScale(), 1);
  results->SetActive(false);
  EXPECT_GT(UntilShown(), 0);
  EXPECT_EQ(ShownFish(), "Pike");
  Claim();
  EXPECT_EQ(UntilShown(200), -1);
}
