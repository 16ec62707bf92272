/*
 * Runs the components' life: waking, enabling, per-frame steps, timed work, scene switches and
 * destruction. Frame moves the clocks, then goes through Start, fixed steps, Update, invokes,
 * routines and LateUpdate, and only afterwards frees objects and switches scene. All of it shares
 * one state object, whose live list holds raw pointers and must lose a component before that is
 * freed. Handlers may change the lists being walked, so the loops work on copies, on Refs or by
 * index.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Tasks.h"
#include "platform/core/Time.h"
#include "platform/core/detail/EngineState.h"

namespace twelve {

Engine::Impl& Engine::I() {
  static Impl impl;
  return impl;
}


// ---- life steps ----

void Engine::Impl::RegisterLive(Component* c) {
  // Keeps the list sorted by execution order, then by creation. The order is read at insertion and
  // searched by bisection, so a component's ExecutionOrder must not change while it is live.
  auto pos = std::upper_bound(live.begin(), live.end(), c, [](const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
  });
  live.insert(pos, c);
}

void Engine::Impl::AwakeAndEnable(Component* c) {
  if (c->awoken_) return;
  // Set before Awake, so that an activation from within Awake cannot wake the component a second
  // time.
  c->awoken_ = true;
  // Transforms stay off the live list and so get no per-frame steps and no application events.
  if (!dynamic_cast<Transform*>(c)) RegisterLive(c);
  c->Awake();
  // Awake may have deactivated the object or disabled the component.
  if (c->enabled_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy() && c->IsAlive()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  // Queued even when the component is disabled; Frame decides whether Start may run.
  if (!c->started_) pendingStart.emplace_back(c);
}

void Engine::Impl::EnableTree(GameObject* root) {
  // While a scene is being built the activation is only noted, and EndBatch carries it out.
  if (batchDepth > 0) {
    batchActivations.emplace_back(root);
    return;
  }
  // Collect first: life steps may change the tree while we walk it.
  std::vector<Ref<Component>> order;
  root->ForEachInTree([&](GameObject* g) {
    for (auto& c : g->components_) order.emplace_back(c.get());
  }, false);
  for (auto& ref : order) {
    // Looked up again for each entry, since an earlier handler may have freed this component or
    // deactivated its object.
    Component* c = ref.get();
    if (!c || !c->gameObject_->activeInHierarchy()) continue;
    if (!c->awoken_) {
      AwakeAndEnable(c);
    } else if (c->enabled_ && !c->enabledCalled_ && !c->IsDestroyPending()) {
      c->enabledCalled_ = true;
      c->OnEnable();
      if (!c->started_) pendingStart.emplace_back(c);
    }
  }
}

void Engine::Impl::CallDisable(Component* c) {
  if (!c->enabledCalled_) return;
  // Cleared before the call, so OnDisable runs once for each OnEnable even if the handler disables
  // the component again.
  c->enabledCalled_ = false;
  c->OnDisable();
}

void Engine::Impl::DisableTree(GameObject* root) {
  std::vector<Ref<Component>> order;
  root->ForEachInTree([&](GameObject* g) {
    for (auto& c : g->components_) order.emplace_back(c.get());
  }, true);
  for (auto& ref : order)
    if (Component* c = ref.get()) {
      CallDisable(c);
      // Routines stop with their host's object.
      for (auto& r : routines)
        if (r.host.get() == c) r.state->finished = true;
    }
}

// ---- destruction ----

std::unique_ptr<GameObject> Engine::Impl::Detach(GameObject* g) {
  // Moves the owning pointer out of the list, so the caller decides when the tree is freed. The
  // result is null when the object is not in the list.
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == g) {
        auto owned = std::move(*it);
        list.erase(it);
        return owned;
      }
    return nullptr;
  };
  if (g->parent_) {
    auto owned = take(g->parent_->children_);
    if (owned) owned->parent_ = nullptr;
    return owned;
  }
  if (g->scene_) {
    auto owned = take(g->scene_->roots_);
    if (owned) owned->scene_ = nullptr;
    return owned;
  }
  return nullptr;
}

void Engine::Impl::DestroyTreeNow(std::unique_ptr<GameObject> owned) {
  if (!owned) return;
  std::vector<Component*> comps;
  owned->ForEachInTree([&](GameObject* g) {
    g->Life()->destroyPending = true;
    for (auto& c : g->components_) {
      c->Life()->destroyPending = true;
      comps.push_back(c.get());
    }
  });
  // Every OnDisable runs before the first OnDestroy, and nothing is freed until both passes are
  // done, so handlers can still reach the other objects of the tree.
  for (Component* c : comps) CallDisable(c);
  for (Component* c : comps)
    if (c->awoken_ && !dynamic_cast<Transform*>(c)) c->OnDestroy();
  // Drop every reference the framework holds before freeing; routines end with their host.
  std::sort(comps.begin(), comps.end());
  for (auto& r : routines)
    if (r.handle && std::binary_search(comps.begin(), comps.end(), r.host.get())) FinishRoutine(r);
  live.erase(std::remove_if(live.begin(), live.end(),
                            [&](Component* c) { return std::binary_search(comps.begin(), comps.end(), c); }),
             live.end());
  owned.reset();
}

void Engine::Impl::DestroyNow(Object* target) {
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    DestroyTreeNow(Detach(g));
    return;
  }
  auto* c = dynamic_cast<Component*>(target);
  if (!c) return;
  GameObject* g = c->gameObject_;
  CallDisable(c);
  if (c->awoken_) c->OnDestroy();
  // The live list and the routines let go of the component first, because erasing it from its
  // object's list frees it.
  live.erase(std::remove(live.begin(), live.end(), c), live.end());
  for (auto& r : routines)
    if (r.handle && r.host.get() == c) FinishRoutine(r);
  auto& list = g->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      list.erase(it);
      break;
    }
}

void Engine::Impl::ProcessDestroyQueue() {
  // A destroy step may destroy more; keep going until the queue is empty.
  while (!destroyQueue.empty()) {
    // Handlers that destroy more add to the emptied queue, which the outer loop takes next. An
    // entry freed along with its parent earlier in the batch reads as empty and is skipped.
    auto batch = std::move(destroyQueue);
    destroyQueue.clear();
    for (auto& ref : batch)
      if (Object* o = ref.get()) DestroyNow(o);
  }
}

// ---- timed work ----

void Engine::Impl::FinishRoutine(RoutineEntry& e) {
  // The entry stays in the list with an empty handle, so loops over the list are not disturbed and
  // a second call does nothing. ResumeRoutines erases it later.
  e.state->finished = true;
  if (e.handle) {
    e.handle.destroy();
    e.handle = nullptr;
  }
}

void Engine::Impl::ResumeRoutines(bool fixedStep) {
  // Index loop over a growing list: routines started while resuming wait for the next pass.
  size_t count = routines.size();
  for (size_t i = 0; i < count && i < routines.size(); ++i) {
    RoutineEntry& e = routines[i];
    if (!e.handle) continue;
    Component* host = e.host.get();
    if (e.state->finished || !host || host->IsDestroyPending() || !host->gameObject_->activeInHierarchy()) {
      FinishRoutine(routines[i]);
      continue;
    }
    const RoutineWait& w = e.state->wait;
    bool ready = false;
    // The pass in a fixed step wakes only routines waiting for one, and the pass after Update
    // wakes all other kinds.
    switch (w.kind) {
      case RoutineWait::Kind::None: ready = !fixedStep; break;
      case RoutineWait::Kind::Seconds: ready = !fixedStep && scaledTime >= w.until; break;
      case RoutineWait::Kind::RealSeconds: ready = !fixedStep && realTime >= w.until; break;
      case RoutineWait::Kind::Frame: ready = !fixedStep && frame > w.frame; break;
      case RoutineWait::Kind::FixedStep: ready = fixedStep; break;
      case RoutineWait::Kind::Condition: ready = !fixedStep && w.condition && w.condition(); break;
    }
    if (!ready) continue;
    // Copied because resuming may grow the list and move its entries.
    auto handle = e.handle;
    auto state = e.state;
    // Cleared before resuming, so that the routine can record its next wait and the old one is not
    // tested again.
    state->wait = RoutineWait{};
    handle.resume();  // may push to `routines`: do not use `e` after this
    // A routine that stopped itself is suspended by now and can be freed. It is found by its
    // handle, as the reference from before may no longer hold.
    if (handle.done() || state->finished) {
      for (auto& r : routines)
        if (r.handle == handle) FinishRoutine(r);
    }
  }
  routines.erase(std::remove_if(routines.begin(), routines.end(), [](auto& r) { return !r.handle; }),
                 routines.end());
}

void Engine::Impl::RunInvokes() {
  // Calls due now, earliest first; a call may add or cancel others.
  for (;;) {
    int best = -1;
    // Of several calls due at the same time, the one earliest in the list goes first.
    for (size_t i = 0; i < invokes.size(); ++i)
      if (invokes[i].at <= scaledTime && (best < 0 || invokes[i].at < invokes[best].at)) best = static_cast<int>(i);
    if (best < 0) break;
    InvokeEntry entry = invokes[best];
    Component* target = entry.target.get();
    if (!target || target->IsDestroyPending()) {
      invokes.erase(invokes.begin() + best);
      continue;
    }
    if (entry.repeating && entry.repeat > 0) {
      // Counts on from the due time and not from now, so missed calls are made up. Due at 1.0 and
      // repeating every 0.5, with the clock at 2.1, it runs for 1.0, 1.5 and 2.0 and is next due
      // at 2.5.
      invokes[best].at += entry.repeat;
    } else if (entry.repeating) {
      invokes[best].at = scaledTime + 1e-9;  // every frame; leave the loop for this frame
    } else {
      // Removed before the call, so that the operation can schedule itself again.
      invokes.erase(invokes.begin() + best);
    }
    target->CallOperation(entry.op);
    if (entry.repeating && entry.repeat <= 0) break;
  }
}

void Engine::Impl::RunHooks(Hook h) {
  auto it = hooks.find(h);
  if (it == hooks.end()) return;
  // A hook removed during this run is therefore still called once more, and an added one waits for
  // the next run.
  auto copy = it->second;  // a hook may add or remove hooks
  for (auto& e : copy) e.fn();
}

// ---- scenes ----

void Engine::Impl::SwitchScene(int index) {
  // 1. the old scene's objects go (kept objects stay)
  if (active) {
    // Taken out first, so a handler that destroys another root cannot alter the list being walked.
    auto roots = std::move(active->roots_);
    active->roots_.clear();
    for (auto& r : roots) {
      r->scene_ = nullptr;
      DestroyTreeNow(std::move(r));
    }
  }
  // 2. the new scene's objects are built; creation steps run once the whole scene exists
  auto scene = std::make_unique<Scene>();
  scene->name_ = definitions[index].name;
  scene->buildIndex_ = index;
  active = std::move(scene);
  // Fixed time left over from the old scene must not trigger steps in the new one.
  accumulator = 0;
  // Holds back activations until the scene is complete.
  Engine::BeginBatch();
  ++buildingScenes;
  if (definitions[index].build) definitions[index].build(*active);
  --buildingScenes;
  // Read after the build, so the build function may choose the scene's step.
  fixedDelta = active->fixedDeltaTime;
  Engine::EndBatch();
  // 3. destruction requested during creation (a duplicate of a kept object) is carried out now
  ProcessDestroyQueue();
}

// ---- the frame ----

void Engine::Frame(float realDeltaSeconds) {
  Impl& s = I();
  float realDt = std::max(0.0f, realDeltaSeconds);
  s.unscaledDeltaTime = realDt;
  s.realTime += realDt;
  // After a long stall scaled time moves by at most maximumDeltaTime times the time scale, while
  // real time moves in full.
  s.deltaTime = std::min(realDt, Time::maximumDeltaTime) * s.timeScale;
  s.scaledTime += s.deltaTime;
  ++s.frame;

  MainThread::Drain();
  s.RunHooks(Hook::BeforeFrame);

  // Asynchronous loads: progress reaches 0.9 a frame after the request and holds until activation is
  // allowed; the switch itself happens at the end of a later frame.
  if (s.pending && s.pending->op) {
    auto& op = *s.pending->op;
    // With a startFrame_ of 10, progress becomes 0.9 in frame 11 and the switch can happen at the
    // end of frame 12 at the earliest.
    if (op.progress_ < 0.9f) {
      if (s.frame > op.startFrame_) op.progress_ = 0.9f;
    } else if (op.allowSceneActivation) {
      s.pending->readyToSwitch = true;
    }
  }

  // Start steps, by execution order.
  if (!s.pendingStart.empty()) {
    // Taken out of the shared list, so a Start queued by another Start runs in the next frame.
    auto starts = std::move(s.pendingStart);
    s.pendingStart.clear();
    std::stable_sort(starts.begin(), starts.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      Component* x = a.get();
      Component* y = b.get();
      if (!x || !y) return x != nullptr && y == nullptr;
      int ox = x->ExecutionOrder(), oy = y->ExecutionOrder();
      return ox != oy ? ox < oy : x->sequence_ < y->sequence_;
    });
    for (auto& ref : starts) {
      Component* c = ref.get();
      // A skipped entry is gone from the queue; enabling or activating the component queues it
      // again.
      if (!c || c->started_ || c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }

  // Fixed steps on scaled time.
  s.accumulator += s.deltaTime;
  // The small tolerance keeps rounding from delaying a step. With a step of 0.02, a delta of 0.05
  // on an empty accumulator runs two steps and carries 0.01 over.
  while (s.accumulator >= s.fixedDelta - 1e-7) {
    s.accumulator -= s.fixedDelta;
    s.fixedTime += s.fixedDelta;
    s.inFixedStep = true;
    // A copy, since handlers may create components and shift the live list. Its raw pointers stay
    // valid because Destroy only marks and queues.
    auto snapshot = s.live;
    for (Component* c : snapshot)
      if (c->started_ && !c->IsDestroyPending() && c->isActiveAndEnabled()) c->FixedUpdate();
    s.RunHooks(Hook::FixedStep);
    s.ResumeRoutines(true);
    s.inFixedStep = false;
  }

  {
    auto snapshot = s.live;
    for (Component* c : snapshot)
      if (c->started_ && !c->IsDestroyPending() && c->isActiveAndEnabled()) c->Update();
  }
  // Timed calls and routines come between Update and LateUpdate, so LateUpdate sees their results.
  s.RunInvokes();
  s.ResumeRoutines(false);
  s.RunHooks(Hook::AfterUpdate);
  {
    auto snapshot = s.live;
    for (Component* c : snapshot)
      if (c->started_ && !c->IsDestroyPending() && c->isActiveAndEnabled()) c->LateUpdate();
  }
  s.RunHooks(Hook::Render);

  // Destruction, delayed destruction, then a scene switch that is due.
  for (size_t i = 0; i < s.delayedDestroys.size();) {
    if (s.delayedDestroys[i].at <= s.scaledTime) {
      // Only marks and queues the object; the queue run just below frees it in this same frame.
      if (Object* o = s.delayedDestroys[i].target.get()) Destroy(o);
      s.delayedDestroys.erase(s.delayedDestroys.begin() + i);
    } else {
      ++i;
    }
  }
  s.ProcessDestroyQueue();
  if (s.pending && s.pending->readyToSwitch) {
    // Copied and cleared before the switch, so a load requested while the new scene wakes up is
    // not wiped out.
    Impl::PendingLoad load = *s.pending;
    s.pending.reset();
    s.SwitchScene(load.index);
    // Reported as done only after the switch, so code that polls the operation finds the new scene
    // in place.
    if (load.op) {
      load.op->progress_ = 1;
      load.op->done_ = true;
    }
  }
  s.RunHooks(Hook::EndOfFrame);
}

void Engine::BeginBatch() { ++I().batchDepth; }

void Engine::EndBatch() {
  Impl& s = I();
  if (s.batchDepth <= 0) return;
  // Batches nest, and only the outermost end runs the collected steps.
  if (--s.batchDepth > 0) return;
  auto comps = std::move(s.batchComponents);
  s.batchComponents.clear();
  auto activations = std::move(s.batchActivations);
  s.batchActivations.clear();
  // Every creation step of the batch runs before any Start; execution order decides among them.
  std::stable_sort(comps.begin(), comps.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    Component* x = a.get();
    Component* y = b.get();
    if (!x || !y) return false;
    return x->ExecutionOrder() < y->ExecutionOrder();
  });
  for (auto& ref : comps) {
    Component* c = ref.get();
    // Components of inactive objects are left asleep; EnableTree wakes them when the object is
    // activated.
    if (c && c->gameObject_->activeInHierarchy()) s.AwakeAndEnable(c);
  }
  for (auto& ref : activations)
    if (GameObject* g = ref.get(); g && g->activeInHierarchy()) s.EnableTree(g);
}

bool Engine::InBatch() { return I().batchDepth > 0; }

// ---- application events ----

namespace {
template <class Fn>
void ForEachLive(Fn fn) {
  // Handlers may create components, so the loop walks a copy, in execution order.
  auto snapshot = Engine::I().live;
  for (Component* c : snapshot)
    if (!c->IsDestroyPending() && c->isActiveAndEnabled()) fn(c);
}
}  // namespace

void Engine::SendFocus(bool hasFocus) { ForEachLive([&](Component* c) { c->OnApplicationFocus(hasFocus); }); }
void Engine::SendPause(bool paused) { ForEachLive([&](Component* c) { c->OnApplicationPause(paused); }); }
void Engine::SendQuit() { ForEachLive([&](Component* c) { c->OnApplicationQuit(); }); }

int Engine::AddHook(Hook at, std::function<void()> fn) {
  Impl& s = I();
  int id = s.nextHookId++;
  s.hooks[at].push_back({id, std::move(fn)});
  return id;
}

void Engine::RemoveHook(int id) {
  // Ids are unique across all hook points, so every list is searched for the one id.
  for (auto& [hook, list] : I().hooks)
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& e) { return e.id == id; }), list.end());
}

int Engine::LiveComponentCount() { return static_cast<int>(I().live.size()); }

void Engine::Reset() {
  Impl& s = I();
  // Routine frames are destroyed first, while the objects they may refer to still exist.
  for (auto& r : s.routines) s.FinishRoutine(r);
  s.routines.clear();
  s.invokes.clear();
  s.pendingStart.clear();
  s.destroyQueue.clear();
  s.delayedDestroys.clear();
  s.batchComponents.clear();
  s.batchActivations.clear();
  s.batchDepth = 0;
  // Unlike a scene switch, this also destroys the kept objects.
  for (Scene* scene : {s.active.get(), &s.kept}) {
    if (!scene) continue;
    auto roots = std::move(scene->roots_);
    scene->roots_.clear();
    for (auto& r : roots) {
      r->scene_ = nullptr;
      s.DestroyTreeNow(std::move(r));
    }
  }
  s.live.clear();
  s.active.reset();
  s.pending.reset();
  s.scaledTime = s.realTime = s.fixedTime = s.accumulator = 0;
  s.deltaTime = s.unscaledDeltaTime = 0;
  s.timeScale = 1;
  s.fixedDelta = 0.02f;
  s.inFixedStep = false;
  s.frame = 0;
  s.targetFrameRate = -1;
  s.vSyncCount = 1;
  MainThread::Drain();
  // Hooks survive a reset, so those registered here can clear their own state each time.
  s.RunHooks(Hook::Reset);
}

void Engine::Shutdown() {
  Impl& s = I();
  // Comes before Reset, which drains the main-thread queue and frees the objects.
  Tasks::WaitAll();
  Reset();
  s.RunHooks(Hook::Shutdown);
}

}  // namespace twelve
