#pragma once
// An audio channel: one clip with a loop flag, a volume and a play position, plus one-shot clips
// layered on top. Its state runs on the start-up clock (the world's real time), so what a channel
// reports (position, playing, ended) is the same whether or not a device is heard.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/object.h"

namespace engine::audio {

class Channel : public Component {
 public:
  ~Channel() override;

  // The mixer group the channel feeds ("Bgm" or "Se"); set in the object template.
  void SetOutputGroup(std::string group);
  const std::string& outputGroup() const { return group_; }

  const ClipRef& clip() const { return clip_; }
  // Puts a clip on the channel (null removes it); what played stops and the position is 0.
  void SetClip(ClipRef clip);

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0 to 1
  // Play position in seconds (0 when stopped; wraps while looping).
  float time() const;
  void SetTime(float seconds);

  // Starts the clip from the current position (0 after Stop or the clip's end).
  void Play();
  // Stops the clip and rewinds; one-shots already sounding go on.
  void Stop();
  // Plays a clip once over whatever plays, without touching the channel's clip, volume or mode.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1.0f);

  // The channel's own clip is playing (a muted clip counts; one-shots do not).
  bool isPlaying() const;
  // One-shots of this channel still sounding now.
  int playingOneShots() const;
  // Every one-shot started on this channel, in order (a record for tests and tools).
  const std::vector<std::string>& oneShotLog() const { return oneShotLog_; }

  void OnRemove() override;

 private:
  double Now() const;
  // Notices the end of a clip that does not loop.
  void Refresh() const;
  void Push(bool restart);
  VoiceState State() const;

  std::string group_ = "Se";
  int groupIndex_ = 1;
  ClipRef clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  mutable bool playing_ = false;
  mutable double position_ = 0;  // stopped: the position; playing: the position at startedAt_
  double startedAt_ = 0;
  mutable std::uint64_t voice_ = 0;
  struct OneShot {
    double endsAt;
    std::uint64_t voice;
  };
  mutable std::vector<OneShot> oneShots_;
  std::vector<std::string> oneShotLog_;
};

}  // namespace engine::audio
