#pragma once
// The catch display: shortly after each catch the caught fish's model appears at the spawn point,
// glides towards the resting point and is removed 3 seconds of game time later. At most one model
// is shown; a new catch replaces the one still there.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace CodeBase {

class FishData;

class FishCatcher : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _fishSpawn;  // where a model appears
  engine::Ref<engine::GameObject> _fishEnd;    // where it glides to
  float _delay = 0;                            // seconds of game time from the catch to the model
  float _moveSpeed = 2;                        // glide rate: the share of the remaining way per second
  float _rotationSpeed = 180;                  // scene data; the model is not turned
  static constexpr float _destroyTime = 3;     // a model's lifetime, in game time

  // Raised when a model appears.
  engine::Event<> onFish;

  // Remembers the fish and brings its model in after `_delay`.
  void CreateFishPrefab(const FishData& fishData);

  engine::GameObject* Fish() const { return _fish.Get(); }

  void Update() override;

 private:
  void InstantiateFish();
  void RemoveFish();
  engine::Routine DestroyAfterLifetime();

  engine::Ref<engine::GameObject> _fish;
  const FishData* _fishData = nullptr;
  engine::RoutineHandle _destroyRoutine;
  bool _destroyStarted = false;
};

}  // namespace CodeBase
