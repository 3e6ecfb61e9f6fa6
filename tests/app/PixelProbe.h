#pragma once
// Reading pixels of a 540x960 picture of the game (half the reference canvas) at reference
// coordinates, y up, for tests that probe screenshots and off-screen renders.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

struct Rgb {
  int r, g, b;
};

inline Rgb At(SDL_Surface* s, float x, float y) {
  const int px = static_cast<int>(x * 0.5f), py = s->h - 1 - static_cast<int>(y * 0.5f);
  Uint32 value = 0;
  std::memcpy(&value, static_cast<Uint8*>(s->pixels) + py * s->pitch + px * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

inline ::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 2) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                       << ", " << want.g << ", " << want.b << ")";
}

}  // namespace testsupport
