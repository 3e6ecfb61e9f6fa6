/*
 * Hands the scene's sound, count and delay to the shared audio service, or does nothing without
 * one.
 */
#include "CodeBase/Infrastructure/AudioPoolerRepeatComponent.h"

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/AudioPoolerComponent.h"

namespace CodeBase {

void AudioPoolerRepeatComponent::PlaySoundRepeat() {
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySoundRepeat(_soundType, _repeatCount, _delay);
}

}  // namespace CodeBase
