#pragma once
// The base of the game's manager components: one live instance per type, found on first use; a
// second copy destroys its own scene object; the service managers survive scene loads.
#include "engine/core/world.h"
#include "common/base.h"

template <class T>
class RVSingletonBehaviour : public RVBase {
 public:
  RVSingletonBehaviour() { ++_made; }
  ~RVSingletonBehaviour() override { --_made; }

  // The live instance, or the first live component of type T when none is stored yet. While no
  // component of type T exists the answer is null at once: a world without one (a test, a tool)
  // asks every frame.
  static T* instance() {
    if (!_instance && _made > 0 && engine::World::exists()) _instance = engine::World::current().FindComponent<T>();
    return _instance.get();
  }

 protected:
  // Every manager calls this first in its creation hook and stops when it answers false.
  bool OnAwake(bool dontDestroy) {
    T* live = instance();
    if (live && live != static_cast<T*>(this)) {
      world().Destroy(object());
      return false;
    }
    _instance = static_cast<T*>(this);
    if (dontDestroy) world().MakePersistent(object());
    return true;
  }

  static inline engine::Weak<T> _instance;

 private:
  static inline int _made = 0;  // components of type T that exist
};
