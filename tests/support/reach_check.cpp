#include "support/reach_check.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/gfx/texture.h"
#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/root.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"

namespace rvtest::reach {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::ui::Widget;

namespace {

// ---- geometry ----------------------------------------------------------------------------------

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The screen bounds (top-left origin) of a local rectangle.
Rect Bounds(const engine::Affine& m, const Rect& r) {
  const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y}),
                     m.Apply({r.x + r.width, r.y + r.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The five points a target is tried at: its centre and its corners inset by kInset, in local
// units of `r` (y up): centre, upper left, upper right, lower left, lower right.
constexpr const char* kPointNames[5] = {"centre", "upper left", "upper right", "lower left", "lower right"};
std::array<Vec2, 5> Points(const Rect& r) {
  const float dx = r.width * kInset, dy = r.height * kInset;
  const float x0 = r.x + dx, x1 = r.x + r.width - dx, y0 = r.y + dy, y1 = r.y + r.height - dy;
  return {Vec2{r.x + r.width / 2, r.y + r.height / 2}, Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x0, y0}, Vec2{x1, y0}};
}
// The same for a screen rectangle (y down).
std::array<Vec2, 5> ScreenPoints(const Rect& r) {
  const float dx = r.width * kInset, dy = r.height * kInset;
  const float x0 = r.x + dx, x1 = r.x + r.width - dx, y0 = r.y + dy, y1 = r.y + r.height - dy;
  return {Vec2{r.x + r.width / 2, r.y + r.height / 2}, Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}};
}

// ---- what the screen draws ----------------------------------------------------------------------

struct Item {
  enum Kind { Plate, Ink, Dim };
  Widget* widget = nullptr;
  const Object* object = nullptr;
  const Object* window = nullptr;
  Kind kind = Plate;
  int rank = 0;             // draw order: higher is drawn later, on top
  Rect local;               // the drawn rectangle in local units (a label: its ink)
  engine::Affine fromScreen;
  std::optional<Rect> clip;  // screen pixels
  Rect full;                // screen bounds before clipping
  Rect box;                 // screen bounds, clipped to the panel's view and the screen
  float alpha = 1;
  const Object* dimFor = nullptr;  // a dimming overlay: the window it dims for
};

// A pixel of a picture: its colour and alpha in 0..1.
struct Pixel {
  float r = 1, g = 1, b = 1, a = 1;
  float tone() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// The pixel at (x, y) from the picture's top left; opaque white when the pixels are not at hand.
Pixel PixelAt(const engine::gfx::Texture& texture, float x, float y) {
  const SDL_Surface* s = texture.surface();
  if (!s || s->w <= 0 || s->h <= 0) return {};
  const int px = std::clamp(static_cast<int>(x), 0, s->w - 1), py = std::clamp(static_cast<int>(y), 0, s->h - 1);
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(py) * s->pitch + px * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};  // RGBA32: the bytes R, G, B, A
}

// Maps t in [0, 1] of a slice cell to the picture's pixel span [lo, hi].
float Span(float t, float lo, float hi) { return lo + std::clamp(t, 0.0f, 0.9999f) * (hi - lo); }

// What a sprite draws at local point q (inside its rectangle), before its colour: a clear pixel
// where it draws nothing (a frame's middle, past its fill).
Pixel SpritePixel(const engine::ui::Sprite& sprite, Vec2 q) {
  using engine::ui::Sprite;
  constexpr Pixel kClear{0, 0, 0, 0};
  const engine::gfx::AtlasSprite* s = sprite.sprite();
  if (!s || !sprite.atlas()) return {};
  const engine::gfx::Texture& texture = sprite.atlas()->texture();
  const Rect r = sprite.localRect();
  if (sprite.flip == Sprite::Flip::Horizontally || sprite.flip == Sprite::Flip::Both) q.x = 2 * r.x + r.width - q.x;
  if (sprite.flip == Sprite::Flip::Vertically || sprite.flip == Sprite::Flip::Both) q.y = 2 * r.y + r.height - q.y;
  const float sx = static_cast<float>(s->x), sy = static_cast<float>(s->y);
  const float sw = static_cast<float>(s->width), sh = static_cast<float>(s->height);

  if (sprite.type == Sprite::Type::Sliced && s->hasBorder()) {
    const float bl = static_cast<float>(s->borderLeft), br = static_cast<float>(s->borderRight);
    const float bt = static_cast<float>(s->borderTop), bb = static_cast<float>(s->borderBottom);
    const float kx = bl + br > r.width ? r.width / (bl + br) : 1.0f;
    const float ky = bt + bb > r.height ? r.height / (bt + bb) : 1.0f;
    const float xs[4] = {r.x, r.x + bl * kx, r.x + r.width - br * kx, r.x + r.width};
    const float ys[4] = {r.y, r.y + bb * ky, r.y + r.height - bt * ky, r.y + r.height};
    const float us[4] = {sx, sx + bl, sx + sw - br, sx + sw};
    const float vs[4] = {sy + sh, sy + sh - bb, sy + bt, sy};  // bottom to top
    int i = q.x < xs[1] ? 0 : q.x < xs[2] ? 1 : 2;
    int j = q.y < ys[1] ? 0 : q.y < ys[2] ? 1 : 2;
    if (i == 1 && j == 1 && !sprite.fillCenter) return kClear;
    const float tx = xs[i + 1] > xs[i] ? (q.x - xs[i]) / (xs[i + 1] - xs[i]) : 0;
    const float ty = ys[j + 1] > ys[j] ? (q.y - ys[j]) / (ys[j + 1] - ys[j]) : 0;
    return PixelAt(texture, Span(tx, us[i], us[i + 1]), Span(ty, vs[j], vs[j + 1]));
  }
  const float u = (q.x - r.x) / r.width, v = (r.y + r.height - q.y) / r.height;  // v from the top
  if (sprite.type == Sprite::Type::Filled && sprite.fillAmount < 1) {
    const float f = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
    const float up = 1 - v;  // from the bottom
    if (sprite.fillDirection == Sprite::FillDirection::Horizontal && (sprite.invert ? u < 1 - f : u >= f)) return kClear;
    if (sprite.fillDirection == Sprite::FillDirection::Vertical && (sprite.invert ? up < 1 - f : up >= f)) return kClear;
    if (sprite.fillDirection == Sprite::FillDirection::Radial360) {
      float dx = u - 0.5f, dy = up - 0.5f;
      if (sprite.invert) dx = -dx;
      float a = std::atan2(dx, dy);
      if (a < 0) a += 2 * std::numbers::pi_v<float>;
      if (a >= f * 2 * std::numbers::pi_v<float>) return kClear;
    }
  }
  return PixelAt(texture, Span(u, sx, sx + sw), Span(v, sy, sy + sh));
}

// What an item draws at screen point p (top-left origin), its colour and its panels' alpha in;
// a clear pixel outside it.
Pixel PixelOf(const Item& item, Vec2 p) {
  if (!item.box.Contains(p)) return {0, 0, 0, 0};
  const Vec2 q = item.fromScreen.Apply(p);
  const Rect& r = item.local;
  if (q.x < r.x || q.x > r.x + r.width || q.y < r.y || q.y > r.y + r.height) return {0, 0, 0, 0};
  Pixel px;
  if (item.kind == Item::Plate) {
    if (const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(item.widget)) {
      px = SpritePixel(*sprite, q);
    } else if (const auto* picture = dynamic_cast<const engine::ui::Picture*>(item.widget); picture && picture->texture) {
      const Rect& uv = picture->uvRect;
      const float u = (q.x - r.x) / r.width, v = (r.y + r.height - q.y) / r.height;
      const float w = static_cast<float>(picture->texture->width()), h = static_cast<float>(picture->texture->height());
      px = PixelAt(*picture->texture, (uv.x + u * uv.width) * w, (uv.y + v * uv.height) * h);
    }
  }
  const engine::Color& c = item.widget->color;
  return {px.r * c.r, px.g * c.g, px.b * c.b, px.a * item.alpha};
}

float Opacity(const Item& item, Vec2 p) { return PixelOf(item, p).a; }

// The nearest object with a panel at or above the object: the window it is drawn in.
const Object* WindowOf(const Object& o) {
  const Object* x = &o;
  for (; x->parent(); x = x->parent())
    if (const auto* panel = x->GetComponent<engine::ui::Panel>(); panel && panel->enabled()) return x;
  return x;
}

// A sliced sprite without its middle: a frame whose opening shows what lies below.
bool Hollow(const Widget* w) {
  const auto* s = dynamic_cast<const engine::ui::Sprite*>(w);
  return s && s->type == engine::ui::Sprite::Type::Sliced && !s->fillCenter;
}

std::string Named(const Object* o) { return o ? PathOf(*o) : std::string("nothing"); }

class Screen {
 public:
  explicit Screen(const Rules& rules) : rules_(rules) {
    const Vec2 size{static_cast<float>(engine::app::screenWidth()), static_cast<float>(engine::app::screenHeight())};
    screen_ = rules.shown ? *rules.shown : Rect{0, 0, size.x, size.y};
    const engine::ui::Root* root = engine::ui::Root::first();
    unit_ = root ? root->pixelsPerUnit() : engine::ui::Root::DefaultPixelsPerUnit();
    tolerance_ = std::max(1.0f, kTolerance * unit_);
    engine::ui::CollectScene(scene_, true, true);
    for (std::size_t i = 0; i < scene_.widgets.size(); ++i) Take(scene_.widgets[i], static_cast<int>(i));
  }

