/*
 * Holds the state of a black fade, a loading animation and a busy indicator, and draws them over
 * the scene. FadeIn and FadeOut only set a fade up; OnFrame advances it and derives _alpha, and
 * OnOverlayDraw sends the list made by OverlayDraws to the renderer. OverlayDraws itself touches
 * no renderer, so its result can be examined without one. _mode is the sign of a running fade:
 * WaitFade polls it, and the loading animation neither moves nor shows until it is None.
 */
#include "framework/fade_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/root.h"
#include "framework/game_manager.h"
#include "common/manager_loader.h"

static engine::StaticReset s_reset([] { RVFadeManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/FadeManager", [](engine::Object& root) {
  root.AddComponent<RVFadeManager>();
});

void RVFadeManager::Load() { RVMakeManager("FadeManager", _isLoaded); }

void RVFadeManager::OnCreate() {
  if (!OnAwake(true)) return;
  _texture = engine::gfx::Texture::Load(kFadeTexture);
  _load = engine::gfx::Texture::Load(kLoadTexture);
  _indicator = engine::gfx::Texture::Load(kIndicatorTexture);
  _nowLoading = engine::gfx::Texture::Load(kNowLoadingTexture);
  _alpha = 1;
}

// Resets the fade and the loading animation but leaves the indicator's count and the side bars
// alone, so an operation still in progress keeps its dots and its later HideIndicator still
// matches.
void RVFadeManager::SetBlackAtRest() {
  _isLoading = false;
  _angle = 0;
  _loadingCount = 0;
  _mode = MODE::None;
  _alpha = 1;
  _target = 1;
  _duration = 0;
  _count = 0;
}

void RVFadeManager::FadeIn(float duration) {
  _duration = duration;
  _count = 0;
  _isLoading = false;
  // A duration of zero or less finishes here at once, which also keeps OnFrame from dividing by
  // zero. A timed fade starts from _target, not from the present _alpha.
  if (duration > 0) {
    _mode = MODE::In;
  } else {
    _alpha = 0;
    _mode = MODE::None;
  }
}

void RVFadeManager::FadeOut(float duration, bool isLoading) {
  _duration = duration;
  _count = 0;
  _isLoading = isLoading;
  _target = 1;
  _angle = 0;
  if (duration > 0) {
    _mode = MODE::Out;
  } else {
    _alpha = 1;
    _mode = MODE::None;
  }
}

engine::Routine RVFadeManager::WaitFade() {
  // The instance is fetched anew on every turn because the manager may disappear during the wait;
  // the routine then ends.
  while (RVFadeManager* fade = instance()) {
    if (!fade->isFading()) break;
    co_await engine::WaitFrame{};
  }
}

void RVFadeManager::ShowLoading() {
  // Showing again while already shown does not restart the animation. Calls are not counted,
  // unlike the indicator's, so one HideLoading ends it.
  if (!_isLoading) {
    _angle = 0;
    _loadingCount = 0;
  }
  _isLoading = true;
}

void RVFadeManager::HideLoading() { _isLoading = false; }

void RVFadeManager::ShowIndicator() {
  if (_indicatorCount == 0) _index = 0;
  ++_indicatorCount;
}

// Stopping at zero keeps a surplus hide from cancelling a later show.
void RVFadeManager::HideIndicator() { _indicatorCount = std::max(0, _indicatorCount - 1); }

void RVFadeManager::OnFrame() {
  const float dt = world().deltaTime();
  if (_mode == MODE::Out || _mode == MODE::In) {
    _count += dt;
    // The last step clears _mode before _alpha is computed, so the old mode is remembered to
    // choose the formula. With the count held at the duration, a fade out ends exactly at _target
    // and a fade in at 0. A quarter of the way through, they give 0.25 and 0.75.
    const MODE was = _mode;
    if (_count >= _duration) {
      _count = _duration;
      _mode = MODE::None;
    }
    _alpha = was == MODE::Out ? _count / _duration * _target : _target * (1 - _count / _duration);
  } else if (_isLoading) {
    // The angle gains 60 a second and a picture lasts 4, so pictures change fifteen times a
    // second. Subtracting 4 instead of clearing keeps the remainder; a long frame still advances
    // by one picture at most.
    _angle += dt * 60;
    if (_angle >= 4) {
      _angle -= 4;
      _loadingCount = (_loadingCount + 1) % kLoadFrames;
    }
  }
  if (_indicatorCount >= 1) _index = (_index + 1) % kIndicatorPhases;
}

