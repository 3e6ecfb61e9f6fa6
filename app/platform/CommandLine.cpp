/*
 * Turns the argument strings into run settings in one pass from left to right and returns the
 * outcome, with a message in the error string when an argument is bad. Most options are written to
 * the caller's struct as they are met, so after an error it may be partly filled. The clock
 * options wait in locals until the end because they depend on one another. The program's own name
 * must not be among the arguments, as it would count as unknown.
 */
#include "platform/CommandLine.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

// The --fixed-step error message spells this bound out as 0.0001, so the two have to change
// together.
constexpr double kMinFixedStep = 1e-4;

// The whole string must be a number: "0.02s" fails because parsing stops before the "s", and an
// empty string fails too.
bool ParseDouble(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// "0.02" or a fraction such as "1/60".
bool ParseStep(const std::string& s, double& out) {
  // Only the first slash splits, so "1/2/3" is refused when "2/3" fails to parse as the
  // denominator.
  std::size_t slash = s.find('/');
  if (slash == std::string::npos) {
    if (!ParseDouble(s, out)) return false;
  } else {
    double num = 0, den = 0;
    if (!ParseDouble(s.substr(0, slash), num) || !ParseDouble(s.substr(slash + 1), den) || den == 0) return false;
    // The parser also accepts "inf" and "nan", and a quotient can overflow; the finite check below
    // turns these away.
    out = num / den;
  }
  // Below a tenth of a millisecond a script's wait would take millions of frames per second.
  return std::isfinite(out) && out >= kMinFixedStep && out <= 1;
}

}  // namespace

const char* UsageText() {
  return "usage: blogger [options]\n"
         "  --data-dir DIR         where preferences and reminders are kept (default: the user's app data folder)\n"
         "  --headless             no visible window: dummy video and audio, software renderer, --fixed-step 1/60\n"
         "  --real-time            use the steady clock, also when headless\n"
         "  --script FILE          run the commands in FILE, then quit\n"
         "  --fixed-step SECONDS   advance every frame by SECONDS (e.g. 0.02 or 1/60), as fast as possible\n"
         "  --seed N               initial state of the random generator\n"
         "  --no-ads               no advertisements\n"
         "  --locale CODE          language to start in (en, ru)\n"
         "  --log-level LEVEL      debug, warning or error (default warning)\n"
         "  --help                 show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  bool headless = false, realTime = false, fixedGiven = false;
  double fixedStep = 1.0 / 60.0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the following argument and moves the index past it, so the loop does not read the
    // value as an option.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help") {
      // Ends the pass at once: later arguments are not looked at, but an earlier bad one has
      // already returned an error.
      return ParseResult::Help;
    } else if (a == "--headless") {
      headless = true;
    } else if (a == "--real-time") {
      realTime = true;
    } else if (a == "--no-ads") {
      out.app.noAds = true;
    } else if (a == "--data-dir") {
      if (!value(v)) return ParseResult::Error;
      if (v.empty()) {
        error = "--data-dir needs a directory";
        return ParseResult::Error;
      }
      out.app.dataDir = v;
      out.dataDirGiven = true;
    } else if (a == "--script") {
      if (!value(v)) return ParseResult::Error;
      out.script = v;
    } else if (a == "--fixed-step") {
      if (!value(v)) return ParseResult::Error;
      if (!ParseStep(v, fixedStep)) {
        error = "--fixed-step needs seconds from 0.0001 to 1, such as 0.02 or 1/60; got \"" + v + "\"";
        return ParseResult::Error;
      }
      fixedGiven = true;
    } else if (a == "--seed") {
      if (!value(v)) return ParseResult::Error;
      std::uint64_t seed = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      // A minus sign, trailing characters or a number beyond 64 bits all end up here.
      if (ec != std::errc() || p != v.data() + v.size()) {
        error = "--seed needs a whole number from 0 to 18446744073709551615; got \"" + v + "\"";
        return ParseResult::Error;
      }
      out.app.seed = seed;
    } else if (a == "--locale") {
      if (!value(v)) return ParseResult::Error;
      if (v.empty()) {
        error = "--locale needs a code such as en or ru";
        return ParseResult::Error;
      }
      out.app.locale = v;
    } else if (a == "--log-level") {
      if (!value(v)) return ParseResult::Error;
      if (v == "debug") out.logLevel = engine::LogLevel::Debug;
      else if (v == "warning") out.logLevel = engine::LogLevel::Warning;
      else if (v == "error") out.logLevel = engine::LogLevel::Error;
      else {
        error = "--log-level needs debug, warning or error; got \"" + v + "\"";
        return ParseResult::Error;
      }
    } else {
      error = "unknown argument \"" + a + "\"";
      return ParseResult::Error;
    }
  }
  // Tested after the loop so that the order of the two options does not matter.
  if (realTime && fixedGiven) {
    error = "--real-time and --fixed-step exclude each other";
    return ParseResult::Error;
  }
  out.app.headless = headless;
  // A window without clock options runs in real time, and --fixed-step turns that off. Headless
  // runs use the fixed step, 1/60 unless given, except with --real-time.
  out.app.realTime = realTime || (!headless && !fixedGiven);
  out.app.fixedStep = fixedStep;
  return ParseResult::Run;
}

}  // namespace platform
