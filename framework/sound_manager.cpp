/*
 * Turns sound ids into clips and hands them to the players of the music, common effect and
 * numbered effect channels. The template builder creates the channels and stores weak handles to
 * them, and creation fills the id table that the play calls look rows up in. A play call with an
 * unknown id, a missing player or a clip that does not load does nothing, so callers need no
 * checks of their own.
 */
#include "framework/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/statics.h"
#include "common/manager_loader.h"
#include "framework/resource_tables.h"

using engine::audio::ClipRef;

static engine::StaticReset s_reset([] { RVSoundManager::_isLoaded = false; });

// The manager with its channels: music into the "Bgm" group, effects into the "Se" group, so that
// the two volume parameters reach them.
void BuildSoundManagerTemplate(engine::Object& root) {
  auto& manager = root.AddComponent<RVSoundManager>();
  // The child object owns its channel and player; the manager keeps the returned player through a
  // weak handle, so each use tests it again.
  auto channel = [&](const std::string& name, const std::string& group) {
    engine::Object& o = root.AddChild(name);
    auto& source = o.AddComponent<engine::audio::Channel>();
    source.SetOutputGroup(group);
    auto& player = o.AddComponent<RVSoundPlayer>();
    player.SetSource(&source);
    return &player;
  };
  manager._bgmPlayer = channel("BgmPlayer", manager._bgmGroup);
  manager._commonSePlayer = channel("CommonSePlayer", manager._seGroup);
  // The length of this list is what IsValidChannel tests: with four players, channels 0 to 3 are
  // valid, while -1 and 4 give a null player.
  for (int i = 0; i < RVSoundManager::kSeChannels; ++i)
    manager._sePlayers.emplace_back(channel("SePlayer" + std::to_string(i), manager._seGroup));
}
static engine::TemplateRegistration s_template("Templates/SoundManager", BuildSoundManagerTemplate);

engine::Routine RVSoundManager::Load() { return RVMakeManagerAsync("SoundManager", _isLoaded); }

void RVSoundManager::OnCreate() {
  if (!OnAwake(true)) return;
  // Without a readable table the map stays empty, and play calls by id are silently ignored.
  if (auto rows = RVReadSoundTable()) SetSoundTable(*rows);
}

void RVSoundManager::SetSoundTable(const std::vector<RVSoundData>& rows) {
  for (const auto& row : rows) _soundData[static_cast<SOUND>(row._id)] = row;
}

// The pointer leads into the map. Map nodes do not move, so it stays valid when rows are added,
// but SetSoundTable can overwrite the row behind it.
const RVSoundData* RVSoundManager::GetSoundData(SOUND id) const {
  auto it = _soundData.find(id);
  return it == _soundData.end() ? nullptr : &it->second;
}

RVSoundPlayer* RVSoundManager::sePlayer(int channel) const {
  return IsValidChannel(channel) ? _sePlayers[channel].get() : nullptr;
}

// The row's type picks the folder and its file name may add subfolders: a Bgm row named "a/b"
// loads "Sound/BGM/a/b".
ClipRef RVSoundManager::LoadSound(const RVSoundData* row) const {
  if (!row) return nullptr;
  switch (row->_type) {
    case SOUND_TYPE::Bgm: return engine::audio::LoadClip("Sound/BGM/" + row->_fileName);
    case SOUND_TYPE::Se: return engine::audio::LoadClip("Sound/SE/" + row->_fileName);
  }
  return nullptr;
}

void RVSoundManager::PlayBgm(SOUND id, float fade) { StartBgm(id, fade, true); }
void RVSoundManager::PlayBgmOnce(SOUND id, float fade) { StartBgm(id, fade, false); }

