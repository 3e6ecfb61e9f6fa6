#pragma once
// The key-value store for the player's saved state. Values live in memory; only Flush writes
// them to permanent storage, synchronously, and says whether that worked.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // "" when the key is absent.
  virtual std::string GetString(std::string_view key) const = 0;
  // In memory only, until the next Flush.
  virtual void SetString(std::string_view key, std::string value) = 0;
  // Writes every value to permanent storage. On failure logs an error, keeps the values in
  // memory and returns false.
  virtual bool Flush() = 0;
  // Keeps a copy of text that could not be read (a damaged record) beside the store, so the
  // next save does not destroy the only copy. `what` names it ("progress"). Returns success.
  virtual bool KeepAside(std::string_view what, std::string_view text) = 0;

  // The current engine's store, the one the game uses. Until the platform installs one, a store
  // in memory (nothing survives).
  static PreferenceStore& Shared();
  // The same, held: a long-lived user keeps its store even if another is installed later.
  static std::shared_ptr<PreferenceStore> SharedHandle();
  static void SetShared(std::shared_ptr<PreferenceStore> store);  // null: back to the memory store
};

}  // namespace engine
