/*
 * Tests a single sound player against a real channel object, with clips encoded and decoded in
 * memory. Play, Pause, Stop and Cancel change the player's mode or channel at once, while fades,
 * timed entries and the end of a clip are handled as frames pass. The tests therefore step whole
 * frames and then compare the mode, clip name, volume and position. Clips are told apart by name,
 * and the name is emptied when playback ends.
 */
#include "framework/sound_player.h"

#include <gtest/gtest.h>

#include "engine/audio/wav.h"
#include "support/headless.h"

namespace {

using engine::audio::ClipRef;

// A rate of 1000 samples a second turns 0.5 seconds into 500 samples. The given name is kept by
// the decoded clip and is what the player compares.
ClipRef MakeClip(const std::string& name, float seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000), 500);
  auto wav = engine::audio::EncodeWav(samples, 1000, 1);
  return engine::audio::DecodeWav(name, wav.data(), wav.size());
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  SoundPlayerTest() {
    engine::Object& o = game.world().CreateObject("Player");
    channel = &o.AddComponent<engine::audio::Channel>();
    player = &o.AddComponent<RVSoundPlayer>();
    // The player works on this channel, so it is set before a test calls Play; the tests also keep
    // the channel to read what the player wrote.
    player->SetSource(channel);
  }
  // Frames of 1/60 s until `seconds` have passed.
  void Seconds(float seconds) { game.Step(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::testing::Headless game;
  engine::audio::Channel* channel;
  RVSoundPlayer* player;
  // The long clips outlast the fades and waits around them, whereas blip is short enough to end
  // within a test.
  ClipRef music = MakeClip("Music", 10.0f);
  ClipRef other = MakeClip("Other", 10.0f);
  ClipRef blip = MakeClip("Blip", 0.5f);
};

TEST_F(SoundPlayerTest, FadeInRisesLinearlyThenRuns) {
  player->Play(music, true, 2.0f);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::In);
  EXPECT_FLOAT_EQ(channel->volume(), 0.0f);
  Seconds(1);
  EXPECT_NEAR(channel->volume(), 0.5f, 1e-3);
  Seconds(1);
  EXPECT_FLOAT_EQ(channel->volume(), 1.0f);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::Run);
  EXPECT_TRUE(channel->loop());
}

TEST_F(SoundPlayerTest, FadeOutFallsFromFullThenClearsTheChannel) {
  player->Play(music, true, 0);
  // A fade that started from this 0.3 would be at 0.15 halfway; the expected 0.5 shows that the
  // preset volume is ignored.
  channel->SetVolume(0.3f);
  player->Stop(0.5f);
  Seconds(0.25f);
  EXPECT_NEAR(channel->volume(), 0.5f, 1e-3);  // a fade-out always starts from full volume
  Seconds(0.25f);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->clipName(), "");
}

TEST_F(SoundPlayerTest, TheSameClipNameDoesNotRestart) {
  player->Play(music, true, 0);
  Seconds(1);
  const float at = channel->time();
  struct Case {
    const char* what;
    std::function<void()> before;
  };
  // The cases build on each other without a reset: the second pauses the playing music and the
  // third starts a fade-out on the paused player. No frame passes in the loop, so the position has
  // to stay exactly where it was.
  for (const Case& c : {Case{"playing", [] {}}, Case{"paused", [&] { player->Pause(); }},
                        Case{"fading out", [&] { player->Stop(5.0f); }}}) {
    c.before();
    RVSoundPlayer::MODE mode = player->mode();
    // This is a different clip with the same name, and its length, loop flag and fade would all
    // differ, so an unchanged channel proves that the name decides.
    player->Play(MakeClip("Music", 3.0f), false, 1.0f);
    EXPECT_EQ(player->mode(), mode) << c.what;
    EXPECT_TRUE(channel->loop()) << c.what;
    EXPECT_NEAR(channel->time(), at, 1e-3) << c.what;
  }
}

TEST_F(SoundPlayerTest, PauseMutesAndResumeRestoresPositionAndVolume) {
  player->Play(music, true, 0);
  Seconds(2);
  player->Pause();
  EXPECT_FLOAT_EQ(channel->volume(), 0.0f);
  EXPECT_TRUE(player->isPlaying());  // silently
  // The channel moves on to 3 seconds while muted, so Resume has to set it back to the remembered
  // 2.
  Seconds(1);
  player->Resume();
  EXPECT_FLOAT_EQ(channel->volume(), 1.0f);
  EXPECT_NEAR(channel->time(), 2.0f, 1e-3);
  player->Resume();  // nothing remembered any more
  EXPECT_NEAR(channel->time(), 2.0f, 1e-3);
}