  std::vector<Finding> Run() {
    for (const Object* t : rules_.touchTargets) Touch(*t);
    for (const Object* t : rules_.sightTargets) Sight(*t);
    for (const Item& label : items_)
      if (label.kind == Item::Ink) {
        Plate(label);
        Clipped(label);
        Cuts(label);
      }
    ReportClippedInk();
    for (const Item& i : items_) Frame(i);
    Views();
    Overlaps();
    if (locked_) findings_.push_back({"locked", PathOf(*locked_) + " (the touch lock) takes every touch: no control can be used"});
    return std::move(findings_);
  }

 private:
  void Take(const engine::ui::SceneList::WidgetEntry& e, int rank) {
    Widget& w = *e.widget;
    if (!w.object().activeInHierarchy()) return;
    Item item;
    item.widget = &w;
    item.object = &w.object();
    item.rank = rank;
    item.alpha = (e.panel >= 0 ? scene_.panels[e.panel].alpha : 1.0f) * w.color.a;
    if (item.alpha < kShown) return;
    if (auto* label = dynamic_cast<engine::ui::Label*>(&w)) {
      if (label->text().empty()) return;
      item.kind = Item::Ink;
      item.local = label->printedRect();
    } else if (auto* sprite = dynamic_cast<engine::ui::Sprite*>(&w)) {
      if (!sprite->sprite() || (sprite->type == engine::ui::Sprite::Type::Filled && sprite->fillAmount <= 0)) return;
      item.local = sprite->localRect();
      item.dimFor = DimmedFor(w.object());
      item.kind = item.dimFor ? Item::Dim : Item::Plate;
    } else if (auto* picture = dynamic_cast<engine::ui::Picture*>(&w)) {
      if (!picture->texture) return;
      item.local = picture->localRect();
    } else {
      return;  // draws nothing: a blocker or a list's content size
    }
    if (Empty(item.local) || !e.toScreen.Invert(item.fromScreen)) return;
    item.full = Bounds(e.toScreen, item.local);
    item.box = Intersect(item.full, screen_);
    if (const auto* clip = scene_.Clip(e.panel); clip && *clip) {
      item.clip = **clip;
      item.box = Intersect(item.box, **clip);
    }
    if (Empty(item.box)) return;
    item.window = WindowOf(w.object());
    byObject_[item.object].push_back(items_.size());
    items_.push_back(item);
  }

