/*
 * Loads locales and their string tables from JSON files and turns a table and key into text in the
 * selected language, falling back to English and then to the key itself. locales_ and strings_ are
 * parallel vectors: the same index in both belongs to one locale. Labels register themselves as
 * raw pointers in texts_; selecting a locale refreshes each of them and then raises the change
 * event. Loading does not select or refresh anything, so the selection is a separate step after
 * it.
 */
#include "engine/localisation/Localization.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/localisation/LocalizedText.h"

namespace engine {

namespace {

constexpr std::size_t kMaxLocaleBytes = 16u * 1024u * 1024u;

// Gives the lower-case part before the first "-" or "_": "pt_BR" becomes "pt". Without a separator
// the whole code is used, since substr accepts npos as its length.
std::string LanguageOf(std::string_view code) {
  std::size_t cut = code.find_first_of("-_");
  std::string lang(code.substr(0, cut));
  // tolower is undefined for negative values, so the characters pass through as unsigned char.
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lang;
}

bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::vector<std::string>& errors) {
  FileReadResult read = ReadRegularFile(file, kMaxLocaleBytes);
  if (!read.ok) {
    errors.push_back(file.string() + ": cannot be read (" + read.error + ")");
    return false;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  out = nlohmann::json::parse(read.bytes, nullptr, false);
  if (out.is_discarded()) {
    errors.push_back(file.string() + ": not valid JSON");
    return false;
  }
  if (!out.is_object()) {
    errors.push_back(file.string() + ": the top level must be an object");
    return false;
  }
  return true;
}

// On failure out keeps its old value and one error is added, so a caller can go on and collect
// further errors.
bool ReadText(const nlohmann::json& obj, const char* field, const std::filesystem::path& file, std::string& out,
              std::vector<std::string>& errors) {
  auto it = obj.find(field);
  if (it == obj.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    errors.push_back(file.string() + ": field \"" + field + "\" must be a non-empty string");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

const std::string* StringTables::Find(std::string_view table, std::string_view key) const {
  auto t = tables.find(table);
  if (t == tables.end()) return nullptr;
  auto k = t->second.find(key);
  return k == t->second.end() ? nullptr : &k->second;
}

std::string LocalizedString::GetLocalizedString() const { return Localization::Shared().Resolve(table, key); }

// Labels may outlive this object. Clearing their pointer keeps their destructor from calling
// Unregister on it and turns their Refresh into a no-op.
Localization::~Localization() {
  for (LocalizedText* t : texts_) t->localization_ = nullptr;
}

Localization& Localization::Shared() { return Engine::CurrentContext("Localization::Shared").ActiveLocalization(); }

// Affects lookups through Shared from now on. Existing labels stay with the instance they took in
// their constructor.
void Localization::SetShared(Localization* instance) {
  Engine::CurrentContext("Localization::SetShared").installedLocalization = instance;
}

// All or nothing: everything is read into local vectors, with errors collected over all files, and
// the current locales are replaced only when there are none. errorsOut is written only on failure.
bool Localization::LoadDirectory(const std::filesystem::path& dir, std::vector<std::string>* errorsOut) {
  std::vector<std::string> errors;
  std::vector<Locale> locales;
  std::vector<StringTables> strings;
  const std::filesystem::path indexFile = dir / "index.json";
  nlohmann::json index;
  if (ReadJson(indexFile, index, errors)) {
    auto list = index.find("locales");
    if (list == index.end() || !list->is_array() || list->empty()) {
      errors.push_back(indexFile.string() + ": field \"locales\" must be a non-empty array of codes");
    } else {
      for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
          errors.push_back(indexFile.string() + ": field \"locales[" + std::to_string(i) + "]\" must be a locale code");
          continue;
        }
        const std::string code = entry.get<std::string>();
        // The code becomes a file name below, so separators and dots are refused; "../en" would
        // lead out of dir.
        if (code.find_first_of("/\\.") != std::string::npos) {
          errors.push_back(indexFile.string() + ": field \"locales[" + std::to_string(i) + "]\" is not a plain code");
          continue;
        }
        const std::filesystem::path file = dir / (code + ".json");
        nlohmann::json doc;
        if (!ReadJson(file, doc, errors)) continue;
        Locale locale;
        bool ok = ReadText(doc, "code", file, locale.code, errors);
        // The call stands before "&& ok" so that it runs even after an earlier failure and each
        // bad field is reported.
        ok = ReadText(doc, "culture", file, locale.culture, errors) && ok;
        ok = ReadText(doc, "nativeName", file, locale.nativeName, errors) && ok;
        // Lookups compare Locale::code, so a file with a different code could not be found under
        // the name the index gives it.
        if (ok && locale.code != code) {
          errors.push_back(file.string() + ": field \"code\" is \"" + locale.code + "\", the index names it \"" + code + "\"");
          ok = false;
        }
        StringTables tables;
        auto t = doc.find("tables");
        if (t == doc.end() || !t->is_object()) {
          errors.push_back(file.string() + ": field \"tables\" must be an object of tables");
          ok = false;
        } else {
          for (auto& [tableName, table] : t->items()) {
            if (!table.is_object()) {
              errors.push_back(file.string() + ": field \"tables." + tableName + "\" must be an object of strings");
              ok = false;
              continue;
            }
            // Creates the entry even for a table without strings. What was gathered here is
            // dropped if ok ends up false.
            auto& dest = tables.tables[tableName];
            for (auto& [key, text] : table.items()) {
              if (!text.is_string()) {
                errors.push_back(file.string() + ": field \"tables." + tableName + "." + key + "\" must be a string");
                ok = false;
                continue;
              }
              dest[key] = text.get<std::string>();
            }
          }
        }
        if (ok) {
          // Both vectors grow together, which keeps their indexes matched.
          locales.push_back(std::move(locale));
          strings.push_back(std::move(tables));
        }
      }
    }
  }
  // Tested only when nothing else failed: an en.json that could not be loaded is missing from
  // locales too, and this message would then wrongly blame the index.
  if (errors.empty() && std::none_of(locales.begin(), locales.end(), [](const Locale& l) { return l.code == kFallbackCode; }))
    errors.push_back(indexFile.string() + ": field \"locales\" must include \"en\", the fallback");
  if (!errors.empty()) {
    if (errorsOut) *errorsOut = std::move(errors);
    return false;
  }
  locales_.clear();
  strings_.clear();
  // A code listed twice in the index ends up as one locale, because AddLocale replaces the earlier
  // entry.
  for (std::size_t i = 0; i < locales.size(); ++i) AddLocale(std::move(locales[i]), std::move(strings[i]));
  return true;
}

// Replaces a locale with the same code in place, otherwise appends. Either way, pointers obtained
// earlier from FindLocale, TablesOf or Lookup must not be used afterwards: the vectors may have
// moved or the contents changed.
void Localization::AddLocale(Locale locale, StringTables strings) {
  for (std::size_t i = 0; i < locales_.size(); ++i)
    if (locales_[i].code == locale.code) {
      locales_[i] = std::move(locale);
      strings_[i] = std::move(strings);
      return;
    }
  locales_.push_back(std::move(locale));
  strings_.push_back(std::move(strings));
}

// Registered labels stay registered and keep their last text. Dropping init_ makes the next
// InitializationOperation call create a fresh operation.
void Localization::Clear() {
  locales_.clear();
  strings_.clear();
  selected_.clear();
  init_.reset();
}

const Locale* Localization::FindLocale(std::string_view code) const {
  int i = IndexOf(code);
  return i < 0 ? nullptr : &locales_[static_cast<std::size_t>(i)];
}

// Exact, case-sensitive match; -1 when absent. The index is valid for both locales_ and strings_.
int Localization::IndexOf(std::string_view code) const {
  for (std::size_t i = 0; i < locales_.size(); ++i)
    if (locales_[i].code == code) return static_cast<int>(i);
  return -1;
}

const StringTables* Localization::TablesOf(std::string_view code) const {
  int i = IndexOf(code);
  return i < 0 ? nullptr : &strings_[static_cast<std::size_t>(i)];
}

// Looks in the one locale only, without fallback or log line, unlike Resolve.
const std::string* Localization::Lookup(std::string_view code, std::string_view table, std::string_view key) const {
  const StringTables* s = TablesOf(code);
  return s ? s->Find(table, key) : nullptr;
}

std::shared_ptr<LocalizationInitOperation> Localization::InitializationOperation() {
  if (!init_) {
    init_ = std::make_shared<LocalizationInitOperation>();
    // The queued callback holds only a weak reference, so it does nothing if the operation has
    // been dropped by Clear and by its callers before the queue runs.
    std::weak_ptr<LocalizationInitOperation> op = init_;
    // The tables are already in memory; completing through the engine's queue keeps the
    // operation from ever being done inside the call that asked for it.
    if (Engine::HasCurrent()) {
      Engine::Current().Post([op] {
        if (auto o = op.lock()) o->done_ = true;
      });
    } else {
      Log::Warning("Localization: no engine is running; the start-up operation never completes");
    }
  }
  return init_;
}

const Locale* Localization::SelectedLocale() const { return FindLocale(selected_); }

void Localization::SetSelectedLocale(std::string_view code) {
  // Selecting the current code again causes no refresh and no event.
  if (code == selected_) return;
  const Locale* locale = FindLocale(code);
  if (!locale) {
    Log::Warning("Localization: no locale \"" + std::string(code) + "\"; the selection stays");
    return;
  }
  // Set before the refresh, because the labels resolve their text through selected_.
  selected_ = locale->code;
  // A copy, since label and event handlers run below and may change locales_, which would leave
  // the pointer dangling.
  const Locale chosen = *locale;
  // By index: a refresh may create further labels; those read the new locale anyway.
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->Refresh();
  // Raised last, so listeners find the labels registered here already refreshed.
  onSelectedLocaleChanged.Raise(chosen);
}

std::string Localization::Resolve(std::string_view table, std::string_view key) const {
  return Resolve(selected_.empty() ? std::string_view(kFallbackCode) : std::string_view(selected_), table, key);
}

// Tries the given locale, then English, then returns the key. If "ui/play" exists only in English,
// a call for "de" returns the English text and warns once under "loc:de:ui/play". A stored empty
// text counts as found.
std::string Localization::Resolve(std::string_view code, std::string_view table, std::string_view key) const {
  if (const StringTables* s = TablesOf(code))
    if (const std::string* text = s->Find(table, key)) return *text;
  const std::string name = std::string(table) + "/" + std::string(key);
  if (code != kFallbackCode) {
    if (const StringTables* en = TablesOf(kFallbackCode))
      if (const std::string* text = en->Find(table, key)) {
        Log::WarningOnce("loc:" + std::string(code) + ":" + name,
                         "Localization: \"" + name + "\" is missing in " + std::string(code) + "; showing English");
        return *text;
      }
  }
  Log::WarningOnce("loc::" + name, "Localization: \"" + name + "\" is missing; showing the key");
  return std::string(key);
}

// Only returns a code; nothing is selected. The requested code must match exactly, while each
// preferred one is tried exactly and then by language before the next is considered. With "en",
// "fr" and "de" loaded, the preferences "de-AT", "fr" give "de".
std::string Localization::ChooseInitialLocale(const std::optional<std::string>& requested,
                                              const std::vector<std::string>& preferred) const {
  if (requested) {
    if (FindLocale(*requested)) return *requested;
    Log::Warning("Localization: no locale \"" + *requested + "\"; using the system's or English");
  }
  for (const std::string& p : preferred) {
    if (FindLocale(p)) return p;
    const std::string lang = LanguageOf(p);
    for (const Locale& l : locales_)
      if (LanguageOf(l.code) == lang) return l.code;
  }
  return kFallbackCode;
}

// The pointer is not owned; a label has to unregister before it dies. Duplicates are not filtered.
void Localization::Register(LocalizedText* text) { texts_.push_back(text); }

void Localization::Unregister(LocalizedText* text) {
  auto it = std::find(texts_.begin(), texts_.end(), text);
  if (it != texts_.end()) texts_.erase(it);
}

}  // namespace engine
