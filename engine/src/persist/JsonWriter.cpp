/*
 * Builds a JSON value in memory from a stream of calls and turns it into text on request. A Begin
 * call pushes a container on a stack, value calls go into the innermost one, and an End call pops
 * it and adds it to its parent. The root therefore exists only once the outermost container has
 * been closed. Inside an object, Key has to come before each value or nested container.
 */
#include "engine/persist/JsonWriter.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using Json = nlohmann::ordered_json;

// Compact, on one line, with non-ASCII left unescaped. Bytes that are not valid UTF-8 become
// U+FFFD; the default handler would throw.
std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

struct JsonWriter::State {
  struct Open {
    Json value;
    std::string keyInParent;
  };
  std::vector<Open> open;  // containers being written, innermost last
  std::string key;         // the key the next value goes under
  Json root;
  bool hasRoot = false;
  std::string text;
  bool textCurrent = true;

  void Add(Json v) {
    textCurrent = false;
    if (open.empty()) {
      root = std::move(v);
      hasRoot = true;
    } else if (open.back().value.is_array()) {
      open.back().value.push_back(std::move(v));
    } else {
      // A key written twice keeps its first position but takes the later value.
      open.back().value[key] = std::move(v);
      key.clear();
    }
  }
  void Begin(Json container) {
    // The container's own key waits here while its members reuse `key`: Key a, BeginObject, Key b,
    // Int 1, EndObject gives {"a":{"b":1}}.
    open.push_back({std::move(container), std::move(key)});
    key.clear();
  }
  void End() {
    if (open.empty()) return;
    Open done = std::move(open.back());
    open.pop_back();
    key = std::move(done.keyInParent);
    Add(std::move(done.value));
  }
};

JsonWriter::JsonWriter() : state_(std::make_unique<State>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { state_->Begin(Json::object()); }
void JsonWriter::EndObject() { state_->End(); }
void JsonWriter::BeginArray() { state_->Begin(Json::array()); }
void JsonWriter::EndArray() { state_->End(); }
void JsonWriter::Key(std::string_view key) { state_->key = std::string(key); }
void JsonWriter::Int(std::int32_t v) { state_->Add(Json(v)); }
void JsonWriter::Bool(bool v) { state_->Add(Json(v)); }
void JsonWriter::Null() { state_->Add(Json(nullptr)); }
void JsonWriter::String(std::string_view s) { state_->Add(Json(std::string(s))); }

const std::string& JsonWriter::Text() const {
  // Serialises only after something was added; while the outermost container is still open this
  // gives an empty text.
  if (!state_->textCurrent) {
    state_->text = state_->hasRoot ? Dump(state_->root) : std::string();
    state_->textCurrent = true;
  }
  return state_->text;
}

std::string JsonWriter::Take() {
  std::string out = Text();
  *state_ = State();
  return out;
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view s) { out += Dump(Json(std::string(s))); }

}  // namespace engine
