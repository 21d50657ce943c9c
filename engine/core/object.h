#pragma once
// Scene objects: a name, an active flag, a transform, components and children. An object owns its
// children and its components; everything else refers to it through a Weak handle.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Object;
class World;
class Routine;
struct RoutineHost;

// Arguments of a named message.
using Args = std::vector<std::any>;

struct Transform {
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees; z turns in the screen plane, x and y squash
  Vec3 localScale = Vec3::one();

  // The local map of this transform alone (position, rotation, scale).
  Affine LocalMatrix() const;
};

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, created and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Lifecycle hooks, in the order a frame calls them.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  virtual void OnRemove() {}

  // Stepped routines owned by this component; they end with it.
  int StartRoutine(Routine routine);
  void StopRoutine(int id);
  void StopAllRoutines();

  // Named messages: SendMessage(object, name, args) calls every handler of that name registered by
  // a component of the object.
  using MessageHandler = std::function<void(const Args&)>;
  void OnMessage(std::string name, MessageHandler handler);

  // The hooks of every frame. Each frame walks only the components that have one: the base's
  // empty hook, the first time the world calls it, takes the component off that hook's walk. So
  // an override never calls these (they are private here for that reason).
 private:
  virtual void OnFrame();
  virtual void OnAfterFrame();
  virtual void OnOverlayDraw();

  friend class Object;
  friend class World;
  enum Phase : unsigned char { kFramePhase = 1, kAfterFramePhase = 2, kOverlayPhase = 4 };
  unsigned char lacks_ = 0;  // the per-frame hooks (Phase bits) this component does not override
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool enabledCalled_ = false;
  std::uint64_t order_ = 0;  // creation order, the order of the frame hooks
  std::unordered_map<std::string, std::vector<MessageHandler>> messages_;
};

class Object : public Tracked {
 public:
  explicit Object(std::string name = "Object");
  ~Object() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return active_; }
  // Active and below active parents only (kept up to date by SetActive and SetParent).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // This object's map into the space of its top-most ancestor.
  Affine WorldMatrix() const;

  Object* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of the current scene). With
  // `keepWorldPosition` the local transform changes so that the world position stays.
  void SetParent(Object* parent, bool keepWorldPosition = false);
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  int siblingIndex() const;
  // A new child (active) at the end of the children.
  Object& AddChild(std::string name);
  // A descendant by path ("Panel/Button"), active or not.
  Object* Find(std::string_view path) const;
  // The first descendant (depth first, this object included) with that name.
  Object* FindInDescendants(std::string_view name, bool includeInactive = true);

  World& world() const;
  bool isDestroyed() const { return destroyed_; }
  bool isPersistent() const;

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->removed_) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only with `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const Object& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const Object& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls `visit` on this object and its descendants, depth first, until it answers false.
  // Inactive objects (and what lies below them) only with `includeInactive`. Answers false when
  // the walk was stopped.
  bool Walk(bool includeInactive, const std::function<bool(const Object&)>& visit) const;

 private:
  friend class World;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void ActivationChanged(bool wasActive);
  // Works out activeInHierarchy_ again here and below, after a change of this object's flag or
  // parent.
  void UpdateActiveInHierarchy();

  std::string name_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;  // only meaningful on roots
  Transform transform_;
  Object* parent_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
