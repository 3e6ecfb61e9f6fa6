/*
 * Checks the comment databases of the home and forest scenes, first as loaded data and then
 * through the running feed. The first test walks the viewers of each database and resolves their
 * texts in both languages, with no scene loaded. The second loads each scene, lets its feed run
 * and compares the rows on screen with the texts of the database that scene should use. Both work
 * on the shared asset database and localization, so the locales and the game data have to be
 * loaded before anything is looked up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CodeBase/Gameplay/Comments/CommentsView.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/CommentsFeed.h"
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

// The shipped viewers of each scene: home's eight and the lakeside's five, four messages each,
// every text in English and Russian, each with an avatar picture of its own; the two scenes share
// no text.
TEST(CommentsFeedContent, TheShippedViewersTalkInBothLanguages) {
  engine::Engine e;
  std::vector<std::string> errors;
  engine::Localization& strings = engine::Localization::Shared();
  ASSERT_TRUE(strings.LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
  ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
  const struct {
    const char* database;
    std::size_t viewers;
  } cases[] = {{Scenes::kHomeComments, 8}, {Scenes::kForestComments, 5}};
  // Filled across both databases, while `texts` counts every insertion. With 13 viewers of 4
  // messages and a nickname each, both end at 65; a table and key used twice would leave the set
  // smaller than the count.
  std::set<std::string> keys;
  std::size_t texts = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.database);
    const auto* database = engine::AssetDatabase::Shared().Get<CommentDatabase>(c.database);
    ASSERT_TRUE(database);
    ASSERT_EQ(database->commentators.size(), c.viewers);
    // Made anew for each database, so pictures have to differ within a scene but may recur in the
    // other one.
    std::set<std::string> avatars;
    for (const Commentator& viewer : database->commentators) {
      avatars.insert(viewer.avatar);
      EXPECT_TRUE(engine::ui::SpriteRegistry::Shared().Find(viewer.avatar)) << viewer.avatar;
      EXPECT_EQ(viewer.messages.size(), 4u) << viewer.nickname.key;
      // A copy, so that the nickname can go through the same checks as the messages without
      // touching the database.
      std::vector<engine::LocalizedString> all = viewer.messages;
      all.push_back(viewer.nickname);
      for (const auto& s : all) {
        keys.insert(s.table + "/" + s.key);
        ++texts;
        for (const char* code : {"en", "ru"}) {
          const std::string* text = strings.Lookup(code, s.table, s.key);
          EXPECT_TRUE(text && !text->empty()) << code << " " << s.key;
        }
      }
    }
    EXPECT_EQ(avatars.size(), database->commentators.size());
  }
  EXPECT_EQ(keys.size(), texts) << "a text is used twice";
}

// Each content scene runs the feed at its defaults with its own viewers: the rows shown are theirs.
TEST(CommentsFeedContent, EachScenePostsItsOwnViewersComments) {
  const struct {
    const char* scene;
    const char* database;
  } cases[] = {{Scenes::kHome, Scenes::kHomeComments}, {Scenes::kForest, Scenes::kForestComments}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::Engine e;
    engine::ui::Screen::SetSize({1080, 1920});
    Scenes::RegisterAll();
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::Localization::Shared().LoadDirectory(DefaultDataDirectory() / ".." / "locales", &errors));
    // Set before the expected texts are resolved and the feed runs, so that both sides of the
    // comparison are in the same language.
    engine::Localization::Shared().SetSelectedLocale("en");
    ASSERT_TRUE(LoadGameData(DefaultDataDirectory()).empty());
    testsupport::ServiceRoot services;
    services.TrackSounds({SoundType::Message});
    ASSERT_TRUE(e.Scenes().LoadImmediately(c.scene));
    engine::GameObject* feed = e.Find("UI/Comments");
    ASSERT_TRUE(feed);
    auto* view = feed->GetComponent<CommentsView>();
    ASSERT_TRUE(view);
    const auto* database = engine::AssetDatabase::Shared().Get<CommentDatabase>(c.database);
    ASSERT_TRUE(database);
    // Compares addresses: the view must hold the very database the asset lookup gives, not an
    // equal copy.
    EXPECT_EQ(view->_commentDatabase, database);
    EXPECT_EQ(view->_maxCommentsCount, 3);
    EXPECT_FLOAT_EQ(view->_commentInterval, 3);
    EXPECT_FLOAT_EQ(view->_commentIntervalError, 1);
    std::set<std::string> nicknames, messages;
    for (const Commentator& viewer : database->commentators) {
      nicknames.insert(viewer.nickname.GetLocalizedString());
      for (const auto& m : viewer.messages) messages.insert(m.GetLocalizedString());
    }
    services.Sounds();
    // 1200 frames of 1/60 s are 20 s. At an interval of about 3 s that is time for more than the
    // maximum of 3 comments, so the count below also shows that the limit holds.
    e.StepFrames(60 * 20, 1.0 / 60);
    ASSERT_EQ(view->CreatedComments().size(), 3u);
    // Names and messages are looked up in separate sets: a row passes when both belong to this
    // database, whichever viewer each comes from.
    for (const auto& row : view->CreatedComments()) {
      const std::string nickname = row->_nicknameText->Owner().GetComponent<engine::ui::Text>()->text;
      const std::string message = row->_messageText->Owner().GetComponent<engine::ui::Text>()->text;
      EXPECT_TRUE(nicknames.count(nickname)) << "\"" << nickname << "\" is not a viewer of " << c.database;
      EXPECT_TRUE(messages.count(message)) << "\"" << message << "\" is not a message of " << c.database;
    }
    EXPECT_GT(services.Sounds()[SoundType::Message], 0);
  }
}
