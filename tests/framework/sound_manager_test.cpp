/*
 * Exercises the sound manager from sound id through table row and clip file to the player and
 * mixer group. The fixture writes short WAV files, points the resource path at them and sets a
 * small table, so that both found and missing clips can be requested. Time advances by stepped
 * frames, 60 to the second, and results are read from the channels and the mixer. The closing
 * suite checks the table and clips that the template brings itself.
 */
#include "framework/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/audio/wav.h"
#include "engine/core/application.h"
#include "support/headless.h"

namespace {

// Writes a mono clip at 1000 samples a second, so 0.2 seconds become 200 samples. The temporary
// stream closes at the end of its statement, and the file is complete when the function returns.
void WriteClip(const std::filesystem::path& file, float seconds) {
  std::filesystem::create_directories(file.parent_path());
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 1000), 300);
  auto wav = engine::audio::EncodeWav(samples, 1000, 1);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
}

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    namespace fs = std::filesystem;
    fs::path root = fs::path(game.dataDir()) / "resources";
    WriteClip(root / "Sound/BGM/BGM_MainMenu.wav", 20);
    WriteClip(root / "Sound/BGM/BGM_Tiltle.wav", 20);
    WriteClip(root / "Sound/SE/SE_Common_01_Enter.wav", 0.2f);
    WriteClip(root / "Sound/SE/SE_Battle_13_GAMECLEAR.wav", 2);
    // The path is set before the manager is made, so its lookups go to the files written above.
    engine::app::SetResourcePath(root.string());
    engine::Object& o = game.Instantiate("Templates/SoundManager");
    manager = o.GetComponent<RVSoundManager>();
    // BGM_Shuffle deliberately names a clip that was not written, and BGM_Battle01 has no row; the
    // test of unknown ids relies on both.
    manager->SetSoundTable({
        {static_cast<int>(SOUND::BGM_MainMenu), SOUND_TYPE::Bgm, "BGM_MainMenu", false},
        {static_cast<int>(SOUND::BGM_Tiltle), SOUND_TYPE::Bgm, "BGM_Tiltle", false},
        {static_cast<int>(SOUND::BGM_Shuffle), SOUND_TYPE::Bgm, "BGM_Missing", false},
        {static_cast<int>(SOUND::SE_Common_01_Enter), SOUND_TYPE::Se, "SE_Common_01_Enter", false},
        {static_cast<int>(SOUND::SE_Battle_13_GAMECLEAR), SOUND_TYPE::Se, "SE_Battle_13_GAMECLEAR", false},
    });
  }
  engine::audio::Channel& bgm() { return *manager->bgmPlayer()->source(); }

  engine::testing::Headless game;
  RVSoundManager* manager;
};

TEST_F(SoundManagerTest, TheTemplateRoutesMusicAndEffectsToTheirGroups) {
  EXPECT_EQ(manager->bgmPlayer()->source()->outputGroup(), "Bgm");
  EXPECT_EQ(manager->commonSePlayer()->source()->outputGroup(), "Se");
  for (int i = 0; i < RVSoundManager::kSeChannels; ++i) EXPECT_EQ(manager->sePlayer(i)->source()->outputGroup(), "Se");
  // Valid channel numbers run from 0 to kSeChannels - 1, and the first one past the end gives
  // null.
  EXPECT_EQ(manager->sePlayer(RVSoundManager::kSeChannels), nullptr);
}

