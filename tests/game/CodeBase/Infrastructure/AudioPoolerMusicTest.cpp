#include <gtest/gtest.h>

#include "AudioPoolerFixture.h"
#include <algorithm>

#include "engine/Log.h"

using namespace CodeBase;
using testsupport::AudioPoolerFixture;

namespace {
struct Row {
  int frame;
  float volA, volB;
  bool playingA, playingB, isAActive;
  float left;  // output level at the end of the frame's block
};

void ExpectRows(AudioPoolerFixture& f, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    f.Frame();
    SCOPED_TRACE("frame " + std::to_string(r.frame));
    EXPECT_FLOAT_EQ(f.musicA->Volume(), r.volA);
    EXPECT_FLOAT_EQ(f.musicB->Volume(), r.volB);
    EXPECT_EQ(f.musicA->IsPlaying(), r.playingA);
    EXPECT_EQ(f.musicB->IsPlaying(), r.playingB);
    EXPECT_EQ(f.pooler->_isAActive, r.isAActive);
    EXPECT_NEAR(f.Left(), r.left, 1e-6f);
  }
}
}  // namespace

TEST_F(AudioPoolerFixture, FirstTrackFadesInOnMusicBScheduledAheadOnTheAudioClock) {
  Frame();
  pooler->PlayMusic(MusicType::Loading);
  EXPECT_TRUE(pooler->_xfadeCo.IsRunning());
  EXPECT_FALSE(musicB->IsPlaying());  // nothing starts before the load is done
  ExpectRows(*this, {
                        // frame 2: loaded in the input phase; the start is scheduled at 0.125 + 0.05 s
                        {2, 0.75f, 0.25f, false, true, true, 0.125f * 0.25f},
                        {3, 0.5f, 0.5f, false, true, true, 0.125f * 0.5f},
                        {4, 0.25f, 0.75f, false, true, true, 0.125f * 0.75f},
                        {5, 0.0f, 1.0f, false, true, true, 0.125f},
                        {6, 0.0f, 1.0f, false, true, false, 0.125f},  // finished: B is the playing one
                    });
  EXPECT_FALSE(pooler->_xfadeCo.IsRunning());
  EXPECT_EQ(pooler->_currentType, MusicType::Loading);
  EXPECT_FALSE(musicA->Clip());
  EXPECT_TRUE(musicB->Loop());
}

TEST_F(AudioPoolerFixture, NewTrackStartsOnTheExactSampleFiftyMillisecondsAhead) {
  Frame();
  pooler->PlayMusic(MusicType::Loading);
  Frame();  // the routine scheduled the start at audio time 0.125 + 0.05 = sample 8400
  const std::size_t startInBlock = 8400 - testsupport::kBlock;
  EXPECT_EQ(Left(startInBlock - 1), 0.0f);
  EXPECT_FLOAT_EQ(Left(startInBlock), 0.125f * 0.25f);
}

TEST_F(AudioPoolerFixture, SecondPlayMusicDuringAFadeReusesTheIncomingPlayer) {
  Frame();
  pooler->PlayMusic(MusicType::Loading);  // track 1 on B
  FinishFade();
  pooler->PlayMusic(MusicType::Spaghetti);  // track 2 comes in on A
  ExpectRows(*this, {
                        {7, 0.25f, 0.75f, true, true, false, 0.25f * 0.25f + 0.125f * 0.75f},
                        {8, 0.5f, 0.5f, true, true, false, 0.25f * 0.5f + 0.125f * 0.5f},
                    });
  // Interrupted half way: A's track is cut and replaced by track 4; B fades on from 0.5.
  pooler->PlayMusic(MusicType::Pump);
  EXPECT_FLOAT_EQ(musicA->Volume(), 0.5f);  // stopped where it was
  EXPECT_FLOAT_EQ(musicB->Volume(), 0.5f);
  ExpectRows(*this, {
                        {9, 0.25f, 0.375f, true, true, false, 0.5f * 0.25f + 0.125f * 0.375f},
                        {10, 0.5f, 0.25f, true, true, false, 0.5f * 0.5f + 0.125f * 0.25f},
                        {11, 0.75f, 0.125f, true, true, false, 0.5f * 0.75f + 0.125f * 0.125f},
                        {12, 1.0f, 0.0f, true, true, false, 0.5f},
                        {13, 1.0f, 0.0f, true, false, true, 0.5f},
                    });
  EXPECT_EQ(pooler->_currentType, MusicType::Pump);
  EXPECT_FALSE(musicB->Clip());
}

