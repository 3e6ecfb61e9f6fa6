/*
 * Runs the comments feed against a small database in two languages and checks when it posts, what
 * a row shows and how old rows leave. The fixture sets up strings, sounds, database and a parent
 * for the rows, and Make then creates a feed that starts its countdown. Tests move time on by
 * stepping the engine and count the rows that still exist, since the feed's list can also hold
 * references to destroyed ones. The shared random generator is seeded, so the draws repeat from
 * run to run.
 */
#include "CodeBase/Gameplay/Comments/CommentsView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ServiceRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace CodeBase;

namespace {

// Both strings tables of the fixture define these keys under Comments, so one key gives a text in
// either language.
engine::LocalizedString S(std::string key) { return {"Comments", std::move(key)}; }

// A row: an avatar and two labels bound through the localisation.
engine::Prefab RowPrefab() {
  return {"CommentRow", [](engine::GameObject* parent) -> engine::GameObject& {
            auto& row = engine::ui::RectTransform::Create("Row", parent);
            auto& item = row.Owner().AddComponent<CommentItem>();
            // Pairs each child's name with a pointer to the item's field, so one loop body builds
            // both labels and binds each to its own field.
            for (auto [name, field] : {std::pair{"Nickname", &CommentItem::_nicknameText}, {"Message", &CommentItem::_messageText}}) {
              auto& label = engine::ui::RectTransform::Create(name, row);
              label.Owner().AddComponent<engine::ui::Text>();
              item.*field = &label.Owner().AddComponent<engine::LocalizedText>();
            }
            item._avatar = &engine::ui::RectTransform::Create("Avatar", row).Owner().AddComponent<engine::ui::Image>();
            return row.Owner();
          }};
}

// The feed and its rows keep pointers to this fixture's database, strings and parent, so they must
// not be used after it. The engine is declared first and is therefore destroyed last.
class CommentsViewTest : public ::testing::Test {
 public:
  CommentsViewTest() {
    strings.AddLocale({"en", "en-US", "English"},
                      {{{"Comments", {{"Ann", "Ann"}, {"Hi", "Hi!"}, {"Wow", "Wow!"}, {"Bob", "Bob"}, {"Cool", "Cool"}}}}});
    strings.AddLocale({"ru", "ru-RU", "Русский"},
                      {{{"Comments", {{"Ann", "Аня"}, {"Hi", "Привет!"}, {"Wow", "Ого!"}, {"Bob", "Боб"}, {"Cool", "Круто"}}}}});
    strings.SetSelectedLocale("en");
    // Set before any row exists, because the labels find their texts through the shared instance.
    engine::Localization::SetShared(&strings);
    services.TrackSounds({SoundType::Message});
    // Two messages for Ann and one for Bob allow exactly three different rows, which the tests
    // list in full.
    database.commentators = {{S("Ann"), "avatar_1", {S("Hi"), S("Wow")}}, {S("Bob"), "avatar_2", {S("Cool")}}};
    auto& canvas = engine::ui::RectTransform::Create("UI");
    canvas.Owner().AddComponent<engine::ui::Canvas>();
    parent = &engine::ui::RectTransform::Create("Comments", canvas);
    engine::Random::Shared().Seed(7);
  }

  // The feed on an inactive object, configured, then switched on (which starts it).
  CommentsView& Make(int limit = 3) {
    auto& obj = engine::GameObject::Create("Feed");
    // Off before the component is added, so the feed cannot start while its template, parent and
    // database are still unset.
    obj.SetActive(false);
    CommentsView& view = obj.AddComponent<CommentsView>();
    view._commentItem = RowPrefab();
    view._commentParent = parent;
    view._commentDatabase = &database;
    view._maxCommentsCount = limit;
    obj.SetActive(true);
    return view;
  }

  // Steps whole seconds until the feed shows `rows` rows or `limit` seconds pass; the seconds taken.
  int SecondsUntilPosts(const CommentsView& view, std::size_t rows, int limit = 60) {
    // Four steps of 0.25 s make one second, and the rows are counted after each second. The result
    // is therefore at least 1, even when enough rows are there already, and -1 means that time ran
    // out.
    for (int s = 1; s <= limit; ++s) {
      e.StepFrames(4, 0.25);
      if (Live(view) >= rows) return s;
    }
    return -1;
  }
  static std::size_t Live(const CommentsView& view) {
    std::size_t n = 0;
    // A reference to a destroyed row gives null and adds 0. The size of the list alone could count
    // rows that are gone.
    for (const auto& r : view.CreatedComments()) n += r.Get() != nullptr;
    return n;
  }
  static std::string Texts(const CommentItem& row) {
    return row._nicknameText->CurrentText() + ": " + row._messageText->CurrentText();
  }

