/*
 * Connects the panel's widgets to the audio mixer, the quality levels and the localization.
 * Construct fills the language list, subscribes to the widgets, sets both sliders to full and
 * gives the quality buttons one controller to share. Volume changes go straight to the mixer,
 * whereas a language change runs as a routine that waits for the localization; a flag bars a
 * second choice meanwhile.
 */
#include "CodeBase/Menu/SettingsView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "CodeBase/Menu/GraphicsButton.h"
#include "CodeBase/Menu/GraphicsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localisation/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace CodeBase {

// Constructor and destructor are defined here because the header only forward-declares
// GraphicsController, and unique_ptr needs the complete type to delete it.
SettingsView::SettingsView() = default;
SettingsView::~SettingsView() = default;

void SettingsView::Construct() {
  // The list is filled before SetLanguage is subscribed, so filling it cannot start a language
  // change.
  FillLocalizationDropdown();

  Bootstrap* root = Bootstrap::Instance();
  CodeBase::AudioPooler* pooler = root ? root->AudioPooler().Get() : nullptr;
  _audioMixer = pooler ? pooler->AudioMixer() : nullptr;
  if (!_audioMixer) engine::Log::Error("SettingsView: no audio mixer on the service root; the volume sliders change nothing");

  if (engine::ui::Slider* music = _musicSlider.Get())
    Bag().Add(music->onValueChanged.Subscribe([this](float v) { SetMusicVolume(v); }));
  if (engine::ui::Slider* sounds = _soundsSlider.Get())
    Bag().Add(sounds->onValueChanged.Subscribe([this](float v) { SetSoundsVolume(v); }));
  if (engine::ui::Dropdown* language = _languageDropdown.Get())
    Bag().Add(language->onValueChanged.Subscribe([this](int i) { SetLanguage(i); }));

  // A slider that stood elsewhere reports the change and writes 0 dB; one already at 1 is silent.
  if (engine::ui::Slider* music = _musicSlider.Get()) music->SetValue(1);
  if (engine::ui::Slider* sounds = _soundsSlider.Get()) sounds->SetValue(1);

  if (engine::ui::Button* hide = _hideButton.Get()) Bag().Add(hide->onClick.Subscribe([this] { Hide(); }));

  _graphicsController = std::make_unique<GraphicsController>();
  const engine::Ref<GraphicsButton>* buttons[] = {&_low, &_medium, &_high};
  // The array position is the quality index: _low gets 0, _medium 1 and _high 2. A button that is
  // not set does not shift the indices of the others.
  for (int level = 0; level < 3; ++level) {
    if (GraphicsButton* button = buttons[level]->Get())
      button->Construct(level, _graphicsController.get());
    else
      engine::Log::Error("SettingsView: quality button " + std::to_string(level) + " is not set");
  }
}

void SettingsView::FillLocalizationDropdown() {
  engine::ui::Dropdown* dropdown = _languageDropdown.Get();
  if (!dropdown) {
    engine::Log::Error("SettingsView: _languageDropdown is not set; the language cannot be changed");
    return;
  }
  const engine::Localization& localization = engine::Localization::Shared();
  dropdown->ClearOptions();
  std::vector<std::string> names;
  // Options follow the order of AvailableLocales, so a dropdown index is also an index into that
  // list; SetLocale relies on this.
  for (const engine::Locale& locale : localization.AvailableLocales()) names.push_back(locale.nativeName);
  dropdown->AddOptions(names);
  ShowSelectedLocale();
}

void SettingsView::ShowSelectedLocale() {
  engine::ui::Dropdown* dropdown = _languageDropdown.Get();
  if (!dropdown) return;
  const engine::Localization& localization = engine::Localization::Shared();
  const engine::Locale* selected = localization.SelectedLocale();
  const int index = selected ? localization.IndexOf(selected->code) : -1;
  // A notifying call would come back through SetLanguage as if the player had chosen. When no
  // locale is selected the index is -1 and the dropdown keeps its value.
  if (index >= 0) dropdown->SetValueWithoutNotify(index);
  dropdown->RefreshShownValue();
}

float SettingsView::VolumeToDecibels(float sliderValue) {
  // A slider at 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
  return 20.0f * std::log10(std::clamp(sliderValue, 0.0001f, 1.0f));
}

void SettingsView::SetMusicVolume(float value) { SetVolume(value, MusicParam); }
void SettingsView::SetSoundsVolume(float value) { SetVolume(value, SoundsParam); }

void SettingsView::SetVolume(float value, std::string_view parameter) {
  if (_audioMixer) _audioMixer->SetFloat(parameter, VolumeToDecibels(value));
}

void SettingsView::SetLanguage(int index) {
  // A choice made while another waits is dropped: the pending one is the language selected.
  if (_isLocaleChanging) return;
  StartRoutine(SetLocale(index));
}

engine::Routine SettingsView::SetLocale(int index) {
  engine::Localization& localization = engine::Localization::Shared();
  const std::vector<engine::Locale>& locales = localization.AvailableLocales();
  if (index < 0 || static_cast<std::size_t>(index) >= locales.size()) {
    engine::Log::Warning("SettingsView: no locale at index " + std::to_string(index));
    co_return;
  }
  // Set only after the index check, so a rejected index cannot leave later choices blocked.
  _isLocaleChanging = true;
  // A copy, so the choice does not depend on the list staying unchanged during the wait below.
  const engine::Locale locale = locales[static_cast<std::size_t>(index)];
  co_await engine::Wait(localization.InitializationOperation());
  engine::Localization::Shared().SetSelectedLocale(locale);
  _isLocaleChanging = false;
  ShowSelectedLocale();
}

void SettingsView::OnDisable() {
  if (!_isLocaleChanging) return;
  // Hiding the panel ended the routine before it selected its locale.
  _isLocaleChanging = false;
  ShowSelectedLocale();
}

}  // namespace CodeBase
