/*
 * Tests which entries the fish catalogue shows on a tab, which of them are locked and how a catch
 * unlocks them. SetUp builds the panel, the tabs, the groups and a record of caught fish, but
 * leaves Construct to the tests, so that they can change the record or the panel first. Construct
 * builds the entries from the record; after that the tests press tabs through their buttons and
 * announce catches by raising onFish with a guid. Results are read back from an entry's label,
 * picture and active flag.
 */
#include "CodeBase/Fishing/FishingView.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/FishItem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localisation/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ServiceRoot.h"

using CodeBase::FishData;
using CodeBase::FishingView;
using CodeBase::FishItem;
using CodeBase::RarityType;

namespace {

// An entry as the catalogue copies it: the name label and the picture on the entry's object.
engine::Prefab EntryPrefab() {
  engine::Prefab p;
  p.name = "FishEntry";
  p.build = [](engine::GameObject* parent) -> engine::GameObject& {
    auto& obj = engine::GameObject::Create("Entry", parent);
    // An offset and a scale that are not neutral let the test see whether the catalogue resets
    // them on its copies.
    obj.SetLocalPosition({5, 6, 0});
    obj.SetLocalScale({2, 2, 1});
    auto& item = obj.AddComponent<FishItem>();
    auto& text = obj.AddComponent<engine::ui::Text>();
    auto& name = obj.AddComponent<engine::LocalizedText>();
    name.SetTarget(&text);
    item._fishNameLocalizeEvent = &name;
    item._fishImage = &obj.AddComponent<engine::ui::Image>();
    return obj;
  };
  return p;
}

// What an entry shows, reduced to comparable values. A locked entry has the lock name and an
// opaque black tint but keeps its fish's own sprite.
struct Shown {
  std::string name;  // key of the shown string
  std::string sprite;
  bool black;
};
Shown Look(const FishItem& item) {
  return {item._fishNameLocalizeEvent->StringReference().key, item._fishImage->sprite,
          item._fishImage->color == engine::Color{0, 0, 0, 1}};
}

// A catalogue of three tabs over four fish: Simple (A, B), Rare (C, B again), Mythical (none),
// with B already caught in the record.
class FishingViewTest : public ::testing::Test {
 protected:
  // The deque keeps addresses stable while fish are added, which matters because SetUp stores
  // pointers to them in the catalogue's groups.
  FishData& Fish(const std::string& id) {
    FishData& f = fish.emplace_back();
    f.guid = "guid-" + id;
    f.fishName = {"Fish", id};
    f.fishSprite = "fish_" + id;
    return f;
  }
  // Needs view to be set, since the tab is created under its object. It starts with the default
  // sprite, so an active sprite seen later was put there afterwards.
  engine::ui::Button& Tab(const std::string& name) {
    auto& obj = engine::GameObject::Create(name, &view->Owner());
    obj.AddComponent<engine::ui::Image>().sprite = "tab_default";
    return obj.AddComponent<engine::ui::Button>();
  }
  void SetUp() override {
    auto& obj = engine::GameObject::Create("Catalogue");
    obj.AddComponent<engine::ui::RectTransform>();
    view = &obj.AddComponent<FishingView>();
    // The panel is the view's own object, so entries copied under it have that object as their
    // parent.
    view->_panel = obj.GetComponent<engine::ui::RectTransform>();
    view->_fishItem = EntryPrefab();
    view->lockName = {"UI", "Unknown"};
    view->_activeSprite = "tab_active";
    view->_defaultSprite = "tab_default";
    auto& close = engine::GameObject::Create("Close", &obj).AddComponent<engine::ui::Button>();
    view->_hideButton = &close;
    const FishData &a = Fish("A"), &b = Fish("B"), &c = Fish("C");
    simpleTab = &Tab("Simple");
    rareTab = &Tab("Rare");
    mythicalTab = &Tab("Mythical");
    // B sits in two groups, so one fish gets two entries and a catch has to reach both.
    view->_fishDatabase = {{simpleTab, RarityType::Simple, {&a, &b}},
                           {rareTab, RarityType::Rare, {&c, &b}},
                           {mythicalTab, RarityType::Mythical, {}}};
    root.Saves().Progress()->caughtFish = {"guid-B"};
  }
  // Returns an empty list when the view has nothing for the group, so check the size before
  // indexing.
  std::vector<FishItem*> Items(RarityType type) const {
    std::vector<FishItem*> out;
    if (const auto* items = view->ItemsOf(type))
      for (const auto& item : *items) out.push_back(item.Get());
    return out;
  }
  static std::vector<bool> Active(const std::vector<FishItem*>& items) {
    std::vector<bool> out;
    for (FishItem* item : items) out.push_back(item->Owner().ActiveSelf());
    return out;
  }
  std::string Sprite(engine::ui::Button* tab) const { return tab->Owner().GetComponent<engine::ui::Image>()->sprite; }

