#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/ListenerEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Text;

// A list of text options. A click opens the list over everything on the canvas; choosing an
// entry sets the value, a press outside closes it. onValueChanged only on a real change.
class Dropdown : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  ListenerEvent<int> onValueChanged;
  Ref<Text> captionText;  // shows the chosen option

  // Look of the opened list, in reference pixels.
  float itemHeight = 96;
  float listFontSize = 36;

  void ClearOptions();  // value 0, silent
  void AddOptions(const std::vector<std::string>& options);
  const std::vector<std::string>& Options() const { return options_; }
  int Value() const { return value_; }
  void SetValue(int v);  // clamped to the options
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int v, bool notify);
  int Clamp(int v) const;

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace engine::ui
