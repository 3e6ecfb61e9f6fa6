/*
 * Shows a localized string in a UI text: it registers with the shared Localization on
 * construction, and Refresh resolves the reference, writes the target and raises onUpdateString.
 */
#include "engine/localisation/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

LocalizedText::LocalizedText() : localization_(&Localization::Shared()) { localization_->Register(this); }

LocalizedText::~LocalizedText() {
  if (localization_) localization_->Unregister(this);
}

void LocalizedText::SetTarget(ui::Text* text) {
  target_ = text;
  Refresh();
}

void LocalizedText::SetStringReference(LocalizedString reference) {
  if (reference == reference_) return;
  reference_ = std::move(reference);
  Refresh();
}

void LocalizedText::Refresh() {
  if (IsDestroyed() || reference_.IsEmpty() || !localization_) return;
  current_ = localization_->Resolve(reference_.table, reference_.key);
  ui::Text* text = target_.Get();
  // The component search is only for labels without a set target; a set target that yields null is
  // not replaced.
  if (!text && !target_.IsSet()) text = GetComponent<ui::Text>();
  if (text) text->text = current_;
  onUpdateString.Raise(current_);
}

}  // namespace engine