  // Members are destroyed in reverse order, so the engine goes last, after the event, the fish and
  // the service root.
  engine::Engine e;
  testsupport::ServiceRoot root;
  std::deque<FishData> fish;
  FishingView* view = nullptr;
  engine::ui::Button *simpleTab = nullptr, *rareTab = nullptr, *mythicalTab = nullptr;
  engine::Event<const std::string&> onFish;
};

}  // namespace

TEST_F(FishingViewTest, EntriesFollowTheRecordAndTheSimpleTabIsSelected) {
  view->Construct(onFish);
  const std::vector<FishItem*> simple = Items(RarityType::Simple), rare = Items(RarityType::Rare);
  ASSERT_EQ(simple.size(), 2u);
  ASSERT_EQ(rare.size(), 2u);
  // A group without fish yields null, not an empty list.
  EXPECT_EQ(view->ItemsOf(RarityType::Mythical), nullptr);

  // A and C are not in the record and stay locked; B is in it and is unlocked on both tabs.
  struct Case {
    FishItem* item;
    Shown look;
  } cases[] = {
      {simple[0], {"Unknown", "fish_A", true}},
      {simple[1], {"B", "fish_B", false}},
      {rare[0], {"Unknown", "fish_C", true}},
      {rare[1], {"B", "fish_B", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->Data()->guid);
    const Shown look = Look(*c.item);
    EXPECT_EQ(look.name, c.look.name);
    EXPECT_EQ(look.sprite, c.look.sprite);
    EXPECT_EQ(look.black, c.look.black);
    // Copied under the panel, with the template's transform reset.
    EXPECT_EQ(c.item->Owner().Parent(), &view->Owner());
    EXPECT_EQ(c.item->Owner().LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(c.item->Owner().LocalScale(), (engine::Vec3{1, 1, 1}));
  }
  EXPECT_EQ(Active(simple), (std::vector<bool>{true, true}));
  EXPECT_EQ(Active(rare), (std::vector<bool>{false, false}));
  EXPECT_EQ(view->CurrentGroup(), RarityType::Simple);
  EXPECT_EQ(Sprite(simpleTab), "tab_active");
  EXPECT_EQ(Sprite(rareTab), "tab_default");
  EXPECT_EQ(Sprite(mythicalTab), "tab_default");
}

TEST_F(FishingViewTest, TabsSwitchTheShownEntriesAndAnEmptyGroupShowsNone) {
  view->Construct(onFish);
  const std::vector<FishItem*> simple = Items(RarityType::Simple), rare = Items(RarityType::Rare);
  rareTab->onClick.Invoke();
  EXPECT_EQ(Active(simple), (std::vector<bool>{false, false}));
  EXPECT_EQ(Active(rare), (std::vector<bool>{true, true}));
  EXPECT_EQ(Sprite(simpleTab), "tab_default");
  EXPECT_EQ(Sprite(rareTab), "tab_active");

  // Switching to a group without entries still hides the former ones and moves the highlight.
  mythicalTab->onClick.Invoke();
  EXPECT_EQ(view->CurrentGroup(), RarityType::Mythical);
  EXPECT_EQ(Active(simple), (std::vector<bool>{false, false}));
  EXPECT_EQ(Active(rare), (std::vector<bool>{false, false}));
  EXPECT_EQ(Sprite(mythicalTab), "tab_active");

  // The selected tab again does nothing: an entry switched on by hand stays on.
  simple[0]->Owner().SetActive(true);
  view->SelectGroup(RarityType::Mythical);
  EXPECT_TRUE(simple[0]->Owner().ActiveSelf());
}

TEST_F(FishingViewTest, ACatchUnlocksEveryEntryOfItsFishOnAnyTab) {
  view->Construct(onFish);
  const std::vector<FishItem*> simple = Items(RarityType::Simple), rare = Items(RarityType::Rare);
  // Caught after the build: the record is not read again, only the announcement counts.
  root.Saves().Progress()->caughtFish.push_back("guid-A");
  EXPECT_TRUE(Look(*simple[0]).black);

  // C's entry is unlocked while its tab is hidden and must stay inactive. A stays locked although
  // the record now holds it.
  onFish.Raise("guid-C");  // on the hidden Rare tab
  EXPECT_EQ(Look(*rare[0]).name, "C");
  EXPECT_FALSE(Look(*rare[0]).black);
  EXPECT_TRUE(Look(*simple[0]).black);
  EXPECT_FALSE(rare[0]->Owner().ActiveSelf());

  onFish.Raise("guid-c");  // ordinal comparison: another fish
  onFish.Raise("guid-B");  // a repeat unlocks again harmlessly
  EXPECT_EQ(Look(*simple[0]).name, "Unknown");
  EXPECT_EQ(Look(*simple[1]).name, "B");
  EXPECT_EQ(Look(*rare[1]).name, "B");
}

TEST_F(FishingViewTest, AllFishesListsEveryGroupInOrderWithRepeats) {
  // Construct is not called here, so the list comes from the configured groups, not from built
  // entries.
  std::vector<std::string> guids;
  for (const FishData* f : view->AllFishes()) guids.push_back(f->guid);
  EXPECT_EQ(guids, (std::vector<std::string>{"guid-A", "guid-B", "guid-C", "guid-B"}));
}

TEST_F(FishingViewTest, CloseHidesThePanelThenRaisesOnHide) {
  view->Construct(onFish);
  view->Show();
  // Starts as true so that the last check also fails if the handler never runs. False means the
  // panel was already off when onHide was raised.
  bool activeAtHide = true;
  int hides = 0;
  auto sub = view->onHide.Subscribe([&] {
    ++hides;
    activeAtHide = view->Owner().ActiveSelf();
  });
  view->_hideButton->onClick.Invoke();
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(activeAtHide);
}

TEST_F(FishingViewTest, ANewRecordShowsEveryFishLocked) {
  // The record has to be emptied before Construct, which reads it while building the entries.
  root.Saves().Progress()->caughtFish.clear();
  view->Construct(onFish);
  for (RarityType type : {RarityType::Simple, RarityType::Rare})
    for (FishItem* item : Items(type)) {
      EXPECT_TRUE(Look(*item).black);
      EXPECT_EQ(Look(*item).name, "Unknown");
    }
}

TEST_F(FishingViewTest, WithoutItsGridTheCatalogueStaysEmptyAndSaysWhy) {
  // With no panel the view logs an error naming the field and builds no entries. The later catch
  // and tab press must cope with that, and the tab still changes the current group.
  view->_panel = nullptr;
  engine::LogCapture log;
  view->Construct(onFish);
  EXPECT_EQ(view->ItemsOf(RarityType::Simple), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_panel"));
  onFish.Raise("guid-A");
  rareTab->onClick.Invoke();
  EXPECT_EQ(view->CurrentGroup(), RarityType::Rare);
}
