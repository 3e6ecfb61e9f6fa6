/*
 * These tests drive SaveLoadServive over an in-memory preference store, with the log captured
 * where messages matter. A text is placed under the "progress" key, LoadProgress turns it into the
 * live record, and Save raises the service's events, then writes and flushes the record. The
 * checks look at the live record, the flushed text, the texts kept aside and the log levels.
 * Loading has to come first: until then there is no record and Save has nothing to write.
 */
#include <gtest/gtest.h>

#include "CodeBase/Infrastructure/DataExtentionsJson.h"
#include "CodeBase/Progress/SaveLoadServive.h"
#include "engine/Log.h"
#include "engine/persist/MemoryPreferenceStore.h"

using CodeBase::ItemCategory;
using CodeBase::Progress;
using CodeBase::SaveLoadServive;
using engine::LogLevel;

namespace {
std::string NewRecordText() { return CodeBase::DataExtentions::ToJson(Progress()); }
}  // namespace

TEST(SaveLoadServive, FirstRunStartsNewAndTheFirstSaveWritesIt) {
  engine::MemoryPreferenceStore store;
  engine::LogCapture log;
  SaveLoadServive service(store);
  // The record exists only after LoadProgress, so callers must not dereference Progress() earlier.
  EXPECT_EQ(service.Progress(), nullptr);
  service.LoadProgress();
  ASSERT_NE(service.Progress(), nullptr);
  EXPECT_EQ(store.FlushCount(), 0);  // nothing written at load
  EXPECT_TRUE(store.KeptAside().empty());
  EXPECT_TRUE(log.Lines().empty());
  service.Save();
  EXPECT_EQ(store.FlushCount(), 1);
  EXPECT_EQ(store.FlushedString("progress"), NewRecordText());
}

