/*
 * Each frame the first camera matches touches to its two slots by finger id and passes them to
 * Process, which sends presses, drags and clicks to the object found by HitTest at touch down.
 * Receivers may destroy objects at any step, so pressed objects and components are held weakly and
 * looked up again between calls.
 */
#include "engine/ui/camera.h"

#include <cmath>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup_list.h"
#include "engine/ui/root.h"
#include "engine/ui/scene_walk.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/touch_input.h"

namespace engine::ui {
namespace {
const Camera::TouchState* g_current = nullptr;
Vec2 g_last;
StaticReset s_reset([] {
  g_current = nullptr;
  g_last = {};
});

// Walks a weak snapshot because a receiver may add or remove components; those destroyed or
// disabled by an earlier receiver are skipped.
template <class F>
void Send(Object* o, F&& f) {
  if (!o) return;
  std::vector<Weak<Component>> snapshot;
  for (const auto& c : o->components()) snapshot.emplace_back(c.get());
  for (auto& w : snapshot)
    if (Component* c = w.get(); c && c->isActiveAndEnabled())
      if (auto* r = dynamic_cast<TouchReceiver*>(c)) f(*r);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

enum { kBegan, kMoved, kEnded, kCanceled };
}  // namespace

Camera* Camera::first() {
  if (!World::exists()) return nullptr;
  return World::current().FindComponent<Camera>();
}

const Camera::TouchState* Camera::current() { return g_current; }
Vec2 Camera::lastTouchPosition() { return g_last; }

// The first area containing the point wins, so the result rests on the order CollectScene gives.
// Points outside a panel's clip miss its areas, and a transform without an inverse cannot be hit.
Object* Camera::HitTest(Vec2 screenPoint) {
  static SceneList list;
  CollectScene(list, false, true);
  const Vec2 p = FlipScreenY(screenPoint);
  for (const auto& e : list.areas) {
    if (const auto* clip = list.Clip(e.panel); clip && *clip && !(*clip)->Contains(p)) continue;
    Affine inv;
    if (!e.toScreen.Invert(inv)) continue;
    if (e.area->localRect().Contains(inv.Apply(p))) return &e.area->object();
  }
  return nullptr;
}

const Camera::TouchState* Camera::touch(int slot) const {
  if (slot < 0 || slot > 1 || !slots_[slot]) return nullptr;
  return &*slots_[slot];
}

float Camera::PressDuration(int slot) const {
  const TouchState* t = touch(slot);
  if (!t) return -1;
  return static_cast<float>(world().timeAsDouble() - t->pressTime);
}

// Only marks the slots: a receiver may disable the camera while Process still holds a reference
// into one.
void Camera::OnDisable() { stale_ = true; }

void Camera::OnFrame() {
  if (stale_) {
    for (auto& s : slots_) s.reset();
    stale_ = false;
  }
  if (first() != this) return;
  const std::vector<Touch> touches = TouchInput::touches();  // a copy: receivers may inject
  for (const Touch& t : touches) {
    std::optional<TouchState>* slot = nullptr;
    for (auto& s : slots_)
      if (s && s->fingerId == t.fingerId) slot = &s;
    if (!slot) {
      // A finger without a slot is taken up only at its Began, so one that was forgotten or found
      // no free slot stays ignored until it goes down again.
      if (t.phase != TouchPhase::Began) continue;
      if (!slots_[0]) slot = &slots_[0];
      else if (multiTouch && !slots_[1]) slot = &slots_[1];
      else continue;
      TouchState s;
      s.slot = slot == &slots_[0] ? 0 : 1;
      s.fingerId = t.fingerId;
      s.position = s.startPosition = t.position;
      s.pressTime = world().timeAsDouble();
      *slot = s;
      Process(**slot, kBegan);
      continue;
    }
    TouchState& s = **slot;
    s.delta = t.position - s.position;
    s.position = t.position;
    const int phase = t.phase == TouchPhase::Ended ? kEnded : t.phase == TouchPhase::Canceled ? kCanceled : kMoved;
    Process(s, phase);
    if (phase == kEnded || phase == kCanceled) slot->reset();
  }
}

void Camera::Process(TouchState& t, int phase) {
  g_last = t.position;
  g_current = &t;
  if (phase == kBegan) {
    Object* hit = HitTest(t.position);
    t.pressed = hit;
    InputField::NotifyPress(hit);
    PopupList::NotifyPress(hit);
    Send(hit, [](TouchReceiver& r) { r.OnPress(true); });
  } else {
    Object* pressed = t.pressed.get();
    // Never shrinks, so a finger that strays too far and comes back still does not click.
    t.farthest = std::max(t.farthest, Distance(t.position, t.startPosition));
    if (!t.dragStarted && t.farthest >= dragThreshold && phase != kCanceled) {
      t.dragStarted = true;
      Send(pressed, [](TouchReceiver& r) { r.OnDragStart(); });
      // The first drag carries the whole way from the start: at threshold 4, moving 3 and then 3
      // more pixels sends one OnDrag of 6, and nothing is lost.
      const Vec2 moved = t.position - t.startPosition;
      Send(t.pressed.get(), [&](TouchReceiver& r) { r.OnDrag(moved); });
    } else if (t.dragStarted && (t.delta.x != 0 || t.delta.y != 0)) {
      Send(pressed, [&](TouchReceiver& r) { r.OnDrag(t.delta); });
    }
    if (phase == kEnded || phase == kCanceled) {
      // Fetched again, as the drag calls above may have destroyed the object.
      pressed = t.pressed.get();
      if (t.dragStarted) Send(pressed, [](TouchReceiver& r) { r.OnDragEnd(); });
      Send(t.pressed.get(), [](TouchReceiver& r) { r.OnPress(false); });
      // With the default thresholds, a release after 6 pixels is both a drag and a click. A
      // cancelled touch never clicks.
      if (phase == kEnded && t.farthest < clickThreshold && t.pressed.get() && HitTest(t.position) == t.pressed.get())
        Send(t.pressed.get(), [](TouchReceiver& r) { r.OnClick(); });
    }
  }
  g_current = nullptr;
}

}  // namespace engine::ui
