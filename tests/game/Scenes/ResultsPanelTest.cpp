// The results panel both content scenes build: every display shows its kind's icon, the one the
// header shows for money, coins and subscribers, so a reward reads at a glance.
#include <gtest/gtest.h>

#include <string>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "ServiceRoot.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"

// Takes the expected sprite from the price list in the global configs and not from a fixed name,
// so replacing an icon there needs no change here, while a panel that keeps its own copy of the
// old name fails.
TEST(ResultsPanel, EveryDisplayShowsItsKindsIcon) {
  for (const char* scene : {Scenes::kHome, Scenes::kForest}) {
    SCOPED_TRACE(scene);
    engine::Engine e;
    Scenes::RegisterAll();
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    testsupport::ServiceRoot services;
    const auto* configs = engine::AssetDatabase::Shared().First<CodeBase::GlobalConfigs>();
    ASSERT_NE(configs, nullptr);
    services.root->_globalConfigs = configs;
    engine::LogCapture quiet;
    ASSERT_TRUE(e.Scenes().LoadImmediately(scene));
    struct Case {
      const char* display;
      CodeBase::PriceType kind;
    };
    const Case cases[] = {{"Views", CodeBase::PriceType::Views},
                          {"Likes", CodeBase::PriceType::Likes},
                          {"Money", CodeBase::PriceType::Money},
                          {"Coins", CodeBase::PriceType::Coin},
                          {"Subscribers", CodeBase::PriceType::Subscribers}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.display);
      std::string want;
      // The first entry with an icon for the kind wins; once want is filled, later entries of the
      // same kind are ignored.
      for (const auto& price : configs->prices)
        if (price.priceType == c.kind && want.empty()) want = price.priceIcon;
      // Stops when the configs hold no icon for the kind. Without this, an empty name would match
      // an image with no sprite and the comparison below would pass for nothing.
      ASSERT_FALSE(want.empty());
      engine::GameObject* icon = e.Find(std::string("UI/Results/") + c.display + "/Icon");
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->sprite, want);
    }
  }
}
