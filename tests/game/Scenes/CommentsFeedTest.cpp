#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CodeBase/Gameplay/Comments/CommentsView.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

using namespace CodeBase;

// The shipped viewers: at least eight, four messages each, every text in English and Russian, each
// with an avatar picture of its own.
TEST(CommentsFeedContent, TheShippedViewersTalkInBothLanguages) {
  engine::Engine e;
  std::vector<std::string> errors;
  engine::Localization& strings = engine::Localization::Shared();
  ASSERT_TRUE(strings.LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const auto* database = engine::AssetDatabase::Shared().Get<CommentDatabase>("Comments/CommentDatabase");
  ASSERT_TRUE(database);
  ASSERT_GE(database->commentators.size(), 8u);
  std::set<std::string> avatars;
  for (const Commentator& c : database->commentators) {
    avatars.insert(c.avatar);
    EXPECT_TRUE(engine::ui::SpriteRegistry::Shared().Find(c.avatar)) << c.avatar;
    EXPECT_EQ(c.messages.size(), 4u) << c.nickname.key;
    std::vector<engine::LocalizedString> texts = c.messages;
    texts.push_back(c.nickname);
    for (const auto& s : texts)
      for (const char* code : {"en", "ru"}) {
        const std::string* text = strings.Lookup(code, s.table, s.key);
        EXPECT_TRUE(text && !text->empty()) << code << " " << s.key;
      }
  }
  EXPECT_EQ(avatars.size(), database->commentators.size());
}

// Both content scenes run the feed over the room at its defaults.
TEST(CommentsFeedContent, BothScenesPostCommentsOverTheRoom) {
  for (const char* scene : {Scenes::kHome, Scenes::kForest}) {
    SCOPED_TRACE(scene);
    engine::Engine e;
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
    engine::Localization::Shared().SetSelectedLocale("en");
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    testsupport::ServiceRoot services;
    services.TrackSounds({SoundType::Message});
    ASSERT_TRUE(e.Scenes().LoadImmediately(scene));
    engine::GameObject* feed = e.Find("UI/Comments");
    ASSERT_TRUE(feed);
    auto* view = feed->GetComponent<CommentsView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->_maxCommentsCount, 3);
    EXPECT_FLOAT_EQ(view->_commentInterval, 3);
    EXPECT_FLOAT_EQ(view->_commentIntervalError, 1);
    services.Sounds();
    e.StepFrames(60 * 20, 1.0 / 60);
    EXPECT_EQ(view->CreatedComments().size(), 3u);
    auto* nickname = e.Find("UI/Comments/Comment/Nickname/Text");
    ASSERT_TRUE(nickname);
    EXPECT_FALSE(nickname->GetComponent<engine::ui::Text>()->text.empty());
    EXPECT_GT(services.Sounds()[SoundType::Message], 0);
  }
}
