/*
 * Checks that an activator keeps one child of its slot switched on, the child whose index is the
 * selected id of its category. A tap, a tab change or closing makes the shop raise OnSelected, and
 * the activators of that category switch at once, without waiting for a frame. The first state is
 * different: it comes from the saved record in the activator's first frame. So a test sets up the
 * record and the slots, calls Construct, runs one Frame and only then acts on the shop.
 */
#include "CodeBase/Shops/ItemActivator.h"

#include <gtest/gtest.h>

#include "CodeBase/Shops/CategoryShopView.h"
#include "CodeBase/Shops/ShopFixture.h"

using namespace CodeBase;
using testsupport::OwnItem;

namespace {

// Counts how often its object was switched on.
class EnableCounter : public engine::Component {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// Floor and Wall tabs over the save service's own record; activators are added per test.
class ItemActivatorTest : public ::testing::Test, public testsupport::ShopScene<CategoryShopView> {
 public:
  ItemActivatorTest() {
    liveRecord = true;
    // Floor: 0 the default, 1 owned, 2 and 3 for sale.
    AddTab(ItemCategory::Floor, {"Floor0", "Floor1", "Floor2", "Floor3"});
    AddTab(ItemCategory::Wall, {"Wall0", "Wall1"});
    record.AddPurchased(ItemCategory::Floor, 1);
    // Enough for a purchase, as the items are made with 100 Money.
    record.moneyCount = 1000;
  }
  void AddTab(ItemCategory category, std::vector<std::string> keys) {
    ShopCategory tab;
    tab.category = category;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      items.push_back(OwnItem(keys[i], 100, PriceType::Money, 0, i == 0));
      tab._items.push_back(items.back().get());
    }
    auto& obj = engine::ui::RectTransform::Create(std::string("Tab") + testsupport::CategoryText(category), *canvas).Owner();
    tab.categoryButton = &obj.AddComponent<engine::ui::Button>();
    shop->_categories.push_back(tab);
  }
  // A slot with `children` objects under an activator of `category`.
  ItemActivator& Slot(ItemCategory category, int children, bool withShop = true) {
    // A child's index stands for the item id, so the children are created in order. The
    // activator's fields can be set after AddComponent because it switches nothing before its
    // first frame.
    auto& parent = engine::GameObject::Create(std::string("Slot") + testsupport::CategoryText(category));
    for (int i = 0; i < children; ++i) engine::GameObject::Create(std::to_string(i), &parent).AddComponent<EnableCounter>();
    auto& activator = parent.AddComponent<ItemActivator>();
    if (withShop) activator._shop = shop;
    activator._skinParent = &parent;
    activator._category = category;
    return activator;
  }
  static std::string Shown(const ItemActivator& a) {
    // One digit per child in index order, so 0100 means that child 1 alone is on.
    std::string out;
    for (std::size_t i = 0; i < a._skinParent->ChildCount(); ++i) out += a._skinParent->Child(i).ActiveSelf() ? '1' : '0';
    return out;
  }
  void Frame() { eng.Step(1.0 / 60); }
  void Press(ItemCategory category) {
    for (const ShopCategory& tab : shop->_categories)
      if (tab.category == category) tab.categoryButton->onClick.Invoke();
  }
  Progress& Live() { return *services.Saves().Progress(); }
};

}  // namespace

