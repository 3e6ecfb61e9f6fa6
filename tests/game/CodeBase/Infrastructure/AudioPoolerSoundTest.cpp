/*
 * Plays sound effects through the pooler and reads the result back from the mixed output. Clips
 * are given known levels, so the value of Right() after a mixed block tells what is sounding, and
 * overlapping clips add up. Single plays are heard by mixing blocks directly, with no frame in
 * between, while repeats need stepped frames because their waits run on game time. Each test sets
 * the pooler's clip lists or takes away its player before asking for a sound.
 */
#include <gtest/gtest.h>

#include <map>

#include "AudioPoolerFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace CodeBase;
using testsupport::AudioPoolerFixture;
using testsupport::Blip;

TEST_F(AudioPoolerFixture, SoundsPlayByTypeAsOverlappingOneShots) {
  // Buy has an entry without a clip and Victory has no entry at all. Both must stay silent without
  // a warning, which the empty log below checks.
  pooler->_sounds = {{SoundType::Click, Blip(0.125f)}, {SoundType::Buy, nullptr},
                     {SoundType::Click, Blip(0.5f)},   // only the first entry of a type counts
                     {SoundType::Spaghetti, Blip(0.5f)}};
  engine::LogCapture log;
  struct Case {
    SoundType type;
    float right;
  } cases[] = {{SoundType::Click, 0.125f}, {SoundType::Buy, 0.0f}, {SoundType::Victory, 0.0f},
               {SoundType::Spaghetti, 0.0f}};  // no spaghetti clips: nothing, whatever _sounds says
  for (const Case& c : cases) {
    pooler->PlaySound(c.type);
    // One block is mixed per case. Buy is expected to read 0 right after the click, so a blip must
    // be over before the next block is read.
    mixer.Mix(block.data(), testsupport::kBlock);
    EXPECT_FLOAT_EQ(Right(), c.right) << static_cast<int>(c.type);
  }
  EXPECT_TRUE(log.Lines().empty());

  pooler->PlaySound(SoundType::Click);
  pooler->PlaySound(SoundType::Click);  // nothing is queued or cut
  mixer.Mix(block.data(), testsupport::kBlock);
  // Two copies at 0.125 add up to 0.25; had the second call cut the first, this would read 0.125.
  EXPECT_FLOAT_EQ(Right(), 0.25f);
}

TEST_F(AudioPoolerFixture, SpaghettiPicksEveryClipWithEqualChance) {
  pooler->_breakSpaghettiClips = {Blip(1 / 16.0f), Blip(2 / 16.0f), Blip(3 / 16.0f), Blip(4 / 16.0f)};
  // A fixed seed makes the counts repeatable. 800 plays over four clips give 200 each on average,
  // and 150 to 250 passes.
  engine::Random::Shared().Seed(7);
  std::map<int, int> picks;
  for (int i = 0; i < 800; ++i) {
    pooler->PlaySound(SoundType::Spaghetti);
    mixer.Mix(block.data(), 480);
    // Levels are k/16, so this gives back k: 3/16 becomes 3.5 and is cut to 3. Silence would give
    // 0, which the check for at least 1 rejects.
    picks[static_cast<int>(Right() * 16 + 0.5f)]++;
  }
  ASSERT_EQ(picks.size(), 4u);
  for (auto [clip, count] : picks) {
    EXPECT_GE(clip, 1);
    EXPECT_NEAR(count, 200, 50) << "clip " << clip;
  }
}

TEST_F(AudioPoolerFixture, MissingSoundPlayerIsLoggedOnce) {
  pooler->_sounds = {{SoundType::Click, Blip(0.125f)}};
  pooler->_soundSource = nullptr;
  engine::LogCapture log;
  pooler->PlaySound(SoundType::Click);
  pooler->PlaySound(SoundType::Click);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  engine::Log::ResetOnce();
}

