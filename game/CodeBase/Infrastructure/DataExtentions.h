#pragma once
// Short texts for counts, amounts and times on counters, buttons, badges and timers. Always
// "." as the decimal point and "," as the group separator, whatever the process locale.
#include <string>

namespace CodeBase::DataExtentions {

// 1234 → "1.23K", 1000000 → "1M"; two decimals at most, halves away from zero; negatives whole.
std::string ToCounter(int number);
std::string ToCounter(double number);
// 1234567 → "1,234,567".
std::string ToCash(int currency);
// Seconds as "mm:ss", minutes not capped: 6000 → "100:00".
std::string ToTime(float time);

}  // namespace CodeBase::DataExtentions
