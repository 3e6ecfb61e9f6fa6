#include "engine/services/BrowserService.h"

#include <cstdint>
#include <optional>

#include "engine/Log.h"

namespace engine {

namespace {

// The next code point of well-formed UTF-8 at `at` (advanced past it); none for a malformed,
// overlong or surrogate sequence.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + extra >= s.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  at += 1 + extra;
  return cp;
}

// Control characters and white space as Unicode classes them.
bool IsControlOrSpace(char32_t cp) {
  if (cp <= 0x20 || (cp >= 0x7F && cp <= 0xA0)) return true;
  return cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The link as the log may show it: printable ASCII as it is, every other byte as \xNN, so a
// refused link cannot break or colour the line it is reported on.
std::string Printable(std::string_view link) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : link) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

}  // namespace

bool BrowserService::IsWebLink(std::string_view link) {
  for (std::size_t at = 0; at < link.size();) {
    std::optional<char32_t> cp = NextCodePoint(link, at);
    if (!cp || IsControlOrSpace(*cp)) return false;
  }
  std::string_view rest;
  if (StartsWithNoCase(link, "http://")) rest = link.substr(7);
  else if (StartsWithNoCase(link, "https://")) rest = link.substr(8);
  else return false;
  // The host sits between the optional user part ("name@") and the optional port (":8080"); an
  // IPv6 address is bracketed.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  return !host.empty();
}

bool BrowserService::Open(std::string_view link) {
  if (!IsWebLink(link)) {
    Log::Warning("Browser: not a web link, nothing opened: \"" + Printable(link) + "\"");
    return false;
  }
  return OpenWebLink(std::string(link));
}

}  // namespace engine
