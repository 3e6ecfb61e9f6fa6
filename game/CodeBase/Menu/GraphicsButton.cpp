/*
 * Sends a click to the shared controller and lets the controller's event drive the frame. A click
 * does not light the frame directly: the clicked button waits for onQuality like the others.
 */
#include "CodeBase/Menu/GraphicsButton.h"

#include "CodeBase/Menu/GraphicsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CodeBase {

void GraphicsButton::Construct(int qualityIndex, GraphicsController* graphicsController) {
  _qualityIndex = qualityIndex;
  if (engine::ui::Button* button = _button.Get())
    Bag().Add(button->onClick.Subscribe([this] { SetQuality(); }));
  else
    engine::Log::Error("GraphicsButton: _button is not set on " + Owner().Name() + "; it selects nothing");
  _graphicsController = graphicsController;
  if (_graphicsController) Bag().Add(_graphicsController->onQuality.Subscribe([this](int level) { SetFrame(level); }));
}

void GraphicsButton::SetQuality() {
  if (_graphicsController) _graphicsController->SetQuality(_qualityIndex);
}

void GraphicsButton::SetFrame(int qualityLevel) {
  // With level 1 chosen, the button constructed with 1 enables its frame and those with 0 and 2
  // disable theirs.
  if (engine::ui::Image* frame = _selectedFrame.Get()) frame->SetEnabled(qualityLevel == _qualityIndex);
}

}  // namespace CodeBase
