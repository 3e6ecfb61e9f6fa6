/*
 * Loads the advertisement settings in two stages. A file that cannot be read or is not a JSON
 * object ends the load at once, since there are no fields to look at; after that every field is
 * checked before the result is decided, so one run reports all the bad ones. Unknown fields and
 * negative durations only warn.
 */
#include "platform/services/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace platform {

namespace {
constexpr std::size_t kMaxConfigBytes = 1024u * 1024u;
}  // namespace

std::optional<AdsConfig> AdsConfig::Load(const std::filesystem::path& file, std::vector<std::string>* errors) {
  const std::string name = file.string();
  auto fail = [&](const std::string& message) {
    if (errors) errors->push_back(message);
  };
  engine::FileReadResult text = engine::ReadRegularFile(file, kMaxConfigBytes);
  if (!text.ok) {
    fail(name + ": cannot be read (" + text.error + ")");
    return std::nullopt;
  }
  // The last argument turns exceptions off: malformed text gives a discarded value, which the next
  // test catches.
  nlohmann::json json = nlohmann::json::parse(text.bytes, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    fail(name + ": not a JSON object");
    return std::nullopt;
  }
  AdsConfig config;
  bool ok = true;
  // The message carries the field's name but not its value, which keeps identifiers out of the
  // errors.
  auto text_field = [&](const char* field, std::string& out) {
    auto it = json.find(field);
    if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) {
      fail(name + ": field '" + field + "' must be a non-empty string");
      ok = false;
      return;
    }
    out = it->get<std::string>();
  };
  // Whole and fractional numbers both pass, such as 5 and 2.5. A value of -3 becomes 0 without
  // clearing ok.
  auto seconds_field = [&](const char* field, double& out) {
    auto it = json.find(field);
    if (it == json.end() || !it->is_number()) {
      fail(name + ": field '" + field + "' must be a number of seconds");
      ok = false;
      return;
    }
    out = it->get<double>();
    if (out < 0) {
      engine::Log::Warning(name + ": field '" + field + "' is below 0; 0 is used");
      out = 0;
    }
  };
  text_field("appKey", config.appKey);
  text_field("interstitialUnit", config.interstitialUnit);
  text_field("rewardedUnit", config.rewardedUnit);
  text_field("bannerUnit", config.bannerUnit);
  seconds_field("interstitialSeconds", config.interstitialSeconds);
  seconds_field("rewardedSeconds", config.rewardedSeconds);
  // Must list every field read above; one left out would load and still be warned about as
  // unknown.
  static const char* const known[] = {"appKey", "interstitialUnit", "rewardedUnit", "bannerUnit",
                                      "interstitialSeconds", "rewardedSeconds"};
  for (auto it = json.begin(); it != json.end(); ++it) {
    bool isKnown = false;
    for (const char* k : known) isKnown = isKnown || it.key() == k;
    if (!isKnown) engine::Log::Warning(name + ": unknown field '" + it.key() + "'");
  }
  if (!ok) return std::nullopt;
  return config;
}

}  // namespace platform
