/*
 * Checks the texts made for counters, cash and times against one table, and checks that they do
 * not depend on the process locale. The table holds functions and not finished texts, so each test
 * formats every row afresh under the locale in force. Two guard classes switch the C++ global
 * locale or the C library's locale to a decimal comma and put the old one back when they go out of
 * scope.
 */
#include "CodeBase/Infrastructure/DataExtentions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <vector>

using namespace CodeBase;

namespace {

struct Case {
  std::string call;
  std::function<std::string()> run;
  std::string text;
};

// Built on the first call and shared by all three tests. Storing results here in place of
// functions would make the locale tests compare texts made under an earlier locale.
const std::vector<Case>& Cases() {
  using namespace DataExtentions;
  // The lambdas below use these constants without a capture, which works because they are
  // constexpr and passed by value.
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // A counter's unit is chosen before rounding to two decimals: 999999 is 999.999 thousand and
  // becomes 1000K, not 1M. Halves round away from zero on the decimal value, so 1.005 gives 1.01
  // although the nearest double lies slightly below it. Negative numbers get no unit, and -0.001
  // loses its sign. Times drop the fraction, 75.9 giving 01:15, and minutes run past 59 without
  // hours, up to the int limit.
  static const std::vector<Case> cases = {
      {"ToCounter(0)", [] { return ToCounter(0); }, "0"},
      {"ToCounter(999)", [] { return ToCounter(999); }, "999"},
      {"ToCounter(1000)", [] { return ToCounter(1000); }, "1K"},
      {"ToCounter(1500)", [] { return ToCounter(1500); }, "1.5K"},
      {"ToCounter(1234)", [] { return ToCounter(1234); }, "1.23K"},
      {"ToCounter(1005)", [] { return ToCounter(1005); }, "1.01K"},
      {"ToCounter(1004)", [] { return ToCounter(1004); }, "1K"},
      {"ToCounter(999999)", [] { return ToCounter(999999); }, "1000K"},
      {"ToCounter(1000000)", [] { return ToCounter(1000000); }, "1M"},
      {"ToCounter(2000000)", [] { return ToCounter(2000000); }, "2M"},
      {"ToCounter(999995000)", [] { return ToCounter(999995000); }, "1000M"},
      {"ToCounter(1000000000)", [] { return ToCounter(1000000000); }, "1B"},
      {"ToCounter(-5)", [] { return ToCounter(-5); }, "-5"},
      {"ToCounter(-1000)", [] { return ToCounter(-1000); }, "-1000"},
      {"ToCounter(int max)", [] { return ToCounter(kMax); }, "2.15B"},
      {"ToCounter(int min)", [] { return ToCounter(kMin); }, "-2147483648"},
      {"ToCounter(0.0)", [] { return ToCounter(0.0); }, "0"},
      {"ToCounter(1005.0)", [] { return ToCounter(1005.0); }, "1.01K"},
      {"ToCounter(1.005)", [] { return ToCounter(1.005); }, "1.01"},
      {"ToCounter(12.5)", [] { return ToCounter(12.5); }, "12.5"},
      {"ToCounter(999.999)", [] { return ToCounter(999.999); }, "1000"},
      {"ToCounter(2.5e9)", [] { return ToCounter(2.5e9); }, "2.5B"},
      {"ToCounter(-1.005)", [] { return ToCounter(-1.005); }, "-1.01"},
      {"ToCounter(-1500.0)", [] { return ToCounter(-1500.0); }, "-1500"},
      {"ToCounter(-0.001)", [] { return ToCounter(-0.001); }, "0"},
      {"ToCounter(1e12)", [] { return ToCounter(1e12); }, "1000B"},
      {"ToCounter(+inf)", [] { return ToCounter(std::numeric_limits<double>::infinity()); }, "InfinityB"},
      {"ToCounter(-inf)", [] { return ToCounter(-std::numeric_limits<double>::infinity()); }, "-Infinity"},
      {"ToCounter(NaN)", [] { return ToCounter(std::numeric_limits<double>::quiet_NaN()); }, "NaN"},
      {"ToCash(0)", [] { return ToCash(0); }, "0"},
      {"ToCash(7)", [] { return ToCash(7); }, "7"},
      {"ToCash(1500)", [] { return ToCash(1500); }, "1,500"},
      {"ToCash(1234567)", [] { return ToCash(1234567); }, "1,234,567"},
      {"ToCash(-1234)", [] { return ToCash(-1234); }, "-1,234"},
      {"ToCash(int max)", [] { return ToCash(kMax); }, "2,147,483,647"},
      {"ToCash(int min)", [] { return ToCash(kMin); }, "-2,147,483,648"},
      {"ToTime(75.9)", [] { return ToTime(75.9f); }, "01:15"},
      {"ToTime(0.5)", [] { return ToTime(0.5f); }, "00:00"},
      {"ToTime(59.99)", [] { return ToTime(59.99f); }, "00:59"},
      {"ToTime(3600)", [] { return ToTime(3600.0f); }, "60:00"},
      {"ToTime(6000)", [] { return ToTime(6000.0f); }, "100:00"},
      {"ToTime(1e30)", [] { return ToTime(1e30f); }, "2147483647:00"},
  };
  return cases;
}

void ExpectTable() {
  for (const Case& c : Cases()) EXPECT_EQ(c.run(), c.text) << c.call;
}

// "1.234,5" in the C++ global locale: built here, so it needs no installed system locale.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit: groups of three, so a stream using this locale
  // prints 1234567 as 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

class GlobalCommaLocale {
 public:
  // std::locale::global installs the new locale and returns the old one in a single call. The
  // locale owns the facet, so nothing here deletes it. A locale combined this way has no name, so
  // the C library's locale stays as it was.
  GlobalCommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {}
  ~GlobalCommaLocale() { std::locale::global(previous_); }

 private:
  std::locale previous_;
};

// The C library's locale (printf and friends), when the system has a comma-decimal one.
class CCommaLocale {
 public:
  // A null name only asks for the current setting. The answer is copied, since later setlocale
  // calls may overwrite the buffer it points to.
  CCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
    // Names differ between systems. setlocale returns null and changes nothing for a name it does
    // not know, so the first one that works is kept.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "fr_FR.UTF-8"})
      if (std::setlocale(LC_ALL, name)) {
        set_ = true;
        break;
      }
  }
  ~CCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool IsSet() const { return set_; }

 private:
  std::string previous_;
  bool set_ = false;
};

}  // namespace

TEST(DataExtentionsTest, TextsMatchTheTable) { ExpectTable(); }

TEST(DataExtentionsTest, TextsIgnoreACommaDecimalGlobalLocale) {
  GlobalCommaLocale locale;
  // Without this check a locale that failed to install would let the table pass and prove nothing.
  ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  ExpectTable();
}

TEST(DataExtentionsTest, TextsIgnoreACommaDecimalCLocale) {
  CCommaLocale locale;
  if (!locale.IsSet()) GTEST_SKIP() << "no comma-decimal C locale installed on this machine";
  ExpectTable();
}
