#include "CodeBase/Infrastructure/AudioPoolerComponent.h"

#include "CodeBase/Infrastructure/AudioPooler.h"
#include "CodeBase/Infrastructure/Bootstrap.h"
#include "engine/Log.h"

namespace CodeBase {

AudioPooler* ServiceAudioPooler() {
  Bootstrap* root = Bootstrap::Instance();
  AudioPooler* pooler = root ? root->AudioPooler().Get() : nullptr;
  // Only a scene started without the start-up scene gets here; it stays silent.
  if (!pooler) engine::Log::WarningOnce("AudioPooler.none", "No audio service: the sound components stay silent");
  return pooler;
}

void AudioPoolerComponent::PlaySound() {
  if (AudioPooler* pooler = ServiceAudioPooler()) pooler->PlaySound(_soundType);
}

}  // namespace CodeBase