// The lit head moves on one dot every three phases, and dots behind it lose 0.1 a step. At index
// 15 the head is dot 5 with 1, dot 3 has 0.8 and dot 6 is still 0. From index 36 dot 0 stays at 1
// while the rest die away; at index 66 only dot 0 is lit, just as at index 0, so the wrap shows no
// jump.
float RVFadeManager::IndicatorBrightness(int index, int dot) {
  if (dot == 0 && index >= 36) return 1;
  const int c = index / 3;
  if (c < dot) return 0;
  return std::max(0.0f, 1 - 0.1f * static_cast<float>(c - dot));
}

std::vector<RVFadeManager::Draw> RVFadeManager::OverlayDraws(float W, float H, float s) const {
  std::vector<Draw> out;
  const engine::Color white = engine::Color::white();
  // The list's order is the drawing order: the fade comes first so that the loading pictures and
  // the dots lie on top of the black.
  if (_alpha > 0) out.push_back({PICTURE::Fade, {0, 0, W, H}, false, {}, {0, 0, 0, _alpha}});
  if (_isLoading && _mode == MODE::None) {
    const int column = _loadingCount % 4, row = _loadingCount / 4;
    // Rows are counted from the top of the sheet but texture coordinates from the bottom, hence
    // the subtraction. Picture 5 is in column 1, row 1: its left is 0.25 and its bottom (512 -
    // 312) / 512 = 0.390625.
    const engine::Rect part{static_cast<float>(column) * 128 / 512, (512 - static_cast<float>(row + 1) * 156) / 512, 0.25f,
                            0.3046875f};
    out.push_back({PICTURE::Load, {W / 2 - 64 * s, H / 2 - 78 * s, 128 * s, 156 * s}, true, part, white});
    out.push_back({PICTURE::NowLoading, {W / 2 - 112.5f * s, H / 2 + 80 * s, 250 * s, 50 * s}, false, {}, white});
  }
  if (_indicatorCount >= 1) {
    for (int i = 0; i < kIndicatorDots; ++i) {
      // Dots go clockwise in steps of 30 degrees on a circle of radius 18 units: dot 0 at the top,
      // dot 3 at the right. The 4 taken off centres each 8-unit dot.
      const float theta = static_cast<float>(30 * i) * std::numbers::pi_v<float> / 180;
      const float b = IndicatorBrightness(_index, i);
      out.push_back({PICTURE::Indicator,
                     {W / 2 - 4 * s + 18 * s * std::sin(theta), H / 2 - 4 * s - 18 * s * std::cos(theta), 8 * s, 8 * s},
                     false,
                     {},
                     {b, b, b, 0.6f}});
    }
  }
  if (_isBlackBelt) {
    // Half the width left over beside a 16:9 picture. A screen of 2400 x 1080 needs 1920, so each
    // bar is 240 wide; at 16:9 or narrower the result is not positive and no bars are drawn.
    const float b = (W + (H / -9) * 16) * 0.5f;
    if (b > 0) {
      out.push_back({PICTURE::Fade, {0, 0, b, H}, false, {}, engine::Color::black()});
      out.push_back({PICTURE::Fade, {W - b, 0, b, H}, false, {}, engine::Color::black()});
    }
  }
  return out;
}

engine::gfx::Texture* RVFadeManager::picture(PICTURE p) const {
  switch (p) {
    case PICTURE::Fade: return _texture.get();
    case PICTURE::Load: return _load.get();
    case PICTURE::Indicator: return _indicator.get();
    case PICTURE::NowLoading: return _nowLoading.get();
  }
  return nullptr;
}

void RVFadeManager::OnOverlayDraw() {
  engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
  if (!renderer) return;
  const float rate = RVGameManager::instance().screenToClientRate();
  // The rate is inverted to get screen pixels per UI unit; a rate that is not positive would give
  // no usable scale, so the root's default stands in.
  const float s = rate > 0 ? 1 / rate : engine::ui::Root::DefaultPixelsPerUnit();
  const auto draws = OverlayDraws(static_cast<float>(renderer->width()), static_cast<float>(renderer->height()), s);
  for (const Draw& d : draws) {
    renderer->SetTint(d.tint);
    // The fade picture is a plain white quad that the tint colours: a fill draws the same, and the
    // software renderer fills many times faster than it stretches a tinted picture.
    if (d.picture == PICTURE::Fade) {
      renderer->FillRect(d.screen);
      continue;
    }
    engine::gfx::Texture* texture = picture(d.picture);
    if (!texture) continue;  // reported once when it was loaded
    if (d.part) renderer->DrawTexture(*texture, d.screen, d.texCoords);
    else renderer->DrawTexture(*texture, d.screen);
  }
  // The tint is set on the shared renderer, so it goes back to white for whatever is drawn next.
  renderer->SetTint(engine::Color::white());
}