TEST_F(SoundManagerTest, PlayingTheMusicThatPlaysChangesNothing) {
  manager->PlayBgm(SOUND::BGM_MainMenu, 0.5f);
  // Sixty frames are one second, which is past the half-second fade. A restart by the second call
  // would put the player back into its fade-in at time 0.
  game.Step(60);
  manager->PlayBgm(SOUND::BGM_MainMenu, 0.5f);
  EXPECT_EQ(manager->bgmPlayer()->mode(), RVSoundPlayer::MODE::Run);
  EXPECT_NEAR(bgm().time(), 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(bgm().volume(), 1.0f);
  manager->PlayBgm(SOUND::BGM_Tiltle, 0);
  EXPECT_EQ(manager->bgmPlayer()->clipName(), "BGM_Tiltle");
  EXPECT_FLOAT_EQ(bgm().time(), 0.0f);
}

TEST_F(SoundManagerTest, PlayingTheMusicThatFadesOutLetsItFinish) {
  manager->PlayBgm(SOUND::BGM_MainMenu, 0);
  // The fade lasts 30 frames. The same music is requested after 15 and the request is ignored, so
  // after 31 frames the channel is empty. A caller who wants the music back has to ask again once
  // it has ended.
  manager->StopBgm(0.5f);
  game.Step(15);
  manager->PlayBgm(SOUND::BGM_MainMenu, 0);
  game.Step(16);
  EXPECT_FALSE(manager->bgmPlayer()->isPlaying());
  EXPECT_EQ(manager->bgmPlayer()->clipName(), "");
}

TEST_F(SoundManagerTest, PausedMusicStaysPausedUnlessOtherMusicStarts) {
  manager->PlayBgm(SOUND::BGM_MainMenu, 0);
  manager->PauseBgm();
  // Asking for the paused music again does not lift the pause, so the volume stays 0.
  manager->PlayBgm(SOUND::BGM_MainMenu, 0);
  EXPECT_FLOAT_EQ(bgm().volume(), 0.0f);
  manager->PlayBgm(SOUND::BGM_Tiltle, 0);
  EXPECT_FLOAT_EQ(bgm().volume(), 1.0f);
  game.Step(60);
  // The pause was made at time 0, so a remembered position would rewind the new music to 0 instead
  // of leaving it at 1 second.
  manager->ResumeBgm();
  EXPECT_NEAR(bgm().time(), 1.0f, 1e-3);  // no rewind: the pause was dropped
}

TEST_F(SoundManagerTest, UnknownIdsMissingClipsAndBadChannelsDoNothing) {
  manager->PlayBgm(SOUND::BGM_Battle01, 0);  // not in the table
  manager->PlayBgm(SOUND::BGM_Shuffle, 0);   // its clip is missing
  EXPECT_FALSE(manager->bgmPlayer()->isPlaying());
  // These are the two numbers just outside the valid range, and each channel call has to tolerate
  // them.
  for (int channel : {-1, RVSoundManager::kSeChannels}) {
    manager->PlaySe(channel, SOUND::SE_Common_01_Enter, false, 0);
    manager->PlaySeCount(channel, SOUND::SE_Common_01_Enter, 2);
    manager->StopSe(channel, 0);
    manager->CancelSe(channel);
    EXPECT_FALSE(manager->IsPlayingSe(channel));
  }
  // The valid channels are checked too, in case a bad number was redirected to one of them.
  for (int i = 0; i < RVSoundManager::kSeChannels; ++i) EXPECT_FALSE(manager->IsPlayingSe(i));
  EXPECT_EQ(manager->LoadSound(nullptr), nullptr);
}

TEST_F(SoundManagerTest, NumberedEffectChannelsStartAndStop) {
  manager->PlaySe(0, SOUND::SE_Battle_13_GAMECLEAR, false, 0);
  EXPECT_TRUE(manager->IsPlayingSe(0));
  EXPECT_FALSE(manager->IsPlayingSe(1));
  manager->StopSe(0, 0);
  EXPECT_FALSE(manager->IsPlayingSe(0));
  manager->PlaySe(1, SOUND::SE_Battle_13_GAMECLEAR, true, 0);
  manager->CancelSe(1);
  // The clip lasts 2 seconds, or 120 frames. One frame more shows that the loop was dropped, since
  // a looping clip would still be playing.
  game.Step(121);
  EXPECT_FALSE(manager->IsPlayingSe(1));
}

TEST_F(SoundManagerTest, OneShotsOfTheSameEffectOverlap) {
  manager->PlaySeOneShot(SOUND::SE_Common_01_Enter);
  manager->PlaySeOneShot(SOUND::SE_Common_01_Enter);
  EXPECT_EQ(manager->commonSePlayer()->source()->playingOneShots(), 2);
  // One-shots are counted apart from the channel's main clip, so isPlaying is false while two of
  // them sound.
  EXPECT_FALSE(manager->commonSePlayer()->isPlaying());
}

TEST_F(SoundManagerTest, VolumesFollowTheCurveInDecibels) {
  struct Case {
    float value, decibels;
  };
  // The expected figures fit -80 * (1 - value)^2 with a floor of -80: 0.75 gives -80 * 0.0625 =
  // -5, and 1.5 gives -80 * 0.25 = -20. For -0.5 the result of -180 is raised to -80.
  for (Case c : {Case{1, 0}, Case{0.75f, -5}, Case{0.5f, -20}, Case{0.25f, -45}, Case{0.1f, -64.8f}, Case{0, -80},
                 Case{1.5f, -20}, Case{-0.5f, -80}}) {
    manager->SetBGMVolume(c.value);
    // Effects get the complementary value, so a mix-up of the two mixer parameters shows except at
    // 0.5, where both are equal.
    manager->SetSEVolume(1 - c.value);
    float bgm = 0, se = 0;
    ASSERT_TRUE(engine::audio::Mixer::instance().GetFloat("BgmVolume", bgm));
    ASSERT_TRUE(engine::audio::Mixer::instance().GetFloat("SeVolume", se));
    EXPECT_NEAR(bgm, c.decibels, 1e-3) << c.value;
    EXPECT_NEAR(se, RVSoundManager::VolumeToDecibels(1 - c.value), 1e-3) << c.value;
  }
}

TEST(SoundManagerLoad, MakesOneManagerOnce) {
  engine::testing::Headless game;
  engine::Object& host = game.world().CreateObject("Host");
  auto& c = host.AddComponent<RVBase>();
  // Both routines start before a frame has passed, so the second cannot rely on an earlier frame
  // having finished the first.
  c.StartRoutine(RVSoundManager::Load());
  c.StartRoutine(RVSoundManager::Load());
  game.Step(3);
  EXPECT_TRUE(RVSoundManager::_isLoaded);
  EXPECT_EQ(game.world().FindComponents<RVSoundManager>().size(), 1u);
  ASSERT_NE(game.world().Find("SoundManager"), nullptr);
}

}  // namespace

