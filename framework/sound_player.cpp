/*
 * Steps one audio channel through a small state machine. The Play calls load the channel or a
 * timed group and choose a mode, and OnFrame then moves that mode on by comparing the clock with
 * _counter or by noticing that the channel has stopped. ClearChannel is the common way back to
 * idle. A _clipIndex of -1 means that no sequence is being followed.
 */
#include "framework/sound_player.h"

#include "engine/core/world.h"
#include "framework/sound_manager.h"

using engine::audio::ClipRef;

namespace {
void NoticeStop(const ClipRef& clip) {
  if (RVSoundManager* m = RVSoundManager::instance()) m->OnStop(clip);
}
}  // namespace

float RVSoundPlayer::Now() const {
  // Real time since start-up, or 0 while no world exists.
  return engine::World::exists() ? engine::World::current().realtimeSinceStartup() : 0.0f;
}

void RVSoundPlayer::ClearChannel() {
  if (auto* src = _source.get()) {
    // Taken before the channel is emptied, so that the stop notice can still carry the clip.
    ClipRef clip = src->clip();
    src->Stop();
    NoticeStop(clip);
    for (auto& c : _clips) NoticeStop(c);
    src->SetClip(nullptr);
  }
  _clips.clear();
  _hasClips = false;
  _clipIndex = -1;
  _pauseTime = 0;
  // Forgets a pause as well, so a later Resume cannot apply the old clip's position and volume to
  // a new one. A timed group's list is left in place, but mode None stops OnFrame from walking it.
  _pauseVolume = -1;
  _mode = MODE::None;
}

// Callers must have checked the channel and set _fadeTime. Mode In is entered only with a time
// above 0, which keeps the division in OnFrame valid.
void RVSoundPlayer::StartFade() {
  auto* src = _source.get();
  if (_fadeTime > 0) {
    src->SetVolume(0);
    _counter = Now();
    _mode = MODE::In;
  } else {
    src->SetVolume(1);
    _mode = MODE::Run;
  }
}

// False means that nothing was changed, and callers then leave the mode and fade alone.
// ClearChannel has to run before SetClip because it empties the channel.
bool RVSoundPlayer::StartClip(const ClipRef& clip, bool loop) {
  auto* src = _source.get();
  if (!src || !clip) return false;
  if (src->clip() && src->clip()->name() == clip->name()) return false;
  ClearChannel();
  src->SetClip(clip);
  src->SetTime(0);
  src->Play();
  src->SetLoop(loop);
  return true;
}

void RVSoundPlayer::Play(const ClipRef& clip, bool loop, float fadeTime) {
  if (!StartClip(clip, loop)) return;
  _fadeTime = fadeTime;
  StartFade();
}

void RVSoundPlayer::Play(const std::vector<ClipRef>& clips, bool lastLoop, float fadeTime) {
  auto* src = _source.get();
  if (!src) return;
  ClearChannel();
  _clips = clips;
  _hasClips = true;
  _loop = lastLoop;
  // An empty list or a null first clip leaves the channel cleared and idle.
  if (_clips.empty() || !_clips[0]) return;
  _clipIndex = 0;
  src->SetClip(_clips[0]);
  src->SetTime(0);
  src->Play();
  // A looping clip never ends by itself, so the first clip loops only when it is also the last.
  src->SetLoop(_clips.size() == 1 && lastLoop);
  _fadeTime = fadeTime;
  StartFade();
}

void RVSoundPlayer::Play(const std::vector<RVSeGroup>* group) {
  _pauseTime = 0;
  _pauseVolume = -1;
  if (!group) return;
  if (group->empty()) {
    _seGroup.clear();
    _hasGroup = false;
    _mode = MODE::None;
    return;
  }
  // Copied, so the caller's list may go away while the group plays.
  _seGroup = *group;
  _hasGroup = true;
  _clipIndex = 0;
  _counter = Now();
  _mode = MODE::Effect;
}

void RVSoundPlayer::Play(const ClipRef& clip, int count) {
  if (!StartClip(clip, false)) return;
  _playCount = count;
  _mode = MODE::Count;
}

void RVSoundPlayer::PlayOneShot(const ClipRef& clip) {
  if (auto* src = _source.get()) src->PlayOneShot(clip);
}

