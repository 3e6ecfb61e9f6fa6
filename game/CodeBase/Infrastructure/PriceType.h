#pragma once

namespace CodeBase {

// Currencies and counter kinds, stored and compared as their number.
enum class PriceType { Money = 0, Likes = 1, Views = 2, Subscribers = 3, Coin = 4 };

}  // namespace CodeBase