namespace {

// The built sound table and clips: one row per SOUND, each clip there and decodable, the music at
// least 30 seconds long.
TEST(SoundContent, EverySoundOfTheTableHasItsClip) {
  engine::testing::Headless game;
  // SetSoundTable is not called here, so the rows are the template's own.
  engine::Object& o = game.Instantiate("Templates/SoundManager");
  RVSoundManager* manager = o.GetComponent<RVSoundManager>();
  int rows = 0;
  // Ids have to run from 1 to 45 without a gap; a further sound needs this bound and the row count
  // below changed together.
  for (int id = 1; id <= 45; ++id) {
    const RVSoundData* row = manager->GetSoundData(static_cast<SOUND>(id));
    ASSERT_NE(row, nullptr) << id;
    ++rows;
    engine::audio::ClipRef clip = manager->LoadSound(row);
    // The check stops the test here because the lines below dereference the clip.
    ASSERT_TRUE(clip) << row->fileName();
    EXPECT_TRUE(row->isEquals(clip->name())) << row->fileName();
    if (row->type() == SOUND_TYPE::Bgm) EXPECT_GE(clip->length(), 30.0f) << row->fileName();
    else EXPECT_LT(clip->length(), 5.0f) << row->fileName();
  }
  EXPECT_EQ(rows, 45);
  EXPECT_EQ(manager->GetSoundData(SOUND::None), nullptr);
  manager->PlayBgm(SOUND::BGM_Tiltle, 0.5f);
  EXPECT_EQ(manager->bgmPlayer()->clipName(), "BGM_Tiltle");
}

}  // namespace