// A second pause keeps what the first remembered: the music comes back on Resume.
TEST_F(SoundPlayerTest, ASecondPauseDoesNotLoseTheResumeState) {
  player->Play(music, true, 0);
  Seconds(2);
  player->Pause();
  Seconds(1);
  // The channel is now muted and at 3 seconds. Remembering this state would make Resume restore
  // volume 0 at the wrong position.
  player->Pause();
  Seconds(1);
  player->Resume();
  EXPECT_FLOAT_EQ(channel->volume(), 1.0f);
  EXPECT_NEAR(channel->time(), 2.0f, 1e-3);
}

TEST_F(SoundPlayerTest, FadesGoOnWritingTheVolumeThroughAPause) {
  player->Play(music, true, 2.0f);
  Seconds(0.5f);
  player->Pause();
  // The fade clock keeps running through the pause: 1 of its 2 seconds has passed, so the volume
  // is back at 0.5 without a Resume.
  Seconds(0.5f);
  EXPECT_NEAR(channel->volume(), 0.5f, 1e-3);
  player->Stop(1.0f);
  Seconds(0.5f);
  EXPECT_NEAR(channel->volume(), 0.5f, 1e-3);  // audible again while it fades out
}

TEST_F(SoundPlayerTest, PauseResumeAndStopOnAnIdleChannelDoNothing) {
  player->Pause();
  player->Resume();
  player->Stop(0.5f);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
  player->Play(blip, false, 1.0f);  // mode In, the clip ends before the fade does
  // The half-second clip is over, but the one-second fade has not finished. Stop acts on a playing
  // channel, so the mode stays In.
  Seconds(0.6f);
  ASSERT_FALSE(player->isPlaying());
  player->Stop(0);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::In);
}

TEST_F(SoundPlayerTest, AClipThatEndsLeavesTheChannelAndCanPlayAgain) {
  player->Play(blip, false, 0);
  Seconds(0.5f);
  // The extra frame lets the player notice the end and empty its clip name; a name left behind
  // would make the next Play look like a repeat of the same clip.
  game.Step();
  EXPECT_EQ(player->clipName(), "");
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
  player->Play(blip, false, 0);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(SoundPlayerTest, ATimedGroupPlaysEachEntryWhenItsTimeComes) {
  // The group is passed by pointer, so it is a local that stays alive while its entries are still
  // due.
  std::vector<RVSeGroup> group{{0, blip}, {0, blip}, {0.5f, MakeClip("Late", 0.2f)}};
  player->Play(&group);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::Effect);
  game.Step();
  EXPECT_EQ(channel->oneShotLog().size(), 2u);
  // This makes 28 frames, about 0.47 seconds, just short of the last entry; three more reach 0.52
  // and start it.
  Seconds(0.45f);
  EXPECT_EQ(channel->oneShotLog().size(), 2u);
  Seconds(0.05f);
  EXPECT_EQ(channel->oneShotLog(), (std::vector<std::string>{"Blip", "Blip", "Late"}));
  // The mode returns to None once the last entry has started, even though that clip still has time
  // to run.
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
  std::vector<RVSeGroup> empty;
  player->Play(&empty);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
}

TEST_F(SoundPlayerTest, ASequencePlaysItsStartOnceThenLoopsTheLast) {
  player->Play(std::vector<ClipRef>{blip, other}, true, 0);
  // The loop flag is held back until the last clip, since a looping first clip would never end and
  // hand over.
  EXPECT_FALSE(channel->loop());
  Seconds(0.5f);
  game.Step();
  EXPECT_EQ(player->clipName(), "Other");
  EXPECT_TRUE(channel->loop());
  player->Cancel();  // the loop ends like a single clip
  Seconds(10);
  game.Step();
  EXPECT_EQ(player->clipName(), "");
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
}

TEST_F(SoundPlayerTest, ARepeatCountPlaysTheClipThatOften) {
  player->Play(blip, 3);
  int starts = 0;
  // The value lies above any position in the half-second clip, so the first playing frame counts
  // as a start. Later starts show as a position that jumps back.
  float last = 1;
  // Three plays take 1.5 seconds, so the 2 seconds stepped here would also reveal a fourth.
  for (int f = 0; f < 120; ++f) {
    game.Step();
    if (player->isPlaying() && channel->time() < last) ++starts;
    last = player->isPlaying() ? channel->time() : 1;
  }
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(player->mode(), RVSoundPlayer::MODE::None);
  EXPECT_EQ(player->clipName(), "");
}

}  // namespace
