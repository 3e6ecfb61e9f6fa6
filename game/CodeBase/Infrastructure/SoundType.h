#pragma once
// The sound effects, passed by number.
namespace CodeBase {

enum class SoundType {
  Farting = 0,
  Spaghetti = 1,
  PumpUp = 2,
  Guitar = 3,
  GuitarFail = 4,
  CounterAdd = 5,
  LikeAdd = 6,
  Click = 7,
  Victory = 8,
  DanceFail = 9,
  DanceSuccess = 10,
  Buy = 11,
  NoMoney = 12,
  BoosterGive = 13,
  BoosterApply = 14,
  Message = 15,
  Claim = 16,
  LevelUp = 17,
  FishingSuccess = 18,
};

}  // namespace CodeBase
