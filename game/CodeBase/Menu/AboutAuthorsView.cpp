/*
 * Ties the close button to the panel's Hide; if the button is not set, an error is logged and
 * construction still completes.
 */
#include "CodeBase/Menu/AboutAuthorsView.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace CodeBase {

void AboutAuthorsView::Construct() {
  if (engine::ui::Button* hide = _hideButton.Get())
    Bag().Add(hide->onClick.Subscribe([this] { Hide(); }));
  else
    engine::Log::Error("AboutAuthorsView: _hideButton is not set; the panel cannot be closed");
}

}  // namespace CodeBase
