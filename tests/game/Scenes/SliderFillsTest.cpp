// The bars of the content scenes: at a value in their middle each fill stays across its bar, never
// wider, so a filling bar does not spill over its neighbours (the catch bar once reached the
// screen's edge over the fishing track), and an empty bar shows no fill (the force meter once
// showed a square at its foot before the first tap).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"

TEST(SliderFills, EachFillStaysAcrossItsBar) {
  struct Case {
    const char* scene;
    const char* bar;
    bool vertical;
  };
  const Case cases[] = {{Scenes::kHome, "UI/Header/Subscribers/Bar", false},
                        {Scenes::kForest, "UI/Header/Subscribers/Bar", false},
                        {Scenes::kForest, "UI/Play/Area/Fishing/Catch", true},
                        {Scenes::kHome, "UI/Play/Area/ForceSlider/Meter", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.bar);
    engine::LogCapture quiet;  // the service root's notes on services it runs without
    engine::Engine e;
    engine::PreferenceStore::SetShared(std::make_shared<engine::MemoryPreferenceStore>());
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    ASSERT_TRUE(e.Scenes().LoadImmediately(c.scene));
    engine::GameObject* bar = e.Find(c.bar);
    ASSERT_NE(bar, nullptr);
    auto* slider = bar->GetComponent<engine::ui::Slider>();
    ASSERT_TRUE(slider && slider->fillRect.Get());
    slider->SetNormalizedValue(0.5f);
    const auto track = bar->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    const auto fill = slider->fillRect.Get()->GetWorldCorners();
    slider->SetNormalizedValue(0);
    const auto empty = slider->fillRect.Get()->GetWorldCorners();
    EXPECT_NEAR(c.vertical ? empty[2].y - empty[0].y : empty[2].x - empty[0].x, 0, 0.5f) << "an empty bar";
    // Across the bar: x for an upright bar, y for a lying one.
    if (c.vertical) {
      EXPECT_GE(fill[0].x, track[0].x - 0.5f);
      EXPECT_LE(fill[2].x, track[2].x + 0.5f);
    } else {
      EXPECT_GE(fill[0].y, track[0].y - 0.5f);
      EXPECT_LE(fill[2].y, track[2].y + 0.5f);
    }
  }
}
