#pragma once
// Binds a text label to a localised string: the label shows the string in the selected locale
// and follows every locale change, also while its object is inactive.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/localisation/Locale.h"

namespace engine {

namespace ui {
class Text;
}

class Localization;

class LocalizedText : public Component {
 public:
  LocalizedText();
  ~LocalizedText() override;

  // The label written to; unset, the Text on this object is used.
  void SetTarget(ui::Text* text);
  // Replacing the reference refreshes at once; assigning the same one does nothing.
  void SetStringReference(LocalizedString reference);
  const LocalizedString& StringReference() const { return reference_; }
  // Resolves the reference in the selected locale and writes the label.
  void Refresh();
  const std::string& CurrentText() const { return current_; }

  // Raised with the resolved text on every refresh.
  Event<const std::string&> onUpdateString;

  void Awake() override { Refresh(); }

 private:
  friend class Localization;
  Localization* localization_ = nullptr;
  Ref<ui::Text> target_;
  LocalizedString reference_;
  std::string current_;
};

}  // namespace engine
