// The stats header both content scenes build: each counter's number has its own place between its
// icon and the next button, wide enough for a six-character short form ("49.85K"), so a grown
// amount is never drawn under the add button or the level.
#include <gtest/gtest.h>

#include <string>

#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/GlobalConfigs.h"
#include "ServiceRoot.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

float Left(engine::GameObject& o) { return o.GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[0].x; }
float Right(engine::GameObject& o) { return o.GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[2].x; }

}  // namespace

TEST(HeaderUi, EveryNumberHasRoomBetweenItsIconAndTheNextButton) {
  for (const char* scene : {Scenes::kHome, Scenes::kForest}) {
    SCOPED_TRACE(scene);
    engine::Engine e;
    Scenes::RegisterAll();
    ASSERT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    testsupport::ServiceRoot services;
    services.root->_globalConfigs = engine::AssetDatabase::Shared().First<CodeBase::GlobalConfigs>();
    engine::LogCapture quiet;
    ASSERT_TRUE(e.Scenes().LoadImmediately(scene));
    struct Case {
      const char* counter;
      const char* next;  // what stands right of the number
    };
    for (const Case& c : {Case{"Money", "AddMoney"}, Case{"Coins", "AddCoins"}, Case{"Subscribers", "Level"}}) {
      SCOPED_TRACE(c.counter);
      engine::GameObject* icon = e.Find(std::string("UI/Header/") + c.counter + "/Icon");
      engine::GameObject* value = e.Find(std::string("UI/Header/") + c.counter + "/Value");
      engine::GameObject* next = e.Find(std::string("UI/Header/") + c.next);
      ASSERT_TRUE(icon && value && next);
      EXPECT_LE(Right(*icon), Left(*value));
      EXPECT_LE(Right(*value), Left(*next));
      // "49.85K" in the bold face: four digits of 0.696 em, a point of 0.38 em and a K of 0.775 em.
      const float size = value->GetComponent<engine::ui::Text>()->fontSize;
      EXPECT_GE(Right(*value) - Left(*value), size * (4 * 0.696f + 0.38f + 0.775f));
    }
  }
}
