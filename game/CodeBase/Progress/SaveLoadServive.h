#pragma once
// Loads the progress record once at start-up and writes all of it back on every save, under
// the one preference key the game uses.
#include <memory>
#include <string>

#include "CodeBase/Progress/Progress.h"
#include "engine/Event.h"

namespace engine {
class PreferenceStore;
}

namespace CodeBase {

class SaveLoadServive {
 public:
  SaveLoadServive();  // on engine::PreferenceStore::Shared()
  explicit SaveLoadServive(engine::PreferenceStore& store);

  // Fills Progress from the store: a new record when nothing is stored. A stored text that
  // cannot be read (or only in part) is kept aside beside the store, and start-up goes on.
  void LoadProgress();
  // Raises onBeforeSave (whatever is still flying or counting settles into its counters), then
  // onSave (its handlers write those counters into the record), then stores and flushes it.
  void Save();

  // The live record; null before LoadProgress. Replaced only by LoadProgress, so a reference
  // taken afterwards stays valid for the run.
  CodeBase::Progress* Progress() const { return progress_.get(); }
  void SetProgress(const CodeBase::Progress& value);

  // Raised first on every save: running coin flights and timed additions pay out at once, so a
  // save never stores an amount that was claimed but had not yet landed.
  engine::Event<> onBeforeSave;
  engine::Event<> onSave;

 private:
  const std::string _progressKey;
  std::shared_ptr<engine::PreferenceStore> held_;  // the shared store, kept while this service lives
  engine::PreferenceStore& store_;
  std::unique_ptr<CodeBase::Progress> progress_;
};

}  // namespace CodeBase