  engine::Engine e;
  testsupport::ServiceRoot services;
  engine::Localization strings;
  CommentDatabase database;
  engine::ui::RectTransform* parent = nullptr;
};

}  // namespace

// The first post falls on a whole-second tick 2 to 4 s after the feed starts; every later one as
// many whole seconds after the one before.
TEST_F(CommentsViewTest, PostsFallOnWholeSecondTicksTwoToFourSecondsApart) {
  std::set<int> gaps;
  // Forty seeds give enough different draws to meet both the 3 s and the 4 s gap. Two posts per
  // feed cover the first countdown and a later one.
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::Shared().Seed(static_cast<std::uint64_t>(seed));
    CommentsView& view = Make();
    double last = e.Frame().gameNow;
    for (std::size_t posts = 1; posts <= 2; ++posts) {
      while (Live(view) < posts) {
        e.Step(0.05);
        // The longest gap allowed is 4 s, so 4.5 leaves some margin and also ends the loop when a
        // feed never posts.
        ASSERT_LT(e.Frame().gameNow - last, 4.5);
      }
      const double gap = e.Frame().gameNow - last;
      // Steps of 0.05 s would show a post up to a twentieth of a second off the tick. The
      // tolerance of 1e-6 only absorbs the rounding from adding up twenty steps per second.
      const double whole = std::round(gap);
      EXPECT_NEAR(gap, whole, 1e-6) << "a post between ticks";
      gaps.insert(static_cast<int>(whole));
      last = e.Frame().gameNow;
    }
    engine::Destroy(&view.Owner());
    // Lets the destruction take effect before the next seed's feed is made.
    e.Step(0.05);
    last = e.Frame().gameNow;
  }
  // 2 s only for a draw of exactly 2; (2, 3] gives 3 s and (3, 4] gives 4 s.
  EXPECT_TRUE(gaps.count(3) && gaps.count(4));
  for (int gap : gaps) EXPECT_TRUE(gap >= 2 && gap <= 4) << gap;
}

TEST_F(CommentsViewTest, ANewRowPushesOutTheOldestAtTheLimit) {
  // A limit of 1 is the edge case: the row pushed out is the only one there.
  for (int limit : {3, 1}) {
    CommentsView& view = Make(limit);
    std::vector<engine::Ref<CommentItem>> made;
    for (int post = 1; post <= limit + 1; ++post) {
      // The number of live rows stops at the limit, so for a limit of 3 the waits ask for 1, 2, 3
      // and again 3 rows. The last wait is met at once, and the loop below finds the fourth post.
      ASSERT_GT(SecondsUntilPosts(view, std::min<std::size_t>(post, limit)), 0);
      while (made.size() < static_cast<std::size_t>(post)) {
        // A post is new when the last row in the list differs from the last one recorded. Posts
        // are at least 2 s apart, so stepping by at most a second between looks cannot miss one.
        if (!view.CreatedComments().empty() &&
            (made.empty() || view.CreatedComments().back().Get() != made.back().Get()))
          made.push_back(view.CreatedComments().back());
        else
          e.Step(0.25);
      }
    }
    e.Step(0.01);  // removals take effect at the end of the frame
    ASSERT_EQ(Live(view), static_cast<std::size_t>(limit)) << "limit " << limit;
    EXPECT_EQ(made.front().Get(), nullptr) << "the oldest row went first";
    EXPECT_EQ(view.CreatedComments().back().Get(), made.back().Get()) << "the newest row is last";
    // Only the first row may be gone; for a limit of 3 that leaves rows two to four alive.
    for (std::size_t i = 1; i < made.size(); ++i) EXPECT_NE(made[i].Get(), nullptr);
    engine::Destroy(&view.Owner());
    e.Step(0.01);
  }
}

