/*
 * Turns a record's stored text into a JSON object and turns away texts that cannot hold a record
 * before a field is read.
 */
#include "CodeBase/Infrastructure/DataExtentionsJson.h"

namespace CodeBase::DataExtentions {

std::optional<engine::JsonValue> ParseRecordText(std::string_view json, engine::RecordReport& report) {
  // No error is set here, so the caller can tell an empty text from a damaged one.
  if (json.empty()) return std::nullopt;
  engine::JsonParseError error;
  engine::JsonParseLimits limits;
  limits.keepUnreadableTexts = true;  // one bad element costs that element, not the record
  std::optional<engine::JsonValue> doc = engine::ParseJson(json, &error, limits);
  if (!doc) {
    report.error = "not valid JSON " + error.Describe();
    return std::nullopt;
  }
  if (!doc->IsObject()) {
    report.error = "not a JSON object";
    return std::nullopt;
  }
  return doc;
}

}  // namespace CodeBase::DataExtentions
