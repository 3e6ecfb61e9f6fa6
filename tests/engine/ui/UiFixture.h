#pragma once
// A 1080x1920 screen (canvas scale 1, world = reference pixels offset by the canvas centre),
// one overlay canvas and pointer input installed on a manual-clock engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::ui::Screen::SetSize({1080, 1920});
    canvas = &engine::ui::RectTransform::Create("Canvas");
    canvas->Owner().AddComponent<engine::ui::Canvas>();
    input.Install(engine);
  }
  ~UiFixture() override { input.Uninstall(); }

  // A rectangle centred `offset` from its parent's centre; with an image unless `image` is false.
  engine::ui::RectTransform& Panel(const std::string& name, engine::Vec2 offset, engine::Vec2 size,
                                   engine::ui::RectTransform* parent = nullptr, bool image = true) {
    auto& rt = engine::ui::RectTransform::Create(name, parent ? *parent : *canvas);
    rt.Place({0.5f, 0.5f}, size, offset);
    if (image) rt.Owner().AddComponent<engine::ui::Image>();
    return rt;
  }
  // Screen point of a canvas offset from the screen centre.
  static engine::Vec2 At(float x, float y) { return {540 + x, 960 + y}; }
  void Frame() { engine.Step(1.0 / 60.0); }

  engine::Engine engine;
  engine::ui::PointerInput input;
  engine::ui::RectTransform* canvas = nullptr;
};
