/*
 * Runs the one live World, which owns the root objects, builds scenes and templates from
 * registered builders, and moves everything forward in Step. The lists of components per phase
 * hold plain pointers, so a component has to leave them before it is freed. For that reason
 * destruction is only queued, and FlushDestroyed and ApplySceneLoads carry it out once the hooks
 * and routines of the step are done. Creation is held back in a similar way while a Build runs,
 * until the outermost builder has returned.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {
World* g_world = nullptr;

// Where a registration was made, for the message about a name registered twice.
struct Place {
  const char* file;
  int line;
};
template <class Builder>
struct Registered {
  Builder builder;
  Place where;
};
// Built on first call, so a registration object at namespace scope in another file can use it
// whatever the initialisation order.
std::map<std::string, Registered<std::function<void(Object&)>>>& GlobalTemplates() {
  static std::map<std::string, Registered<std::function<void(Object&)>>> m;
  return m;
}
std::map<std::string, Registered<std::function<void(World&)>>>& GlobalScenes() {
  static std::map<std::string, Registered<std::function<void(World&)>>> m;
  return m;
}

std::string Text(const Place& where) { return std::string(where.file) + ":" + std::to_string(where.line); }

// A second registration of one name is a fault of the build: two places would each believe they
// own it, and which one wins would depend on the link order. Stop before anything runs.
template <class Map, class Builder>
void RegisterOnce(Map& map, const char* kind, std::string name, Builder builder, Place where) {
  auto [it, added] = map.try_emplace(std::move(name), Registered<Builder>{std::move(builder), where});
  if (added) return;
  std::fprintf(stderr, "engine: %s \"%s\" is registered twice: at %s and at %s\n", kind, it->first.c_str(),
               Text(it->second.where).c_str(), Text(where).c_str());
  // _Exit runs no exit handlers or static destructors and need not flush streams, so the message
  // is pushed out first.
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

std::string LastPart(std::string_view path) {
  // "UI/Panel/Button" gives "Button"; a path without a slash is returned whole.
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

TemplateRegistration::TemplateRegistration(std::string path, std::function<void(Object&)> builder, const char* file,
                                           int line) {
  RegisterOnce(GlobalTemplates(), "template", std::move(path), std::move(builder), Place{file, line});
}
SceneRegistration::SceneRegistration(std::string name, std::function<void(World&)> builder, const char* file, int line) {
  RegisterOnce(GlobalScenes(), "scene", std::move(name), std::move(builder), Place{file, line});
}
std::vector<std::string> RegisteredTemplates() {
  std::vector<std::string> out;
  for (auto& [k, v] : GlobalTemplates()) out.push_back(k);
  return out;
}
std::vector<std::string> RegisteredScenes() {
  std::vector<std::string> out;
  for (auto& [k, v] : GlobalScenes()) out.push_back(k);
  return out;
}

World::World() {
  // The world takes copies: RegisterTemplate and RegisterScene can replace an entry here without
  // touching the process-wide maps, and a global registration made after this point is not seen by
  // this world.
  for (auto& [k, v] : GlobalTemplates()) templates_[k] = v.builder;
  for (auto& [k, v] : GlobalScenes()) scenes_[k] = v.builder;
  assert(!g_world && "one world at a time");
  g_world = this;
}

World::~World() {
  // Tear down without hooks: the process or the test is ending.
  for (auto& e : routines_)
    if (e.handle) Routine::DestroyTree(e.handle);
  // Must come before roots_.clear(). g_world is still set while the roots are freed, so ~Component
  // calls StopRoutinesOf, and an entry left here would have its handle destroyed a second time.
  routines_.clear();
  live_.clear();
  framers_.clear();
  afterFramers_.clear();
  overlayDrawers_.clear();
  unstarted_.clear();
  roots_.clear();
  g_world = nullptr;
}

World& World::current() {
  assert(g_world && "no world");
  return *g_world;
}

bool World::exists() { return g_world != nullptr; }

// --- objects --------------------------------------------------------------------------------

Object& World::CreateObject(std::string name) {
  auto o = std::make_unique<Object>(std::move(name));
  o->world_ = this;
  Object& ref = *o;
  roots_.push_back(std::move(o));
  return ref;
}

void World::Adopt(std::unique_ptr<Object> root) {
  root->world_ = this;
  roots_.push_back(std::move(root));
}

std::unique_ptr<Object> World::TakeRoot(Object* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
  // Null means the object is not a root. Otherwise the caller now owns it, and dropping the result
  // frees the whole tree.
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  out->persistent_ = false;
  return out;
}

std::vector<Object*> World::roots() const {
  std::vector<Object*> out;
  out.reserve(roots_.size());
  // Objects waiting to be freed are left out, although roots_ still owns them.
  for (auto& r : roots_)
    if (!r->destroyed_) out.push_back(r.get());
  return out;
}

void World::MakePersistent(Object& object) {
  Object* r = &object;
  while (r->parent_) r = r->parent_;
  // The flag sits on the root, so one call on a child keeps its entire tree across scene loads.
  r->persistent_ = true;
}

void World::Destroy(Object& object) {
  if (object.destroyed_) return;
  // Lookups by name ignore the object from now on, but its components keep running until
  // FlushDestroyed.
  object.destroyed_ = true;
  pendingDestroyObjects_.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component.removed_) return;
  // removed_ stays false until the flush, so a second call queues the component again;
  // FlushDestroyed skips the duplicate.
  pendingDestroyComponents_.emplace_back(&component);
}

Object* World::Find(std::string_view name) const {
  for (Object* r : roots()) {
    Object* found = nullptr;
    r->Walk(false, [&](const Object& o) {
      if (o.name() == name && !o.isDestroyed()) found = const_cast<Object*>(&o);
      return found == nullptr;
    });
    if (found) return found;
  }
  return nullptr;
}

// --- components -----------------------------------------------------------------------------

void World::Register(Component* c) {
  // Appending here keeps the lists in creation order. The component joins the lists of all phases,
  // and RunPhase takes it off those whose hook it does not override.
  c->order_ = nextOrder_++;
  live_.push_back(c);
  unstarted_.push_back(c);
  framers_.push_back(c);
  afterFramers_.push_back(c);
  overlayDrawers_.push_back(c);
  if (!c->object_->activeInHierarchy()) return;  // created when it first becomes active
  if (buildDepth_ > 0)
    pendingCreate_.push_back(c);
  else
    CreateComponent(c);
}

void World::CreateComponent(Component* c) {
  if (c->created_ || c->removed_) return;
  // Set before the hook, so that a change of activation inside OnCreate cannot create the
  // component twice.
  c->created_ = true;
  Weak<Component> alive(c);
  c->OnCreate();
  // OnCreate may have removed the component or deactivated its object. In the second case
  // ActivationChanged calls OnEnable when the object becomes active again.
  if (!alive || c->removed_ || !c->object_->activeInHierarchy()) return;
  if (c->enabled_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void World::Build(const std::function<void()>& fn) {
  ++buildDepth_;
  fn();
  // Only the outermost Build goes on. An Instantiate inside a scene builder raises the depth to 2
  // and leaves its components pending, so OnCreate can rely on the whole scene being in place.
  if (--buildDepth_ > 0) return;
  // Creation hooks in creation order; a hook may create more objects, which run at once.
  std::vector<Component*> pending;
  // Swapped out so that a hook which starts another Build finds an empty list and does not handle
  // these entries again.
  pending.swap(pendingCreate_);
  std::vector<Weak<Component>> handles(pending.begin(), pending.end());
  for (auto& h : handles)
    if (Component* c = h.get(); c && c->object_->activeInHierarchy()) CreateComponent(c);
}

// Components are freed only at the end of a frame (FlushDestroyed, ApplySceneLoads), so a walk
// by index sees none freed; removed ones are skipped.
void World::RunFirstFrames() {
  bool started = false;
  // The length is fixed up front, so components added by a hook wait for the next frame. Going by
  // index matters because such an addition may reallocate the vector.
  for (size_t i = 0, n = unstarted_.size(); i < n; ++i) {
    Component* c = unstarted_[i];
    // Inactive or disabled components stay listed and get their first frame in the first step that
    // finds them active.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    started = true;
    c->OnFirstFrame();
  }
  if (started) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void World::RunPhase(std::vector<Component*>& list, unsigned char phase, void (Component::*hook)(), bool startedOnly) {
  bool lacking = false;
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    // With startedOnly, a component created after RunFirstFrames in this step is passed over until
    // it has had its OnFirstFrame.
    if ((startedOnly && !c->started_) || !c->isActiveAndEnabled()) continue;
    (c->*hook)();
    lacking = lacking || (c->lacks_ & phase) != 0;
  }
  // The base's empty hook sets the bit during the call. Erasing waits until the walk is over,
  // since it would shift the entries still to be visited.
  if (lacking) std::erase_if(list, [phase](const Component* c) { return (c->lacks_ & phase) != 0; });
}

void World::DropRemoved() {
  auto removed = [](const Component* c) { return c->removed_; };
  for (auto* list : {&live_, &framers_, &afterFramers_, &overlayDrawers_, &unstarted_}) std::erase_if(*list, removed);
}

// --- destruction ----------------------------------------------------------------------------

void World::RemoveTree(Object& o, bool callHooks) {
  // Children are taken down before the object's own components. Nothing is freed here; the callers
  // do that after DropRemoved.
  for (auto& child : o.children_) RemoveTree(*child, callHooks);
  for (auto& c : o.components_) {
    if (c->removed_) continue;
    if (callHooks && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    // Set between the two hooks: during OnRemove, GetComponent no longer finds this component. One
    // that was never created gets no OnRemove.
    c->removed_ = true;
    if (callHooks && c->created_) c->OnRemove();
    StopRoutinesOf(c.get());
  }
}

void World::FlushDestroyed() {
  // Destroying can destroy more (a removal hook destroying a neighbour): loop until quiet.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    // Moved into a local, so what the hooks below destroy lands in a fresh queue and is handled by
    // the next pass of the loop.
    auto comps = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    std::vector<Component*> freed;
    for (auto& w : comps) {
      Component* c = w.get();
      if (!c || c->removed_) continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      c->removed_ = true;
      if (c->created_) c->OnRemove();
      StopRoutinesOf(c);
      freed.push_back(c);
    }
    // Off the frame's lists before they are freed.
    if (!freed.empty()) DropRemoved();
    // Freed only after the hooks of the whole batch have run, so those hooks can still reach each
    // other's components.
    for (Component* c : freed) {
      auto& list = c->object_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objs = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& w : objs)
      if (Object* o = w.get()) RemoveTree(*o, true);
    // Everything still listed and marked removed belongs to a tree freed here.
    if (!objs.empty()) DropRemoved();
    for (auto& w : objs) {
      Object* o = w.get();
      // The handle is empty when an ancestor queued earlier in the same batch has already been
      // freed together with this object.
      if (!o) continue;
      if (o->parent_) {
        auto& siblings = o->parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
        if (it != siblings.end()) siblings.erase(it);
      } else {
        TakeRoot(o);  // freed here
      }
    }
  }
}

// --- scenes and templates -------------------------------------------------------------------

void World::RegisterScene(std::string name, std::function<void(World&)> builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  // The caller and the queue share the operation. The load itself happens at the end of the step,
  // or in the next LoadScene.
  sceneLoads_.push_back({std::string(name), op});
  return op;
}

void World::LoadScene(std::string_view name) {
  assert(!inStep_ && "LoadScene is for between frames; a frame asks with LoadSceneAsync");
  LoadSceneAsync(name);
  // Applies whatever is queued, so earlier LoadSceneAsync requests run first, in order.
  ApplySceneLoads();
}

void World::ApplySceneLoads() {
  // A load requested by a scene's builder or hooks goes into the emptied queue and waits for the
  // next call.
  auto loads = std::move(sceneLoads_);
  sceneLoads_.clear();
  for (auto& load : loads) {
    auto it = scenes_.find(load.name);
    if (it == scenes_.end()) {
      LogError("no scene named " + load.name);
      // Done without succeeded: waiters can go on, and the current scene stays.
      load.op->isDone = true;
      continue;
    }
    // Every removal hook of the old scene runs before anything of the new one is made.
    std::vector<Object*> old;
    for (auto& r : roots_)
      if (!r->persistent_) old.push_back(r.get());
    for (Object* o : old) RemoveTree(*o, true);
    FlushDestroyed();  // what the removal hooks destroyed elsewhere
    DropRemoved();
    // Tests the flag again instead of using `old`, so non-persistent roots made by removal hooks
    // go too.
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](auto& r) { return !r->persistent_; }),
                 roots_.end());
    sceneName_ = load.name;
    // The creation hooks of the new scene run before Build returns, thus before the operation
    // reports that it is done.
    Build([&] { it->second(*this); });
    load.op->isDone = true;
    load.op->succeeded = true;
  }
}

void World::RegisterTemplate(std::string path, Builder builder) { templates_[std::move(path)] = std::move(builder); }

bool World::HasTemplate(std::string_view path) const { return templates_.count(std::string(path)) > 0; }

Object* World::Instantiate(std::string_view path, Object* parent) {
  auto it = templates_.find(std::string(path));
  if (it == templates_.end()) {
    // The path is part of the key, so a missing template that is requested every frame is logged
    // once.
    LogOnce("template:" + std::string(path), LogLevel::Error, "no object template " + std::string(path));
    return nullptr;
  }
  Object* made = nullptr;
  Build([&] {
    made = parent ? &parent->AddChild(LastPart(path)) : &CreateObject(LastPart(path));
    it->second(*made);
  });
  // Inside an outer Build the object is returned before the OnCreate hooks of its components have
  // run.
  return made;
}

std::shared_ptr<AsyncOperation> World::LoadTemplateAsync(std::string_view path) {
  auto op = std::make_shared<AsyncOperation>();
  // The answer is settled now, but isDone only turns true at the start of the next Step.
  op->succeeded = HasTemplate(path);
  templateLoads_.push_back(op);
  return op;
}

// --- messages -------------------------------------------------------------------------------

bool World::SendMessage(Object& object, std::string_view name, const Args& args) {
  if (!object.activeInHierarchy() || object.destroyed_) return false;
  bool handled = false;
  std::vector<Weak<Component>> comps;
  // Handles are gathered first because a handler may add components to this object. Disabled
  // components receive messages too; only removed ones are skipped.
  for (auto& c : object.components_) comps.emplace_back(c.get());
  const std::string key(name);
  for (auto& w : comps) {
    Component* c = w.get();
    if (!c || c->removed_) continue;
    auto it = c->messages_.find(key);
    if (it == c->messages_.end()) continue;
    auto handlers = it->second;  // a handler may register more
    for (auto& h : handlers) h(args);
    handled = true;
  }
  return handled;
}

// --- routines -------------------------------------------------------------------------------

int World::StartRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return 0;
  const int id = nextRoutineId_++;
  routines_.push_back({id, owner, Weak<Component>(owner), routine.release()});
  size_t index = routines_.size() - 1;
  // While this is set, StopRoutinesOf only marks the entry. Destroying a coroutine's frame while
  // its body is executing would be undefined behaviour.
  routines_[index].running = true;
  const bool ended = Routine::Begin(routines_[index].handle);
  // The vector may have grown while the routine ran.
  for (auto& e : routines_)
    if (e.id == id) {
      e.running = false;
      if (ended) e.stopped = true;
    }
  return id;
}

void World::StopRoutine(int id) {
  // Only marked: the routine takes no further step, but its locals live until the sweep at the end
  // of TickRoutines.
  for (auto& e : routines_)
    if (e.id == id) e.stopped = true;
}

void World::StopRoutinesOf(const Component* owner) {
  if (!owner) return;
  for (auto& e : routines_) {
    if (e.owner != owner || e.stopped) continue;
    e.stopped = true;
    if (!e.running && e.handle) {
      Routine::DestroyTree(e.handle);  // its locals go now, while the owner still exists
      e.handle = {};
    }
  }
}

bool World::isRoutineRunning(int id) const {
  for (auto& e : routines_)
    if (e.id == id) return !e.stopped;
  return false;
}

void World::TickRoutines(bool endOfFrame) {
  // Routines started during this pass are not ticked in it; StartRoutine has already run them to
  // their first wait.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    if (routines_[i].stopped) continue;
    if (routines_[i].owner) {
      Component* c = routines_[i].ownerHandle.get();
      // Only removal ends a routine here. Disabling the component or deactivating its object
      // leaves it running.
      if (!c || c->removed_) {
        routines_[i].stopped = true;
        continue;
      }
    }
    const int id = routines_[i].id;
    routines_[i].running = true;
    const bool ended = Routine::Tick(routines_[i].handle, endOfFrame);
    // Looked up again by id, because the step may have started routines and moved the vector's
    // storage.
    for (auto& e : routines_)
      if (e.id == id) {
        e.running = false;
        if (ended) e.stopped = true;
      }
  }
  // Sweep what ended or was stopped.
  for (auto& e : routines_)
    if (e.stopped && !e.running && e.handle) {
      Routine::DestroyTree(e.handle);
      e.handle = {};
    }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineEntry& e) { return e.stopped && !e.running; }),
                  routines_.end());
}

// --- the frame ------------------------------------------------------------------------------

void World::Step(float deltaSeconds, float realSeconds, bool draw) {
  inStep_ = true;
  ++frameCount_;
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  // A negative real time stands for "same as the frame time": Step(0.5, -1, true) adds 0.5 to both
  // clocks.
  realtime_ += realSeconds < 0 ? deltaSeconds : realSeconds;

  // Templates requested last frame are ready now.
  for (auto& op : templateLoads_) op->isDone = true;
  templateLoads_.clear();

  // Before the frame phase, so a component that starts in this step gets OnFirstFrame and OnFrame
  // in the same frame.
  RunFirstFrames();
  RunPhase(framers_, Component::kFramePhase, &Component::OnFrame, true);
  TickRoutines(false);
  RunPhase(afterFramers_, Component::kAfterFramePhase, &Component::OnAfterFrame, true);
  drawn_ = draw && draw_;
  if (drawn_) draw_();
  // WaitEndOfFrame reads this flag: a routine that waits again during this phase resumes at the
  // end of the next frame, not in this one.
  inEndOfFrame_ = true;
  TickRoutines(true);
  inEndOfFrame_ = false;
  FlushDestroyed();
  ApplySceneLoads();
  inStep_ = false;
}

void World::DrawIfSkipped() {
  // drawn_ limits this to one draw per step, even when it is called repeatedly.
  if (drawn_ || !draw_) return;
  drawn_ = true;
  draw_();
}

void World::DrawOverlays() {
  // Passing false lets a component draw its overlay even before its OnFirstFrame has run.
  RunPhase(overlayDrawers_, Component::kOverlayPhase, &Component::OnOverlayDraw, false);
}

}  // namespace engine