  const Object* DimmedFor(const Object& o) const { return rules_.dimmedFor ? rules_.dimmedFor(o) : nullptr; }

  // ---- part of ----------------------------------------------------------------------------------

  // Everything an object is drawn as part of: the objects above it in the tree, what a widget on
  // the way up declares it is drawn on, and the plates of its window it lies wholly on (drawn
  // before it, around it), with everything those are part of in turn.
  const std::set<const Object*>& Above(const Object* o) {
    auto it = above_.find(o);
    if (it != above_.end()) return it->second;
    std::set<const Object*> out;
    std::vector<const Object*> todo{o};
    while (!todo.empty()) {
      const Object* x = todo.back();
      todo.pop_back();
      if (!x || !out.insert(x).second) continue;
      todo.push_back(x->parent());
      for (const Widget* w : x->GetComponents<Widget>())
        if (const Widget* on = w->drawnOn.get()) todo.push_back(&on->object());
      // Words are part of their plate, and of what lies under all of their ink: lying within a
      // picture's bounds (a monster's) is no reason to print across it.
      if (const Item* words = WordsOn(x)) {
        if (const Item* plate = PlateOf(*words)) todo.push_back(plate->object);
        for (const Item* base : LiesOn(x))
          if (Under(*base, *words)) todo.push_back(base->object);
      } else {
        for (const Item* base : LiesOn(x)) todo.push_back(base->object);
      }
    }
    return above_.emplace(o, std::move(out)).first->second;
  }
  // Whether a plate is opaque under (nearly) all of the words' ink.
  bool Under(const Item& plate, const Item& words) const { return Covers(plate, words, kOpaque); }
  // Whether a widget is drawn at least that opaque over (nearly) all of the words' ink.
  bool Covers(const Item& widget, const Item& words, float alpha) const {
    const std::vector<Vec2> samples = Samples(words.box);
    int opaque = 0;
    for (const Vec2& p : samples) opaque += Opacity(widget, p) >= alpha;
    return opaque >= static_cast<int>(0.9f * static_cast<float>(samples.size()));
  }

  // The words an object shows, when it draws nothing else.
  const Item* WordsOn(const Object* x) {
    auto it = byObject_.find(x);
    if (it == byObject_.end()) return nullptr;
    const Item* words = nullptr;
    for (std::size_t i : it->second) {
      if (items_[i].kind != Item::Ink) return nullptr;
      words = &items_[i];
    }
    return words;
  }
  // The plates of its window that one of the object's widgets lies wholly on.
  const std::vector<const Item*>& LiesOn(const Object* x) {
    auto cached = liesOn_.find(x);
    if (cached != liesOn_.end()) return cached->second;
    std::vector<const Item*>& out = liesOn_[x];
    auto it = byObject_.find(x);
    if (it == byObject_.end()) return out;
    for (std::size_t i : it->second) {
      const Item& top = items_[i];
      if (top.kind == Item::Dim) continue;
      for (const Item& base : items_) {
        if (base.rank >= top.rank) break;
        if (base.kind == Item::Plate && base.window == top.window && base.object != x && !Hollow(base.widget) &&
            Inside(top.box, base.box))
          out.push_back(&base);
      }
    }
    return out;
  }
  bool PartOf(const Object* part, const Object* whole) { return Above(part).count(whole) > 0; }
  bool Related(const Object* a, const Object* b) { return PartOf(a, b) || PartOf(b, a); }

