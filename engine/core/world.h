#pragma once
// The world: every live scene object, the frame loop's phases, scenes and object templates
// registered by name, deferred destruction, named messages, stepped routines and the clocks.
//
// One frame, in order:
//   1. the first-frame hook of every component that has not had it yet (creation order)
//   2. the frame hook of every active component
//   3. stepped routines waiting for a frame, a time or a condition
//   4. the after-frame hook
//   5. drawing, then the overlay hook (a window runs the game logic in fixed steps and may run
//      several before it draws once: only the last of them draws)
//   6. stepped routines waiting for the end of the frame
//   7. objects destroyed during the frame are removed (removal hooks, then freed)
//   8. a requested scene load: every removal hook of the old scene, then the new scene is built
//      and its creation hooks run
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

// A request that completes later (a scene load, a template load).
struct AsyncOperation {
  bool isDone = false;
  bool succeeded = false;
};

// Templates and scenes that register themselves when the program starts; every world knows them.
// In a source file: `static engine::TemplateRegistration reg("Templates/FadeManager", Build);`
// A name registered twice ends the program at start-up with a message naming both places.
// (The place is taken with the compilers' __builtin_FILE and __builtin_LINE, which both of ours
// have; clang 14 has no std::source_location.)
struct TemplateRegistration {
  TemplateRegistration(std::string path, std::function<void(Object& root)> builder, const char* file = __builtin_FILE(),
                       int line = __builtin_LINE());
};
struct SceneRegistration {
  SceneRegistration(std::string name, std::function<void(World&)> builder, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE());
};
// Paths of every registered template and name of every registered scene, sorted.
std::vector<std::string> RegisteredTemplates();
std::vector<std::string> RegisteredScenes();

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The live world (there is one at a time).
  static World& current();
  static bool exists();

  // --- objects -------------------------------------------------------------------------------
  // A new root object of the current scene.
  Object& CreateObject(std::string name);
  // Roots of the current scene and the persistent roots, in creation order.
  std::vector<Object*> roots() const;
  // Makes the root of `object`'s tree survive scene loads.
  void MakePersistent(Object& object);
  // Destroys at the end of the frame (removal hooks first). Destroying twice is harmless.
  void Destroy(Object& object);
  void Destroy(Component& component);

  // The first active object with this name (searched depth first through every root).
  Object* Find(std::string_view name) const;
  // The first component of type T on an active object (or any object with `includeInactive`).
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (Object* r : roots())
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Object* r : roots())
      for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // --- scenes and templates ------------------------------------------------------------------
  using Builder = std::function<void(Object& root)>;
  // A scene builder makes the scene's root objects with CreateObject. Registering on a world (a
  // test's stand-in) replaces a registration of the same name in that world only.
  void RegisterScene(std::string name, std::function<void(World&)> builder);
  bool HasScene(std::string_view name) const;
  // Loads the scene in place of the current one at the end of this frame.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  // Loads the scene at once, as the end of a frame would: only between frames (the program's
  // first scene, built before its first frame so that the first frame shows it).
  void LoadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }

  // A template builds the contents of a fresh object (named after the last part of the path).
  void RegisterTemplate(std::string path, Builder builder);
  bool HasTemplate(std::string_view path) const;
  // Makes a copy of the template under `parent` (a root of the current scene when null); its
  // creation hooks run once the whole copy is built. Null (and one log line) when unknown.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);
  // A template request that is done at the end of this frame.
  std::shared_ptr<AsyncOperation> LoadTemplateAsync(std::string_view path);

  // --- messages ------------------------------------------------------------------------------
  // Calls the handlers of `name` on the components of an active object; answers whether any did.
  bool SendMessage(Object& object, std::string_view name, const Args& args = {});

  // --- routines ------------------------------------------------------------------------------
  // A routine that belongs to the world itself and survives scene loads.
  int StartRoutine(Routine routine) { return StartRoutine(nullptr, std::move(routine)); }
  int StartRoutine(Component* owner, Routine routine);
  void StopRoutine(int id);
  void StopRoutinesOf(const Component* owner);
  bool isRoutineRunning(int id) const;

  // --- the frame -----------------------------------------------------------------------------
  // Runs one frame of `deltaSeconds` (the start-up clock advances by `realSeconds`, or by the
  // same amount when it is negative). Without `draw` the frame skips its drawing phase, for a
  // frame that another one right after it draws over.
  void Step(float deltaSeconds, float realSeconds = -1.0f, bool draw = true);
  // What draws the frame (the renderer sets it; headless tests may leave it empty).
  void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
  // Draws now when this frame skipped its drawing phase: what reads the screen at the end of a
  // frame needs the picture of that frame.
  void DrawIfSkipped();
  // Calls every active component's overlay hook; the draw hook calls it after the UI.
  void DrawOverlays();

  float deltaTime() const { return deltaTime_; }
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  float realtimeSinceStartup() const { return static_cast<float>(realtime_); }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inEndOfFrame() const { return inEndOfFrame_; }

  // Runs `fn` while objects created inside it defer their creation hooks to its end (a template
  // or a scene is built whole before any of its hooks runs).
  void Build(const std::function<void()>& fn);

 private:
  friend class Object;
  friend class Component;
  void Adopt(std::unique_ptr<Object> root);
  std::unique_ptr<Object> TakeRoot(Object* root);
  void Register(Component* c);
  void CreateComponent(Component* c);
  void FlushDestroyed();
  void ApplySceneLoads();
  void RemoveTree(Object& o, bool callHooks);
  // The walks of a frame: by index over lists in creation order, so that what a hook adds waits
  // for the next walk; nothing leaves a list before the end of the frame.
  void RunFirstFrames();
  void RunPhase(std::vector<Component*>& list, unsigned char phase, void (Component::*hook)(), bool startedOnly);
  void DropRemoved();
  void TickRoutines(bool endOfFrame);

  struct RoutineEntry {
    int id;
    const Component* owner;
    Weak<Component> ownerHandle;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };

  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Component*> live_;  // creation order
  // The same, less those known to lack the hook (frame, after-frame, overlay), and those still
  // waiting for their first frame.
  std::vector<Component*> framers_, afterFramers_, overlayDrawers_, unstarted_;
  std::uint64_t nextOrder_ = 1;
  int buildDepth_ = 0;
  std::vector<Component*> pendingCreate_;
  std::vector<Weak<Object>> pendingDestroyObjects_;
  std::vector<Weak<Component>> pendingDestroyComponents_;

  std::unordered_map<std::string, std::function<void(World&)>> scenes_;
  std::unordered_map<std::string, Builder> templates_;
  struct SceneLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<SceneLoad> sceneLoads_;
  std::vector<std::shared_ptr<AsyncOperation>> templateLoads_;
  std::string sceneName_;

  std::vector<RoutineEntry> routines_;
  int nextRoutineId_ = 1;

  std::function<void()> draw_;
  bool drawn_ = false;  // this frame's drawing phase ran
  float deltaTime_ = 0;
  double time_ = 0;
  double realtime_ = 0;
  std::uint64_t frameCount_ = 0;
  bool inEndOfFrame_ = false;
  bool inStep_ = false;
};

}  // namespace engine
