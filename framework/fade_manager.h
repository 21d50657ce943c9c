#pragma once
// RVFadeManager: draws, in the immediate overlay on top of the whole scene, the black fade between
// scenes, a seven-frame loading animation with its caption while the screen is black, a
// twelve-dot busy indicator while saves and loads run, and black side bars on screens wider than
// the game's layout. Every scene starts black and fades in; scenes poll isFading to wait for a
// fade. The indicator is counted, so nested operations can each show and hide it. Everything runs
// on the engine's frame time, never the game clock.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/gfx/texture.h"
#include "common/singleton_behaviour.h"

class RVFadeManager final : public RVSingletonBehaviour<RVFadeManager> {
 public:
  enum class MODE : int { None = 0, In = 1, Out = 2 };
  // The four pictures of the overlay.
  enum class PICTURE : int { Fade = 0, Load = 1, Indicator = 2, NowLoading = 3 };

  // Built-in textures; the loading sheet is 512 x 512 with frames of 128 x 156, four a row.
  static constexpr const char* kFadeTexture = "Textures/Fade";
  static constexpr const char* kLoadTexture = "Textures/Common";
  static constexpr const char* kIndicatorTexture = "Textures/Indicator";
  static constexpr const char* kNowLoadingTexture = "Textures/NowLoading";
  static constexpr int kLoadFrames = 7;
  static constexpr int kIndicatorPhases = 67;
  static constexpr int kIndicatorDots = 12;

  // One draw of the overlay: a picture (or a part of it, texture coordinates with their origin at
  // the lower left) into a screen rectangle (pixels, origin top left) under a tint.
  struct Draw {
    PICTURE picture;
    engine::Rect screen;
    bool part = false;
    engine::Rect texCoords;
    engine::Color tint;
  };

  // Makes the manager from "Templates/FadeManager" once.
  static void Load();
  void OnCreate() override;
  void OnFrame() override;
  void OnOverlayDraw() override;

  void FadeIn(float duration);
  void FadeOut(float duration, bool isLoading = false);
  bool isFading() const { return _mode != MODE::None; }
  // Stepped routine that ends once no fade runs (at once without a fade manager).
  static engine::Routine WaitFade();
  void ShowLoading();
  void HideLoading();
  void ShowIndicator();
  void HideIndicator();
  bool isBlackBelt() const { return _isBlackBelt; }
  void SetBlackBelt(bool on) { _isBlackBelt = on; }

  // At rest and fully black: how every scene starts.
  void SetBlackAtRest();

  // What the overlay draws on a screen of w x h pixels with s screen pixels a UI unit, in order.
  std::vector<Draw> OverlayDraws(float w, float h, float s) const;
  // A dot's brightness at an indicator phase.
  static float IndicatorBrightness(int index, int dot);

  MODE mode() const { return _mode; }
  float alpha() const { return _alpha; }
  bool isLoading() const { return _isLoading; }
  int loadingCount() const { return _loadingCount; }
  int indicatorCount() const { return _indicatorCount; }
  int indicatorIndex() const { return _index; }
  engine::gfx::Texture* picture(PICTURE p) const;

  static inline bool _isLoaded = false;

 private:
  std::shared_ptr<engine::gfx::Texture> _texture;
  std::shared_ptr<engine::gfx::Texture> _load;
  std::shared_ptr<engine::gfx::Texture> _indicator;
  std::shared_ptr<engine::gfx::Texture> _nowLoading;
  MODE _mode = MODE::None;
  float _alpha = 1;
  float _target = 1;
  float _duration = 0;
  float _count = 0;
  bool _isLoading = false;
  int _loadingCount = 0;
  int _indicatorCount = 0;
  float _angle = 0;
  int _index = 0;
  bool _isBlackBelt = false;
};
