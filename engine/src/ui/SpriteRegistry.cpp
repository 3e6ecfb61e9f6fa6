/*
 * Keeps sprite descriptions by name and fills them from the sprites.json index of a folder.
 * LoadDirectory checks the entries one after another into a local list and registers them only
 * when none failed, so a bad index leaves the registry as it was. An entry's error is logged and
 * the loop goes on, so one run can report several bad entries. The shared registry lives in the
 * current engine's context.
 */
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace engine::ui {

namespace {
using nlohmann::json;

constexpr std::size_t kMaxIndexBytes = 4u * 1024u * 1024u;
// Sprites are rasterised at their size: beyond a few thousand pixels a side the picture takes
// gigabytes, and the SVG rasteriser fails on it.
constexpr double kMaxSpritePixels = 4096;

// `count` numbers, each finite and from 0 to the cap (read as doubles, so 1e300 is not
// silently turned into an infinite float).
bool ReadNumbers(const json& v, std::size_t count, std::vector<float>& out) {
  // On failure out may hold part of the numbers, so callers read it only after a true result.
  if (!v.is_array() || v.size() != count) return false;
  out.clear();
  for (const json& n : v) {
    if (!n.is_number()) return false;
    const double d = n.get<double>();
    if (!std::isfinite(d) || d < 0 || d > kMaxSpritePixels) return false;
    out.push_back(static_cast<float>(d));
  }
  return true;
}
}  // namespace

SpriteRegistry& SpriteRegistry::Shared() { return Engine::CurrentContext("SpriteRegistry::Shared").sprites; }

void SpriteRegistry::Register(SpriteInfo info) {
  // The key is copied first because info, with its name, is moved from in the next statement. A
  // name already present is replaced, so the later of two equal names in an index wins.
  std::string name = info.name;
  sprites_[name] = std::move(info);
}

// Returns null for an unknown name. Otherwise the pointer leads into the registry itself, so
// registering that name again changes what it shows.
const SpriteInfo* SpriteRegistry::Find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

bool SpriteRegistry::LoadDirectory(const std::string& dir) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(dir) / "sprites.json";
  const std::string where = file.string();
  FileReadResult read = ReadRegularFile(file, kMaxIndexBytes);
  if (!read.ok) {
    Log::Error(where + ": cannot be read (" + read.error + ")");
    return false;
  }
  // The last argument turns exceptions off; a syntax error yields a discarded value, tested next.
  json doc = json::parse(read.bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error(where + ": not a JSON object");
    return false;
  }
  if (!doc.contains("sprites") || !doc["sprites"].is_array()) {
    Log::Error(where + ": field 'sprites' must be an array");
    return false;
  }
  std::vector<SpriteInfo> loaded;
  bool ok = true;
  // Logs one error, in a form such as sprites[2].size, and marks the whole load as failed. It does
  // not leave the loop body, so callers continue by themselves.
  auto fail = [&](std::size_t i, const char* field, const std::string& why) {
    Log::Error(where + ": sprites[" + std::to_string(i) + "]." + field + ": " + why);
    ok = false;
  };
  const json& list = doc["sprites"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& e = list[i];
    if (!e.is_object()) {
      fail(i, "", "must be an object");
      continue;
    }
    SpriteInfo info;
    if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
      fail(i, "name", "must be a non-empty string");
      continue;
    }
    info.name = e["name"].get<std::string>();
    if (!e.contains("file") || !e["file"].is_string()) {
      fail(i, "file", "must be a string");
      continue;
    }
    const std::string rel = e["file"].get<std::string>();
    fs::path rp(rel);
    // Sprite files live beside the index: no absolute paths, no way out of the folder.
    bool inside = !rel.empty() && !rp.is_absolute();
    // Compared part by part: "a/../b" is refused although it ends up inside, while a name like
    // "a..b" passes.
    for (const auto& part : rp) inside = inside && part != "..";
    if (!inside) {
      fail(i, "file", "must be a file name inside the sprites folder");
      continue;
    }
    info.file = (fs::path(dir) / rp).string();
    // The error code overload reports failures without throwing. A missing file is tested before
    // ec because it may set ec as well, and it has a clearer message.
    std::error_code ec;
    const fs::file_status status = fs::status(info.file, ec);
    if (status.type() == fs::file_type::not_found) {
      fail(i, "file", "no such file '" + rel + "'");
      continue;
    }
    if (ec) {
      fail(i, "file", "'" + rel + "' cannot be checked: " + ec.message());
      continue;
    }
    // Status follows symbolic links, so a link to a regular file is accepted and a folder is not.
    if (!fs::is_regular_file(status)) {
      fail(i, "file", "'" + rel + "' is not a regular file");
      continue;
    }
    std::vector<float> nums;
    // ReadNumbers lets 0 through, which suits a border but not a size, hence the extra tests. They
    // run only once it has succeeded, when nums holds two values.
    if (!e.contains("size") || !ReadNumbers(e["size"], 2, nums) || !(nums[0] > 0) || !(nums[1] > 0)) {
      fail(i, "size", "must be two numbers above 0 and at most 4096");
      continue;
    }
    info.size = {nums[0], nums[1]};
    if (e.contains("border")) {
      if (!ReadNumbers(e["border"], 4, nums)) {
        fail(i, "border", "must be four numbers from 0 to 4096 (left, bottom, right, top)");
        continue;
      }
      info.borderLeft = nums[0];
      info.borderBottom = nums[1];
      info.borderRight = nums[2];
      info.borderTop = nums[3];
    }
    // Both fields are optional. The inner continue only moves on to the other key, so an entry
    // with a bad value still joins the list, but the failed flag keeps the list from being
    // registered. Whether the named sprites exist is not checked here.
    for (const char* key : {"pressed", "lowQuality"}) {
      if (!e.contains(key)) continue;
      if (!e[key].is_string()) {
        fail(i, key, "must be a string");
        continue;
      }
      (std::string(key) == "pressed" ? info.pressed : info.lowQuality) = e[key].get<std::string>();
    }
    for (auto it = e.begin(); it != e.end(); ++it) {
      static const char* known[] = {"name", "file", "size", "border", "pressed", "lowQuality"};
      // An unknown field is only a warning and does not stop the load.
      if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known))
        Log::Warning(where + ": sprites[" + std::to_string(i) + "]." + it.key() + ": unknown field");
    }
    loaded.push_back(std::move(info));
  }
  // All or nothing: a single failed entry keeps the valid ones out too.
  if (!ok) return false;
  for (auto& info : loaded) Register(std::move(info));
  return true;
}

}  // namespace engine::ui