void RVSoundManager::StartBgm(SOUND id, float fade, bool loop) {
  const RVSoundData* row = GetSoundData(id);
  RVSoundPlayer* player = _bgmPlayer.get();
  if (!row || !player) return;
  // The music that is on the channel goes on unchanged, also while it fades out or is paused.
  if (row->isEquals(player->clipName())) return;
  if (ClipRef clip = LoadSound(row)) player->Play(clip, loop, fade);
}

void RVSoundManager::PlayBgmSequence(SOUND start, SOUND loop, float fade) {
  const RVSoundData* a = GetSoundData(start);
  const RVSoundData* b = GetSoundData(loop);
  RVSoundPlayer* player = _bgmPlayer.get();
  if (!a || !b || !player) return;
  // Both clips are loaded before the channel is touched, so a failed load leaves the current music
  // playing. Unlike StartBgm there is no check for the same music, so a repeated call starts the
  // sequence again.
  ClipRef first = LoadSound(a), second = LoadSound(b);
  if (!first || !second) return;
  player->Play(std::vector<ClipRef>{first, second}, true, fade);
}

void RVSoundManager::StopBgm(float fade) {
  if (auto* p = _bgmPlayer.get()) p->Stop(fade);
}
void RVSoundManager::PauseBgm() {
  if (auto* p = _bgmPlayer.get()) p->Pause();
}
void RVSoundManager::ResumeBgm() {
  if (auto* p = _bgmPlayer.get()) p->Resume();
}

void RVSoundManager::PlaySe(int channel, SOUND id, bool loop, float fade) {
  RVSoundPlayer* player = sePlayer(channel);
  const RVSoundData* row = GetSoundData(id);
  if (!player || !row) return;
  if (ClipRef clip = LoadSound(row)) player->Play(clip, loop, fade);
}

void RVSoundManager::PlaySeCount(int channel, SOUND id, int count) {
  RVSoundPlayer* player = sePlayer(channel);
  const RVSoundData* row = GetSoundData(id);
  if (!player || !row) return;
  if (ClipRef clip = LoadSound(row)) player->Play(clip, count);
}

void RVPlaySe(SOUND id) {
  if (RVSoundManager* sound = RVSoundManager::instance()) sound->PlaySeOneShot(id);
}

void RVSoundManager::PlaySeOneShot(SOUND id) {
  RVSoundPlayer* player = _commonSePlayer.get();
  const RVSoundData* row = GetSoundData(id);
  if (!player || !row) return;
  // One-shots put no clip on the channel, so the same effect can overlap itself; PlaySe ignores a
  // clip whose name is already on its channel.
  if (ClipRef clip = LoadSound(row)) player->PlayOneShot(clip);
}

void RVSoundManager::StopSe(int channel, float fade) {
  if (RVSoundPlayer* p = sePlayer(channel)) p->Stop(fade);
}
// Ends the looping but lets the current pass play out, whereas StopSe fades or cuts the sound.
void RVSoundManager::CancelSe(int channel) {
  if (RVSoundPlayer* p = sePlayer(channel)) p->Cancel();
}
bool RVSoundManager::IsPlayingSe(int channel) const {
  RVSoundPlayer* p = sePlayer(channel);
  return p && p->isPlaying();
}

float RVSoundManager::VolumeToDecibels(float value) {
  // The curve rises fast at first and flattens towards 1: 0 gives -80 dB, 0.5 gives 0.75 and so
  // -20 dB, and 1 gives 0 dB. Keep the setting within 0 to 1, as the curve turns down again above
  // 1.
  float v = 1.0f - (1.0f - value) * (1.0f - value);
  if (v < 0 || std::isnan(v)) return -80.0f;
  return std::min(v, 1.0f) * 80.0f - 80.0f;
}

void RVSoundManager::SetBGMVolume(float value) {
  engine::audio::Mixer::instance().SetFloat("BgmVolume", VolumeToDecibels(value));
}
void RVSoundManager::SetSEVolume(float value) {
  engine::audio::Mixer::instance().SetFloat("SeVolume", VolumeToDecibels(value));
}
