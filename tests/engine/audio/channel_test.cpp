/*
 * Exercises audio playback from clip decoding through channels to the mixed samples, without
 * needing sound hardware. Channel tests move time forward with game.Step, where 60 steps make one
 * second, and compare positions with what that clock gives. Mixer tests either call Render
 * directly on a closed mixer or switch headless mode off to see how Open behaves with a missing
 * and a dummy driver. The mixer is one shared instance, so these tests close it before they set up
 * their own state.
 */
#include "engine/audio/channel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/core/application.h"
#include "support/headless.h"

namespace engine::audio {
namespace {

// A clip of `seconds` holding one constant sample value, made through a WAV image.
ClipRef ConstantClip(const std::string& name, float seconds, std::int16_t value = 1000, int rate = 1000) {
  // The sample count is the duration times the rate, cut to a whole number: 0.5 s at 8000 Hz gives
  // 4000 frames.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate), value);
  auto wav = EncodeWav(samples, rate, 1);
  return DecodeWav(name, wav.data(), wav.size());
}

class ChannelTest : public ::testing::Test {
 protected:
  engine::testing::Headless game;
  // Members are built in declaration order, so game must stay above channel, which is a reference
  // to a component made in its world.
  Channel& channel = game.world().CreateObject("Channel").AddComponent<Channel>();
  ClipRef second = ConstantClip("Second", 1.0f);
};

TEST(Clip, DecodesAWavImageAndKnowsItsLength) {
  ClipRef clip = ConstantClip("Tone", 0.5f, 7, 8000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "Tone");
  EXPECT_EQ(clip->frames(), 4000);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->samples()[123], 7);
  // The bytes open with a RIFF tag but end before a full header, so decoding has to give a null
  // clip instead of reading on.
  const std::uint8_t junk[] = {'R', 'I', 'F', 'F', 1, 2, 3};
  EXPECT_FALSE(DecodeWav("Junk", junk, sizeof junk));
}

TEST_F(ChannelTest, PlaysToItsEndOnTheStartupClockAndRewinds) {
  channel.SetClip(second);
  channel.Play();
  game.Step(30);
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_NEAR(channel.time(), 0.5f, 1e-3);
  // With the 30 steps before, this makes 61, one more than the clip's 60, so rounding in the
  // summed step times cannot leave the channel just short of its end.
  game.Step(31);
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_FLOAT_EQ(channel.time(), 0.0f);
  EXPECT_EQ(channel.clip(), second);  // the clip stays on the channel
}

TEST_F(ChannelTest, LoopingWrapsThePositionAndCancellingLetsThePassEnd) {
  channel.SetClip(second);
  channel.SetLoop(true);
  channel.Play();
  // 90 steps are 1.5 s, which wraps to 0.5 s in the one-second clip. With looping off, 29 more
  // steps reach about 0.983 s, still playing, and the last two pass 1 s and end it.
  game.Step(90);
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_NEAR(channel.time(), 0.5f, 1e-3);
  channel.SetLoop(false);
  EXPECT_NEAR(channel.time(), 0.5f, 1e-3);
  game.Step(29);
  EXPECT_TRUE(channel.isPlaying());
  game.Step(2);
  EXPECT_FALSE(channel.isPlaying());
}

TEST_F(ChannelTest, SeekAndStop) {
  channel.SetClip(second);
  channel.SetTime(0.25f);  // before Play: where it starts
  channel.Play();
  game.Step(6);
  EXPECT_NEAR(channel.time(), 0.35f, 1e-3);
  channel.SetTime(0.9f);
  // From 0.9 s, seven steps lead to about 1.017 s, past the end; the six steps before added 0.1 s
  // to the starting 0.25 s.
  game.Step(7);
  EXPECT_FALSE(channel.isPlaying());
  channel.Play();
  EXPECT_TRUE(channel.isPlaying());
  channel.Stop();
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_FLOAT_EQ(channel.time(), 0.0f);
}

TEST_F(ChannelTest, OneShotsOverlapWithoutTouchingTheChannelsClip) {
  ClipRef tick = ConstantClip("Tick", 0.1f);
  channel.PlayOneShot(tick);
  channel.PlayOneShot(tick);
  EXPECT_EQ(channel.playingOneShots(), 2);
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_EQ(channel.clip(), nullptr);
  // Seven steps are about 0.117 s, longer than the 0.1 s tick. The log keeps both names after the
  // one-shots have finished.
  game.Step(7);
  EXPECT_EQ(channel.playingOneShots(), 0);
  EXPECT_EQ(channel.oneShotLog(), (std::vector<std::string>{"Tick", "Tick"}));
}

TEST(Mixer, ExposesTwoDecibelParameters) {
  engine::testing::Headless game;
  Mixer& mixer = Mixer::instance();
  float db = 1;
  EXPECT_TRUE(mixer.GetFloat("BgmVolume", db));
  EXPECT_FLOAT_EQ(db, 0.0f);
  EXPECT_TRUE(mixer.SetFloat("SeVolume", -20.0f));
  EXPECT_TRUE(mixer.GetFloat("SeVolume", db));
  EXPECT_FLOAT_EQ(db, -20.0f);
  EXPECT_FALSE(mixer.SetFloat("MasterVolume", -3.0f));
  EXPECT_FALSE(mixer.GetFloat("MasterVolume", db));
  EXPECT_TRUE(mixer.SetFloat("BgmVolume", -500.0f));  // below silence is silence
  EXPECT_TRUE(mixer.GetFloat("BgmVolume", db));
  EXPECT_FLOAT_EQ(db, kSilentDecibels);

  struct Case {
    float db, gain;
  };
  // Gain is 10^(dB/20), so -20 gives 0.1. At -80 the formula would give 0.0001, but the floor
  // counts as full silence, and the 1e-6 tolerance tells the two apart.
  for (Case c : {Case{0, 1}, Case{-20, 0.1f}, Case{-40, 0.01f}, Case{-80, 0}, Case{-81, 0}})
    EXPECT_NEAR(DecibelsToGain(c.db), c.gain, 1e-6) << c.db;
}

// The mixing itself, without a device thread taking the voices.
TEST(Mixer, MixesVoicesThroughTheirGroupsGain) {
  engine::testing::Headless game;
  Mixer& mixer = Mixer::instance();
  mixer.Close();
  ClipRef clip = ConstantClip("Flat", 1.0f, 1000, 44100);
  VoiceState se;
  se.clip = clip;
  se.group = Mixer::GroupIndex("Se");
  se.volume = 0.5f;
  std::uint64_t a = mixer.StartVoice(se);
  VoiceState bgm = se;
  bgm.group = Mixer::GroupIndex("Bgm");
  bgm.volume = 1;
  std::uint64_t b = mixer.StartVoice(bgm);

  std::int16_t out[16];
  mixer.Render(out, 8, 44100);
  // The effect adds 1000 * 0.5 and the music 1000 * 1. The mono clip reaches both output channels,
  // so left and right agree.
  EXPECT_EQ(out[0], 1500);
  EXPECT_EQ(out[1], 1500);
  mixer.SetFloat("SeVolume", -20.0f);
  mixer.Render(out, 8, 44100);
  // Only the effect drops to a tenth: 500 * 0.1 + 1000 = 1050. Silencing the music next leaves the
  // 50. Index 6 is the left sample of the fourth frame.
  EXPECT_EQ(out[6], 1050);
  mixer.SetFloat("BgmVolume", -80.0f);
  mixer.Render(out, 8, 44100);
  EXPECT_EQ(out[6], 50);
  mixer.StopVoice(a);
  mixer.StopVoice(b);
  mixer.Render(out, 8, 44100);
  EXPECT_EQ(out[6], 0);
}

TEST(Mixer, AVoiceThatDoesNotLoopLeavesAtItsEnd) {
  engine::testing::Headless game;
  Mixer& mixer = Mixer::instance();
  mixer.Close();
  VoiceState s;
  s.clip = ConstantClip("Short", 0.01f, 100, 1000);  // 10 frames at 1 kHz
  mixer.StartVoice(s);
  std::int16_t out[2 * 100];
  mixer.Render(out, 100, 2000);  // 20 output frames cover the clip, the rest is silence
  // Output frames are interleaved pairs, so 2 * 10 is the left sample of frame 10, halfway through
  // the clip's 20 output frames; frame 50 lies past its end.
  EXPECT_EQ(out[2 * 10], 100);
  EXPECT_EQ(out[2 * 50], 0);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

struct LogCount {
  int lines = 0;
  // Static, because the log sink is a plain function pointer; the counter comes back through the
  // user pointer handed over with it.
  static void Sink(LogLevel, std::string_view text, void* user) {
    if (std::string(text).find("runs silent") != std::string::npos) ++static_cast<LogCount*>(user)->lines;
  }
};

TEST(Mixer, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  engine::testing::Headless game;
  app::SetHeadless(false);  // as in a window, where the device is tried
  Mixer& mixer = Mixer::instance();
  mixer.Close();
  const char* was = SDL_getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from SDL_getenv may not outlive the SDL_setenv call
  // below.
  std::string saved = was ? was : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCount count;
  SetLogSink(&LogCount::Sink, &count);

  EXPECT_FALSE(mixer.Open());
  EXPECT_FALSE(mixer.Open());
  Channel& channel = game.world().CreateObject("Channel").AddComponent<Channel>();
  channel.SetClip(ConstantClip("Silent", 0.5f));
  channel.Play();
  channel.PlayOneShot(channel.clip());
  EXPECT_TRUE(channel.isPlaying());
  // The channel must still end on time without a device: 31 steps pass the 0.5 s clip. Two failed
  // opens and two plays may log the message only once.
  game.Step(31);
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_EQ(count.lines, 1);

  // The sink points at the local count, so it has to be removed before this test returns.
  SetLogSink(nullptr, nullptr);
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  mixer.Close();
  app::SetHeadless(true);
}

// Headless runs never open the device; a window opens it, and at the program's end leaves it to
// the process instead of waiting for its thread.
TEST(Mixer, OpensTheDummyDriverOnlyInAWindow) {
  engine::testing::Headless game;
  Mixer& mixer = Mixer::instance();
  mixer.Close();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(mixer.Open());
  Channel& silent = game.world().CreateObject("Silent").AddComponent<Channel>();
  silent.SetClip(ConstantClip("Unheard", 0.5f));
  silent.Play();
  EXPECT_TRUE(silent.isPlaying());
  // In a headless run the channel counts as playing while the mixer holds no voice for it.
  EXPECT_EQ(mixer.voiceCount(), 0);
  mixer.Close();

  app::SetHeadless(false);
  EXPECT_TRUE(mixer.Open());
  Channel& channel = game.world().CreateObject("Channel").AddComponent<Channel>();
  channel.SetClip(ConstantClip("Heard", 0.5f));
  channel.SetLoop(true);
  channel.Play();
  EXPECT_GE(mixer.voiceCount(), 1);
  game.world().Destroy(channel.object());
  // The looping voice would never end by itself; after the destroyed object's step the mixer must
  // have let it go.
  game.Step();
  EXPECT_EQ(mixer.voiceCount(), 0);
  // Abandon answers true only while there is an open device to give up, so the second call answers
  // false.
  EXPECT_TRUE(mixer.Abandon());
  EXPECT_FALSE(mixer.isOpen());
  EXPECT_FALSE(mixer.Abandon());
  mixer.Close();  // and a later Open starts afresh
  EXPECT_TRUE(mixer.Open());
  mixer.Close();
  app::SetHeadless(true);
}

}  // namespace
}  // namespace engine::audio
