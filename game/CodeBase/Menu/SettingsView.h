#pragma once
// The settings panel: music and sound volumes, the language and the graphics quality. It lives
// on the service root's object for the whole run and is constructed once at start-up; nothing it
// sets is stored, so every run starts at full volume and the platform's default quality.
#include <memory>
#include <string_view>

#include "CodeBase/Menu/UI_Panel.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioMixer;
namespace ui {
class Button;
class Dropdown;
class Slider;
}  // namespace ui
}  // namespace engine

namespace CodeBase {

class GraphicsButton;
class GraphicsController;

class SettingsView : public UI_Panel {
 public:
  SettingsView();
  ~SettingsView() override;

  engine::Ref<engine::ui::Slider> _musicSlider;
  engine::Ref<engine::ui::Slider> _soundsSlider;
  engine::Ref<engine::ui::Dropdown> _languageDropdown;
  engine::Ref<engine::ui::Button> _hideButton;
  engine::Ref<GraphicsButton> _low;
  engine::Ref<GraphicsButton> _medium;
  engine::Ref<GraphicsButton> _high;

  // The audio mixer's exposed volume parameters, in decibels.
  static constexpr std::string_view MusicParam = "MusicVolume";
  static constexpr std::string_view SoundsParam = "SoundsVolume";

  void Construct() override;

  // A slider value 0..1 as the mixer's decibels: 20·log10 of the value, clamped to 0.0001..1
  // first, so silence is -80 dB and the logarithm never sees 0.
  static float VolumeToDecibels(float sliderValue);

  bool IsLocaleChanging() const { return _isLocaleChanging; }
  GraphicsController* Graphics() const { return _graphicsController.get(); }

  // A change cut short by closing the panel must not block every later choice, and the list
  // goes back to the language actually selected.
  void OnDisable() override;

 private:
  void FillLocalizationDropdown();
  void SetMusicVolume(float value);
  void SetSoundsVolume(float value);
  void SetVolume(float value, std::string_view parameter);
  void SetLanguage(int index);
  engine::Routine SetLocale(int index);
  // The dropdown shows the selected locale, without raising its change.
  void ShowSelectedLocale();

  bool _isLocaleChanging = false;
  engine::AudioMixer* _audioMixer = nullptr;
  std::unique_ptr<GraphicsController> _graphicsController;
};

}  // namespace CodeBase
