#pragma once
// Lets the scene bind a repeated sound effect to a button or an animation event. The repeat
// runs on the audio service, so it outlives the object that started it.
#include "CodeBase/Infrastructure/SoundType.h"
#include "engine/Component.h"

namespace CodeBase {

class AudioPoolerRepeatComponent : public engine::Component {
 public:
  SoundType _soundType = SoundType::Farting;
  int _repeatCount = 0;
  float _delay = 0;

  // Bound in the scene.
  void PlaySoundRepeat();
};

}  // namespace CodeBase
