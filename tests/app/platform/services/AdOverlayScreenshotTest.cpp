// The simulated rewarded advertisement rendered headless by the desktop's own renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Engine.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Screen.h"
#include "platform/DrawListRenderer.h"
#include "PixelProbe.h"
#include "platform/services/AdOverlayWidgets.h"
#include "platform/services/DesktopAdsService.h"

namespace {

using testsupport::At;
using testsupport::Near;
using testsupport::Rgb;

// Ink-coloured pixels in a box of the 540×960 screenshot.
int InkIn(SDL_Surface* surface, float x0, float x1, float y0, float y1) {
  // Samples every second unit each way, so the result counts matching samples, not pixels: a 120
  // by 140 box gives at most 60 × 70 = 4200.
  int ink = 0;
  for (float x = x0; x < x1; x += 2)
    for (float y = y0; y < y1; y += 2) ink += Near(At(surface, x, y), Rgb{0x2B, 0x2D, 0x42});
  return ink;
}

// The parameter is a locale code. It selects the language and ends the name of a kept screenshot.
class AdOverlayScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(AdOverlayScreenshot, RewardedAdvertisementShowsItsCardCountdownAndCloseButton) {
  const std::string code = GetParam();
  ASSERT_EQ(TTF_Init(), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  // The software renderer draws into the surface's own memory, so the test needs no window and can
  // read the pixels back.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The inner block ends the lives of the caches and the drawer, which were given the renderer,
    // before the renderer is destroyed and TTF_Quit runs.
    platform::SpriteCache sprites(renderer);
    platform::TextCache text(renderer, platform::TextCache::DefaultFontDir());
    std::string error;
    ASSERT_TRUE(text.Check(error)) << error;
    platform::DrawListRenderer drawer(renderer, sprites, text);

    engine::Engine e;
    std::vector<std::string> errors;
    engine::Localization& locales = engine::Localization::Shared();
    ASSERT_TRUE(locales.LoadDirectory(std::string(BLOGGER_TEST_ASSETS_DIR) + "/locales", &errors));
    locales.SetSelectedLocale(code);
    platform::AdsConfig config;
    config.interstitialSeconds = 3;
    config.rewardedSeconds = 5;
    platform::DesktopAdsService ads(config, std::make_unique<platform::AdOverlayWidgets>());
    // Without this frame ShowRewarded does nothing, as an advertisement counts as loaded from the
    // first frame on.
    e.Step(0.5);
    ads.ShowRewarded();
    e.StepFrames(3, 0.5);  // 1.5 s in: "4"

    engine::DrawList list;
    list.clearColor = engine::Color::FromHex("#F4EDE4");
    engine::ui::BuildDrawList(e, {540, 960}, list);
    drawer.Render(list);
    SDL_RenderPresent(renderer);

    // A backdrop of alpha 0.6 leaves four tenths of the clear colour: 0xF4 is 244, and 244 * 4 /
    // 10 gives 97.
    EXPECT_TRUE(Near(At(surface, 50, 50), Rgb{0xF4 * 4 / 10, 0xED * 4 / 10, 0xE4 * 4 / 10})) << "dimmed game beneath";
    EXPECT_TRUE(Near(At(surface, 120, 500), Rgb{0xFF, 0xFF, 0xFF})) << "the card";
    EXPECT_TRUE(Near(At(surface, 900, 1360), Rgb{0xE5, 0x48, 0x4D})) << "the close button in the card's corner";
    // Glyph shapes differ by language and font, so a minimum amount of ink is asked for instead of
    // exact pixels.
    EXPECT_GT(InkIn(surface, 480, 600, 630, 770), 20) << "the countdown's glyphs";
    EXPECT_GT(InkIn(surface, 420, 660, 1260, 1330), 20) << "the title's glyphs";
    // To look at it: BLOGGER_KEEP_SCREENSHOT=/tmp/rewarded (saved as /tmp/rewarded-en.png, -ru.png)
    if (const char* keep = std::getenv("BLOGGER_KEEP_SCREENSHOT")) {
      EXPECT_EQ(IMG_SavePNG(surface, (std::string(keep) + "-" + code + ".png").c_str()), 0);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

// The Russian run also proves that the font draws Cyrillic, since its title is another word.
INSTANTIATE_TEST_SUITE_P(Languages, AdOverlayScreenshot, ::testing::Values("en", "ru"));

}  // namespace
