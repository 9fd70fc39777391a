/*
 * Runs the game frame by frame and holds the scenes, services, routines, delayed calls and the
 * list of live components. Run repeats Frame, which takes fixed steps, starts new components,
 * calls their frame hooks, runs delayed calls and routines, and applies scene changes and
 * destruction just before rendering. Hooks may add, stop or destroy things while these lists are
 * being walked, so entries are flagged or set to null first and erased after the walk. _live holds
 * plain pointers; the scene objects own the components.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Assert.h"
#include "platform/Component.h"
#include "platform/ContentLoader.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/PlatformComponents.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace platform {

Engine* Engine::current = nullptr;

namespace {
// Limits the catching up after a slow frame. Without it the steps could take longer than the time
// they make up for, and each frame would fall further behind.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kSplashSeconds = 1.2;

// A fault in one component's hook is reported and the frame goes on, as the rest of the game
// must keep running (a failed save, say, stops only the operation that was saving).
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of " + c.name() + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(hook) + " of " + c.name() + " failed");
  }
}

double ClockSeconds() {
  using namespace std::chrono;
  // A steady clock, so changing the system's date can't produce a negative or huge frame time.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _scenes(*this) {
  current = this;
  Time::Reset();
  Physics::ResetSettings();
  if (_options.verbose) Log::SetVerbose(true);
  _splashUntil = _options.splash ? kSplashSeconds : 0;
  // Content is built through loaders that take this registry, so it is filled before any object
  // can be loaded.
  RegisterPlatformComponents(_registry);
}

Engine::~Engine() {
  // Scenes go first, while routines, services and current still exist for the hooks that unloading
  // may call.
  _scenes.UnloadAll();
  // An entry's handle was released from its Routine and nothing else frees it, so unfinished
  // coroutines are destroyed by hand.
  for (auto& r : _routines)
    if (r.handle) r.handle.destroy();
  _routines.clear();
  // Services go last to first: rendering before the window it draws into.
  while (!_services.empty()) _services.pop_back();
  // Another engine may have been made since and taken this place; its pointer is left alone.
  if (current == this) current = nullptr;
}

bool Engine::isSplashFinished() const { return Time::realtimeSinceStartup() >= _splashUntil; }

double Engine::NextFrameTime() {
  int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
  // A positive fixedFrameTime is used as it is, a negative one gives an exact 1 / fps whatever the
  // real time, and 0 measures the clock. With a target rate of 30 and a negative setting each
  // frame lasts 1/30 s.
  if (_options.fixedFrameTime > 0) return _options.fixedFrameTime;
  if (_options.fixedFrameTime < 0) return 1.0 / fps;
  double now = ClockSeconds();
  // The first measured frame has no earlier reading and takes the nominal length.
  double dt = _lastClock < 0 ? 1.0 / fps : now - _lastClock;
  _lastClock = now;
  return dt;
}

int Engine::Run() {
  // Forgets any older reading, so time spent before the loop, such as loading, doesn't count as
  // one long first frame.
  _lastClock = -1;
  while (!_quit) {
    double start = ClockSeconds();
    Frame();
    if (_options.frames > 0 && Time::frameCount() >= _options.frames) break;
    // Sleeps just when frames follow the real clock; with a fixed frame time they run as fast as
    // they can. At a target of 50 the budget is 20 ms, so a frame that took 5 ms waits 15.
    if (_options.fixedFrameTime == 0 && Time::targetFrameRate() > 0) {
      double wait = 1.0 / Time::targetFrameRate() - (ClockSeconds() - start);
      if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
  }
  return _exitCode;
}

template <class F>
void Engine::ForEachLive(F&& f) {
  // Components added during the loop are reached too (they are appended).
  for (size_t i = 0; i < _live.size(); ++i) {
    Component* c = _live[i];
    if (c && c->lifeState().started && c->isActiveAndEnabled()) f(*c);
  }
}

void Engine::Frame() {
  Time::BeginFrame(NextFrameTime());
  for (size_t i = 0; i < _services.size(); ++i) _services[i]->BeginFrame(*this);

  _fixedAccumulator += Time::deltaTime();
  int steps = 0;
  // With steps of 0.02 s, a frame of 0.05 s takes two and carries 0.01 s over to the next frame. A
  // step length of 0 would never use up the time, hence the second test.
  while (_fixedAccumulator >= Time::fixedDeltaTime() && Time::fixedDeltaTime() > 0) {
    _fixedAccumulator -= Time::fixedDeltaTime();
    // The ninth step is not run and the remaining time is dropped: a frame of 0.5 s with steps of
    // 0.02 s runs eight steps and forgets the rest.
    if (++steps > kMaxFixedStepsPerFrame) {
      _fixedAccumulator = 0;
      break;
    }
    Time::BeginFixedStep();
    ForEachLive([](Component& c) { Guarded(c, "OnFixedStep", [&] { c.OnFixedStep(); }); });
    for (size_t i = 0; i < _services.size(); ++i) _services[i]->FixedStep(*this);
    Time::EndFixedStep();
  }

  // Comes before OnFrame so that a component has had OnStart by its first frame call. As the fixed
  // steps are already over, a component started here gets its first one in a later frame.
  RunStarts();
  ForEachLive([](Component& c) { Guarded(c, "OnFrame", [&] { c.OnFrame(); }); });
  RunInvokes();
  RunRoutines();
  for (size_t i = 0; i < _services.size(); ++i) _services[i]->Animate(*this);
  ForEachLive([](Component& c) { Guarded(c, "OnAfterAnimation", [&] { c.OnAfterAnimation(); }); });

  // Waits until the frame's hooks have run, so objects queued with Destroy stay valid for code
  // still holding them. Compact comes last because erasing slots shifts the indexes the loops
  // above rely on.
  _scenes.ProcessPending();
  ProcessDestroys();
  Compact();

  for (size_t i = 0; i < _services.size(); ++i) _services[i]->Render(*this);
  for (size_t i = 0; i < _services.size(); ++i) _services[i]->EndFrame(*this);
}

void Engine::RunStarts() {
  for (size_t i = 0; i < _live.size(); ++i) {
    Component* c = _live[i];
    if (!c || c->lifeState().started || !c->isActiveAndEnabled()) continue;
    DEBUG_ASSERT(c->lifeState().created, "a component starts only after it was created");
    // Set before the call, so an OnStart that throws is reported once and not repeated every
    // frame.
    c->lifeState().started = true;
    Guarded(*c, "OnStart", [&] { c->OnStart(); });
  }
}

// ---- objects ----

SceneObject& Engine::Place(std::unique_ptr<SceneObject> object, Transform* parent) {
  // Taken before the pointer is moved away; the object itself stays where it is in memory.
  SceneObject& ref = *object;
  if (parent) {
    parent->object().AttachChild(std::move(object));
  } else {
    Scene* scene = _scenes.activeScene();
    // An object without a parent needs a scene to own it, so one is made when none is active.
    if (!scene) scene = &_scenes.CreateScene("runtime");
    scene->AttachRoot(std::move(object));
  }
  return ref;
}

SceneObject& Engine::CreateObject(const std::string& name, Transform* parent) {
  return Place(std::make_unique<SceneObject>(name), parent);
}

SceneObject* Engine::Instantiate(const std::string& templateName, Transform* parent) {
  ContentLoader loader(_registry);
  std::unique_ptr<SceneObject> obj = loader.BuildTemplate(templateName);
  if (!obj) return nullptr;
  SceneObject& ref = Place(std::move(obj), parent);
  // Done after placing, since whether the object is active depends on its parents, and its hooks
  // can then see where it sits. Under an inactive parent nothing is called yet.
  if (ref.activeInHierarchy()) ref.PropagateActivation(true);
  return &ref;
}

SceneObject* Engine::Instantiate(const SceneObject& original, Transform* parent) {
  ContentLoader loader(_registry);
  std::unique_ptr<SceneObject> obj = loader.BuildCopy(original);
  if (!obj) return nullptr;
  SceneObject& ref = Place(std::move(obj), parent);
  if (ref.activeInHierarchy()) ref.PropagateActivation(true);
  return &ref;
}

SceneObject* Engine::InstantiateContent(const Json& node, Transform* parent) {
  ContentLoader loader(_registry);
  // The loader takes a list, so the single node is wrapped in an array and the first object built
  // is the one placed.
  auto built = loader.BuildObjects(Json::array({node}));
  if (built.empty()) return nullptr;
  SceneObject& ref = Place(std::move(built.front()), parent);
  if (ref.activeInHierarchy()) ref.PropagateActivation(true);
  return &ref;
}

namespace {
void MarkTree(SceneObject& o) {
  // Marks the descendants too, so a later Destroy on one of them returns early and doesn't queue
  // it.
  o.MarkDestroyed();
  for (auto& c : o.children()) MarkTree(*c);
}

bool InTree(const SceneObject* o, const SceneObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}
}  // namespace

void Engine::Destroy(SceneObject& object) {
  if (object.isDestroyed()) return;
  // The tree is deactivated at once, but its memory stays until ProcessDestroys. The mark set next
  // makes a second call do nothing.
  if (object.activeInHierarchy()) object.PropagateActivation(false);
  MarkTree(object);
  _pendingDestroyObjects.push_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.isDestroyed()) return;
  auto& pending = _pendingDestroyComponents;
  // A queued component isn't marked destroyed until DestroyNow, so a repeated request is found by
  // searching the queue. Until then it still gets its frame hooks.
  if (std::find(pending.begin(), pending.end(), &component) != pending.end()) return;
  _pendingDestroyComponents.push_back(&component);
}

void Engine::DestroyNow(Component& c) {
  auto& s = c.lifeState();
  if (s.destroyed) return;
  // The flag is cleared before the call, so OnDisable runs once for each OnEnable even if the hook
  // leads back here.
  if (s.enabledCalled) {
    s.enabledCalled = false;
    c.OnDisable();
  }
  c.MarkDestroyed();
  StopRoutines(c);
  CancelInvoke(c, nullptr);
  // A component that was never activated had no OnCreate, so it gets no OnDestroy either.
  if (s.created) c.OnDestroy();
  // The slot is set to null and not erased, because a loop over _live may be the caller; Compact
  // removes it later.
  std::replace(_live.begin(), _live.end(), &c, static_cast<Component*>(nullptr));
}

namespace {
void DestroyComponents(Engine& engine, SceneObject& o) {
  // Children go first, so a parent's components are still there when those of its children get
  // their last hooks.
  for (auto& child : o.children()) DestroyComponents(engine, *child);
  for (auto& c : o.components()) engine.DestroyNow(*c);
}
}  // namespace

void Engine::DestroyImmediate(SceneObject& object) {
  if (object.activeInHierarchy()) object.PropagateActivation(false);
  MarkTree(object);
  DestroyComponents(*this, object);
  // What was queued for the end of the frame inside this tree goes with it now.
  std::erase_if(_pendingDestroyComponents, [&](Component* c) { return InTree(&c->object(), object); });
  std::erase_if(_pendingDestroyObjects, [&](SceneObject* o) { return InTree(o, object); });
  std::unique_ptr<SceneObject> gone;
  // Takes ownership from the parent or the scene. This comes after the queues were cleared, which
  // would otherwise keep pointers into freed memory.
  if (SceneObject* p = object.parent())
    gone = p->DetachChild(object);
  else if (Scene* s = object.scene())
    gone = s->DetachRoot(object);
  // gone's destructor frees the tree.
}

void Engine::ProcessDestroys() {
  // The queue is moved out first, so a component queued by a hook in this loop waits for the next
  // frame instead of changing the list being walked.
  auto components = std::move(_pendingDestroyComponents);
  _pendingDestroyComponents.clear();
  for (Component* c : components) {
    DestroyNow(*c);
    std::unique_ptr<Component> gone = c->object().RemoveComponent(*c);
  }
  // Taken after the component loop, so objects those hooks queued still go in this frame.
  auto objects = std::move(_pendingDestroyObjects);
  _pendingDestroyObjects.clear();
  // A child may be queued after its parent: free parents only once every queued one ran hooks.
  for (SceneObject* o : objects) DestroyComponents(*this, *o);
  for (SceneObject* o : objects) {
    bool underAnother = false;
    for (SceneObject* other : objects)
      if (other != o && o->transform().IsChildOf(other->transform())) underAnother = true;
    if (!underAnother) DestroyImmediate(*o);
  }
}

SceneObject* Engine::Find(const std::string& path) const {
  auto search = [&](const Scene& s) -> SceneObject* {
    SceneObject* o = s.Find(path);
    // An inactive match counts as none and the search goes on with the next scene, ending with the
    // persistent one.
    return o && o->activeInHierarchy() ? o : nullptr;
  };
  for (auto& s : _scenes.loaded())
    if (SceneObject* o = search(*s)) return o;
  return search(const_cast<SceneManager&>(_scenes).persistentScene());
}

void Engine::KeepAcrossLoads(SceneObject& object) {
  SceneObject& top = object.transform().root().object();
  Scene* from = top.scene();
  Scene& to = _scenes.persistentScene();
  // Nothing to do when the top object is already there or belongs to no scene. Otherwise just its
  // ownership moves, with no lifecycle calls made here.
  if (from == &to || !from) return;
  auto owned = from->DetachRoot(top);
  if (owned) to.AttachRoot(std::move(owned));
}

// ---- lifecycle ----

void Engine::OnAttached(Component& c) {
  if (c.object().activeInHierarchy()) Activate(c);
}

void Engine::Activate(Component& c) {
  auto& s = c.lifeState();
  if (s.destroyed) return;
  DEBUG_ASSERT(s.created || (!s.enabledCalled && !s.started), "a component is created before it is enabled or started");
  if (!s.created) {
    // Set before OnCreate runs, so a nested activation can't create the component or add it to
    // _live twice.
    s.created = true;
    _live.push_back(&c);
    Guarded(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // Tested again after OnCreate, which may have disabled or destroyed the component, switched its
  // object off, or already caused OnEnable.
  if (c.enabled() && !s.enabledCalled && !s.destroyed && c.object().activeInHierarchy()) {
    s.enabledCalled = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  }
}

void Engine::Deactivate(Component& c) {
  auto& s = c.lifeState();
  if (s.enabledCalled) {
    s.enabledCalled = false;
    c.OnDisable();
  }
  // Routines end for good when their owner is deactivated, whereas delayed calls stay queued;
  // DestroyNow is what cancels those.
  StopRoutines(c);
}

size_t Engine::liveComponentCount() const {
  return std::count_if(_live.begin(), _live.end(), [](Component* c) { return c != nullptr; });
}

void Engine::Compact() {
  _live.erase(std::remove(_live.begin(), _live.end(), nullptr), _live.end());
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  // Runs the routine up to its first wait before returning. The result is 0 when nothing was
  // started or the routine finished in that first step.
  if (!routine.valid()) return 0;
  if (!owner.object().activeInHierarchy() || owner.isDestroyed()) {
    Log::Warning("routine not started: " + owner.name() + " is inactive");
    return 0;
  }
  RoutineHandle id = _nextRoutine++;
  Routine::Handle h = routine.Release();
  // Entered in the list before the first step, so the routine can already be found and stopped
  // while it runs.
  _routines.push_back({id, &owner, h});
  // A routine may start another from inside its own step, so the outer id is kept and put back
  // afterwards.
  RoutineHandle outer = _runningRoutine;
  _runningRoutine = id;
  bool done = StepRoutine(h, Time::time(), Time::realtimeSinceStartup(), true);
  _runningRoutine = outer;
  // Looked up again by id, because the step may have started more routines and moved the vector.
  // The entry is just flagged here, as RunRoutines may be walking the list; it erases it later.
  for (auto& r : _routines)
    if (r.id == id && (done || r.stopped)) {
      r.stopped = true;
      if (r.handle) r.handle.destroy();
      r.handle = nullptr;
    }
  return done ? 0 : id;
}

void Engine::RunRoutines() {
  // The count is fixed before the loop: routines started during it have already had their first
  // step and wait for the next frame.
  size_t n = _routines.size();
  for (size_t i = 0; i < n; ++i) {
    if (_routines[i].stopped || !_routines[i].handle) continue;
    RoutineHandle id = _routines[i].id;
    Routine::Handle h = _routines[i].handle;
    _runningRoutine = id;
    bool done = StepRoutine(h, Time::time(), Time::realtimeSinceStartup(), false);
    _runningRoutine = 0;
    RoutineEntry& r = _routines[i];  // re-read: the vector may have grown
    if (done || r.stopped) {
      r.stopped = true;
      if (r.handle) r.handle.destroy();
      r.handle = nullptr;
    }
  }
  _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](const RoutineEntry& r) { return r.stopped; }),
                  _routines.end());
}

void Engine::StopRoutine(RoutineHandle handle) {
  for (auto& r : _routines) {
    if (r.id != handle || r.stopped) continue;
    r.stopped = true;
    // A coroutine can't be destroyed from within its own step. The running one is just flagged,
    // and its caller destroys it once the step returns.
    if (r.id != _runningRoutine && r.handle) {
      r.handle.destroy();
      r.handle = nullptr;
    }
  }
}

void Engine::StopRoutines(const Component& owner) {
  for (auto& r : _routines)
    if (r.owner == &owner) StopRoutine(r.id);
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
  for (auto& r : _routines)
    if (r.id == handle) return !r.stopped;
  return false;
}

void Engine::Invoke(Component& owner, const std::string& method, float seconds, std::function<void()> call) {
  // Due in game time: a delay of 1.5 s asked for at time 10 is due at 11.5 and runs in the first
  // frame that reaches it. With a delay of 0, a call made in OnFrame runs later in the same frame.
  _invokes.push_back({&owner, method, Time::time() + seconds, std::move(call)});
}

void Engine::CancelInvoke(const Component& owner, const std::string* method) {
  // A null method matches every call of this owner. Entries are flagged and not erased, because
  // RunInvokes may be in the middle of the list.
  for (auto& e : _invokes)
    if (e.owner == &owner && (!method || e.method == *method)) e.cancelled = true;
}

bool Engine::IsInvoking(const Component& owner, const std::string& method) const {
  for (auto& e : _invokes)
    if (e.owner == &owner && !e.cancelled && e.method == method) return true;
  return false;
}

void Engine::RunInvokes() {
  // Calls queued by a call lie beyond this count and wait for the next frame, so a method that
  // keeps invoking itself with no delay runs once per frame. Due calls run in the order they were
  // queued, not by due time.
  size_t n = _invokes.size();
  for (size_t i = 0; i < n; ++i) {
    if (_invokes[i].cancelled || _invokes[i].due > Time::time()) continue;
    // Flagged before the call, so IsInvoking no longer counts it and the method may queue itself
    // again.
    _invokes[i].cancelled = true;
    // Everything the call needs is taken out of the entry first, since queuing another call can
    // move the vector and leave references into it dangling.
    auto call = std::move(_invokes[i].call);
    Component& owner = *_invokes[i].owner;
    std::string method = _invokes[i].method;
    if (call) Guarded(owner, method.c_str(), call);
  }
  _invokes.erase(std::remove_if(_invokes.begin(), _invokes.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                 _invokes.end());
}

}  // namespace platform
