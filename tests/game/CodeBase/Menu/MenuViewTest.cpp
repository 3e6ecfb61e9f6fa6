/*
 * Clicks the buttons of the home and forest menus and checks which event each one raises and
 * whether the menu was already hidden when it came. A small template creates the panel, hangs
 * buttons under it and records every watched event together with the panel's active state at that
 * moment. Buttons and subscriptions are put in place before the panels are constructed. A table
 * then drives one click per row against both menus, freshly shown.
 */
#include "CodeBase/Menu/MenuView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CodeBase/Menu/ForestMenuView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace CodeBase;

namespace {

// A menu of type M with a button for each of its fields, and a trace of what its events saw.
template <class M>
struct Menu {
  Menu() {
    menu = &engine::GameObject::Create("Menu").AddComponent<M>();
  }
  engine::Ref<engine::ui::Button> Button(const char* name) {
    engine::GameObject& owner = menu->Owner();
    engine::GameObject& obj = engine::GameObject::Create(name, &owner);
    return &obj.AddComponent<engine::ui::Button>();
  }
  // The active state is read inside the handler, not after the click, so the entry tells the
  // order: a menu that raised onPlay first and hid afterwards would leave "onPlay shown". The
  // handler keeps this and the name pointer, so the Menu must not move and the name must outlive
  // the subscription, as a literal does.
  void Watch(engine::Event<>& event, const char* name) {
    bag.Add(event.Subscribe([this, name] { trace.push_back(std::string(name) + (menu->Owner().ActiveSelf() ? " shown" : " hidden")); }));
  }
  M* menu = nullptr;
  std::vector<std::string> trace;
  // Declared after the trace, so it is destroyed before the vector that the handlers write to.
  engine::SubscriptionBag bag;
};

}  // namespace

TEST(MenuViews, EachButtonRaisesItsEventAndOnlySomeHideTheMenuFirst) {
  engine::Engine e;
  Menu<MenuView> home;
  auto& h = *home.menu;
  h._playButton = home.Button("Play");
  h._bloggersButton = home.Button("Bloggers");
  h._purchasesButton = home.Button("Purchases");
  h._houseButton = home.Button("House");
  h._challengesButton = home.Button("Challenges");
  home.Watch(h.onPlay, "onPlay");
  home.Watch(h.onBloggers, "onBloggers");
  home.Watch(h.onPurchases, "onPurchases");
  home.Watch(h.onShop, "onShop");
  home.Watch(h.onChallenge, "onChallenge");
  static_cast<UI_Panel&>(h).Construct();  // through the panel slot, as the controller does

  Menu<ForestMenuView> forest;
  auto& f = *forest.menu;
  f._playButton = forest.Button("Play");
  f._bloggersButton = forest.Button("Bloggers");
  f._purchasesButton = forest.Button("Purchases");
  f._fishingButton = forest.Button("Catalogue");
  f._fishingRodsButton = forest.Button("Rods");
  forest.Watch(f.onPlay, "onPlay");
  forest.Watch(f.onBloggers, "onBloggers");
  forest.Watch(f.onPurchases, "onPurchases");
  forest.Watch(f.onFishingOpen, "onFishingOpen");
  forest.Watch(f.onRodsOpen, "onRodsOpen");
  static_cast<UI_Panel&>(f).Construct();

  struct Case {
    const char* handler;
    std::function<void()> click;
    std::vector<std::string>* trace;
    const char* expected;
    std::function<bool()> shown;
  };
  // The button reference is captured by value because the parameter is gone by the time a row runs
  // its click.
  auto click = [](engine::Ref<engine::ui::Button> b) { return [b] { b->onClick.Invoke(); }; };
  auto homeShown = [&] { return h.Owner().ActiveSelf(); };
  auto forestShown = [&] { return f.Owner().ActiveSelf(); };
  const std::vector<Case> cases{
      {"PlayClick", click(h._playButton), &home.trace, "onPlay hidden", homeShown},
      {"BloggersClick", click(h._bloggersButton), &home.trace, "onBloggers hidden", homeShown},
      {"PurchasesClick", click(h._purchasesButton), &home.trace, "onPurchases shown", homeShown},
      {"HouseShopClick", click(h._houseButton), &home.trace, "onShop hidden", homeShown},
      {"ChallengesClick", click(h._challengesButton), &home.trace, "onChallenge hidden", homeShown},
      {"OpenFishingPanel", click(f._fishingButton), &forest.trace, "onFishingOpen shown", forestShown},
      {"OpenRodsShop", click(f._fishingRodsButton), &forest.trace, "onRodsOpen shown", forestShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    // An earlier row may have hidden its menu, so both are shown again; the traces are cleared
    // after that, leaving only what the click causes.
    h.Show();
    f.Show();
    home.trace.clear();
    forest.trace.clear();
    c.click();
    EXPECT_EQ(*c.trace, std::vector<std::string>{c.expected}) << "one event, after the hide where there is one";
    // The last word of the expected entry is also the expected final state: "onShop hidden"
    // requires an inactive menu after the click, "onRodsOpen shown" an active one.
    EXPECT_EQ(c.shown(), std::string(c.expected).ends_with("shown"));
    EXPECT_TRUE(home.trace.size() + forest.trace.size() == 1) << "no other event";
  }
  // The forest's base buttons behave as at home.
  f.Show();
  forest.trace.clear();
  f._playButton->onClick.Invoke();
  // The play click has just hidden the menu; without showing it again the purchases entry would
  // read "hidden".
  f.Show();
  f._purchasesButton->onClick.Invoke();
  EXPECT_EQ(forest.trace, (std::vector<std::string>{"onPlay hidden", "onPurchases shown"}));
}