  // ---- reach and sight --------------------------------------------------------------------------

  enum class Seen { Yes, Hidden, OutOfPlay, NotDrawnHere };
  // What the screen shows at p over the target: the target (or what it is part of), something
  // opaque drawn over it, a dimming overlay (a modal window above), or nothing of the target.
  // Only what is drawn above the target's lowest widget can cover it.
  Seen SightAt(const Object& target, int lowest, Vec2 p, const Object** cover) {
    for (auto it = items_.rbegin(); it != items_.rend() && it->rank >= lowest; ++it) {
      const float a = Opacity(*it, p);
      if (a <= 0) continue;
      // A dimming overlay, or a curtain over the whole screen (a logo, a loading picture): a
      // window or a screen of its own is in front.
      if (it->kind == Item::Dim || (a >= kOpaque && Inside(screen_, it->box))) return Seen::OutOfPlay;
      if (Related(it->object, &target)) return *cover ? Seen::Hidden : Seen::Yes;
      if (a >= kOpaque && !*cover) *cover = it->object;
    }
    return *cover ? Seen::Hidden : Seen::NotDrawnHere;
  }

  // The draw rank of the target's lowest shown widget, or -1 when it shows nothing.
  int Lowest(const Object& target) {
    for (const Item& i : items_)
      if (i.kind != Item::Dim && PartOf(i.object, &target)) return i.rank;
    return -1;
  }

  // Whether a point outside a panel's view can be brought into it by the scroll view that moves
  // the object: beyond the view's sides for a horizontal list, beyond its top or bottom for a
  // vertical one.
  bool ScrollsInto(const Object& o, const Rect& view, Vec2 p) {
    using Movement = engine::ui::ScrollView::Movement;
    for (const Object* x = &o; x; x = x->parent())
      if (const auto* scroll = x->GetComponent<engine::ui::ScrollView>()) {
        const bool acrossX = p.x < view.x || p.x >= view.x + view.width;
        const bool acrossY = p.y < view.y || p.y >= view.y + view.height;
        if (scroll->movement == Movement::Unrestricted) return true;
        return scroll->movement == Movement::Horizontal ? !acrossY : !acrossX;
      }
    return false;
  }

  // Gathers, for one target and one kind of fault, the points it shows at and what is at fault.
  struct Tally {
    std::vector<std::string> points;
    std::set<std::string> culprits;
    void Add(int point, const std::string& culprit) {
      points.push_back(kPointNames[point]);
      if (!culprit.empty()) culprits.insert(culprit);
    }
    std::string Say() const {
      std::string s;
      for (const auto& p : points) s += (s.empty() ? "" : ", ") + p;
      if (!culprits.empty()) {
        s += " (";
        bool first = true;
        for (const auto& c : culprits) s += (first ? "" : ", ") + c, first = false;
        s += ")";
      }
      return s;
    }
  };

  void Report(const std::string& kind, const Object& target, const std::string& what, const Tally& t) {
    if (t.points.empty()) return;
    findings_.push_back({kind, PathOf(target) + " " + what + " at " + t.Say()});
  }

  void Touch(const Object& target) {
    const int lowest = target.activeInHierarchy() ? Lowest(target) : -1;
    if (lowest < 0) return;
    const engine::ui::SceneList::AreaEntry* area = nullptr;
    for (const auto& a : scene_.areas)
      if (&a.area->object() == &target && !area) area = &a;
    if (!area) return;
    const std::array<Vec2, 5> local = Points(area->area->localRect());
    const std::optional<Rect>* clip = scene_.Clip(area->panel);
    Tally off, clipped, reach, sight;
    for (int i = 0; i < 5; ++i) {
      const Vec2 p = area->toScreen.Apply(local[static_cast<std::size_t>(i)]);
      // Beyond its view the way its list scrolls, a point waits for a scroll; past the screen
      // inside its view, it is lost.
      if (clip && *clip && !(*clip)->Contains(p)) {
        if (!ScrollsInto(target, **clip, p)) clipped.Add(i, "");
        continue;
      }
      if (!screen_.Contains(p)) {
        off.Add(i, "");
        continue;
      }
      const Object* cover = nullptr;
      const Seen seen = SightAt(target, lowest, p, &cover);
      if (seen == Seen::OutOfPlay) continue;
      if (seen == Seen::Hidden) sight.Add(i, Named(cover));
      const Object* hit = engine::ui::Camera::HitTest(engine::ui::FlipScreenY(p));
      if (hit == &target) continue;
      if (hit && DimmedFor(*hit)) continue;
      if (hit && rules_.isLock && rules_.isLock(*hit)) {
        locked_ = hit;
        continue;
      }
      if (hit && rules_.mayTakeTouch && rules_.mayTakeTouch(*hit)) continue;
      reach.Add(i, Named(hit));
    }
    Report("off-screen", target, "lies off the screen", off);
    Report("clipped", target, "is cut off by its panel's view", clipped);
    Report("reach", target, "is not the top-most hit", reach);
    Report("sight", target, "is drawn over", sight);
  }

