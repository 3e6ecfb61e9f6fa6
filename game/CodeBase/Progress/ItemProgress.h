#pragma once
// One chosen or owned item of the saved progress: its index in its category's item list.
#include <cstdint>

#include "CodeBase/Progress/ItemCategory.h"

namespace engine {
class JsonWriter;
class RecordReader;
}  // namespace engine

namespace CodeBase {

class ItemProgress {
 public:
  ItemProgress(std::int32_t id_, ItemCategory category_) : id(id_), category(category_) {}

  std::int32_t id;
  ItemCategory category;

  friend bool operator==(const ItemProgress&, const ItemProgress&) = default;
};

void WriteJson(engine::JsonWriter& writer, const ItemProgress& item);
ItemProgress ReadItemProgress(engine::RecordReader& reader);

}  // namespace CodeBase
