#pragma once
// A locale the game can show its texts in, and a reference to one of its strings.
#include <map>
#include <string>

namespace engine {

struct Locale {
  std::string code;        // "en", "ru"
  std::string culture;     // "en-US", "ru-RU"
  std::string nativeName;  // the language's name in itself: "English", "Русский"
  friend bool operator==(const Locale& a, const Locale& b) { return a.code == b.code; }
};

// One locale's strings: table name → key → text.
struct StringTables {
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
  const std::string* Find(std::string_view table, std::string_view key) const;
};

// A reference into the string tables, resolved in the locale selected at the moment of the call.
struct LocalizedString {
  std::string table;
  std::string key;
  bool IsEmpty() const { return key.empty(); }
  std::string GetLocalizedString() const;
  friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};

}  // namespace engine