  void Sight(const Object& target) {
    const int lowest = target.activeInHierarchy() ? Lowest(target) : -1;
    if (lowest < 0) return;
    Rect bounds;
    for (const Item& i : items_)
      if (i.kind != Item::Dim && PartOf(i.object, &target)) bounds = Union(bounds, i.full);
    if (Empty(bounds)) return;
    const std::array<Vec2, 5> points = ScreenPoints(bounds);
    Tally off, sight;
    // Words must be wholly on the screen; a picture may run past its edge.
    const bool words = target.GetComponent<engine::ui::Label>() != nullptr;
    for (int i = 0; i < 5; ++i) {
      const Vec2 p = points[static_cast<std::size_t>(i)];
      if (!screen_.Contains(p)) {
        if (words) off.Add(i, "");
        continue;
      }
      const Object* cover = nullptr;
      if (SightAt(target, lowest, p, &cover) == Seen::Hidden) sight.Add(i, Named(cover));
    }
    Report("off-screen", target, "lies off the screen", off);
    Report("sight", target, "is drawn over", sight);
  }

  // ---- words ------------------------------------------------------------------------------------

  // The plate of a label: the widget its widget declares it is drawn on, else the flat one of its
  // window drawn below it under most of its ink (opaque there), else the nearest drawn below it
  // above it in the tree, or null for the screen.
  const Item* PlateOf(const Item& label) {
    auto cached = plates_.find(&label);
    if (cached != plates_.end()) return cached->second;
    return plates_[&label] = FindPlate(label);
  }
  const Item* FindPlate(const Item& label) {
    for (const Widget* w : label.object->GetComponents<Widget>())
      if (const Widget* on = w->drawnOn.get())
        if (const Item* plate = PlateOn(&on->object())) return plate;
    // The plate of its window drawn top-most below most of its ink, when it is flat there: a
    // picture (a monster) is no plate.
    std::vector<const Item*> below;  // top-most first
    const std::vector<Vec2> samples = Samples(label.box);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (it->rank < label.rank && it->kind == Item::Plate && it->window == label.window &&
          !Empty(Intersect(it->box, label.box)))
        below.push_back(&*it);
    std::vector<int> under(below.size(), 0);
    for (const Vec2& p : samples)
      for (std::size_t i = 0; i < below.size(); ++i)
        if (Opacity(*below[i], p) >= kOpaque) {
          ++under[i];
          break;
        }
    const auto most = std::max_element(under.begin(), under.end());
    if (most != under.end() && *most > 0) {
      const Item* plate = below[static_cast<std::size_t>(most - under.begin())];
      if (Spread(*plate, samples) <= kPlateFlat) return plate;
    }
    for (const Object* x = label.object->parent(); x; x = x->parent())
      if (const Item* plate = PlateOn(x); plate && plate->rank < label.rank) return plate;
    return nullptr;
  }
  // The spread of tone of what an item draws opaque at the samples (none: 0).
  static float Spread(const Item& item, const std::vector<Vec2>& samples) {
    float sum = 0, sq = 0;
    int n = 0;
    for (const Vec2& p : samples) {
      const Pixel px = PixelOf(item, p);
      if (px.a < kOpaque) continue;
      sum += px.tone();
      sq += px.tone() * px.tone();
      ++n;
    }
    if (n == 0) return 0;
    const float mean = sum / static_cast<float>(n);
    return std::sqrt(std::max(0.0f, sq / static_cast<float>(n) - mean * mean));
  }
  const Item* PlateOn(const Object* o) {
    auto it = byObject_.find(o);
    if (it == byObject_.end()) return nullptr;
    for (std::size_t i : it->second)
      if (items_[i].kind == Item::Plate) return &items_[i];
    return nullptr;
  }

  bool Inside(const Rect& in, const Rect& out) const {
    return in.x >= out.x - tolerance_ && in.y >= out.y - tolerance_ && in.x + in.width <= out.x + out.width + tolerance_ &&
           in.y + in.height <= out.y + out.height + tolerance_;
  }

  std::string Quote(const Item& label) const {
    std::string t = engine::ui::Label::StripCodes(static_cast<const engine::ui::Label*>(label.widget)->text());
    for (char& c : t)
      if (c == '\n') c = ' ';
    if (t.size() > 40) t = t.substr(0, 37) + "...";
    return "\"" + t + "\"";
  }

  // The screen's edges a rectangle runs past: "left, right".
  std::string Sides(const Rect& r) const {
    std::string sides;
    auto side = [&](bool past, const char* name) {
      if (past) sides += (sides.empty() ? "" : ", ") + std::string(name);
    };
    side(r.x < screen_.x - tolerance_, "left");
    side(r.x + r.width > screen_.x + screen_.width + tolerance_, "right");
    side(r.y < screen_.y - tolerance_, "top");
    side(r.y + r.height > screen_.y + screen_.height + tolerance_, "bottom");
    return sides;
  }

