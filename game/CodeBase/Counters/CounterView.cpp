/*
 * Writes the value to the text as formatted by DataExtentions::ToCounter; with no text assigned it
 * warns under a key holding the object's name.
 */
#include "CodeBase/Counters/CounterView.h"

#include "CodeBase/Infrastructure/DataExtentions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace CodeBase {

void CounterView::DrawCounter(int counterValue) {
  engine::ui::Text* text = _counterText.Get();
  if (!text) {
    engine::Log::WarningOnce("CounterView-no-text-" + Owner().Name(), "CounterView '" + Owner().Name() + "': no _counterText");
    return;
  }
  text->text = DataExtentions::ToCounter(counterValue);
}

}  // namespace CodeBase
