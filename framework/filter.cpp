/*
 * Keeps a pool of overlay sprites that dim the scene behind a sender and run a tap action. FadeIn
 * ties a free overlay to the sender, or makes one when none is free. FindIndex then leads FadeOut,
 * FadeColor and SetClickCallback back to it. FadeOut ends by hiding the overlay and clearing its
 * sender, which returns the entry to the pool. Entries are not removed from _filters, so an index
 * stays good for the pool's lifetime, while a reference lasts only until the vector grows.
 */
#include "framework/filter.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/world.h"
#include "engine/gfx/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "common/callbacker.h"

std::shared_ptr<engine::gfx::Atlas> RVFilter::PlainAtlas() {
  // The static local builds the atlas on the first call; later calls share it.
  static std::shared_ptr<engine::gfx::Atlas> atlas = [] {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    // The null rectangle fills the whole surface. The check guards the read of surface->format.
    if (surface) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    engine::gfx::AtlasSprite sprite;
    sprite.name = "Filter";
    // Width and height must match the 4 x 4 surface made above.
    sprite.width = 4;
    sprite.height = 4;
    return engine::gfx::Atlas::Create("Filter", engine::gfx::Texture::FromSurface(surface, "Filter"), {sprite});
  }();
  return atlas;
}

namespace {

void BuildFilterTemplate(engine::Object& root) {
  auto& sprite = root.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(RVFilter::PlainAtlas());
  sprite.spriteName = "Filter";
  // Wider and higher than the client area on every screen shape the game supports.
  sprite.size = {2400, 1600};
  sprite.color = engine::Color::clear();
  root.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  root.AddComponent<RVClickCallbacker>();
  root.SetActive(false);
}

engine::TemplateRegistration s_template(RVFilter::kDefaultTemplate, BuildFilterTemplate);

// Drops the finish callback as well as disabling the tween, so a stopped fade can't run its old
// ending.
void StopColorTween(engine::Object& filter) {
  if (auto* tween = filter.GetComponent<engine::ui::TweenColor>()) {
    tween->SetOnFinished(nullptr);
    tween->SetEnabled(false);
  }
}

}  // namespace

void RVFilter::OnFirstFrame() {
  // A null sender marks the entry as free, ready for the first FadeIn.
  if (engine::Object* f = MakeFilter()) _filters.emplace_back(nullptr, f);
}

engine::Object* RVFilter::MakeFilter() {
  engine::Object* f = world().Instantiate(FilterTemplate, &object());
  if (!f) return nullptr;
  f->transform().localPosition = {0, 0, 0};
  f->transform().localScale = engine::Vec3::one();
  return f;
}

engine::ui::Sprite* RVFilter::SpriteOf(engine::Object& filter) { return filter.GetComponent<engine::ui::Sprite>(); }

int RVFilter::GetMinimumDepth(const engine::Object& object) {
  int depth = std::numeric_limits<int>::max();
  for (const engine::ui::Widget* w : object.GetComponentsInChildren<engine::ui::Widget>(true))
    depth = std::min(depth, w->depth);
  return depth;
}

// Searches from the back, so the highest index wins when a sender holds several overlays. Entries
// whose overlay was destroyed are skipped.
int RVFilter::FindIndex(const engine::Object& sender) const {
  for (int i = static_cast<int>(_filters.size()) - 1; i >= 0; --i)
    if (_filters[static_cast<std::size_t>(i)].sender.get() == &sender && _filters[static_cast<std::size_t>(i)].filter)
      return i;
  return -1;
}

engine::Object* RVFilter::FindFilter(const engine::Object& sender) const {
  const int i = FindIndex(sender);
  return i < 0 ? nullptr : _filters[static_cast<std::size_t>(i)].filter.get();
}

void RVFilter::FadeIn(engine::Object& sender, float duration, engine::Color color, RVCallback<> callback) {
  // With the sender's lowest widget at depth 5 the overlay goes to 4. The smallest int is passed
  // on as it is, because subtracting one would overflow.
  const int minimum = GetMinimumDepth(sender);
  // A sender without widgets answers the largest int; one below it is still a valid depth.
  FadeIn(sender, minimum == std::numeric_limits<int>::min() ? minimum : minimum - 1, duration, color,
         std::move(callback));
}

