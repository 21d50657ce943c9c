/*
 * Works out local and world transforms, switches components on and off, and maintains the object
 * tree. A change of flag or parent first refreshes the cached activeInHierarchy_ values downwards,
 * and only then does ActivationChanged run the hooks that follow from it. Parents own their
 * children, so a move between parents hands the unique_ptr over; parent_ and world_ are plain back
 * pointers. New components go to the World, which decides when they are created.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Affine Transform::LocalMatrix() const {
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  // Turning about x or y flattens the other axis; z turns in the plane.
  const float sx = localScale.x * std::cos(localEulerAngles.y * kDeg);
  const float sy = localScale.y * std::cos(localEulerAngles.x * kDeg);
  const float rz = localEulerAngles.z * kDeg;
  const float c = std::cos(rz), s = std::sin(rz);
  // At z = 90 with unit scale this is about {0, 1, -1, 0}, so the point (1, 0) lands on (0, 1)
  // plus the position. The z parts of position and scale play no role.
  return {c * sx, s * sx, -s * sy, c * sy, localPosition.x, localPosition.y};
}

// --- Component ------------------------------------------------------------------------------

Component::~Component() {
  if (World::exists()) World::current().StopRoutinesOf(this);
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a component that is not created yet, or whose object is
  // inactive, gets its OnEnable later from CreateComponent or ActivationChanged.
  if (!created_ || removed_ || !object_->activeInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    // Set before the hook runs: if OnEnable calls SetEnabled(false), the matching OnDisable still
    // follows.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && created_ && !removed_ && object_->activeInHierarchy();
}

void Component::OnFrame() { lacks_ |= kFramePhase; }
void Component::OnAfterFrame() { lacks_ |= kAfterFramePhase; }
void Component::OnOverlayDraw() { lacks_ |= kOverlayPhase; }

int Component::StartRoutine(Routine routine) { return world().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(int id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutinesOf(this); }

void Component::OnMessage(std::string name, MessageHandler handler) {
  messages_[std::move(name)].push_back(std::move(handler));
}

// --- Object ---------------------------------------------------------------------------------

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
  // Children first, then the components, newest first.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

World& Object::world() const { return *world_; }

void Object::UpdateActiveInHierarchy() {
  // Reads the parent's cached value, so a parent has to be updated before its children, as the
  // recursion below does.
  const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below changes either
  activeInHierarchy_ = now;
  for (auto& child : children_) child->UpdateActiveInHierarchy();
}

bool Object::isPersistent() const {
  const Object* r = this;
  while (r->parent_) r = r->parent_;
  return r->persistent_;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  const bool was = activeInHierarchy();
  active_ = active;
  UpdateActiveInHierarchy();
  if (was != activeInHierarchy()) ActivationChanged(was);
}

void Object::ActivationChanged(bool wasActive) {
  // Collect first: the hooks may change the tree.
  std::vector<Weak<Component>> affected;
  Walk(true, [&](const Object& o) {
    if (&o != this && !o.active_) return true;  // below an inactive child nothing changes
    for (auto& c : o.components_) affected.emplace_back(c.get());
    return true;
  });
  // Walk() with includeInactive visits children of inactive ones; filter to those whose state
  // really follows this object.
  for (auto& w : affected) {
    Component* c = w.get();
    if (!c || c->removed_) continue;
    const bool nowActive = c->object_->activeInHierarchy();
    // When the object goes active, components below an inactive child still read false and drop
    // out here, as do those an earlier hook has switched back.
    if (nowActive == wasActive) continue;
    if (nowActive) {
      if (!c->created_) {
        // First activation: CreateComponent runs OnCreate and then OnEnable itself.
        world_->CreateComponent(c);
      } else if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

Affine Object::WorldMatrix() const {
  Affine m = transform_.LocalMatrix();
  // Each parent is applied after what lies below it. A child at x = 3 under a parent at x = 10
  // with scale 2 ends up at 2 * 3 + 10 = 16.
  for (const Object* o = parent_; o; o = o->parent_) m = o->transform_.LocalMatrix() * m;
  return m;
}

int Object::siblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // Going below a descendant would make the object its own ancestor: the upward walks over parent_
  // would not end.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) {
      LogError("SetParent: an object cannot go below itself: " + name_);
      return;
    }
  Affine worldBefore = WorldMatrix();
  const bool wasActive = activeInHierarchy();
  // Holds ownership between the two lists; without it the erase below would free this object.
  std::unique_ptr<Object> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    // TakeRoot also clears the persistent flag, so a persistent root that gets a parent does not
    // keep it.
    self = world_->TakeRoot(this);
  }
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    world_->Adopt(std::move(self));
  }
  UpdateActiveInHierarchy();
  if (keepWorldPosition) {
    Affine parentInv;
    Affine parentWorld = parent_ ? parent_->WorldMatrix() : Affine{};
    // Only x and y of the position are corrected; rotation and scale still follow the new parent.
    // With world x = 16 and a parent at 10 with scale 2, the local x becomes 3. A parent squashed
    // to zero area has no inverse, and the local position then stays as it was.
    if (parentWorld.Invert(parentInv)) {
      Vec2 p = parentInv.Apply({worldBefore.tx, worldBefore.ty});
      transform_.localPosition.x = p.x;
      transform_.localPosition.y = p.y;
    }
  }
  // Last, so that the hooks see the finished tree and transform.
  if (wasActive != activeInHierarchy()) ActivationChanged(wasActive);
}

Object& Object::AddChild(std::string name) {
  auto child = std::make_unique<Object>(std::move(name));
  // Parent, world and active state must be in place before a component is attached, because
  // Register reads them to decide whether to create it at once.
  child->parent_ = this;
  child->world_ = world_;
  child->activeInHierarchy_ = activeInHierarchy_;
  Object& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

// Each part is matched against direct children only. "Panel/Button" takes "Panel", drops six
// characters and goes on with "Button". The first child with a matching name is final: a second
// "Panel" is not tried when the first has no "Button". An empty path answers this object.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part && !c->destroyed_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

Object* Object::FindInDescendants(std::string_view name, bool includeInactive) {
  Object* found = nullptr;
  Walk(includeInactive, [&](const Object& o) {
    if (o.name_ == name && !o.destroyed_) found = const_cast<Object*>(&o);
    return found == nullptr;
  });
  return found;
}

bool Object::Walk(bool includeInactive, const std::function<bool(const Object&)>& visit) const {
  // Skipping an inactive branch answers true, since false would stop the whole walk. The object's
  // own flag is tested, so a walk can start below an inactive parent.
  if (!includeInactive && !active_) return true;
  if (!visit(*this)) return false;
  // Index loop: a visitor may add children.
  for (size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->Walk(includeInactive, visit)) return false;
  return true;
}

void Object::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Register may run OnCreate immediately, so the component must already know its object and be in
  // the list.
  raw->object_ = this;
  components_.push_back(std::move(c));
  world_->Register(raw);
}

}  // namespace engine