TEST(SaveLoadServive, OnSaveValuesLandInTheSameSave) {
  engine::MemoryPreferenceStore store;
  SaveLoadServive service(store);
  service.LoadProgress();
  std::vector<int> order;
  // What settles before the save (a coin still flying) is in the values onSave copies.
  int live = 0;
  // The three callbacks record their order: onBeforeSave must finish before any onSave handler,
  // and the onSave handlers run in the order they subscribed. If the settling came later, the
  // handler below would copy 0 instead of 120.
  auto settle = service.onBeforeSave.Subscribe([&] {
    order.push_back(0);
    live = 120;
  });
  auto a = service.onSave.Subscribe([&] {
    order.push_back(1);
    service.Progress()->moneyCount = live;
  });
  auto b = service.onSave.Subscribe([&] {
    order.push_back(2);
    service.Progress()->level = 3;
  });
  service.Save();
  EXPECT_EQ(order, (std::vector{0, 1, 2}));
  // Reads the flushed text, not the live object, to prove that the handlers' changes were made
  // before the record was turned into text.
  auto stored = CodeBase::DataExtentions::ToDeserialized<Progress>(store.FlushedString("progress"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->moneyCount, 120);
  EXPECT_EQ(stored->level, 3);
}

TEST(SaveLoadServive, SavedRecordReadsBackIntoTheSameObject) {
  engine::MemoryPreferenceStore store;
  {
    SaveLoadServive first(store);
    first.LoadProgress();
    first.Progress()->coinsCount = 42;
    first.Progress()->AddPurchased(ItemCategory::FishingRod, 2);
    first.Progress()->caughtFish.push_back("pike");
    first.Save();
  }
  SaveLoadServive second(store);
  second.LoadProgress();
  // This pointer is taken before SetProgress, which must therefore assign into the existing
  // object; replacing the object would leave such pointers dangling.
  Progress* live = second.Progress();
  EXPECT_EQ(live->coinsCount, 42);
  EXPECT_TRUE(live->IsPurchased(ItemCategory::FishingRod, 2));
  EXPECT_EQ(live->caughtFish, std::vector<std::string>{"pike"});
  second.SetProgress(Progress());
  EXPECT_EQ(second.Progress(), live);  // references taken earlier stay valid
}

// Damaged or hostile stored texts: every one starts with a usable record; what could not be
// read is kept aside before the next save replaces it.
TEST(SaveLoadServive, HostileStoredTextsStillStartTheGame) {
  struct Case {
    const char* name;
    std::string text;
    // True when loading loses part of the text. Unknown keys and a clamped number do not count as
    // a loss, so those texts are not kept.
    bool keptAside;
    LogLevel worst;  // highest level expected in the log
    // A value of the wrong type falls back to 0, as with "9" in quotes, while a number out of
    // range is clamped: 10^12 becomes 2147483647.
    std::int32_t level;
    // Eleven in each case, because loading fills the gaps: a record that selects an item only for
    // category 3 gets item 0 for the other ten.
    std::size_t selectedCount;
  } cases[] = {
      {"empty", "", false, LogLevel::Debug, 0, 11},
      {"truncated", NewRecordText().substr(0, 60), true, LogLevel::Error, 0, 11},
      {"not json", "progress? what progress", true, LogLevel::Error, 0, 11},
      {"array", "[1,2,3]", true, LogLevel::Error, 0, 11},
      {"wrong types", R"({"level":"9","moneyCount":7,"selectedItems":{},"caughtFish":[1,"ok"]})", true,
       LogLevel::Warning, 0, 11},
      {"level of 10^12", R"({"level":1000000000000})", false, LogLevel::Warning, 2147483647, 11},
      {"10 MB of nesting", std::string(10 * 1024 * 1024, '['), true, LogLevel::Error, 0, 11},
      {"deep but small", std::string(40, '[') + std::string(40, ']'), true, LogLevel::Error, 0, 11},
      {"unknown keys", R"({"level":4,"hat":"red","extra":{"a":[1]}})", false, LogLevel::Debug, 4, 11},
      // The categories without a selection get item 0 selected, as in a new record.
      {"other key order", R"({"caughtFish":["x"],"selectedItems":[{"category":3,"id":2}],"level":5})", false,
       LogLevel::Debug, 5, 11},
      // One unreadable element costs that element only; the text is kept aside.
      {"lone surrogate", R"({"caughtFish":["\ud800"]})", true, LogLevel::Warning, 0, 11},
      {"lone surrogate among others", R"({"level":6,"caughtFish":["pike","\udc00x"]})", true, LogLevel::Warning, 6, 11},
      {"a key written twice", R"({"level":2,"moneyCount":5,"moneyCount":7})", true, LogLevel::Warning, 2, 11},
  };
  for (auto& c : cases) {
    engine::MemoryPreferenceStore store;
    store.SetString("progress", c.text);
    engine::LogCapture log;
    SaveLoadServive service(store);
    service.LoadProgress();
    Progress* p = service.Progress();
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->level, c.level) << c.name;
    EXPECT_EQ(p->selectedItems.size(), c.selectedCount) << c.name;
    EXPECT_EQ(p->purchasedItems.size(), 11u) << c.name;
    EXPECT_EQ(store.KeptAside().size(), c.keptAside ? 1u : 0u) << c.name;
    // EXPECT_EQ above does not stop the test, so the emptiness check prevents indexing an empty
    // list after a failure.
    if (c.keptAside && !store.KeptAside().empty()) {
      EXPECT_EQ(store.KeptAside()[0].second, c.text) << c.name;
    }
    // Compared in both directions: an Error case must log an error and no warning, a Warning case
    // the reverse, and a Debug case neither.
    EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.worst == LogLevel::Error) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.worst == LogLevel::Warning) << c.name;
    // The next save writes a full record that reads back without a word.
    service.Save();
    // A fresh report for each case, so a warning found here can only come from the text just
    // saved, not from the damaged one.
    engine::RecordReport report;
    EXPECT_TRUE(CodeBase::DataExtentions::ToDeserialized<Progress>(store.FlushedString("progress"), &report))
        << c.name;
    EXPECT_TRUE(report.warnings.empty()) << c.name;
  }
}

