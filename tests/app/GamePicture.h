#pragma once
// A test that draws the game off screen with the desktop's own renderer: a 540 x 960 picture (half
// the reference canvas) on SDL's software renderer, with the fonts initialised, and a frame of
// the running engine drawn into it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "CodeBase/Infrastructure/GameData.h"
#include "Scenes/SceneNames.h"
#include "engine/Engine.h"
#include "engine/persist/MemoryPreferenceStore.h"
#include "engine/ui/DrawBuilder.h"
#include "engine/ui/Screen.h"
#include "platform/DrawListRenderer.h"

namespace testsupport {

class GamePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  // The game on a fresh in-memory store, from its start-up scene into the home room.
  static void StartAtHome(engine::Engine& e) {
    engine::PreferenceStore::SetShared(std::make_shared<engine::MemoryPreferenceStore>());
    engine::ui::Screen::SetSize({540, 960});
    Scenes::RegisterAll();
    EXPECT_TRUE(CodeBase::LoadGameData(CodeBase::DefaultDataDirectory()).empty());
    EXPECT_TRUE(e.Scenes().LoadImmediately(Scenes::kStartup));
    while (e.Frame().realNow < 2.0) e.Step(1.0 / 60);
    EXPECT_EQ(e.Scenes().ActiveScene(), Scenes::kHome);
  }

  // Draws the engine's current frame into the picture; its bytes, row by row.
  std::vector<unsigned char> Draw(engine::Engine& e, platform::DrawListRenderer& drawer) {
    engine::DrawList list;
    engine::ui::BuildDrawList(e, {540, 960}, list);
    drawer.Render(list);
    SDL_RenderPresent(renderer_);
    const auto* bytes = static_cast<const unsigned char*>(surface_->pixels);
    return {bytes, bytes + static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h)};
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace testsupport
