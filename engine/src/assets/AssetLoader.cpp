/*
 * Turns JSON files into a database of typed assets in three passes: create every object, read
 * fields and references, then check across assets. Creating them all first lets files refer to
 * each other in any order, even in circles. LoadDirectory gathers the texts and hands them to
 * LoadTexts. Problems are logged and collected in the result rather than thrown, so one load
 * reports as many as it can.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/assets/AssetCheck.h"
#include "engine/render/AnimationSetAsset.h"
#include "engine/ui/UiAnimationAsset.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr std::size_t kMaxAssetFileBytes = 64u * 1024u * 1024u;

std::string Where(const AssetLoadState& s, const std::string& path) {
  // An empty path means the message concerns the file as a whole.
  return path.empty() ? s.file + ": " : s.file + ": " + path + ": ";
}
}  // namespace

void AssetLoadState::Error(const std::string& path, std::string_view message) {
  std::string line = Where(*this, path) + std::string(message);
  Log::Error(line);
  if (errors) errors->push_back(std::move(line));
}

void AssetLoadState::Warning(const std::string& path, std::string_view message) {
  std::string line = Where(*this, path) + std::string(message);
  Log::Warning(line);
  if (warnings) warnings->push_back(std::move(line));
}

AssetLoader::AssetLoader() {
  RegisterKind<AnimationSetAsset>(AnimationSetAsset::kKind);
  RegisterKind<ui::UiAnimationAsset>(ui::UiAnimationAsset::kKind);
}

void AssetLoader::AddPrefab(Prefab prefab) {
  // Copied out because the prefab itself is moved into the map. A later prefab of the same name
  // replaces the earlier one.
  std::string name = prefab.name;
  prefabs_.insert_or_assign(std::move(name), std::move(prefab));
}

void AssetLoader::AddNameSet(std::string set, std::function<bool(std::string_view)> exists) {
  nameSets_.insert_or_assign(std::move(set), std::move(exists));
}

void AssetLoader::Require(std::string kind) { required_.push_back(std::move(kind)); }

namespace {
void FileError(AssetLoadResult& r, const std::string& file, const std::string& message) {
  std::string line = file + ": " + message;
  Log::Error(line);
  r.errors.push_back(std::move(line));
}
// "Shop/House/Floor.json" is "Shop/House/Floor": the folders keep apart files of one name.
std::string NameOf(const std::string& file) {
  std::string name = fs::path(file).lexically_normal().generic_string();
  // A file called just ".json" keeps its name, which would otherwise become empty.
  if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) name.resize(name.size() - 5);
  return name;
}
}  // namespace

AssetLoadResult AssetLoader::LoadTexts(const std::vector<std::pair<std::string, std::string>>& files) const {
  AssetLoadResult result;
  result.assets = std::make_shared<AssetDatabase>();
  AssetDatabase& db = *result.assets;
  db.prefabs_ = prefabs_;

  // Pass 1: every file's object and kind, so references can point at any asset of the load.
  struct Pending {
    std::string file;
    json doc;
    DataAsset* asset;
  };
  std::vector<Pending> pending;
  for (auto& [file, text] : files) {
    json doc;
    // Parse failures are caught per file, so one broken file does not stop the others from being
    // read.
    try {
      doc = json::parse(text);
    } catch (const json::exception& e) {
      FileError(result, file, std::string("not valid JSON (") + e.what() + ")");
      continue;
    }
    if (!doc.is_object()) {
      FileError(result, file, "expected a JSON object");
      continue;
    }
    auto kindIt = doc.find("kind");
    if (kindIt == doc.end() || !kindIt->is_string()) {
      FileError(result, file, "kind: missing (a text such as \"Data/GlobalConfigs\")");
      continue;
    }
    const std::string kind = kindIt->get<std::string>();
    auto factory = kinds_.find(kind);
    if (factory == kinds_.end()) {
      FileError(result, file, "kind: unknown kind \"" + kind + "\"");
      continue;
    }
    std::string name = NameOf(file);
    // The first file to claim a name keeps it; a later one is reported and left out of the
    // remaining passes.
    if (const DataAsset* other = db.Find(name)) {
      FileError(result, file, "another asset is named \"" + name + "\" (" + other->FileName() + ")");
      continue;
    }
    std::unique_ptr<DataAsset> asset = factory->second();
    asset->name_ = name;
    asset->kind_ = kind;
    asset->file_ = file;
    // assets_ takes over the object, while byName_ and pending keep this raw pointer, which stays
    // valid because moving the owner does not move the asset.
    DataAsset* raw = asset.get();
    db.byName_.emplace(name, raw);
    db.assets_.push_back(std::move(asset));
    pending.push_back({file, std::move(doc), raw});
  }

  auto stateFor = [&](const std::string& file) {
    AssetLoadState state;
    state.file = file;
    state.db = &db;
    state.prefabs = &db.prefabs_;
    state.nameSets = &nameSets_;
    state.strings = strings_;
    state.errors = &result.errors;
    state.warnings = &result.warnings;
    return state;
  };
  // Pass 2: fields and references.
  for (auto& p : pending) {
    AssetLoadState state = stateFor(p.file);
    AssetReader reader(state, p.doc, "");
    // References resolve here, but the asset they point at may not have been read yet. Anything
    // that depends on another asset's fields has to wait for Check.
    p.asset->Read(reader);
    // "kind" was taken straight from the document in the first pass, so this reader has not marked
    // it as read and would report it.
    reader.ReportUnknownFields({"kind"});
  }
  // Pass 3: checks across whole assets, with every asset read.
  for (auto& p : pending) {
    AssetLoadState state = stateFor(p.file);
    AssetCheck check(state);
    p.asset->Check(check);
  }

  for (auto& kind : required_) {
    // Only created assets count, so a required kind whose single file failed in the first pass
    // gets this error besides its own.
    bool found = std::any_of(db.assets_.begin(), db.assets_.end(), [&](auto& a) { return a->Kind() == kind; });
    if (!found) FileError(result, kind, "no asset of this kind (its file is missing)");
  }

  // Load hooks only on a clean load: they may divide by what a broken file left at zero.
  if (result.errors.empty())
    for (auto& a : db.assets_) a->OnLoaded();
  // The database is returned even after errors, holding whatever could be built; result.errors is
  // what tells a failed load from a good one.
  return result;
}

AssetLoadResult AssetLoader::LoadDirectory(const fs::path& dir) const {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    AssetLoadResult r;
    r.assets = std::make_shared<AssetDatabase>();
    FileError(r, dir.string(), "data folder not found");
    // LoadTexts is not reached on this path, so the missing required kinds are reported here.
    for (auto& kind : required_) FileError(r, kind, "no asset of this kind (its file is missing)");
    return r;
  }
  std::vector<fs::path> paths;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") paths.push_back(it->path());
  // Directory iteration order is unspecified; sorting keeps the load and message order the same
  // from run to run.
  std::sort(paths.begin(), paths.end());

  std::vector<std::pair<std::string, std::string>> files;
  // Held back because the result that collects errors only exists once LoadTexts returns.
  std::vector<std::pair<std::string, std::string>> unreadable;  // file, reason
  for (auto& p : paths) {
    FileReadResult read = ReadRegularFile(p, kMaxAssetFileBytes);
    // Names are relative to the data folder, so "data/Shop/Floor.json" loaded from "data" becomes
    // "Shop/Floor" wherever the folder lies.
    std::string rel = p.lexically_relative(dir).generic_string();
    if (!read.ok) {
      unreadable.emplace_back(rel, read.error);
      continue;
    }
    files.emplace_back(rel, std::move(read.bytes));
  }
  AssetLoadResult r = LoadTexts(files);
  for (auto& [f, why] : unreadable) FileError(r, f, "cannot read the file (" + why + ")");
  // A listing that breaks off still loads the files found before that point, and this error marks
  // the result as incomplete.
  if (ec) FileError(r, dir.string(), "cannot list the folder: " + ec.message());
  return r;
}

}  // namespace engine
