/*
 * Loads a challenge's fields from its asset and reports bad ones under their field names. Missing
 * required fields are errors, while a negative unlock threshold is only a warning.
 */
#include "CodeBase/Gameplay/Challenges/Challenge.h"

#include <iterator>
#include "engine/assets/AssetReader.h"

namespace CodeBase {

const char* ChallengeTypeName(ChallengeType type) {
  const int i = static_cast<int>(type);
  // The bounds check keeps a number outside the table from reading past its end.
  if (i >= 0 && i < static_cast<int>(std::size(kChallengeTypeNames))) return kChallengeTypeNames[i];
  return "Unknown";
}

void Challenge::Read(engine::AssetReader& r) {
  // The names are passed one by one, so a type added to the table has to be added here too.
  challengeType = r.Enum("challengeType", ChallengeType::SpaghettiBreak,
                         {kChallengeTypeNames[0], kChallengeTypeNames[1], kChallengeTypeNames[2], kChallengeTypeNames[3],
                          kChallengeTypeNames[4]});
  subscribersUnlock = r.Int("subscribersUnlock", 0);
  // The value is kept as read: -5 stays -5.
  if (subscribersUnlock < 0) r.Warning("subscribersUnlock", "below 0: the entry is unlocked from the start");
  challengeSprite = r.Name("challengeSprite", "sprite");
  if (challengeSprite.empty()) r.Error("challengeSprite", "missing (the name of a sprite)");
  // Presence is tested on the asset itself, before the reference is resolved.
  if (!r.Has("animatorController")) r.Error("animatorController", "missing (the name of an animation set)");
  animatorController = r.AnimationSetRef("animatorController");
  if (!r.Has("localizedChallengeName"))
    r.Error("localizedChallengeName", "missing (a table and a key of the string tables)");
  localizedChallengeName = r.Localized("localizedChallengeName");
}

}  // namespace CodeBase
