#pragma once
// The views-to-money rate of the balancing data as a plain conversion.
namespace CodeBase {

class CountersConvertSystem {
 public:
  // views / viewsToMoney, truncated toward zero; 0 without balancing data.
  int ConvertViewsToMoney(int views) const;
};

}  // namespace CodeBase
