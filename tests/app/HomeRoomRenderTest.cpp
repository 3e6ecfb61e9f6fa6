// The home room rendered headless by the desktop's own renderer: a previewed floor shows in the
// room, closing the house shop brings the saved floor back, and two runs draw the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "CodeBase/Counters/Bar.h"
#include "CodeBase/Counters/Counter.h"
#include "CodeBase/Counters/SubscribersView.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Shops/CategoryShopView.h"
#include "GamePicture.h"
#include "PixelProbe.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/ui/Screen.h"
#include "platform/DrawListRenderer.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace {

using testsupport::At;
using testsupport::Near;
using testsupport::Rgb;

// A floor point left of the shop's card and the menu, clear of the planks' and tiles' joints.
constexpr float kFloorX = 20, kFloorY = 150;
const Rgb kParquet{0xC9, 0x8F, 0x5A};
const Rgb kTiles{0xDD, 0xE3, 0xEA};

struct Frames {
  std::vector<unsigned char> opened, previewed, closed;
};

class HomeRoomRender : public testsupport::GamePicture {
 protected:
  // The game from its start-up scene into the home room, the house shop constructed and shown
  // by hand as its controller will; then a preview of floor 1 and the close.
  Frames Run() {
    Frames out;
    platform::SpriteCache sprites(renderer_);
    platform::TextCache text(renderer_, platform::TextCache::DefaultFontDir());
    platform::DrawListRenderer drawer(renderer_, sprites, text);
    engine::LogCapture quiet;  // the service root's notes on the services a test leaves out
    engine::Engine e;
    StartAtHome(e);

    CodeBase::Counter money(0), coins(0), subscribers(500);
    CodeBase::Bar bar(500, 1000);
    auto& subscribersView = engine::GameObject::Create("Subscribers").AddComponent<CodeBase::SubscribersView>();
    subscribersView.Construct(1, subscribers, bar);
    auto* house = e.Find("UI/House")->GetComponent<CodeBase::CategoryShopView>();
    house->Construct(money, coins, CodeBase::Bootstrap::Instance()->SaveLoadServive()->Progress(), &subscribersView);
    house->Show();
    e.Step(1.0 / 60);
    out.opened = Draw(e, drawer);
    EXPECT_TRUE(Near(At(surface_, kFloorX, kFloorY), kParquet)) << "the saved floor";

    e.Find("UI/House/List/1")->GetComponent<CodeBase::ShopItem>()->_selectButton->onClick.Invoke();
    e.Step(1.0 / 60);
    out.previewed = Draw(e, drawer);
    EXPECT_TRUE(Near(At(surface_, kFloorX, kFloorY), kTiles)) << "the previewed floor";
    if (const char* keep = std::getenv("BLOGGER_KEEP_SCREENSHOT")) {
      EXPECT_EQ(IMG_SavePNG(surface_, keep), 0);
    }

    e.Find("UI/House/Close")->GetComponent<engine::ui::Button>()->onClick.Invoke();
    e.Step(1.0 / 60);
    out.closed = Draw(e, drawer);
    EXPECT_TRUE(Near(At(surface_, kFloorX, kFloorY), kParquet)) << "closing brings the saved floor back";
    EXPECT_FALSE(CodeBase::Bootstrap::Instance()->SaveLoadServive()->Progress()->IsPurchased(CodeBase::ItemCategory::Floor, 1));
    e.Shutdown();
    engine::PreferenceStore::SetShared(nullptr);
    return out;
  }
};

}  // namespace

TEST_F(HomeRoomRender, APreviewedFloorShowsUntilTheShopCloses) {
  const Frames first = Run();
  const Frames second = Run();
  EXPECT_TRUE(first.opened != first.previewed);
  EXPECT_TRUE(first.opened == second.opened && first.previewed == second.previewed && first.closed == second.closed)
      << "two runs draw the same bytes";
}
