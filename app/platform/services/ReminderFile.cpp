/*
 * Reads and writes the list of reminders without silently losing what it cannot understand.
 * ReadPending parses the file, checks each item with ReadEntry and returns those not yet due;
 * content it would lose is first kept under an aside name. If that fails it returns nothing, which
 * tells the caller not to write, while an empty list means that writing is fine. Write then
 * replaces the whole file. New and reread entries both go through MakeEntry, so they come out in
 * one form.
 */
#include "platform/services/ReminderFile.h"

#include <charconv>
#include <set>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/persist/KeepAside.h"
#include "engine/persist/StoredFileRead.h"
#include "engine/services/Services.h"

namespace platform {

namespace {

// A few pending reminders take a few hundred bytes each; the bounds only keep a hostile file
// from costing memory or stack.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// A list of flat objects nests two levels deep, so this leaves room to spare.
constexpr int kMaxDepth = 4;

// A plain integer literal as a JSON number (unsigned past the signed range, as a hand edit may
// write it) and its value saturated into 64 signed bits; nothing for any other number.
std::optional<std::pair<nlohmann::ordered_json, std::int64_t>> Id(const engine::JsonValue& v) {
  if (!v.IsNumber()) return std::nullopt;
  const std::string& lit = v.Text();
  const char* end = lit.data() + lit.size();
  std::int64_t s = 0;
  // The whole literal must be used up, so 1.5 and 1e3, where parsing stops early, are refused here
  // and below.
  if (auto r = std::from_chars(lit.data(), end, s); r.ec == std::errc() && r.ptr == end)
    return std::make_pair(nlohmann::ordered_json(s), s);
  std::uint64_t u = 0;
  // Reached by 9223372036854775808, one past the signed range: the JSON keeps that exact number
  // while the value used for comparing becomes 9223372036854775807. A literal beyond 64 unsigned
  // bits is refused.
  if (auto r = std::from_chars(lit.data(), end, u); r.ec == std::errc() && r.ptr == end)
    return std::make_pair(nlohmann::ordered_json(u), INT64_MAX);
  return std::nullopt;
}

// Unlike an id, a time outside the signed 64-bit range is refused rather than saturated, and its
// entry then counts as foreign.
std::optional<std::int64_t> FireTime(const engine::JsonValue& v) {
  if (!v.IsNumber()) return std::nullopt;
  const std::string& lit = v.Text();
  std::int64_t s = 0;
  auto r = std::from_chars(lit.data(), lit.data() + lit.size(), s);
  if (r.ec != std::errc() || r.ptr != lit.data() + lit.size()) return std::nullopt;
  return s;
}

// Null for a missing key or a value that is not a string. The pointer goes into the object, so it
// is good only while that lives.
const std::string* Text(const engine::JsonValue& object, const char* key) {
  const engine::JsonValue* v = object.Find(key);
  return v && v->IsString() ? &v->Text() : nullptr;
}

}  // namespace

// The ordered JSON type keeps the keys in the order given here. The id comes as JSON rather than
// an integer so that one past the signed range survives a rewrite. ReadEntry expects exactly these
// nine keys, so a change here needs the same change there.
nlohmann::ordered_json ReminderFile::MakeEntry(const nlohmann::ordered_json& id, const std::string& channelId,
                                               const std::string& title, const std::string& text,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               std::int64_t fireTime, const std::string& fireTimeUtc,
                                               const std::string& fireTimeLocal) {
  return {{"id", id},
          {"channelId", channelId},
          {"title", title},
          {"text", text},
          {"smallIcon", smallIcon},
          {"largeIcon", largeIcon},
          {"fireTime", fireTime},
          {"fireTimeUtc", fireTimeUtc},
          {"fireTimeLocal", fireTimeLocal}};
}

// Accepts only the exact form that MakeEntry writes. Nine distinct keys, together with all nine
// names being found, leave no room for an unknown one, so rebuilding the entry cannot drop a
// field.
std::optional<ReminderFile::Entry> ReminderFile::ReadEntry(const engine::JsonValue& candidate) {
  constexpr std::size_t kKeys = 9;
  if (!candidate.IsObject() || candidate.Members().size() != kKeys) return std::nullopt;
  std::set<std::string_view> keys;
  for (const auto& member : candidate.Members()) keys.insert(member.first);
  if (keys.size() != kKeys) return std::nullopt;  // a key written twice
  const engine::JsonValue* idValue = candidate.Find("id");
  const engine::JsonValue* fireValue = candidate.Find("fireTime");
  auto id = idValue ? Id(*idValue) : std::nullopt;
  auto fire = fireValue ? FireTime(*fireValue) : std::nullopt;
  const std::string* channelId = Text(candidate, "channelId");
  const std::string* title = Text(candidate, "title");
  const std::string* text = Text(candidate, "text");
  const std::string* smallIcon = Text(candidate, "smallIcon");
  const std::string* largeIcon = Text(candidate, "largeIcon");
  const std::string* utc = Text(candidate, "fireTimeUtc");
  const std::string* local = Text(candidate, "fireTimeLocal");
  if (!id || !fire || !channelId || !title || !text || !smallIcon || !largeIcon || !utc || !local) return std::nullopt;
  Entry entry;
  entry.id = id->second;
  entry.fireTime = *fire;
  // Both time texts are carried over as they stand in the file, not worked out again from
  // fireTime.
  entry.json = MakeEntry(id->first, *channelId, *title, *text, *smallIcon, *largeIcon, *fire, *utc, *local);
  return entry;
}

// Adds to the full file name without a separator, so at second 1700000000 notifications.json gives
// notifications.json.corrupt-1700000000.
std::filesystem::path ReminderFile::AsideStem() const {
  std::filesystem::path stem = file_;
  stem += ".corrupt-" + std::to_string(engine::Services::Clock().UtcNowSeconds());
  return stem;
}

std::optional<std::vector<ReminderFile::Entry>> ReminderFile::ReadPending(std::int64_t now) {
  using Status = engine::StoredFileRead::Status;
  engine::StoredFileRead read = engine::ReadStoredFile(file_, kMaxFileBytes);
  // No file yet is the normal first run: an empty list, not a failure.
  if (read.status == Status::Missing) return std::vector<Entry>{};
  if (read.status == Status::NotRegular || read.status == Status::Failed) {
    engine::Log::Error("Notifications: cannot read " + file_.string() + " (" + read.error + "); it is left as it is");
    return std::nullopt;
  }
  std::optional<engine::JsonValue> list;
  engine::JsonParseError parseError;
  // Any status not handled above leaves the list unset, so the file is moved aside below with the
  // read error as the reason.
  if (read.status == Status::Ok) {
    engine::JsonParseLimits limits;
    limits.maxBytes = kMaxFileBytes;
    limits.maxDepth = kMaxDepth;
    list = engine::ParseJson(read.text, &parseError, limits);
    if (list && !list->IsArray()) parseError.message = "not a list";
  } else {
    parseError.message = read.error;
  }
  std::string error;
  if (!list || !list->IsArray()) {
    const std::string why = list ? std::string("not a list") : parseError.Describe();
    // Moving the file frees its name, so the caller can go on with an empty list and write a new
    // one.
    if (auto aside = engine::MoveAside(file_, {AsideStem(), ""}, error)) {
      engine::Log::Error("Notifications: " + file_.string() + " is unreadable (" + why + "); moved to " +
                         aside->string());
      return std::vector<Entry>{};
    }
    engine::Log::Error("Notifications: " + file_.string() + " is unreadable (" + why +
                       ") and cannot be moved aside: " + error);
    return std::nullopt;
  }
  std::vector<Entry> pending;
  std::size_t foreign = 0;
  for (const engine::JsonValue& item : list->Items()) {
    std::optional<Entry> entry = ReadEntry(item);
    if (!entry) {
      ++foreign;
      continue;
    }
    // The test is strict: at now = 100 an entry for 100 is dropped and one for 101 stays.
    if (entry->fireTime > now) pending.push_back(std::move(*entry));  // a due one has been shown
  }
  if (foreign > 0) {
    // A copy is written here, not a move, because the good entries are still in use and the file
    // stays in place until the next Write. Without the copy, that write would erase the foreign
    // entries for good.
    auto aside = engine::WriteAside({AsideStem(), ""}, read.text, error);
    if (!aside) {
      engine::Log::Error("Notifications: " + file_.string() + " has entries of an unknown form and cannot be kept aside: " +
                         error);
      return std::nullopt;
    }
    engine::Log::Warning("Notifications: " + std::to_string(foreign) + " entries of an unknown form in " +
                         file_.string() + " are dropped; the file was kept as " + aside->string());
  }
  return pending;
}

bool ReminderFile::Write(const std::vector<Entry>& entries, std::string& error, const engine::DurableWriteHooks& hooks) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Entry& e : entries) list.push_back(e.json);
  // Indents by two spaces and leaves non-ASCII letters readable. Bytes that are not valid UTF-8
  // are replaced, where the default handler would throw. No entries give "[]" and a newline.
  return engine::WriteFileDurably(file_, list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n",
                                  error, hooks);
}

}  // namespace platform
