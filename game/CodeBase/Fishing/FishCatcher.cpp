/*
 * CreateFishPrefab keeps a pointer to the fish data and schedules InstantiateFish, which clears
 * the previous model, creates the new one at the spawn point and starts its lifetime routine,
 * while Update moves it. The data must stay alive until the delayed call has run.
 */
#include "CodeBase/Fishing/FishCatcher.h"

#include "CodeBase/Fishing/FishData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace CodeBase {

void FishCatcher::CreateFishPrefab(const FishData& fishData) {
  _fishData = &fishData;
  Invoke(&FishCatcher::InstantiateFish, "InstantiateFish", _delay);
}

void FishCatcher::InstantiateFish() {
  if (_destroyStarted) {
    // Stopped before the new model exists: RemoveFish destroys whatever _fish holds, so the old
    // timer would cut the new fish's life short.
    _destroyRoutine.Stop();
    RemoveFish();
  }
  engine::GameObject* spawn = _fishSpawn.Get();
  if (!_fishData || !spawn) {
    engine::Log::Error("FishCatcher: no fish or no spawn point; nothing is shown");
    return;
  }
  engine::GameObject* fish =
      engine::InstantiateObject(_fishData->fishPrefab, nullptr, [spawn](engine::GameObject& root) {
        root.SetPosition(spawn->Position());
        root.SetRotation(spawn->Rotation());
      });
  _fish = fish;
  _destroyRoutine = StartRoutine(DestroyAfterLifetime());
  _destroyStarted = true;
  onFish.Raise();
}

void FishCatcher::Update() {
  engine::GameObject* fish = _fish.Get();
  engine::GameObject* end = _fishEnd.Get();
  if (!fish || !end) return;
  // A share of the remaining way: speed 2 and a frame of 0.02 s move it 4%. The clamp stops a long
  // frame from overshooting.
  const float t = engine::Clamp01(_moveSpeed * static_cast<float>(engine::Engine::Current().Frame().gameDelta));
  const engine::Vec3 from = fish->Position();
  const engine::Vec3 to = end->Position();
  fish->SetPosition({engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t), engine::Lerp(from.z, to.z, t)});
}

void FishCatcher::RemoveFish() {
  if (engine::GameObject* fish = _fish.Get()) engine::Destroy(fish);
  _fish = {};
}

engine::Routine FishCatcher::DestroyAfterLifetime() {
  co_await engine::WaitSeconds(_destroyTime);
  RemoveFish();
}

}  // namespace CodeBase
