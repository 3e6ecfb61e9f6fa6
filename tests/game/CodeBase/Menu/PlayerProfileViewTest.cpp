/*
 * Checks that the profile card takes its avatar and name from the selected skin, first when the
 * shop is constructed, then after a language switch and after a tap on another skin. The card is
 * constructed before the shop, so it has to pick up the saved choice when the shop applies it.
 */
#include "CodeBase/Menu/PlayerProfileView.h"

#include <gtest/gtest.h>

#include "CodeBase/Shops/ShopFixture.h"
#include "engine/localisation/Localization.h"

using namespace CodeBase;

TEST(PlayerProfileView, ShowsTheSavedSkinOnceTheShopIsBuiltAndFollowsTheLanguage) {
  testsupport::ShopScene<ShopView> s;
  engine::Localization strings;
  engine::StringTables en, ru;
  en.tables["Shop"] = {{"SkinA", "Rookie"}, {"SkinB", "Gamer"}};
  ru.tables["Shop"] = {{"SkinA", "Новичок"}, {"SkinB", "Геймер"}};
  strings.AddLocale({"en", "en-US", "English"}, en);
  strings.AddLocale({"ru", "ru-RU", "Русский"}, ru);
  engine::Localization::SetShared(&strings);
  strings.SetSelectedLocale("en");

  s.items.push_back(testsupport::OwnItem("SkinA", 0, PriceType::Money, 0, true));
  s.items.push_back(testsupport::OwnItem("SkinB", 100, PriceType::Coin));
  s.shop->_category = ItemCategory::Skin;
  s.shop->_items = {s.items[0].get(), s.items[1].get()};
  // Index 1 is SkinB in the shop's item list, so the saved choice differs from the first item and
  // the card cannot pass by showing index 0.
  s.record.AddPurchased(ItemCategory::Skin, 1);
  s.record.SetSelected(ItemCategory::Skin, 1);

  auto& card = engine::ui::RectTransform::Create("Profile", *s.canvas).Owner();
  auto& profile = card.AddComponent<PlayerProfileView>();
  auto& avatar = engine::ui::RectTransform::Create("Avatar", &card).Owner();
  profile._playerAvatar = &avatar.AddComponent<engine::ui::Image>();
  auto& name = engine::ui::RectTransform::Create("Name", &card).Owner();
  auto& label = name.AddComponent<engine::ui::Text>();
  profile._playerName = &name.AddComponent<engine::LocalizedText>();

  profile.Construct(s.shop);  // before the shop, as the controller does
  EXPECT_EQ(profile._playerAvatar->sprite, "") << "nothing of its own until the shop applies";
  s.Construct();
  EXPECT_EQ(profile._playerAvatar->sprite, "icon_SkinB");
  EXPECT_EQ(label.text, "Gamer");
  // Nothing is tapped here, so the locale switch alone must redraw the label.
  strings.SetSelectedLocale("ru");
  EXPECT_EQ(label.text, "Геймер");

  // Russian is still selected, so index 0 must give "Новичок", not "Rookie".
  s.Tap(ItemCategory::Skin, 0);
  EXPECT_EQ(profile._playerAvatar->sprite, "icon_SkinA");
  EXPECT_EQ(label.text, "Новичок");
  // The shared pointer refers to a local object and must be cleared before that object goes out of
  // scope.
  engine::Localization::SetShared(nullptr);
}