// One bad field and one bad list element cost only themselves: money stays 7 and "ok" survives.
// Each warning names the path of what was dropped, with the index for a list element.
TEST(SaveLoadServive, PartlyWrongRecordKeepsWhatItCan) {
  engine::MemoryPreferenceStore store;
  store.SetString("progress", R"({"level":"9","moneyCount":7,"caughtFish":[1,"ok"]})");
  engine::LogCapture log;
  SaveLoadServive service(store);
  service.LoadProgress();
  EXPECT_EQ(service.Progress()->moneyCount, 7);
  EXPECT_EQ(service.Progress()->caughtFish, std::vector<std::string>{"ok"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "level: is not a 32-bit integer"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "caughtFish[0]: is not a text"));
}

TEST(SaveLoadServive, UnreadableFishIdOrRepeatedKeyLosesOnlyThatAndKeepsTheText) {
  struct Case {
    const char* name;
    std::string text;
    // Null means the text is valid and must load without being kept aside; otherwise this is the
    // path and reason the log has to contain.
    const char* warning;
    // With a repeated key the last value wins, so 40 followed by 41 loads as 41, yet the text is
    // still kept because one value was lost.
    std::int32_t money;
    std::vector<std::string> fish;
  } cases[] = {
      {"lone high surrogate", R"({"moneyCount":40,"caughtFish":["pike","\ud83c","carp"]})",
       "caughtFish[1]: is not a readable text", 40, {"pike", "carp"}},
      {"lone low surrogate", R"({"moneyCount":40,"caughtFish":["\udfa3pike","carp"]})",
       "caughtFish[0]: is not a readable text", 40, {"carp"}},
      {"pair stays a character", R"({"moneyCount":40,"caughtFish":["\ud83c\udfa3"]})", nullptr, 40,
       {"\xF0\x9F\x8E\xA3"}},
      {"money twice", R"({"moneyCount":40,"moneyCount":41,"caughtFish":["pike"]})",
       "moneyCount: appears more than once", 41, {"pike"}},
      {"twice inside an item", R"({"moneyCount":40,"selectedItems":[{"id":1,"id":2,"category":0}]})",
       "selectedItems[0].id: appears more than once", 40, {}},
  };
  for (auto& c : cases) {
    engine::MemoryPreferenceStore store;
    store.SetString("progress", c.text);
    engine::LogCapture log;
    SaveLoadServive service(store);
    service.LoadProgress();
    EXPECT_EQ(service.Progress()->moneyCount, c.money) << c.name;
    EXPECT_EQ(service.Progress()->caughtFish, c.fish) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name;
    // A warning and a kept text go together: each case that expects the message also expects
    // exactly one copy of the original, unchanged.
    if (c.warning) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
      ASSERT_EQ(store.KeptAside().size(), 1u) << c.name;
      EXPECT_EQ(store.KeptAside()[0].second, c.text) << c.name;
    } else {
      EXPECT_TRUE(store.KeptAside().empty()) << c.name;
    }
  }
}

TEST(SaveLoadServive, FailedFlushKeepsTheRecordAndSaysSo) {
  engine::MemoryPreferenceStore store;
  SaveLoadServive service(store);
  service.LoadProgress();
  service.Progress()->moneyCount = 9;
  store.SetFlushFails(true);
  // Capturing starts after the load, so the error found below belongs to the save.
  engine::LogCapture log;
  service.Save();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "flush failed"));
  // Only successful flushes are counted, so a failed one leaves the count at 0.
  EXPECT_EQ(store.FlushCount(), 0);
  EXPECT_EQ(service.Progress()->moneyCount, 9);
  store.SetFlushFails(false);
  // Nothing is set again before this second save. The 9 reaches the store because the failed save
  // left the live record intact.
  service.Save();
  EXPECT_NE(store.FlushedString("progress").find("\"moneyCount\":9"), std::string::npos);
}

TEST(SaveLoadServive, SaveBeforeLoadWritesNothing) {
  engine::MemoryPreferenceStore store;
  store.SetString("progress", R"({"level":3})");
  engine::LogCapture log;
  SaveLoadServive service(store);
  int raised = 0;
  auto sub = service.onSave.Subscribe([&] { ++raised; });
  service.Save();
  // onSave is raised even without a record, so a handler can run while Progress() is still null.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(store.FlushCount(), 0);
  // The earlier text must survive, since writing a new record here would wipe a player's level 3
  // before it was ever read.
  EXPECT_EQ(store.GetString("progress"), R"({"level":3})");
}
