#pragma once
// Runs every coin flight of the scene. A flight counts its source down to 0 while a fixed number
// of coins leave the start rectangle one after another, hop aside and fly to the end rectangle;
// each landing credits the target with its share. All coins take the same time, so they land in
// the order they left.
//
// A flight credits exactly the whole part of From / PointsPerCoin: the landings add the shares
// of a running single-precision sum, and the last landing adds whatever that sum left short.
// Before every save, and when the system is switched off, running flights pay out at once; when
// it is destroyed with its scene, they end unpaid (their counters go with the scene).
#include <memory>
#include <vector>

#include "CodeBase/Gameplay/ConversionRequest.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"

namespace CodeBase {

class SpawnCountersEffectSystem : public engine::Component {
 public:
  // Scene data. UI references:
  engine::Ref<engine::ui::Canvas> canvas;  // the coins are made under it
  // Conversion settings:
  int spawnCoinCount = 10;
  // Animation settings:
  float coinSpawnInterval = 0.05f;
  float coinFlyDuration = 0.6f;
  engine::AnimationCurve flyCurve = EaseInOut();  // eases both legs of a coin's flight

  // Plays CounterAdd once and starts one flight per request, side by side; returns at once.
  void ConvertMultiple(std::vector<ConversionRequest> requests);
  // Every running flight finishes now: its source reads 0, the target has its whole amount and
  // the coins still in the air are removed.
  void SettleAll();
  // The same for the running flights into `target` only.
  void SettleInto(const Counter& target);
  std::size_t RunningFlights() const { return flights_.size(); }

  void OnDisable() override;

  static engine::AnimationCurve EaseInOut();

 private:
  struct Flight;
  engine::Routine ConvertSingle(std::shared_ptr<Flight> flight);
  void ReadSource(Flight& flight) const;
  void SpawnCoinEffect(const std::shared_ptr<Flight>& flight);
  static void Land(Flight& flight);
  void Settle(Flight& flight);
  void Forget(const Flight& flight);
  void WatchSaves();

  std::vector<std::shared_ptr<Flight>> flights_;
  engine::Subscription beforeSave_;
};

}  // namespace CodeBase
