#pragma once
// The boosters, stored as their number in the booster assets and carried by the giver's events.
#include <string>
#include <string_view>

namespace CodeBase {

enum class BoosterType { GasMask = 0, X2_Views = 1, X2_Likes = 2, X2_Subscribers = 3, Money = 4, Coins = 5 };

inline constexpr std::string_view kBoosterTypeNames[] = {"GasMask", "X2_Views", "X2_Likes",
                                                         "X2_Subscribers", "Money", "Coins"};

// The enum name ("X2_Likes"); a number outside the list is written as its number.
std::string BoosterTypeName(BoosterType type);

}  // namespace CodeBase
