#pragma once
// The localisation service: the available locales in their configured order, the selected one
// with a change event, string look-up with fallbacks, and the start-up operation.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/localisation/Locale.h"

namespace engine {

class LocalizedText;

// Done on a later frame than the one that asked for it, never inside the call.
class LocalizationInitOperation final : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }

 private:
  friend class Localization;
  bool done_ = false;
};

class Localization {
 public:
  static constexpr const char* kFallbackCode = "en";

  Localization() = default;
  ~Localization();
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  // The current engine's instance, the one the game and every LocalizedText use; tests may
  // install their own for that engine (null: back to the engine's own).
  static Localization& Shared();
  static void SetShared(Localization* instance);

  // Reads index.json and every locale file it names. Returns false and fills `errors` with one
  // message per problem, each naming the file and field; nothing is replaced then.
  bool LoadDirectory(const std::filesystem::path& dir, std::vector<std::string>* errors);
  // Adds a locale directly (tests, tools); a code already present is replaced in place.
  void AddLocale(Locale locale, StringTables strings);
  void Clear();

  const std::vector<Locale>& AvailableLocales() const { return locales_; }
  const Locale* FindLocale(std::string_view code) const;
  int IndexOf(std::string_view code) const;  // -1 when absent

  // The start-up operation; the first call starts it (its completion is posted to the engine).
  std::shared_ptr<LocalizationInitOperation> InitializationOperation();

  const Locale* SelectedLocale() const;
  // Nothing happens if `code` is already selected or unknown (a warning then). Otherwise selects
  // it, refreshes every LocalizedText, active or not, and raises onSelectedLocaleChanged.
  void SetSelectedLocale(std::string_view code);
  void SetSelectedLocale(const Locale& locale) { SetSelectedLocale(locale.code); }
  Event<const Locale&> onSelectedLocaleChanged;

  // The text in the selected locale; missing there → English → the key itself (each warned once).
  std::string Resolve(std::string_view table, std::string_view key) const;
  std::string Resolve(std::string_view code, std::string_view table, std::string_view key) const;
  // The text of one locale exactly, without fallbacks or warnings; nullptr when it has none.
  const std::string* Lookup(std::string_view code, std::string_view table, std::string_view key) const;

  // The first locale to select: `requested` if given and available; else the first preferred
  // system locale whose code or language matches an available one; else English.
  std::string ChooseInitialLocale(const std::optional<std::string>& requested,
                                  const std::vector<std::string>& preferred) const;

 private:
  friend class LocalizedText;
  void Register(LocalizedText* text);
  void Unregister(LocalizedText* text);
  const StringTables* TablesOf(std::string_view code) const;

  std::vector<Locale> locales_;
  std::vector<StringTables> strings_;  // parallel to locales_
  std::string selected_;
  std::shared_ptr<LocalizationInitOperation> init_;
  std::vector<LocalizedText*> texts_;
};

}  // namespace engine
