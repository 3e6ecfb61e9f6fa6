// A short fuzz smoke over the stored record: the committed corpus and a fixed-seed series of
// mutations of it go through the record reader, the save/load round trip and the file store.
// Whatever the text, nothing crashes, and any record that is read saves to a text that reads
// back to the same record without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Progress/SaveLoadServive.h"
#include "TempDir.h"
#include "engine/Log.h"
#include "engine/persist/FilePreferenceStore.h"
#include "engine/persist/MemoryPreferenceStore.h"

using CodeBase::Progress;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Corpus() {
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(fs::path(BLOGGER_TEST_DATA_DIR) / "fuzz" / "record")) files.push_back(e.path());
  std::sort(files.begin(), files.end());  // the same series on every machine
  std::vector<std::string> texts;
  for (auto& f : files) texts.push_back(testsupport::ReadFileText(f));
  return texts;
}

// Byte-level edits and JSON-shaped insertions, as damage and hand edits make them.
std::string Mutate(std::string text, std::mt19937& rng) {
  using namespace std::string_view_literals;
  static const std::string_view kTokens[] = {"\""sv, "\\"sv, "\\u"sv, "\\ud800"sv, "\\udc00"sv, "["sv, "]"sv,
                                             "{"sv, "}"sv, ","sv, ":"sv, "-"sv, "0"sv, "1e400"sv, "2147483648"sv,
                                             "null"sv, "\"moneyCount\":"sv, "\xc3"sv, "\xed\xa0\x80"sv, "\x01"sv, "\0"sv};
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); };
  const std::size_t edits = 1 + pick(3);
  for (std::size_t i = 0; i < edits; ++i) {
    const std::size_t at = pick(text.size());
    switch (pick(5)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << pick(7)));
        break;
      case 1: text.insert(at, kTokens[pick(std::size(kTokens) - 1)]); break;
      case 2: text.erase(at, pick(8)); break;
      case 3: text.insert(at, text.substr(pick(text.size()), pick(24))); break;
      case 4: text.resize(at); break;
      default: text.insert(at, 1, static_cast<char>(pick(255))); break;
    }
  }
  return text;
}

// The round trip every readable text must pass; false with a reason otherwise.
testing::AssertionResult RoundTrips(const std::string& text) {
  engine::MemoryPreferenceStore store;
  store.SetString("progress", text);
  CodeBase::SaveLoadServive service(store);
  service.LoadProgress();
  if (!service.Progress()) return testing::AssertionFailure() << "no record after loading";
  const std::string loaded = CodeBase::DataExtentions::ToJson(*service.Progress());
  service.Save();
  if (store.FlushedString("progress") != loaded) return testing::AssertionFailure() << "the save differs from the load";
  engine::RecordReport report;
  auto again = CodeBase::DataExtentions::ToDeserialized<Progress>(loaded, &report);
  if (!again || !report.warnings.empty() || report.lossy)
    return testing::AssertionFailure() << "a saved record does not read back cleanly: " << loaded;
  if (CodeBase::DataExtentions::ToJson(*again) != loaded)
    return testing::AssertionFailure() << "a saved record reads back different: " << loaded;
  return testing::AssertionSuccess();
}

// The same through prefs.json on disk: the text as a stored value, then as the whole file.
testing::AssertionResult StoreRoundTrips(const std::string& text) {
  testsupport::TempDir dir;
  testsupport::WriteFileText(dir / "prefs.json", engine::FilePreferenceStore::Serialize({{"progress", text}}));
  std::string first;
  {
    engine::FilePreferenceStore store(dir.Path());
    CodeBase::SaveLoadServive service(store);
    service.LoadProgress();
    first = CodeBase::DataExtentions::ToJson(*service.Progress());
    service.Save();
  }
  engine::FilePreferenceStore store(dir.Path());
  CodeBase::SaveLoadServive service(store);
  service.LoadProgress();
  if (CodeBase::DataExtentions::ToJson(*service.Progress()) != first)
    return testing::AssertionFailure() << "the stored record changed between runs";
  testsupport::WriteFileText(dir / "prefs.json", text);
  engine::FilePreferenceStore raw(dir.Path());  // the text as the whole file: read or kept aside
  return testing::AssertionSuccess();
}

std::string Printable(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

TEST(RecordFuzzSmoke, CorpusAndItsMutationsNeverCrashAndRoundTrip) {
  const std::vector<std::string> corpus = Corpus();
  ASSERT_GE(corpus.size(), 5u);
  engine::LogCapture quiet;  // thousands of warnings about damaged texts are the point here
  std::mt19937 rng(20261227);
  constexpr int kMutations = 5000;
  for (const std::string& seed : corpus) {
    ASSERT_TRUE(RoundTrips(seed)) << Printable(seed);
    ASSERT_TRUE(StoreRoundTrips(seed)) << Printable(seed);
  }
  for (int i = 0; i < kMutations; ++i) {
    const std::string text = Mutate(corpus[i % corpus.size()], rng);
    ASSERT_TRUE(RoundTrips(text)) << "mutation " << i << ": " << Printable(text);
    if (i % 500 == 0) {
      ASSERT_TRUE(StoreRoundTrips(text)) << "mutation " << i << ": " << Printable(text);
    }
    quiet.Clear();
  }
}