  // A frame (a sliced sprite drawn round its middle only) that runs past the screen's edge loses
  // its sides. A filled bar may run past it: its end is tucked away.
  void Frame(const Item& i) {
    if (i.kind != Item::Plate || !Hollow(i.widget) || Inside(i.full, screen_)) return;
    findings_.push_back({"off-screen", PathOf(*i.object) + " (a frame) runs past the screen's " + Sides(i.full) + " edge"});
  }

  // A list's view that runs past the screen's edge keeps what scrolls to that end cut.
  void Views() {
    std::set<const Object*> said;
    for (const auto& e : scene_.panels) {
      if (!e.clip || !e.panel->clipping || Empty(Intersect(*e.clip, screen_)) || Inside(*e.clip, screen_)) continue;
      const Object& view = e.panel->object();
      if (!view.GetComponent<engine::ui::ScrollView>() || !said.insert(&view).second) continue;
      bool shows = false;
      for (const Item& i : items_) shows = shows || Under(i.object, &view);
      if (!shows) continue;
      const std::string sides = Sides(*e.clip);
      if (!sides.empty())
        findings_.push_back({"off-screen", PathOf(view) + " (a list's view) runs past the screen's " + sides +
                                               " edge: what scrolls to that end stays cut"});
    }
  }

  // Ink that its panel's view cuts where no scroll brings it into view.
  void Clipped(const Item& label) {
    if (!label.clip || Inside(label.full, *label.clip)) return;
    const Rect& v = *label.clip;
    const Rect& r = label.full;
    const float t = tolerance_;
    const Vec2 beyond[4] = {{r.x + r.width / 2, r.y + t}, {r.x + r.width / 2, r.y + r.height - t},
                            {r.x + t, r.y + r.height / 2}, {r.x + r.width - t, r.y + r.height / 2}};
    for (const Vec2& p : beyond)
      if (!v.Contains(p) && !ScrollsInto(*label.object, v, p)) {
        const Object* view = ViewOf(*label.object);
        auto it = std::find_if(clippedInk_.begin(), clippedInk_.end(), [&](const auto& e) { return e.first == view; });
        if (it == clippedInk_.end()) it = clippedInk_.insert(clippedInk_.end(), {view, {}});
        it->second.push_back(&label);
        return;
      }
  }
  // The object whose panel's view clips the object.
  static const Object* ViewOf(const Object& o) {
    for (const Object* x = &o; x; x = x->parent())
      if (const auto* p = x->GetComponent<engine::ui::Panel>(); p && p->clipping) return x;
    return nullptr;
  }
  void ReportClippedInk() {
    for (const auto& [view, labels] : clippedInk_) {
      std::string list;
      for (std::size_t i = 0; i < labels.size() && i < 4; ++i) list += (i ? ", " : "") + Say(*labels[i]);
      if (labels.size() > 4) list += " and " + std::to_string(labels.size() - 4) + " more";
      findings_.push_back({"clipped", (view ? PathOf(*view) : std::string("a panel")) + " cuts off words: " + list});
    }
  }

  void Plate(const Item& label) {
    const Item* plate = PlateOf(label);
    const Rect out = plate ? plate->full : screen_;
    // Ink that its panel's view cuts is judged where it shows.
    const Rect ink = label.clip ? Intersect(label.full, *label.clip) : label.full;
    if (Empty(ink)) return;
    if (!Inside(ink, out)) {
      findings_.push_back({"plate", PathOf(*label.object) + " " + Quote(label) + " leaves " +
                                        (plate ? "its plate " + PathOf(*plate->object) : std::string("the screen"))});
      return;
    }
    if (plate) Painted(label, *plate, ink);
  }

  // The tone of what the plate draws over a column of the ink: its mean and spread over the
  // opaque pixels (none: a spread below zero).
  struct Tone {
    float mean = 0, spread = -1;
    bool flat() const { return spread >= 0 && spread <= kFlat; }
  };
  Tone ColumnTone(const Item& plate, const Rect& ink, float from, float to) const {
    float sum = 0, sq = 0;
    int n = 0;
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 4; ++i) {
        const Vec2 p{ink.x + ink.width * (from + (to - from) * (static_cast<float>(i) + 0.5f) / 4),
                     ink.y + ink.height * (static_cast<float>(j) + 0.5f) / 6};
        const Pixel px = PixelOf(plate, p);
        if (px.a < kOpaque) continue;
        sum += px.tone();
        sq += px.tone() * px.tone();
        ++n;
      }
    if (n < 12) return {};
    const float mean = sum / static_cast<float>(n);
    return {mean, std::sqrt(std::max(0.0f, sq / static_cast<float>(n) - mean * mean))};
  }

