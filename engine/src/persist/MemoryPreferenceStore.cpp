/*
 * Holds preferences in memory and gives access to the store of the current engine context. Writes
 * change only `values_`; a successful Flush copies them to `flushed_`, so the two maps differ by
 * whatever was set since. Replacing the shared store affects only the context that is current at
 * the time.
 */
#include "engine/persist/MemoryPreferenceStore.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine {

PreferenceStore& PreferenceStore::Shared() { return *Engine::CurrentContext("PreferenceStore::Shared").preferences; }

std::shared_ptr<PreferenceStore> PreferenceStore::SharedHandle() {
  return Engine::CurrentContext("PreferenceStore::SharedHandle").preferences;
}

// A null store is replaced by a new, empty memory store, because Shared() dereferences the pointer
// without a check.
void PreferenceStore::SetShared(std::shared_ptr<PreferenceStore> store) {
  Engine::CurrentContext("PreferenceStore::SetShared").preferences =
      store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

// A missing key and a stored empty text look the same to the caller.
std::string MemoryPreferenceStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

bool MemoryPreferenceStore::Flush() {
  if (flushFails_) {
    Log::Error("Preferences: flush failed (simulated)");
    return false;
  }
  // A failed flush returns before this, so the last good snapshot and the count stay as they were.
  flushed_ = values_;
  ++flushCount_;
  return true;
}

bool MemoryPreferenceStore::KeepAside(std::string_view what, std::string_view text) {
  aside_.emplace_back(std::string(what), std::string(text));
  return true;
}

std::string MemoryPreferenceStore::FlushedString(std::string_view key) const {
  auto it = flushed_.find(key);
  return it == flushed_.end() ? std::string() : it->second;
}

}  // namespace engine
