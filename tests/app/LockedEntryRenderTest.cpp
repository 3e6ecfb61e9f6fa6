// The bloggers shop drawn headless by the desktop's own renderer: a locked skin shows the black
// outline of its character on the light disc, where an unlocked one shows it in colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "CodeBase/Shops/ShopItem.h"
#include "CodeBase/Shops/ShopView.h"
#include "GamePicture.h"
#include "PixelProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/DrawListRenderer.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace {

using testsupport::At;
using testsupport::Near;
using testsupport::Rgb;

const Rgb kDisc{0xDC, 0xEB, 0xFA};
const Rgb kBlack{0, 0, 0};

class LockedEntryRender : public testsupport::GamePicture {
 protected:
  // A point of an entry's icon, as fractions of its box from the bottom left, in reference
  // coordinates (the screen is half the reference size).
  static engine::Vec2 IconPoint(const CodeBase::ShopItem& item, float fx, float fy) {
    const auto corners = item._icon->GetRectTransform()->GetWorldCorners();
    return {2 * (corners[0].x + fx * (corners[2].x - corners[0].x)),
            2 * (corners[0].y + fy * (corners[2].y - corners[0].y))};
  }
};

}  // namespace

TEST_F(LockedEntryRender, ALockedSkinIsABlackOutlineOnTheLightDisc) {
  platform::SpriteCache sprites(renderer_);
  platform::TextCache text(renderer_, platform::TextCache::DefaultFontDir());
  platform::DrawListRenderer drawer(renderer_, sprites, text);
  engine::LogCapture quiet;  // the service root's notes on the services a test leaves out
  engine::Engine e;
  StartAtHome(e);
  ASSERT_FALSE(HasFailure());

  // The home scene constructs the shop from a fresh progress: no subscribers yet.
  e.Find("UI/Bloggers")->GetComponent<CodeBase::ShopView>()->Show();
  e.Step(1.0 / 60);
  Draw(e, drawer);
  if (const char* keep = std::getenv("BLOGGER_KEEP_SCREENSHOT")) {
    EXPECT_EQ(IMG_SavePNG(surface_, keep), 0);
  }

  const CodeBase::ShopItem* unlocked = nullptr;
  const CodeBase::ShopItem* locked = nullptr;
  for (const CodeBase::ShopItem* item : e.Find("UI/Bloggers/List")->GetComponentsInChildren<CodeBase::ShopItem>())
    (item->IsUnlocked() ? unlocked : locked) = item;
  ASSERT_TRUE(unlocked && locked) << "a new player has the first skin and not the others";

  // Left of the character, inside the disc; and the character's face.
  for (const CodeBase::ShopItem* item : {unlocked, locked}) {
    const engine::Vec2 beside = IconPoint(*item, 0.12f, 0.5f);
    EXPECT_TRUE(Near(At(surface_, beside.x, beside.y), kDisc)) << item->Owner().Name() << ": the disc beside the character";
  }
  const engine::Vec2 face = IconPoint(*locked, 0.5f, 0.6f);
  EXPECT_TRUE(Near(At(surface_, face.x, face.y), kBlack)) << "the locked character is black";
  const engine::Vec2 unlockedFace = IconPoint(*unlocked, 0.5f, 0.6f);
  EXPECT_FALSE(Near(At(surface_, unlockedFace.x, unlockedFace.y), kBlack, 40)) << "the unlocked character is in colour";

  e.Shutdown();
  engine::PreferenceStore::SetShared(nullptr);
}
