#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {
struct LoaderFixture : ::testing::Test {
  Engine engine;
  AudioClipLoader loader{BLOGGER_TEST_DATA_DIR};
  void Frame() { engine.Step(1.0 / 60); }
};
}  // namespace

TEST_F(LoaderFixture, KeysMustNameAClipInsideTheRoot) {
  struct Case {
    const char* key;
    bool valid;
  } cases[] = {
      {"audio/tone.wav", true}, {"audio/tone.ogg", true}, {"audio/TONE.wav", false},  // missing file
      {"audio/../audio/tone.wav", false}, {"/audio/tone.wav", false}, {"audio//tone.wav", false},
      {"./audio/tone.wav", false}, {"audio\\tone.wav", false}, {"audio/tone.mp3", false},
      {"audio", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(loader.IsValidKey(c.key), c.valid) << c.key;
}

TEST_F(LoaderFixture, LoadCompletesNextFrameAndLateHandlersToo) {
  std::vector<std::string> trace;
  AudioClipHandle h = loader.LoadClipAsync("audio/tone.wav");
  EXPECT_TRUE(h.IsValid());
  EXPECT_FALSE(h.IsDone());
  EXPECT_EQ(h.Status(), LoadStatus::None);
  h.Completed([&](AudioClipHandle done) { trace.push_back("early " + std::to_string(done.IsDone())); });
  EXPECT_TRUE(trace.empty());

  Frame();
  ASSERT_TRUE(h.IsDone());
  EXPECT_EQ(h.Status(), LoadStatus::Succeeded);
  ASSERT_TRUE(h.Result());
  EXPECT_EQ(h.Result()->SampleRate(), 8000);
  EXPECT_EQ(h.Result()->Frames(), 800u);
  EXPECT_EQ(trace, std::vector<std::string>{"early 1"});

  h.Completed([&](AudioClipHandle) { trace.push_back("late"); });
  EXPECT_EQ(trace.size(), 1u);  // never inside the call
  Frame();
  EXPECT_EQ(trace.back(), "late");
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(LoaderFixture, FailedLoadsReportAndWarn) {
  LogCapture log;
  struct Case {
    const char* key;
    const char* reason;
  } cases[] = {{"audio/missing.ogg", "cannot be read"}, {"audio/broken.ogg", "Ogg Vorbis"}, {"../x.wav", "not a clip"}};
  for (const Case& c : cases) {
    AudioClipHandle h = loader.LoadClipAsync(c.key);
    bool called = false;
    h.Completed([&](AudioClipHandle) { called = true; });
    Frame();
    EXPECT_TRUE(h.IsDone()) << c.key;
    EXPECT_EQ(h.Status(), LoadStatus::Failed) << c.key;
    EXPECT_FALSE(h.Result()) << c.key;
    EXPECT_TRUE(called) << c.key;
    EXPECT_NE(h.Error().find(c.reason), std::string::npos) << h.Error();
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(LoaderFixture, ReleaseInvalidatesEveryCopyButNotAPlayingVoice) {
  AudioMixer mixer;
  AudioSource& src = GameObject::Create("p").AddComponent<AudioSource>();
  src.SetOutput(&mixer, AudioGroup::Music);

  AudioClipHandle h = loader.LoadClipAsync("audio/tone.wav");
  AudioClipHandle copy = h;
  Frame();
  src.SetClip(h.Result());
  src.Play();
  copy.Release();
  EXPECT_FALSE(h.IsValid());
  EXPECT_FALSE(h.Result());
  std::vector<float> out(2 * 64);
  mixer.Mix(out.data(), 64);
  EXPECT_NE(out[2 * 10], 0.0f);  // the player still holds the samples

  // Released before it finished: nothing is decoded and no handler runs.
  AudioClipHandle early = loader.LoadClipAsync("audio/tone.ogg");
  bool called = false;
  early.Completed([&](AudioClipHandle) { called = true; });
  early.Release();
  Frame();
  EXPECT_FALSE(called);
  EXPECT_FALSE(early.IsDone());
  src.SetClip(nullptr);
}

TEST_F(LoaderFixture, RoutinesCanWaitOnALoad) {
  struct Waiter : Component {
    bool resumed = false;
    Routine Run(AudioClipHandle h) {
      co_await Wait(h.Operation());
      resumed = h.Status() == LoadStatus::Succeeded;
    }
  };
  auto& w = GameObject::Create("w").AddComponent<Waiter>();
  w.StartRoutine(w.Run(loader.LoadClipAsync("audio/tone.ogg")));
  EXPECT_FALSE(w.resumed);
  Frame();  // the input phase finishes the load, the routine phase resumes the routine
  EXPECT_TRUE(w.resumed);
}

TEST(AudioClipLoaderLifetimeTest, DecodeInFlightOutlivesItsLoaderAndItsEngine) {
  // The worker reads its own copies of root and key: the loader may go at once.
  AudioClipHandle kept, orphan;
  bool orphanCalled = false;
  {
    Engine engine;
    auto loader = std::make_unique<AudioClipLoader>(BLOGGER_TEST_DATA_DIR);
    kept = loader->LoadClipAsync("audio/tone.ogg");
    loader.reset();
    engine.Step(1.0 / 60);
    ASSERT_EQ(kept.Status(), LoadStatus::Succeeded);
    EXPECT_GT(kept.Result()->Frames(), 0u);

    // An engine that ends with a decode still running waits for its worker and finishes nothing.
    orphan = AudioClipLoader(BLOGGER_TEST_DATA_DIR).LoadClipAsync("audio/tone.wav");
    orphan.Completed([&](AudioClipHandle) { orphanCalled = true; });
  }
  EXPECT_FALSE(orphanCalled);
  EXPECT_TRUE(orphan.IsValid());
  EXPECT_FALSE(orphan.IsDone());
  orphan.Completed([&](AudioClipHandle) { orphanCalled = true; });
  orphan.Release();
  EXPECT_FALSE(orphanCalled);
}

// A deferred clip reads nothing until it first plays, then sounds in that same mix and holds
// the samples an immediate load gives; one that cannot be read is silent and warned about once.
TEST_F(LoaderFixture, DeferredClipsDecodeOnFirstPlayIntoTheSameMix) {
  AudioMixer mixer(8000);
  auto& source = GameObject::Create("Player").AddComponent<AudioSource>();
  source.SetOutput(&mixer, AudioGroup::Sounds);

  std::shared_ptr<AudioClip> tone = loader.LoadClipDeferred("audio/tone.ogg");
  EXPECT_FALSE(tone->IsDecoded());
  EXPECT_FALSE(tone->PreloadAudioData());
  EXPECT_FALSE(tone->IsAudioDataLoaded());
  source.PlayOneShot(tone);
  EXPECT_TRUE(tone->IsDecoded());
  std::vector<float> out(2 * 800);
  mixer.Mix(out.data(), 800);
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::abs(s));
  EXPECT_GT(loudest, 0.05f) << "the first play is not heard in the mix that follows it";
  DecodeResult now = loader.LoadClipNow("audio/tone.ogg");
  ASSERT_TRUE(now.clip) << now.error;
  EXPECT_EQ(tone->Samples(), now.clip->Samples());
  EXPECT_EQ(tone->SampleRate(), now.clip->SampleRate());

  LogCapture log;
  std::shared_ptr<AudioClip> broken = loader.LoadClipDeferred("audio/broken.ogg");
  source.PlayOneShot(broken);
  source.PlayOneShot(broken);
  EXPECT_FALSE(broken->Decode());
  EXPECT_NE(broken->DecodeError().find("broken.ogg"), std::string::npos) << broken->DecodeError();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  std::vector<float> drain(2 * 16000);
  mixer.Mix(drain.data(), 16000);  // two seconds: the tone is over
  mixer.Mix(out.data(), 800);
  for (float s : out) ASSERT_EQ(s, 0.0f) << "the broken clip or the ended tone still sounds";
  Log::ResetOnce();
}

// Checks made ahead answer for the files as they were then: a file with another size or time is
// checked anew; one rewritten with the same size and time keeps its verdict (that is its stamp).
TEST(AudioClipCheckAheadTest, AnswersForFilesAsTheyWereAndChecksChangedOnesAnew) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("blogger-check-ahead-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "audio" / "sub");
  const fs::path data(BLOGGER_TEST_DATA_DIR);
  fs::copy_file(data / "audio" / "tone.ogg", root / "audio" / "good.ogg");
  fs::copy_file(data / "audio" / "tone.ogg", root / "audio" / "sub" / "same.ogg");
  fs::copy_file(data / "audio" / "broken.ogg", root / "audio" / "bad.ogg");
  AudioClipLoader::StartCheckAhead(root.string()).reset();  // waits for the checks

  const AudioClipLoader loader(root.string());
  EXPECT_EQ(loader.CheckClip("audio/good.ogg"), "");
  EXPECT_NE(loader.CheckClip("audio/bad.ogg").find("bad.ogg"), std::string::npos);
  EXPECT_EQ(loader.CheckClips({"audio/bad.ogg", "audio/good.ogg"})[0], loader.CheckClip("audio/bad.ogg"));

  // Damaged after the check, with another size: the damage is found.
  fs::copy_file(data / "audio" / "broken.ogg", root / "audio" / "good.ogg", fs::copy_options::overwrite_existing);
  EXPECT_NE(loader.CheckClip("audio/good.ogg").find("not a readable Ogg Vorbis stream"), std::string::npos);

  // Same size and time: the earlier verdict stands.
  const fs::path same = root / "audio" / "sub" / "same.ogg";
  const auto written = fs::last_write_time(same);
  std::string bytes(fs::file_size(same), '\0');
  std::ofstream(same, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fs::last_write_time(same, written);
  EXPECT_EQ(loader.CheckClip("audio/sub/same.ogg"), "");
  fs::remove_all(root);
}