TEST_F(ItemActivatorTest, TakesItsFirstStateFromTheRecordThenFollowsTheShop) {
  record.SetSelected(ItemCategory::Floor, 1);
  ItemActivator& floor = Slot(ItemCategory::Floor, 4);
  ItemActivator& twin = Slot(ItemCategory::Floor, 4);
  ItemActivator& wall = Slot(ItemCategory::Wall, 2);
  Construct();  // the opening events come before the activators' first frame
  EXPECT_EQ(Shown(floor), "1111") << "nothing switched before its first frame";
  Frame();
  EXPECT_EQ(Shown(floor), "0100");
  EXPECT_EQ(floor.SelectedId(), 1);

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* floorShown;
  };
  // A step starts from the state the last one left, so the order matters. From 1, the tap selects
  // 0; the previews of 2 and 3 fall back to 0; after the purchase 2 is the selection itself, so
  // pressing the tab again has nothing to revert.
  const std::vector<Step> steps{
      {"a tap on an owned entry", [&] { Tap(ItemCategory::Floor, 0); }, "1000"},
      {"a preview", [&] { Tap(ItemCategory::Floor, 2); }, "0010"},
      {"closing reverts", [&] { shop->Hide(); }, "1000"},
      {"another preview", [&] { Tap(ItemCategory::Floor, 3); }, "0001"},
      {"a tab change reverts", [&] { Press(ItemCategory::Wall); }, "1000"},
      {"back, preview and buy", [&] {
         Press(ItemCategory::Floor);
         Tap(ItemCategory::Floor, 2);
         PressBuy();
       }, "0010"},
      {"the tab on screen pressed again", [&] { Press(ItemCategory::Floor); }, "0010"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(Shown(floor), s.floorShown);
    EXPECT_EQ(Shown(twin), s.floorShown) << "two activators of one category both follow";
    EXPECT_EQ(Shown(wall), "10") << "another category is ignored";
  }
  EXPECT_EQ(Live().GetSelectedId(ItemCategory::Floor, -1), 2);
}

TEST_F(ItemActivatorTest, ASavedIdBeyondItsChildrenShowsTheLast) {
  // With three children the last index is 2, so 9 becomes 2. This holds for the saved id; an id
  // beyond the children that the shop raises later is refused instead.
  record.SetSelected(ItemCategory::Floor, 9);
  ItemActivator& floor = Slot(ItemCategory::Floor, 3);
  Construct();
  Frame();
  EXPECT_EQ(Shown(floor), "001");
  EXPECT_EQ(floor.SelectedId(), 2);
}

TEST_F(ItemActivatorTest, RaisingTheShownIdAgainSwitchesItOffAndOn) {
  ItemActivator& floor = Slot(ItemCategory::Floor, 4);
  Construct();
  Frame();
  auto* shown = floor._skinParent->Child(0).GetComponent<EnableCounter>();
  // The count may have moved during creation and the first frame, so the test compares with a
  // snapshot.
  const int before = shown->enables;
  shop->OnSelected.Raise(0, ItemCategory::Floor);
  EXPECT_EQ(shown->enables, before + 1);
  EXPECT_EQ(Shown(floor), "1000");
}

TEST_F(ItemActivatorTest, AnIdWithoutAChildIsLoggedAndSwitchesNothing) {
  ItemActivator& floor = Slot(ItemCategory::Floor, 2);
  Construct();
  Frame();
  engine::LogCapture log;
  // With two children, 2 is the first index past the end and -1 lies below the start. Each logs
  // one error and leaves child 0 on, and a valid id after them still works.
  for (int id : {2, -1}) shop->OnSelected.Raise(id, ItemCategory::Floor);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(Shown(floor), "10");
  EXPECT_EQ(floor.SelectedId(), 0);
  shop->OnSelected.Raise(1, ItemCategory::Floor);
  EXPECT_EQ(Shown(floor), "01");
}

TEST_F(ItemActivatorTest, ADestroyedActivatorLeavesTheShop) {
  ItemActivator& floor = Slot(ItemCategory::Floor, 4);
  Construct();
  Frame();
  // No frame runs between Destroy and the tap, so the preview event of this very category is
  // raised while the destruction may still be pending; the frame afterwards lets it finish.
  engine::Destroy(&floor.Owner());
  Tap(ItemCategory::Floor, 2);  // reaches no destroyed activator (ASan)
  Frame();
  SUCCEED();
}

TEST(ItemActivatorAlone, WithoutAServiceRootItShowsItsFirstChild) {
  engine::Engine e;
  auto& parent = engine::GameObject::Create("Slot");
  for (int i = 0; i < 3; ++i) engine::GameObject::Create(std::to_string(i), &parent);
  auto& activator = parent.AddComponent<ItemActivator>();
  activator._skinParent = &parent;
  activator._category = ItemCategory::Lamp;
  // The capture has to begin before the step, because the first state, and with it both warnings,
  // comes in the first frame. With neither source to ask, the id falls back to 0.
  engine::LogCapture log;
  e.Step(1.0 / 60);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "no shop, no record";
  EXPECT_TRUE(parent.Child(0).ActiveSelf());
  EXPECT_FALSE(parent.Child(1).ActiveSelf());
  EXPECT_FALSE(parent.Child(2).ActiveSelf());
}
