#pragma once
// RVSoundPlayer: drives one audio channel for the sound manager: a clip with an optional linear
// fade-in, fade-out and stop, a pause that mutes while remembering the position, and the less
// common plays (a sequence of clips, a timed group of one-shots, one clip a number of times). Its
// times are read from the start-up clock, so fades ignore the game clock and the battle's pause.
#include <cstdint>
#include <vector>

#include "engine/audio/channel.h"
#include "engine/core/object.h"

// One entry of a timed group: a clip played `playsec` seconds after the group starts.
class RVSeGroup {
 public:
  RVSeGroup(float playsec, engine::audio::ClipRef sound) : _playsec(playsec), _sound(std::move(sound)) {}
  float playsec() const { return _playsec; }
  const engine::audio::ClipRef& sound() const { return _sound; }

 private:
  float _playsec;
  engine::audio::ClipRef _sound;
};

class RVSoundPlayer final : public engine::Component {
 public:
  enum class MODE : std::int32_t { None = 0, In = 1, Run = 2, Out = 3, Effect = 4, Count = 5 };

  void SetSource(engine::audio::Channel* source) { _source = source; }
  engine::audio::Channel* source() const { return _source.get(); }

  // A clip (nothing when the channel already holds a clip of that name).
  void Play(const engine::audio::ClipRef& clip, bool loop, float fadeTime);
  // A sequence: each clip once, the last one looping when `lastLoop`.
  void Play(const std::vector<engine::audio::ClipRef>& clips, bool lastLoop, float fadeTime);
  // A timed group of one-shots, in ascending playsec; null: nothing.
  void Play(const std::vector<RVSeGroup>* group);
  // One clip `count` times (nothing when the channel already holds a clip of that name).
  void Play(const engine::audio::ClipRef& clip, int count);
  void PlayOneShot(const engine::audio::ClipRef& clip);
  void Stop(float fadeTime);
  void Cancel();
  void Pause();
  void Resume();

  bool isPlaying() const;
  std::string clipName() const;
  MODE mode() const { return _mode; }

  void OnFrame() override;

 private:
  float Now() const;
  void ClearChannel();
  void StartFade();
  // Puts a clip on the channel from its start unless a clip of that name is already there.
  bool StartClip(const engine::audio::ClipRef& clip, bool loop);

  engine::Weak<engine::audio::Channel> _source;
  MODE _mode = MODE::None;
  std::vector<engine::audio::ClipRef> _clips;
  bool _hasClips = false;
  std::vector<RVSeGroup> _seGroup;
  bool _hasGroup = false;
  std::int32_t _clipIndex = -1;
  std::int32_t _playCount = 0;
  float _counter = 0;
  float _fadeTime = 0;
  bool _loop = false;
  float _pauseTime = 0;
  float _pauseVolume = -1;
};
