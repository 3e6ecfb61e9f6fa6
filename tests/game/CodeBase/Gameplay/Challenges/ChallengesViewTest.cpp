/*
 * Checks the challenges panel: how its entries are filled and unlocked, how a selection travels,
 * and which events its buttons raise. Entries are made by BuildPanel from the listed challenges,
 * and unlocking is driven by changing the subscriber counter and raising onBarFill on the
 * subscribers view. A tap goes from an entry's button through the view to the activator, and the
 * order of those steps is recorded from inside the mini-games' Show.
 */
#include "CodeBase/Gameplay/Challenges/ChallengesView.h"

#include <gtest/gtest.h>

#include "ChallengeScene.h"

using namespace CodeBase;
using testsupport::ChallengeScene;

namespace {

// A snapshot by value, so the look before an unlock can be kept and compared with the look after
// it.
struct EntryLook {
  bool unlocked, black, lockShown, pressable;
};
// The initialisers follow the order of the fields. An icon counts as black when its red is 0 and
// its alpha is 1, so a merely transparent icon does not pass.
EntryLook Look(const ChallengeItem& entry) {
  return {entry.IsUnlocked(), entry._icon->color.r == 0 && entry._icon->color.a == 1, entry._lockPanel->ActiveSelf(),
          entry._selectButton->IsInteractable()};
}

}  // namespace

TEST(ChallengesView, EntriesAreNamedFilledAndUnlockedByTheSubscribers) {
  ChallengeScene s;
  const Challenge& cheap = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak, 1000);
  const Challenge& dear = s.AddChallenge("Dance", ChallengeType::Dance, 5000);
  s.AddPanel();
  // 1500 subscribers lie between the two thresholds of 1000 and 5000, so one entry starts open and
  // the other shut.
  s.BuildPanel(1500, {&cheap, &dear});

  // An assert, because Entry below would dereference a child that does not exist.
  ASSERT_EQ(s.view->_challengesPanel->ChildCount(), 2u);
  // Each copy is renamed from the template's Entry to the name of its challenge type, which makes
  // it reachable by path.
  EXPECT_EQ(s.view->Owner().Find("List/SpaghettiBreak"), &s.Entry(0).Owner());
  EXPECT_EQ(s.view->Owner().Find("List/Dance"), &s.Entry(1).Owner());
  const ChallengeItem& first = s.Entry(0);
  EXPECT_EQ(first.Owner().LocalPosition().x, 0) << "the copy's placement is undone";
  EXPECT_EQ(first._icon->sprite, "icon_Spaghetti");
  EXPECT_EQ(first._subscribers->text, "1K");
  EXPECT_EQ(first._localizeChallengeName->StringReference().key, "Spaghetti");
  EXPECT_EQ(s.Entry(1)._subscribers->text, "5K");

  const EntryLook open = Look(s.Entry(0)), shut = Look(s.Entry(1));
  EXPECT_TRUE(open.unlocked && !open.black && !open.lockShown && open.pressable);
  EXPECT_TRUE(!shut.unlocked && shut.black && shut.lockShown && !shut.pressable);
  EXPECT_FALSE(s.levelUp->_newImage->Owner().ActiveSelf()) << "an unlock at construction shows no badge";

  // The count is still 1500, below 5000, so the event alone must not unlock the entry.
  s.subscribersView->onBarFill.Raise(1);  // a level-up that leaves the count short
  EXPECT_FALSE(s.Entry(1).IsUnlocked());
  // 1500 and 3500 make exactly 5000, so this also fixes the boundary: reaching the threshold is
  // enough. The event raised next has the entry check the count again.
  s.subsCounter->AddCounter(3500);
  s.subscribersView->onBarFill.Raise(2);
  const EntryLook later = Look(s.Entry(1));
  EXPECT_TRUE(later.unlocked && !later.black && !later.lockShown && later.pressable);
  EXPECT_TRUE(s.levelUp->_newImage->Owner().ActiveSelf()) << "the badge announces it";
}

