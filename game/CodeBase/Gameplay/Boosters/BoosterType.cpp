/*
 * Turns a booster type into its name, checking the table's bounds first: 1 gives "X2_Views", 9
 * gives "9".
 */
#include "CodeBase/Gameplay/Boosters/BoosterType.h"

#include <iterator>
#include <string>

namespace CodeBase {

std::string BoosterTypeName(BoosterType type) {
  const int i = static_cast<int>(type);
  if (i >= 0 && i < static_cast<int>(std::size(kBoosterTypeNames))) return std::string(kBoosterTypeNames[i]);
  return std::to_string(i);
}

}  // namespace CodeBase
