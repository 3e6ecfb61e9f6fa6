// The forest rendered headless by the desktop's own renderer: the character holds the rod, and
// the catalogue draws a caught fish in its colours and the others as black silhouettes; two runs
// draw the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "CodeBase/Fishing/FishData.h"
#include "CodeBase/Fishing/FishItem.h"
#include "CodeBase/Fishing/FishingView.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Infrastructure/GameData.h"
#include "CodeBase/Infrastructure/SceneLoader.h"
#include "CodeBase/Menu/Forest_Ui_Controller.h"
#include "GamePicture.h"
#include "PixelProbe.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/localisation/Localization.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "platform/DrawListRenderer.h"
#include "platform/SpriteCache.h"
#include "platform/TextCache.h"

namespace {

using testsupport::At;
using testsupport::Rgb;

// The raw bytes of one run's two pictures, kept whole so that two runs can be compared byte for
// byte.
struct Frames {
  std::vector<unsigned char> forest, catalogue;
};

class ForestCatalogueRender : public testsupport::GamePicture {
 protected:
  // A null or unset variable leaves the disk untouched; otherwise the surface just drawn is also
  // saved as a PNG under `keepAs`, and a failed save fails the test.
  std::vector<unsigned char> Render(engine::Engine& e, platform::DrawListRenderer& drawer, const char* keepAs) {
    std::vector<unsigned char> bytes = Draw(e, drawer);
    if (const char* dir = std::getenv("BLOGGER_KEEP_SCREENSHOT_DIR")) {
      EXPECT_EQ(IMG_SavePNG(surface_, (std::string(dir) + "/" + keepAs).c_str()), 0);
    }
    return bytes;
  }

  // The centre of an entry's picture, in reference coordinates.
  static engine::Vec2 PictureCentre(const CodeBase::FishItem& item) {
    // Corners 0 and 2 are opposite, so half their sum is the centre in screen pixels, and doubling
    // that for the reference size cancels the half. Corners at x 100 and 140 give 240: the centre
    // is pixel 120, twice that in reference units.
    const auto corners = item._fishImage->GetRectTransform()->GetWorldCorners();
    // The screen is half the reference size.
    return {(corners[0].x + corners[2].x), (corners[0].y + corners[2].y)};
  }

  // From the start-up scene to the forest; the first Simple fish announced as caught, and the
  // catalogue shown.
  Frames Run() {
    Frames out;
    // The drawer is built on both caches, so it is declared after them and destroyed before them.
    platform::SpriteCache sprites(renderer_);
    platform::TextCache text(renderer_, platform::TextCache::DefaultFontDir());
    platform::DrawListRenderer drawer(renderer_, sprites, text);
    engine::LogCapture quiet;
    engine::Engine e;
    // A new store for each run, so the catch raised in the first run can't show up in the second.
    engine::PreferenceStore::SetShared(std::make_shared<engine::MemoryPreferenceStore>());
    engine::ui::Screen::SetSize({540, 960});
    Scenes::RegisterAll();
    std::vector<std::string> errors;
    EXPECT_TRUE(engine::Localization::Shared().LoadDirectory(CodeBase::DefaultDataDirectory() / ".." / "locales", &errors));
    EXPECT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    EXPECT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    while (e.Frame().realNow < 2.0) e.Step(1.0 / 60);
    CodeBase::Bootstrap::Instance()->SceneLoader()->LoadForest();
    // The clock has already passed 2 seconds here, so the second wait needs a deadline counted
    // from now.
    const double until = e.Frame().realNow + 2.0;
    while (e.Frame().realNow < until) e.Step(1.0 / 60);
    EXPECT_EQ(e.Scenes().ActiveScene(), Scenes::kForest);
    out.forest = Render(e, drawer, "forest-world.png");

    auto* view = e.Find("UI/Catalogue")->GetComponent<CodeBase::FishingView>();
    const CodeBase::FishData* caught = view->_fishDatabase.front().fishes.front();
    // Raising the event stands in for playing a challenge. It comes before `Show` and the step, so
    // the drawn frame already has the fish caught.
    e.Find("SceneController")->GetComponent<CodeBase::Forest_Ui_Controller>()->onFish.Raise(caught->guid);
    view->Show();
    e.Step(1.0 / 60);
    out.catalogue = Render(e, drawer, "forest-catalogue.png");
    const auto& simple = *view->ItemsOf(CodeBase::RarityType::Simple);
    // With a single fish the loop would meet only the caught one and never check a silhouette.
    EXPECT_GE(simple.size(), 2u);
    for (const auto& item : simple) {
      const engine::Vec2 c = PictureCentre(*item.Get());
      const Rgb pixel = At(surface_, c.x, c.y);
      const bool black = pixel.r < 8 && pixel.g < 8 && pixel.b < 8;
      // Checks both ways: an uncaught fish must be black at its centre, and the caught one must
      // not be.
      EXPECT_EQ(black, item->Data() != caught) << item->Owner().Name();
    }
    e.Shutdown();
    // Dropped only after the shutdown, and so that later tests don't inherit this run's store.
    engine::PreferenceStore::SetShared(nullptr);
    return out;
  }
};

}  // namespace

TEST_F(ForestCatalogueRender, CaughtFishInColourTheOthersAsSilhouettes) {
  const Frames first = Run();
  const Frames second = Run();
  // Equal runs alone would also pass if the catalogue never appeared; this shows that opening it
  // changed the picture.
  EXPECT_TRUE(first.forest != first.catalogue);
  EXPECT_TRUE(first.forest == second.forest && first.catalogue == second.catalogue) << "two runs draw the same bytes";
}