// At the scene's start the default's entry lights before the activator switches to it; a tap on
// another entry moves the frame first and the scene after, and entries of one type go together.
TEST(ChallengesView, SelectionLightsFramesBeforeTheActivatorSwitches) {
  ChallengeScene s;
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  const Challenge& b = s.AddChallenge("Pump", ChallengeType::PumpUp);
  // Shares its type with b, so the one PumpUp set serves both entries.
  const Challenge& b2 = s.AddChallenge("PumpAgain", ChallengeType::PumpUp);
  ChallengeObjects& setA = s.AddSet(ChallengeType::SpaghettiBreak, MusicType::Spaghetti);
  ChallengeObjects& setB = s.AddSet(ChallengeType::PumpUp, MusicType::Pump);
  s.AddPanel();
  s.BuildPanel(0, {&a, &b, &b2});
  s.activator->_default = &a;
  std::vector<std::string> seen;
  // One digit per entry in list order: "011" means that the first is dark and the other two are
  // lit.
  auto frames = [&] {
    return std::string(s.Lit(0) ? "1" : "0") + (s.Lit(1) ? "1" : "0") + (s.Lit(2) ? "1" : "0");
  };
  // The mini-game's Show is the activator's last step: what the frames show then was set before.
  ChallengeScene::Game(setA).whenShown = [&] { seen.push_back("show A " + frames()); };
  ChallengeScene::Game(setB).whenShown = [&] { seen.push_back("show B " + frames()); };
  EXPECT_EQ(frames(), "000") << "no entry is lit before the scene starts";

  s.Frame();
  EXPECT_EQ(seen, std::vector<std::string>({"show A 100"}));

  // Taps the third entry, yet the second lights up too, because entries are matched by challenge
  // type and not by asset. The text recorded in Show already reads 011, so the frames moved before
  // the activator finished its switch.
  s.Entry(2)._selectButton->onClick.Invoke();
  EXPECT_EQ(seen, std::vector<std::string>({"show A 100", "show B 011"}));
  EXPECT_TRUE(s.Entry(1).IsSelected() && s.Entry(2).IsSelected() && !s.Entry(0).IsSelected());

  s.Entry(0)._selectButton->onClick.Invoke();
  EXPECT_EQ(frames(), "100") << "both entries of one type go out together";
}

TEST(ChallengesView, ButtonsShowHideAndPlay) {
  ChallengeScene s;
  s.AddPanel();
  s.BuildPanel(0, {});
  std::vector<std::string> events;
  // Holds the subscriptions for the length of the test. It is declared after events and so
  // destroyed before it, which keeps the handlers from writing to a vector that is gone.
  engine::SubscriptionBag bag;
  bag.Add(s.view->onShow.Subscribe([&] { events.push_back("show"); }));
  bag.Add(s.view->onHide.Subscribe([&] { events.push_back("hide"); }));
  bag.Add(s.view->onPlay.Subscribe([&] { events.push_back("play"); }));
  // Made after the panel was built and not listed in it; the view must still pass on exactly this
  // asset, which the handler checks by address.
  const Challenge& a = s.AddChallenge("Spaghetti", ChallengeType::SpaghettiBreak);
  bag.Add(s.view->OnSelected.Subscribe([&](const Challenge* c) { events.push_back(c == &a ? "selected" : "other"); }));

  s.view->Hide();
  EXPECT_FALSE(s.view->Owner().ActiveSelf());
  s.view->Show();
  EXPECT_TRUE(s.view->Owner().ActiveSelf());
  s.view->_playButton->onClick.Invoke();
  EXPECT_TRUE(s.view->Owner().ActiveSelf()) << "play only asks the controller";
  // The close button takes the same path as Hide: the panel goes off and onHide is raised, which
  // gives the second "hide" in the list below.
  s.view->_hideButton->onClick.Invoke();
  EXPECT_FALSE(s.view->Owner().ActiveSelf());
  s.view->SelectChallenge(&a);
  EXPECT_EQ(events, std::vector<std::string>({"hide", "show", "play", "hide", "selected"}));
}
