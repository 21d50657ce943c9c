#pragma once
// RVFilter: the pool of dimming overlays of one panel. Each overlay is a child of the pool's scene
// object, made from the overlay template and tied while in use to the scene object it dims for
// (its sender: a window, or a menu that dims part of itself). Overlays are made once and reused;
// the pool grows only when every overlay is in use at once.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "common/callback.h"

namespace engine::ui {
class Sprite;
}
namespace engine::gfx {
class Atlas;
}

class RVFilter : public engine::Component {
 public:
  // The overlay template every pool of the game uses: a full-screen sprite that catches the taps
  // reaching it, with an RVClickCallbacker; stored inactive.
  static constexpr const char* kDefaultTemplate = "Templates/Filter";

  struct FilterContainer {
    FilterContainer(engine::Object* sender, engine::Object* filter) : sender(sender), filter(filter) {}
    // None while the entry is free (a destroyed sender counts as free too).
    engine::Weak<engine::Object> sender;
    engine::Weak<engine::Object> filter;
    bool isFree() const { return !sender; }
  };

  // Object template of one overlay, set in the scene.
  std::string FilterTemplate = kDefaultTemplate;

  void OnFirstFrame() override;

  // Dims one depth below the sender's lowest widget.
  void FadeIn(engine::Object& sender, float duration, engine::Color color, RVCallback<> callback);
  // Takes an overlay for the sender at that widget depth and fades it in to `color`.
  void FadeIn(engine::Object& sender, int depth, float duration, engine::Color color, RVCallback<> callback);
  // Fades the sender's overlay out, then frees it and calls `callback`.
  void FadeOut(engine::Object& sender, float duration, RVCallback<> callback);
  // Changes the colour of the sender's overlay, at once or by a tween.
  void FadeColor(engine::Object& sender, float duration, engine::Color color);
  // The tap action of the sender's overlay (none clears it).
  void SetClickCallback(engine::Object& sender, RVCallback<> callback);

  // The lowest depth of every widget on the object and below it, active or not; the largest int
  // when there is none.
  static int GetMinimumDepth(const engine::Object& object);

  const std::vector<FilterContainer>& filters() const { return _filters; }
  // The overlay the sender's operations act on: the last entry in use by it (null when none).
  engine::Object* FindFilter(const engine::Object& sender) const;
  static engine::ui::Sprite* SpriteOf(engine::Object& filter);
  // The atlas of the plain dimming surface: one white sprite, "Filter", made in memory and tinted
  // by its users (the developer panels use it for plain blocks too).
  static std::shared_ptr<engine::gfx::Atlas> PlainAtlas();

 private:
  engine::Object* MakeFilter();
  int FindIndex(const engine::Object& sender) const;

  std::vector<FilterContainer> _filters;
};
