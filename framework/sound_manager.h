#pragma once
// RVSoundManager: the game's one sound front. Music and effects are played by SOUND id through the
// sound table ("Data/sound"); clips are loaded by path when played. Channels: one for music, one
// common effect channel where one-shots overlap, and numbered effect channels that can be stopped.
#include <map>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/routine.h"
#include "common/singleton_behaviour.h"
#include "framework/sound_data.h"
#include "framework/sound_player.h"

class RVSoundManager final : public RVSingletonBehaviour<RVSoundManager> {
 public:
  // The numbered effect channels the template makes.
  static constexpr int kSeChannels = 4;

  // Stepped routine: makes the manager from "Templates/SoundManager" once.
  static engine::Routine Load();
  void OnCreate() override;

  void PlayBgm(SOUND id, float fade);
  void PlayBgmOnce(SOUND id, float fade);
  void PlayBgmSequence(SOUND start, SOUND loop, float fade);
  void StopBgm(float fade);
  void PauseBgm();
  void ResumeBgm();
  void PlaySe(int channel, SOUND id, bool loop, float fade);
  void PlaySeCount(int channel, SOUND id, int count);
  void PlaySeOneShot(SOUND id);
  void StopSe(int channel, float fade);
  void CancelSe(int channel);
  bool IsPlayingSe(int channel) const;
  void SetBGMVolume(float value);
  void SetSEVolume(float value);
  void OnStop(const engine::audio::ClipRef& clip) {}
  void PostDownload() {}
  engine::audio::ClipRef LoadSound(const RVSoundData* row) const;

  // The mixer level in decibels of a volume setting (0 to 1).
  static float VolumeToDecibels(float value);

  const RVSoundData* GetSoundData(SOUND id) const;
  RVSoundPlayer* bgmPlayer() const { return _bgmPlayer.get(); }
  RVSoundPlayer* commonSePlayer() const { return _commonSePlayer.get(); }
  RVSoundPlayer* sePlayer(int channel) const;
  // Puts rows in the table as the creation hook does (a later row replaces an earlier one).
  void SetSoundTable(const std::vector<RVSoundData>& rows);

  static inline bool _isLoaded = false;

 private:
  friend void BuildSoundManagerTemplate(engine::Object& root);
  void StartBgm(SOUND id, float fade, bool loop);
  bool IsValidChannel(int channel) const { return channel >= 0 && channel < static_cast<int>(_sePlayers.size()); }

  std::string _bgmGroup = "Bgm";
  std::string _seGroup = "Se";
  engine::Weak<RVSoundPlayer> _bgmPlayer;
  engine::Weak<RVSoundPlayer> _commonSePlayer;
  std::vector<engine::Weak<RVSoundPlayer>> _sePlayers;
  std::map<SOUND, RVSoundData> _soundData;
};

// Plays an effect once on the common channel: what every button, window and battle event does
// (nothing before the sound manager exists).
void RVPlaySe(SOUND id);
