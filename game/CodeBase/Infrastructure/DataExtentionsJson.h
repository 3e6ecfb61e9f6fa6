#pragma once
// The JSON pair of DataExtentions: a plain record to its compact stored text and back.
// A record type T takes part through two functions found next to it:
//   void WriteJson(engine::JsonWriter&, const T&);  void ReadJson(engine::RecordReader&, T&);
#include <optional>
#include <string>
#include <string_view>

#include "engine/persist/JsonValue.h"
#include "engine/persist/JsonWriter.h"
#include "engine/persist/RecordReader.h"

namespace CodeBase::DataExtentions {

// The parsed object of a stored text; nothing for an empty text or one that is not an object.
std::optional<engine::JsonValue> ParseRecordText(std::string_view json, engine::RecordReport& report);

template <class T>
std::string ToJson(const T& obj) {
  engine::JsonWriter writer;
  WriteJson(writer, obj);
  return writer.Take();
}

// A record read from `json`, starting from a new T so that missing keys keep its values;
// no record for an empty text, or for a text that is not a JSON object (then `report->error`
// says why). Never throws.
template <class T>
std::optional<T> ToDeserialized(std::string_view json, engine::RecordReport* report = nullptr) {
  engine::RecordReport local;
  engine::RecordReport& rep = report ? *report : local;
  std::optional<engine::JsonValue> doc = ParseRecordText(json, rep);
  if (!doc) return std::nullopt;
  T record;
  engine::RecordReader reader(*doc, rep);
  ReadJson(reader, record);
  return record;
}

}  // namespace CodeBase::DataExtentions