  // A plate painted into its picture (a dark price band across a button) has edges no widget
  // stands for: words whose middle lies on one flat tone and an end on another leave it. (Shaded
  // pictures, a gem under its number, are not flat and tell nothing.)
  void Painted(const Item& label, const Item& plate, const Rect& ink) {
    const Tone middle = ColumnTone(plate, ink, 0.4f, 0.6f);
    if (!middle.flat()) return;
    const char* ends[2] = {"left", "right"};
    const Tone tones[2] = {ColumnTone(plate, ink, 0, kEnd), ColumnTone(plate, ink, 1 - kEnd, 1)};
    for (int k = 0; k < 2; ++k)
      if (tones[k].flat() && std::fabs(tones[k].mean - middle.mean) > kToneStep) {
        findings_.push_back({"plate", PathOf(*label.object) + " " + Quote(label) + " leaves the plate painted on " +
                                          PathOf(*plate.object) + ": its " + ends[k] + " end lies on another tone"});
        return;
      }
  }

  // Sample points over a screen rectangle, about one every two units, at most 24 a side.
  int Across(float length) const { return std::clamp(static_cast<int>(length / (2 * unit_)), 2, 24); }
  std::vector<Vec2> Samples(const Rect& r) const {
    const int nx = Across(r.width), ny = Across(r.height);
    std::vector<Vec2> out;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        out.push_back({r.x + r.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(nx),
                       r.y + r.height * (static_cast<float>(j) + 0.5f) / static_cast<float>(ny)});
    return out;
  }

  bool Meets(const Rect& a, const Rect& b) const {
    const Rect c = Intersect(a, b);
    return c.width >= tolerance_ && c.height >= tolerance_;
  }

  // A label cut by other windows: their plates drawn over it cover some of its ink and leave
  // some of it showing.
  void Cuts(const Item& label) {
    // Words a curtain hides whole (an opaque dim drawn over them) show nothing to cut.
    for (const Item& d : items_)
      if (d.kind == Item::Dim && d.rank > label.rank && Covers(d, label, kCurtain)) return;
    std::vector<const Item*> over;
    for (const Item& c : items_)
      if (c.rank > label.rank && c.kind == Item::Plate && Meets(c.box, label.box) && !Related(c.object, label.object))
        over.push_back(&c);
    if (over.empty()) return;
    const std::vector<Vec2> samples = Samples(label.box);
    int covered = 0;
    std::vector<const Object*> cutters;
    for (const Vec2& p : samples)
      for (const Item* c : over)
        if (Opacity(*c, p) >= kOpaque) {
          ++covered;
          // Its own window's plates over it are an overlap.
          if (c->window != label.window && std::find(cutters.begin(), cutters.end(), c->object) == cutters.end())
            cutters.push_back(c->object);
          break;
        }
    if (covered == 0 || covered == static_cast<int>(samples.size()) || cutters.empty()) return;
    std::string by;
    for (std::size_t i = 0; i < cutters.size() && i < 3; ++i) by += (i ? ", " : "") + PathOf(*cutters[i]);
    if (cutters.size() > 3) by += " and " + std::to_string(cutters.size() - 3) + " more";
    // Said, not excused: a modal window's edge through dimmed words is still a cut.
    const Vec2 centre{label.box.x + label.box.width / 2, label.box.y + label.box.height / 2};
    bool dimmed = false;
    for (const Item& d : items_) dimmed = dimmed || (d.kind == Item::Dim && d.rank > label.rank && Opacity(d, centre) > 0);
    findings_.push_back({"cut", PathOf(*label.object) + " " + Quote(label) + " is cut by " + by + " drawn over part of it" +
                                    (dimmed ? " (dimmed: a window is open over it)" : "")});
  }

  // ---- one window -------------------------------------------------------------------------------

  // The two objects below the nearest object both lie under (what a reader looks for).
  static std::pair<const Object*, const Object*> Split(const Object* a, const Object* b) {
    std::vector<const Object*> pa, pb;
    for (const Object* x = a; x; x = x->parent()) pa.push_back(x);
    for (const Object* x = b; x; x = x->parent()) pb.push_back(x);
    std::size_t i = pa.size(), j = pb.size();
    while (i > 0 && j > 0 && pa[i - 1] == pb[j - 1]) --i, --j;
    return {i > 0 ? pa[i - 1] : a, j > 0 ? pb[j - 1] : b};
  }

  static bool Under(const Object* o, const Object* top) {
    for (; o; o = o->parent())
      if (o == top) return true;
    return false;
  }

  // Whether the upper one is a modal window over the lower at p: a dimming overlay drawn between
  // them covers p, and the window it dims for holds the upper one and not the lower (a window
  // that dims part of itself still overlaps itself).
  bool DimBetween(const Item& lower, const Item& upper, Vec2 p) const {
    for (const Item& d : items_)
      if (d.kind == Item::Dim && d.rank > lower.rank && d.rank < upper.rank && Under(upper.object, d.dimFor) &&
          !Under(lower.object, d.dimFor) && Opacity(d, p) > 0)
        return true;
    return false;
  }

  std::string Say(const Item& i) const { return PathOf(*i.object) + (i.kind == Item::Ink ? " " + Quote(i) : std::string()); }