void RVFilter::FadeIn(engine::Object& sender, int depth, float duration, engine::Color color, RVCallback<> callback) {
  int chosen = -1;
  for (int i = static_cast<int>(_filters.size()) - 1; i >= 0; --i) {
    const FilterContainer& c = _filters[static_cast<std::size_t>(i)];
    // An entry whose sender was destroyed also counts as free, even in the middle of a fade, so
    // its overlay is taken over here.
    if (c.isFree() && c.filter) {
      chosen = i;
      break;
    }
  }
  if (chosen < 0) {
    engine::Object* f = MakeFilter();
    if (!f) return;
    _filters.emplace_back(nullptr, f);
    chosen = static_cast<int>(_filters.size()) - 1;
  }
  // Bound only after the possible emplace_back, which may move the entries and leave an earlier
  // reference dangling.
  FilterContainer& entry = _filters[static_cast<std::size_t>(chosen)];
  engine::Object& filter = *entry.filter;
  filter.SetActive(true);
  // A reused overlay starts clean: no tap action and no pending fade of its previous sender.
  if (auto* click = filter.GetComponent<RVClickCallbacker>()) click->SetCallback(nullptr);
  StopColorTween(filter);
  engine::ui::Sprite* sprite = SpriteOf(filter);
  if (sprite) sprite->depth = depth;
  // Set before the callback can run, so a callback that looks up the sender's overlay finds this
  // one.
  entry.sender = &sender;
  if (duration > 0) {
    // Only alpha differs from the target at the start: a fade to black at alpha 0.5 begins at
    // black with alpha 0.
    if (sprite) sprite->color = {color.r, color.g, color.b, 0};
    auto& tween = engine::ui::TweenColor::Begin(filter, duration, color);
    tween.SetOnFinished([callback] {
      if (callback) callback();
    });
  } else {
    if (sprite) sprite->color = color;
    if (callback) callback();
  }
}

void RVFilter::FadeOut(engine::Object& sender, float duration, RVCallback<> callback) {
  const int index = FindIndex(sender);
  if (index < 0) return;
  // The fade may outlast the pool; the weak handle then makes finish do nothing, and the callback
  // isn't called.
  engine::Weak<RVFilter> self(this);
  // Captures the index rather than the entry, since another FadeIn may grow the vector during the
  // fade. Until finish runs, the entry still belongs to the sender and isn't reused.
  auto finish = [self, index, callback] {
    RVFilter* pool = self.get();
    if (!pool) return;
    FilterContainer& entry = pool->_filters[static_cast<std::size_t>(index)];
    if (engine::Object* f = entry.filter.get()) f->SetActive(false);
    entry.sender.reset();
    // Runs last, with the entry already free, so a callback that calls FadeIn can reuse this
    // overlay. That call may also grow the vector, so entry must not be used after it.
    if (callback) callback();
  };
  engine::Object& filter = *_filters[static_cast<std::size_t>(index)].filter;
  if (duration > 0) {
    engine::ui::Sprite* sprite = SpriteOf(filter);
    engine::Color c = sprite ? sprite->color : engine::Color::clear();
    c.a = 0;
    engine::ui::TweenColor::Begin(filter, duration, c).SetOnFinished(finish);
  } else {
    StopColorTween(filter);
    if (engine::ui::Sprite* sprite = SpriteOf(filter)) sprite->color.a = 0;
    finish();
  }
}

void RVFilter::FadeColor(engine::Object& sender, float duration, engine::Color color) {
  engine::Object* filter = FindFilter(sender);
  if (!filter) return;
  if (duration <= 0) {
    if (engine::ui::Sprite* sprite = SpriteOf(*filter)) sprite->color = color;
    return;
  }
  engine::ui::TweenColor::Begin(*filter, duration, color).SetOnFinished(nullptr);
}

// Call it after FadeIn: without an overlay the callback is dropped, and FadeIn clears the tap
// action of the overlay it takes.
void RVFilter::SetClickCallback(engine::Object& sender, RVCallback<> callback) {
  engine::Object* filter = FindFilter(sender);
  if (!filter) return;
  if (auto* click = filter->GetComponent<RVClickCallbacker>()) click->SetCallback(std::move(callback));
}
