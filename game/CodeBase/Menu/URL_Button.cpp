/*
 * Subscribes to the button at Start and looks up the browser service at each click instead of
 * keeping it, so a missing service costs only that click.
 */
#include "CodeBase/Menu/URL_Button.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/services/BrowserService.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"

namespace CodeBase {

void URL_Button::Start() {
  if (engine::ui::Button* button = _button.Get())
    Bag().Add(button->onClick.Subscribe([this] { OpenUrl(); }));
  else
    engine::Log::Error("URL_Button: _button is not set on " + Owner().Name() + "; the link cannot be opened");
}

void URL_Button::OpenUrl() {
  engine::BrowserService* browser = engine::Services::Browser();
  if (!browser) {
    engine::Log::Warning("URL_Button: no browser service; the link is not opened");
    return;
  }
  // The field is read at each click, so a link assigned after Start is the one opened.
  browser->Open(_url);
}

}  // namespace CodeBase
