#pragma once
// One quality button of the settings panel: its click selects its level on the shared
// controller, and its frame is lit exactly while its level is the chosen one. Until the first
// choice the frames keep the state the scene gave them.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace CodeBase {

class GraphicsController;

class GraphicsButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _selectedFrame;

  void Construct(int qualityIndex, GraphicsController* graphicsController);
  // The button's click handler.
  void SetQuality();

  int QualityIndex() const { return _qualityIndex; }

 private:
  // The controller's onQuality handler.
  void SetFrame(int qualityLevel);

  int _qualityIndex = 0;
  GraphicsController* _graphicsController = nullptr;
};

}  // namespace CodeBase
