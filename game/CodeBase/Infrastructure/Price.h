#pragma once
#include <string>

#include "CodeBase/Infrastructure/PriceType.h"

namespace CodeBase {

// The icon shown next to an amount of one kind.
struct Price {
  PriceType priceType = PriceType::Money;
  std::string priceIcon;  // sprite name
};

}  // namespace CodeBase