TEST_F(AudioPoolerFixture, RepeatPlaysEveryHalfSecondOfGameTimeAndStallsAtScaleZero) {
  struct Row {
    int frame;
    double gameNow;
    bool plays;  // a PumpUp starts in this frame
    float music;  // the loading music's volume on B (0 while B is silent), fading in real time
  };
  // Time stops after frame 5 (the music starts then) and runs again after frame 11.
  const std::vector<Row> rows = {
      {1, 0.125, true, 0},    {2, 0.25, false, 0},    {3, 0.375, false, 0},   {4, 0.5, true, 0},
      {5, 0.625, false, 0},   {6, 0.625, false, 0.25f}, {7, 0.625, false, 0.5f}, {8, 0.625, false, 0.75f},
      {9, 0.625, false, 1},   {10, 0.625, false, 1},  {11, 0.625, false, 1},  {12, 0.75, false, 1},
      {13, 0.875, false, 1},  {14, 1.0, true, 1},     {15, 1.125, false, 1},  {16, 1.25, false, 1},
      {17, 1.375, false, 1},  {18, 1.5, true, 1},     {19, 1.625, false, 1},  {20, 1.75, false, 1},
      {21, 1.875, false, 1},  {22, 2.0, true, 1},     {23, 2.125, false, 1},  {26, 2.5, false, 1},
      {27, 2.625, false, 1},
  };
  pooler->_sounds = {{SoundType::PumpUp, Blip(0.25f)}};
  pooler->PlaySoundRepeat(SoundType::PumpUp, 5, 0.5f);  // at game time 0, before frame 1
  int frame = 0;
  for (const Row& r : rows) {
    // Rows may skip frames: 24 and 25 run unchecked, and row 26 lands on game time 2.5, where a
    // sixth play would be due if the count of 5 did not hold.
    while (frame < r.frame) {
      Frame();
      ++frame;
      if (frame == 5) {
        // Set after Frame() has returned, so frame 5 still adds its 0.125 s and frame 6 is the
        // first to add nothing.
        engine.SetTimeScale(0);
        pooler->PlayMusic(MusicType::Loading);
      }
      if (frame == 11) engine.SetTimeScale(1);
    }
    SCOPED_TRACE("frame " + std::to_string(r.frame));
    EXPECT_DOUBLE_EQ(engine.Frame().gameNow, r.gameNow);
    EXPECT_EQ(Right() > 0, r.plays);
    EXPECT_FLOAT_EQ(musicB->IsPlaying() ? musicB->Volume() : 0.0f, r.music);
  }
}

TEST_F(AudioPoolerFixture, RepeatCountOfZeroOrLessPlaysNothing) {
  pooler->_sounds = {{SoundType::PumpUp, Blip(0.25f)}};
  for (int count : {0, -3}) {
    pooler->PlaySoundRepeat(SoundType::PumpUp, count, 0.5f);
    Frame();
    EXPECT_EQ(Right(), 0.0f) << count;
  }
}

TEST_F(AudioPoolerFixture, RepeatOutlivesTheObjectThatAskedForIt) {
  // The routine runs on the pooler: a caller destroyed after asking does not end it.
  struct Caller : engine::Component {
    // Filled in after AddComponent returns, so the test relies on Start() running later, in the
    // first frame.
    AudioPooler* pooler = nullptr;
    void Start() override { pooler->PlaySoundRepeat(SoundType::PumpUp, 3, 0.25f); }
  };
  pooler->_sounds = {{SoundType::PumpUp, Blip(0.25f)}};
  auto& caller = engine::GameObject::Create("Button").AddComponent<Caller>();
  caller.pooler = pooler;
  int plays = 0;
  // Three plays 0.25 s apart span 0.5 s. Eight frames of 0.125 s leave room for a surplus play to
  // be counted.
  for (int frame = 1; frame <= 8; ++frame) {
    Frame();
    if (frame == 1) engine::Destroy(&caller.Owner());
    plays += Right() > 0;
  }
  EXPECT_EQ(plays, 3);
}
