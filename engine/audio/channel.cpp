/*
 * Keeps the play state by arithmetic on the clock and mirrors it into mixer voices. While playing,
 * the position is position_ plus the time since startedAt_; nothing ticks per frame, so the end of
 * a clip is noticed when a query or a change calls Refresh. Changes made during play go through
 * Push, which sends State to the mixer if the device is open.
 */
#include "engine/audio/channel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace engine::audio {

Channel::~Channel() { OnRemove(); }

// The destructor calls this too, so it may run twice; the zeroed voice_ and the emptied list leave
// the repeat nothing to stop.
void Channel::OnRemove() {
  Mixer& mixer = Mixer::instance();
  if (voice_) mixer.StopVoice(voice_);
  voice_ = 0;
  for (auto& o : oneShots_)
    if (o.voice) mixer.StopVoice(o.voice);
  oneShots_.clear();
  playing_ = false;
}

double Channel::Now() const { return World::exists() ? World::current().realtimeSinceStartup() : 0.0; }

void Channel::SetOutputGroup(std::string group) {
  group_ = std::move(group);
  groupIndex_ = Mixer::GroupIndex(group_);
  if (playing_) Push(false);
}

void Channel::SetClip(ClipRef clip) {
  Stop();
  clip_ = std::move(clip);
}

void Channel::Refresh() const {
  if (!playing_ || loop_ || !clip_) return;
  if (position_ + (Now() - startedAt_) >= clip_->length()) {
    playing_ = false;
    position_ = 0;
    if (voice_) Mixer::instance().StopVoice(voice_);
    voice_ = 0;
  }
}

float Channel::time() const {
  Refresh();
  if (!clip_) return 0.0f;
  if (!playing_) return static_cast<float>(position_);
  double p = position_ + (Now() - startedAt_);
  double len = clip_->length();
  if (loop_ && len > 0) p = std::fmod(p, len);
  return static_cast<float>(p);
}

void Channel::SetTime(float seconds) {
  Refresh();
  if (!clip_) return;
  double len = clip_->length();
  double p = std::clamp(static_cast<double>(seconds), 0.0, len);
  if (playing_) {
    position_ = p;
    startedAt_ = Now();
    Push(true);
  } else {
    position_ = p;
  }
}

void Channel::SetLoop(bool loop) {
  if (loop == loop_) return;
  if (playing_) {
    // Rebase so that the position stays where it is.
    double p = time();
    Refresh();
    if (playing_) {
      position_ = p;
      startedAt_ = Now();
    }
  }
  loop_ = loop;
  if (playing_) Push(false);
}

void Channel::SetVolume(float volume) {
  volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
  if (playing_) Push(false);
}

VoiceState Channel::State() const {
  VoiceState s;
  s.clip = clip_;
  s.cursor = playing_ ? position_ : 0;
  s.loop = loop_;
  s.volume = volume_;
  s.group = groupIndex_;
  return s;
}

void Channel::Push(bool restart) {
  Mixer& mixer = Mixer::instance();
  if (!mixer.isOpen()) return;
  if (!voice_) {
    voice_ = mixer.StartVoice(State());
    return;
  }
  mixer.UpdateVoice(voice_, State(), restart);
}

void Channel::Play() {
  Refresh();
  if (!clip_) return;
  // Play during play continues from the current position. time() reads the old startedAt_, so this
  // must come before it is replaced.
  if (playing_) position_ = time();
  if (position_ >= clip_->length()) position_ = 0;
  playing_ = true;
  startedAt_ = Now();
  Mixer::instance().Open();
  Push(true);
}

void Channel::Stop() {
  playing_ = false;
  position_ = 0;
  if (voice_) Mixer::instance().StopVoice(voice_);
  voice_ = 0;
}

void Channel::PlayOneShot(const ClipRef& clip, float volumeScale) {
  if (!clip) return;
  Mixer& mixer = Mixer::instance();
  std::uint64_t voice = 0;
  if (mixer.Open()) {
    VoiceState s;
    s.clip = clip;
    // The channel volume is taken once; a later SetVolume does not reach this voice.
    s.volume = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    s.group = groupIndex_;
    voice = mixer.StartVoice(s);
  }
  double now = Now();
  // Finished entries are dropped only when another one-shot starts, which is why playingOneShots
  // compares the times itself.
  std::erase_if(oneShots_, [now](const OneShot& o) { return o.endsAt <= now; });
  // Recorded even when there is no voice (0), so the count follows the clock while the game is
  // silent.
  oneShots_.push_back({now + clip->length(), voice});
  oneShotLog_.push_back(clip->name());
}

bool Channel::isPlaying() const {
  Refresh();
  return playing_;
}

int Channel::playingOneShots() const {
  double now = Now();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [now](const OneShot& o) { return o.endsAt > now; }));
}

}  // namespace engine::audio