TEST_F(AudioPoolerFixture, SameTrackAgainRestartsThroughACrossFadeWithoutANewLoad) {
  Frame();
  pooler->PlayMusic(MusicType::Loading);
  FinishFade();
  const engine::AudioClipHandle loaded = pooler->_handles.at(MusicType::Loading);
  pooler->PlayMusic(MusicType::Loading);
  // Already loaded: the fade's first step runs inside the call, on this frame's real delta.
  EXPECT_FLOAT_EQ(musicA->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(musicB->Volume(), 0.75f);
  EXPECT_TRUE(musicA->IsPlaying());
  EXPECT_EQ(musicA->Clip(), musicB->Clip());
  FinishFade();
  EXPECT_TRUE(pooler->_isAActive);
  EXPECT_TRUE(pooler->_handles.at(MusicType::Loading).SameLoad(loaded));
}

TEST_F(AudioPoolerFixture, TrimWithFourCachedTracksEvictsTheOldestLoadOnly) {
  Frame();
  for (MusicType t : {MusicType::Loading, MusicType::Spaghetti, MusicType::Pump}) {
    pooler->PlayMusic(t);
    FinishFade();
  }
  EXPECT_EQ(CacheOrder(), (std::vector{MusicType::Loading, MusicType::Spaghetti, MusicType::Pump}));
  engine::AudioClipHandle oldest = pooler->_handles.at(MusicType::Loading);

  pooler->PlayMusic(MusicType::Guitar);
  Frame();  // loaded: four tracks cached until the fade ends
  EXPECT_EQ(pooler->_cache.size(), 4u);
  FinishFade();
  EXPECT_EQ(CacheOrder(), (std::vector{MusicType::Spaghetti, MusicType::Pump, MusicType::Guitar}));
  EXPECT_FALSE(oldest.IsValid());  // released through the loader
  EXPECT_FALSE(pooler->_handles.count(MusicType::Loading));
  EXPECT_EQ(pooler->_handles.size(), 3u);

  // Playing a cached track changes nothing in the cache; an evicted one loads again.
  pooler->PlayMusic(MusicType::Spaghetti);
  FinishFade();
  EXPECT_EQ(CacheOrder(), (std::vector{MusicType::Spaghetti, MusicType::Pump, MusicType::Guitar}));
  pooler->PlayMusic(MusicType::Loading);
  FinishFade();
  EXPECT_EQ(CacheOrder(), (std::vector{MusicType::Pump, MusicType::Guitar, MusicType::Loading}));

  // With room for one, the track just faded in stays even if it loaded long ago.
  pooler->_cacheSize = 1;
  pooler->PlayMusic(MusicType::Pump);
  FinishFade();
  EXPECT_EQ(CacheOrder(), (std::vector{MusicType::Pump}));
}

TEST_F(AudioPoolerFixture, FailedLoadLeavesTheMusicUnchanged) {
  Frame();
  pooler->PlayMusic(MusicType::Loading);
  FinishFade();
  engine::LogCapture log;
  pooler->PlayMusic(MusicType::Dance);  // a file that does not decode
  ExpectRows(*this, {
                        {7, 0.0f, 1.0f, false, true, false, 0.125f},
                        {8, 0.0f, 1.0f, false, true, false, 0.125f},
                    });
  EXPECT_FALSE(pooler->_xfadeCo.IsRunning());
  EXPECT_EQ(pooler->_currentType, MusicType::Loading);
  ASSERT_TRUE(pooler->_handles.count(MusicType::Dance));  // kept, failed
  EXPECT_EQ(pooler->_handles.at(MusicType::Dance).Status(), engine::LoadStatus::Failed);
  EXPECT_FALSE(Cached(MusicType::Dance));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "broken.ogg"));

  // The next request of that track starts a new load.
  engine::AudioClipHandle failed = pooler->_handles.at(MusicType::Dance);
  pooler->PlayMusic(MusicType::Dance);
  EXPECT_FALSE(pooler->_handles.at(MusicType::Dance).SameLoad(failed));
}

TEST_F(AudioPoolerFixture, UnknownOrUnloadableTrackLeavesARunningFadeAlone) {
  Frame();
  pooler->PlayMusic(MusicType::Loading);
  Frame();
  Frame();
  pooler->_music.erase(pooler->_music.begin() + 1);  // no entry for Spaghetti any more
  engine::LogCapture log;
  pooler->PlayMusic(MusicType::Spaghetti);
  pooler->PlayMusic(MusicType::Fishing);  // its file does not exist
  EXPECT_TRUE(pooler->_xfadeCo.IsRunning());
  EXPECT_EQ(pooler->_handles.size(), 1u);
  ExpectRows(*this, {{4, 0.25f, 0.75f, false, true, true, 0.125f * 0.75f}});
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioPoolerFixture, LoadThatLosesToANewerRequestIsReleasedAndNeverPlays) {
  Frame();
  pooler->PlayMusic(MusicType::Spaghetti);
  engine::AudioClipHandle first = pooler->_handles.at(MusicType::Spaghetti);
  pooler->PlayMusic(MusicType::Pump);
  Frame();  // both loads finish in this frame
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(pooler->_handles.count(MusicType::Spaghetti));
  EXPECT_EQ(CacheOrder(), std::vector{MusicType::Pump});
  FinishFade();
  EXPECT_FLOAT_EQ(Left(), 0.5f);  // track 4 alone
}

TEST_F(AudioPoolerFixture, VolumesAndDurationAreClampedIntoRange) {
  struct Case {
    MusicType track;
    float musicVolume, crossfade;
    float firstStepVolume;  // the incoming player after the first fade step of 1/8 s
  } cases[] = {{MusicType::Loading, 2.0f, 0.5f, 0.25f},
               {MusicType::Spaghetti, -1.0f, 0.5f, 0.0f},
               {MusicType::Pump, 0.5f, 0.0f, 0.5f},  // 0.01 s at least: done in one step
               {MusicType::Guitar, 1.0f, 0.001f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.track));
    for (auto& m : pooler->_music)
      if (m.musicType == c.track) m.musicVolume = c.musicVolume;
    pooler->_crossfadeDuration = c.crossfade;
    engine::AudioSource* next = pooler->_isAActive ? musicB : musicA;
    pooler->PlayMusic(c.track);
    Frame();
    EXPECT_FLOAT_EQ(next->Volume(), c.firstStepVolume);
    FinishFade();
    EXPECT_FLOAT_EQ(next->Volume(), std::clamp(c.musicVolume, 0.0f, 1.0f));
  }
}

TEST_F(AudioPoolerFixture, MissingPlayerIsLoggedOnceAndStaysSilent) {
  pooler->_musicB = nullptr;
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    pooler->PlayMusic(MusicType::Loading);
    Frames(3);
  }
  EXPECT_FALSE(musicA->IsPlaying());
  EXPECT_EQ(Left(), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "_musicB"));
  engine::Log::ResetOnce();
}