void RVSoundPlayer::Stop(float fadeTime) {
  // A channel that is already silent is not cleared here.
  if (!isPlaying()) return;
  if (fadeTime > 0) {
    _counter = Now();
    _fadeTime = fadeTime;
    _mode = MODE::Out;
  } else {
    ClearChannel();
  }
}

void RVSoundPlayer::Cancel() {
  if (isPlaying()) _source->SetLoop(false);
}

void RVSoundPlayer::Pause() {
  if (!isPlaying()) return;
  // A pause while paused keeps what the first one remembered, so Resume still restores the
  // position and the volume the music had before it was first paused.
  if (_pauseVolume == -1) {
    // The channel plays on muted, so the position has to be remembered: music paused at 12 s for 5
    // s resumes at 12 s. A _pauseVolume of -1 marks that nothing is paused.
    _pauseTime = _source->time();
    _pauseVolume = _source->volume();
  }
  _source->SetVolume(0);
}

void RVSoundPlayer::Resume() {
  if (_pauseVolume == -1) return;
  if (auto* src = _source.get()) {
    src->SetTime(_pauseTime);
    src->SetVolume(_pauseVolume);
  }
  _pauseTime = 0;
  _pauseVolume = -1;
}

bool RVSoundPlayer::isPlaying() const {
  auto* src = _source.get();
  return src && src->isPlaying();
}

std::string RVSoundPlayer::clipName() const {
  auto* src = _source.get();
  return src && src->clip() ? src->clip()->name() : std::string();
}

void RVSoundPlayer::OnFrame() {
  auto* src = _source.get();
  if (!src) return;
  // Has meaning for modes In, Out and Effect, which set _counter when they start; Run and Count do
  // not use it.
  const float elapsed = Now() - _counter;
  switch (_mode) {
    case MODE::In:
      if (elapsed >= _fadeTime) {
        src->SetVolume(1);
        _mode = MODE::Run;
      } else {
        src->SetVolume(elapsed / _fadeTime);
      }
      break;
    case MODE::Run: {
      if (src->isPlaying()) break;
      if (_clipIndex < 0) {
        NoticeStop(src->clip());
        src->SetClip(nullptr);
        _mode = MODE::None;
        break;
      }
      // With clips A and B, the end of A moves the index from 0 to 1 and starts B. When B ends
      // without looping, the index reaches 2 and the channel is cleared.
      ++_clipIndex;
      if (_clipIndex < static_cast<std::int32_t>(_clips.size())) {
        NoticeStop(src->clip());
        const bool last = _clipIndex + 1 == static_cast<std::int32_t>(_clips.size());
        src->SetClip(_clips[_clipIndex]);
        src->SetTime(0);
        src->Play();
        src->SetLoop(last && _loop);
        // A looping last clip ends like a single clip should its looping be cancelled.
        if (src->loop()) _clipIndex = -1;
      } else {
        ClearChannel();
      }
      break;
    }
    case MODE::Out:
      if (elapsed >= _fadeTime) {
        src->SetVolume(0);
        ClearChannel();
      } else {
        src->SetVolume(1 - elapsed / _fadeTime);
      }
      break;
    case MODE::Effect:
      // A loop, because several entries may fall due in one frame: with times 0, 0.1 and 0.5 and
      // 0.2 s elapsed, the first two play together. Times must ascend, since an entry that is not
      // yet due holds back those after it.
      while (_clipIndex >= 0 && _clipIndex < static_cast<std::int32_t>(_seGroup.size()) &&
             _seGroup[_clipIndex].playsec() <= elapsed) {
        src->PlayOneShot(_seGroup[_clipIndex].sound());
        ++_clipIndex;
      }
      if (_clipIndex >= static_cast<std::int32_t>(_seGroup.size())) {
        _seGroup.clear();
        _hasGroup = false;
        _mode = MODE::None;
      }
      break;
    case MODE::Count:
      if (src->isPlaying()) break;
      // StartClip already played the first pass. A count of 3 goes to 2 and 1 with a replay each,
      // then to 0 and clears, which makes three passes.
      if (--_playCount > 0) {
        src->SetTime(0);
        src->Play();
      } else {
        ClearChannel();
        _playCount = 0;
      }
      break;
    case MODE::None:
      break;
  }
}