TEST_F(CommentsViewTest, ARowShowsAViewerAndOneOfTheirMessagesWithTheMessageSound) {
  CommentsView& view = Make();
  // Discards what was counted so far. Each pass below expects exactly one message sound although
  // posts add up, so every call has to hand over the count and start it afresh.
  services.Sounds();
  std::set<std::string> seen;
  // Thirty posts give each of the three possible rows ample chances to appear. The set at the end
  // must hold all three and nothing else, so a viewer with another's message would fail it.
  for (int i = 0; i < 30; ++i) {
    ASSERT_GT(SecondsUntilPosts(view, 1), 0);
    const CommentItem& row = *view.CreatedComments().back();
    seen.insert(Texts(row));
    EXPECT_EQ(row._avatar->sprite, row._nicknameText->CurrentText() == "Ann" ? "avatar_1" : "avatar_2");
    EXPECT_EQ(&row.Owner().Parent()->GetComponent<engine::ui::RectTransform>()->Owner(), &parent->Owner());
    EXPECT_EQ(services.Sounds()[SoundType::Message], 1);
    // Removing the row makes the next pass wait for a new post. It also leaves a dead reference
    // behind, which the feed has to cope with.
    engine::Destroy(&view.CreatedComments().back()->Owner());
    e.Step(0.01);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Ann: Hi!", "Ann: Wow!", "Bob: Cool"}));
}

TEST_F(CommentsViewTest, ShownRowsFollowALanguageChange) {
  CommentsView& view = Make();
  ASSERT_GT(SecondsUntilPosts(view, 2), 0);
  // A copy of the text, because the row's own label changes with the language.
  const std::string first = Texts(*view.CreatedComments()[0]);
  strings.SetSelectedLocale("ru");
  for (const auto& row : view.CreatedComments()) {
    const std::string text = Texts(*row);
    EXPECT_TRUE(text == "Аня: Привет!" || text == "Аня: Ого!" || text == "Боб: Круто") << text;
  }
  // Back in English the row must read as before: a change of language translates the viewer and
  // message already chosen and does not draw new ones.
  strings.SetSelectedLocale("en");
  EXPECT_EQ(Texts(*view.CreatedComments()[0]), first);
}

TEST_F(CommentsViewTest, StoppedTimeHoldsTheCountdownAndADisableStopsTheFeed) {
  CommentsView& view = Make();
  e.Step(1.0);  // one tick gone
  e.SetTimeScale(0);
  // A hundred steps of 0.25 s are 25 s of unscaled time, far beyond the longest gap of 4 s.
  e.StepFrames(100, 0.25);
  EXPECT_EQ(Live(view), 0u) << "nothing posts while time stands";
  e.SetTimeScale(1);
  // One second has already passed, so at most 3 s remain and a limit of 4 is enough.
  EXPECT_GT(SecondsUntilPosts(view, 1, 4), 0) << "the countdown resumes where it stood";

  // Disabled, it posts nothing and keeps its rows; enabled again it starts a fresh countdown.
  view.Owner().SetActive(false);
  // Ten seconds, more than two of the longest gaps, so a feed still running would have posted.
  e.StepFrames(40, 0.25);
  EXPECT_EQ(view.CreatedComments().size(), 1u);
  view.Owner().SetActive(true);
  // A fresh countdown takes 2 to 4 s from the moment of enabling. A value below 2 would mean that
  // the old countdown had gone on.
  const int seconds = SecondsUntilPosts(view, 2, 5);
  EXPECT_GE(seconds, 2);
  EXPECT_LE(seconds, 4);
}

// Bad data skips the posts with one warning and never hangs the frame; rows are never evicted
// from an empty list.
TEST_F(CommentsViewTest, DataThatCannotPostWarnsOnceAndTheFeedRunsOn) {
  // Interval and error span the range the delay is drawn from: 3 and 1 give 2 to 4 s, while -2 and
  // 1 give -3 to -1 s, where no draw is above zero.
  struct Case {
    const char* name;
    std::vector<Commentator> commentators;
    float interval, error;
    const char* warning;
  } cases[] = {
      {"no commentators", {}, 3, 1, "no commentators"},
      {"no messages", {{S("Ann"), "avatar_1", {}}}, 3, 1, "has no messages"},
      {"a range at or below zero", {{S("Ann"), "avatar_1", {S("Hi")}}}, -2, 1, "at most 0 s"},
  };
  for (const Case& c : cases) {
    // A new capture per case, so the count of warnings starts from zero each time.
    engine::LogCapture log;
    database.commentators = c.commentators;
    CommentsView& view = Make();
    view._commentInterval = c.interval;
    view._commentIntervalError = c.error;
    // Make has already started the feed with its default interval. Switching it off and on starts
    // a new countdown, which uses the values of this case.
    view.Owner().SetActive(false);
    view.Owner().SetActive(true);
    // Twenty seconds would hold at least five posts at the longest gap of 4 s, so a single warning
    // shows that it is not repeated for each skipped post.
    e.StepFrames(80, 0.25);
    EXPECT_EQ(view.CreatedComments().size(), 0u) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
    engine::Destroy(&view.Owner());
    e.Step(0.01);
  }

  // Without a database or a template: logged, nothing made.
  database.commentators = {{S("Ann"), "avatar_1", {S("Hi")}}};
  engine::LogCapture log;
  CommentsView& view = Make();
  // Emptied before the first step, so the feed meets the missing template when its first post is
  // due.
  view._commentItem = {};
  // Ten seconds leave room for at least two posts, yet only one error may be logged.
  e.StepFrames(40, 0.25);
  EXPECT_EQ(view.CreatedComments().size(), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