  void Overlaps() {
    // Windows in draw order (so the findings come in the same order every run).
    std::vector<std::pair<const Object*, std::vector<const Item*>>> windows;
    for (const Item& i : items_) {
      if (i.kind == Item::Dim) continue;
      auto w = std::find_if(windows.begin(), windows.end(), [&](const auto& e) { return e.first == i.window; });
      if (w == windows.end()) w = windows.insert(windows.end(), {i.window, {}});
      w->second.push_back(&i);
    }
    // By the upper one's side of the two objects that part below their nearest common one (a row
    // over the next row is one finding, not one for each of its parts).
    struct Found {
      const Item* upper = nullptr;
      std::vector<const Item*> lower;
      Rect extent;
    };
    std::map<const Object*, Found> found;
    std::vector<const Object*> order;
    for (const auto& [window, list] : windows)
      for (std::size_t x = 0; x < list.size(); ++x)
        for (std::size_t y = x + 1; y < list.size(); ++y) {
          const Item& lower = list[x]->rank < list[y]->rank ? *list[x] : *list[y];
          const Item& upper = list[x]->rank < list[y]->rank ? *list[y] : *list[x];
          if (!Meets(lower.box, upper.box) || Related(lower.object, upper.object)) continue;
          // Words over their own plate are the plate rule's.
          if (upper.kind == Item::Ink && PlateOf(upper) == &lower) continue;
          // Where both are opaque, each sample standing for its cell of the grid.
          const Rect both = Intersect(lower.box, upper.box);
          const std::vector<Vec2> samples = Samples(both);
          const float cw = both.width / static_cast<float>(Across(both.width)), ch = both.height / static_cast<float>(Across(both.height));
          Rect extent;
          for (const Vec2& p : samples)
            if (Opacity(lower, p) >= kOpaque && Opacity(upper, p) >= kOpaque && !DimBetween(lower, upper, p))
              extent = Union(extent, {p.x - cw / 2, p.y - ch / 2, cw, ch});
          if (extent.width < kOverlap * unit_ || extent.height < kOverlap * unit_) continue;
          const Object* key = Split(upper.object, lower.object).first;
          if (!found.count(key)) order.push_back(key);
          Found& f = found[key];
          if (!f.upper || (upper.kind == Item::Ink && f.upper->kind != Item::Ink)) f.upper = &upper;
          if (std::find(f.lower.begin(), f.lower.end(), &lower) == f.lower.end()) f.lower.push_back(&lower);
          f.extent = Union(f.extent, extent);
        }
    for (const auto& key : order) {
      Found& f = found[key];
      // Words first: covered text is what a player misses most.
      std::stable_sort(f.lower.begin(), f.lower.end(), [](const Item* a, const Item* b) {
        return (a->kind == Item::Ink) > (b->kind == Item::Ink);
      });
      std::string under;
      for (std::size_t i = 0; i < f.lower.size() && i < 3; ++i) under += (i ? ", " : "") + Say(*f.lower[i]);
      if (f.lower.size() > 3) under += " and " + std::to_string(f.lower.size() - 3) + " more";
      findings_.push_back({"overlap", Say(*f.upper) + " overlaps " + under + " (over " +
                                          std::to_string(static_cast<int>(std::lround(f.extent.width / unit_))) + "x" +
                                          std::to_string(static_cast<int>(std::lround(f.extent.height / unit_))) + " units)"});
    }
  }

  const Rules& rules_;
  engine::ui::SceneList scene_;
  std::vector<Item> items_;  // in draw order
  std::unordered_map<const Object*, std::vector<std::size_t>> byObject_;
  std::unordered_map<const Object*, std::set<const Object*>> above_;
  std::unordered_map<const Object*, std::vector<const Item*>> liesOn_;
  std::vector<std::pair<const Object*, std::vector<const Item*>>> clippedInk_;  // by the view that clips them
  std::unordered_map<const Item*, const Item*> plates_;
  std::vector<Finding> findings_;
  const Object* locked_ = nullptr;
  Rect screen_;
  float unit_ = 1, tolerance_ = 1;
};

}  // namespace

std::vector<Finding> Check(const Rules& rules) { return Screen(rules).Run(); }

std::string PathOf(const Object& object) {
  std::vector<const Object*> chain;
  for (const Object* x = &object; x; x = x->parent()) chain.push_back(x);
  std::string path;
  // The scene root (the UI root) is left out: every path starts there. A name that siblings
  // share takes its place among them: "Row[2]".
  for (std::size_t i = chain.size() > 1 ? chain.size() - 1 : chain.size(); i-- > 0;) {
    const Object& o = *chain[i];
    std::string name = o.name();
    if (const Object* parent = o.parent()) {
      int same = 0, index = 0;
      for (const auto& c : parent->children()) {
        if (c.get() == &o) index = same;
        same += c->name() == o.name();
      }
      if (same > 1) name += "[" + std::to_string(index) + "]";
    }
    path += (path.empty() ? "" : "/") + name;
  }
  return path;
}

}  // namespace rvtest::reach
