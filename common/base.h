#pragma once
// The component base of the game: keeps its scene object and transform at hand.
#include "engine/core/object.h"
#include "engine/core/world.h"

class RVBase : public engine::Component {
 public:
  // The component's scene object, fetched on first use (or after the cached one was destroyed).
  virtual engine::Object* cachedSceneObject() {
    if (!_cachedSceneObject) _cachedSceneObject = &object();
    return _cachedSceneObject.get();
  }
  virtual engine::Transform* cachedTransform() {
    if (!_cachedTransformOwner) {
      _cachedTransformOwner = &object();
      _cachedTransform = &object().transform();
    }
    return _cachedTransform;
  }

 protected:
  engine::Weak<engine::Object> _cachedSceneObject;
  engine::Weak<engine::Object> _cachedTransformOwner;
  engine::Transform* _cachedTransform = nullptr;
};
