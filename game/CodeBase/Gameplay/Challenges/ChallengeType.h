#pragma once
// The challenges (stunts); the key that ties a Challenge asset to its scene set.
namespace CodeBase {

enum class ChallengeType {
  SpaghettiBreak = 0,
  PumpUp = 1,
  GuitarPlay = 2,
  Dance = 3,
  Fishing = 4,
};

inline constexpr const char* kChallengeTypeNames[] = {"SpaghettiBreak", "PumpUp", "GuitarPlay", "Dance", "Fishing"};

// The enum name ("PumpUp"); "Unknown" for a value outside the enumeration.
const char* ChallengeTypeName(ChallengeType type);

}  // namespace CodeBase
