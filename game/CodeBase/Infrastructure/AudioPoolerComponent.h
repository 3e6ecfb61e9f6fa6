#pragma once
// Lets the scene bind a sound effect to a button's click or an animation event, without code.
#include "CodeBase/Infrastructure/SoundType.h"
#include "engine/Component.h"

namespace CodeBase {

class AudioPooler;
// The service root's audio service; null (warned once) when there is no root.
AudioPooler* ServiceAudioPooler();

class AudioPoolerComponent : public engine::Component {
 public:
  SoundType _soundType = SoundType::Farting;

  // Bound in the scene; plays _soundType on the service root's audio service.
  void PlaySound();
};

}  // namespace CodeBase
