#pragma once
// The guide character as the battle and the tutorial layer use it. The guide lives in the hub
// and in the battle scene on the object named "Nyarlathotep"; a scene makes it with
// RVGuide::Create under a panel of its own (the guide's object carries no panel), and the
// tutorial finds it by that name.
//
// The guide holds one pending line: a caller may ask for a line at any time, and the guide shows
// it once it stands in place with its balloon closed. Every movement takes 0.2 s of frame time.
//   OpenMessage(MSG) then Open(): the guide slides in and the balloon opens with the line.
// A scene that wants other hidden and shown places than the layout's calls SetFromAndTo before
// the guide's first frame; those become its base places. A scene that lays its screens out around
// the guide gives it a place for each (Stand): where it stands and where its balloon opens, or
// that it steps off the screen while a screen needs all of it.
#include "common/base.h"
#include "common/message_id.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

// A place the guide stands in for a screen: its hidden and shown places, where its balloon opens
// (unmirrored, from the guide) and its size (none: the guide's own). An aside place keeps the
// guide off the screen; its shown place is where a tutorial brings it back to speak.
struct RVGuidePlace {
  engine::Vec3 from;
  engine::Vec3 to;
  engine::Vec3 baloon;
  bool aside = false;
  engine::Vec2 baloonSize{};
};

class RVGuide : public RVBase {
 public:
  static constexpr const char* kObjectName = "Nyarlathotep";
  static constexpr const char* kTemplate = "Templates/Nyarlathotep";
  // The widget depth the guide has in its scene; the tutorial raises it to 3000 while a script
  // runs and puts it back to this.
  static constexpr int kSceneDepth = 100;

  // A new guide under `parent` (null when the template is missing).
  static RVGuide* Create(engine::Object& parent) {
    engine::Object* o = parent.world().Instantiate(kTemplate, &parent);
    return o ? o->GetComponent<RVGuide>() : nullptr;
  }
  // The scene's guide: the one on the active object named "Nyarlathotep", or null.
  static RVGuide* Find() {
    if (!engine::World::exists()) return nullptr;
    engine::Object* o = engine::World::current().Find(kObjectName);
    return o ? o->GetComponent<RVGuide>() : nullptr;
  }

  // Queues a line; shown at once when the guide stands in place with its balloon closed, after
  // the balloon has closed when a line is shown, else as soon as the guide is in place.
  virtual void OpenMessage(MSG msgId) = 0;
  // Closes the balloon and drops a queued line.
  virtual void CloseMessage() = 0;
  // Slides to the shown place. Close: closes the balloon and slides to the hidden place (a
  // queued line stays queued).
  virtual void Open() = 0;
  virtual void Close() = 0;
  // True while sliding or while the balloon opens or closes.
  virtual bool isMoving() const = 0;

  // Places the guide at once (ResetPosition: at the hidden place).
  virtual void SetPosition(engine::Vec3 position) = 0;
  virtual void ResetPosition() = 0;
  // Changes the hidden and shown places (nothing moves); ResetFromAndTo goes back to the base ones.
  virtual void SetFromAndTo(engine::Vec3 from, engine::Vec3 to) = 0;
  virtual void ResetFromAndTo() = 0;
  // After a script: back to the base places, from the hidden place, and slides to the shown one;
  // where the base place is aside it stays hidden until the scene stands it at a place that is not.
  virtual void OpenAtBase() = 0;
  // Mirrors the guide and its balloon (the balloon's x is mirrored around the guide).
  virtual void SetFlip(bool value) = 0;
  // The balloon's place: now, or when the next line opens. Given unmirrored.
  virtual void SetBaloonPos(engine::Vec3 position, bool isImmediately) = 0;
  // The balloon back at its base place at once, unmirrored.
  virtual void ResetBaloonPos() = 0;
  virtual engine::Vec3 baloonBasePos() const = 0;
  // Widget depth on the guide, one more on each level below.
  virtual void SetDepth(int depth) = 0;

  // Makes `place` the base places and balloon place (ResetFromAndTo and the balloon's reset go
  // back to them; the balloon moves there with the next line) and gives the balloon its size. A guide the scene has opened then
  // slides to the new shown place, or off the screen for an aside place, and back on for the
  // next place that is not aside; a guide not yet opened only takes the places.
  virtual void Stand(const RVGuidePlace& place) = 0;
};
