/*
 * Keeps one live progress record and converts it to and from text in a preference store. Loading
 * logs the reader's warnings, keeps a damaged text aside, fills in missing starting items and
 * hands the result to SetProgress. Saving lets the event handlers update that same record before
 * it is turned into text.
 */
#include "CodeBase/Progress/SaveLoadServive.h"

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "engine/Log.h"
#include "engine/persist/PreferenceStore.h"

namespace CodeBase {

// held_ is declared before store_ and so is initialised first, which lets store_ bind to the
// object it holds. The other constructor leaves held_ empty, so its caller must keep the store
// alive.
SaveLoadServive::SaveLoadServive()
    : _progressKey("progress"), held_(engine::PreferenceStore::SharedHandle()), store_(*held_) {}

SaveLoadServive::SaveLoadServive(engine::PreferenceStore& store) : _progressKey("progress"), store_(store) {}

void SaveLoadServive::SetProgress(const CodeBase::Progress& value) {
  // Assigning into the existing object keeps its address, so pointers from Progress() survive a
  // second load.
  if (progress_)
    *progress_ = value;
  else
    progress_ = std::make_unique<CodeBase::Progress>(value);
}

void SaveLoadServive::LoadProgress() {
  std::string text = store_.GetString(_progressKey);
  engine::RecordReport report;
  std::optional<CodeBase::Progress> loaded = DataExtentions::ToDeserialized<CodeBase::Progress>(text, &report);
  for (const auto& w : report.warnings) engine::Log::Warning("Saved progress: " + w);
  if (!text.empty() && !loaded) {
    engine::Log::Error("Saved progress is unreadable (" + report.error + "); starting with a new record");
    store_.KeepAside(_progressKey, text);
  } else if (report.lossy) {
    engine::Log::Warning("Saved progress was read in part; the stored text is kept aside");
    store_.KeepAside(_progressKey, text);
  }
  if (loaded) loaded->EnsureStartingItems();
  SetProgress(loaded ? *loaded : CodeBase::Progress());
}

void SaveLoadServive::Save() {
  if (onBeforeSave.HasHandlers()) onBeforeSave.Raise();
  if (onSave.HasHandlers()) onSave.Raise();
  if (!progress_) {
    // Writing nothing over a stored record would lose it.
    engine::Log::Warning("Save before the progress was loaded; nothing written");
    return;
  }
  store_.SetString(_progressKey, DataExtentions::ToJson(*progress_));
  store_.Flush();
}

}  // namespace CodeBase
