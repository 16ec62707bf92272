/*
 * Gives a component its enabling, named operations, timed calls and routines, and lets objects be
 * destroyed. Little is carried out here: Start steps, invokes, waiting routines and destructions
 * are put on lists in the shared engine state, which Engine::Frame works through at fixed points.
 * The exceptions run at once: OnEnable and OnDisable when the enabled flag changes, and a routine
 * up to its first wait.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/detail/EngineState.h"

namespace twelve {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  auto& engine = Engine::I();
  if (!on) {
    engine.CallDisable(this);
  } else if (awoken_ && gameObject_->activeInHierarchy() && !enabledCalled_ && !IsDestroyPending()) {
    // Set before the call, so that enabling again from within OnEnable does not run it twice.
    enabledCalled_ = true;
    OnEnable();
    // Engine::Frame drops a queued Start whose component is disabled at that moment, so it is
    // queued again here. A double entry does no harm, as the started flag is tested before the
    // call.
    if (!started_) engine.pendingStart.emplace_back(this);
  }
}

const OperationTable& Component::Operations() {
  auto& tables = Engine::I().operationTables;
  const char* key = typeid(*this).name();
  auto it = tables.find(key);
  // The first instance of a class to be asked fills the table for all of them, so
  // DeclareOperations must not depend on the state of one instance.
  if (it == tables.end()) {
    auto table = std::make_unique<OperationTable>();
    DeclareOperations(*table);
    it = tables.emplace(key, std::move(table)).first;
  }
  return *it->second;
}

bool Component::HasOperation(const std::string& op) { return Operations().Has(op); }

bool Component::CallOperation(const std::string& op, const OpArg& arg) {
  if (Operations().Call(this, op, arg)) return true;
  Log::Warning(Log::Cat("no operation \"", op, "\" on ", typeid(*this).name(), " of ",
                        gameObject_ ? gameObject_->name : std::string("?")));
  return false;
}

void Component::Invoke(const std::string& op, float delaySeconds) {
  // The due time is on the scaled clock, so a time scale of 0 holds it back. Negative delays count
  // as 0.
  Engine::I().invokes.push_back({Ref<Component>(this), op, Time::timeAsDouble() + std::max(0.0f, delaySeconds), 0, false});
}

void Component::InvokeRepeating(const std::string& op, float delaySeconds, float repeatSeconds) {
  Engine::I().invokes.push_back(
      {Ref<Component>(this), op, Time::timeAsDouble() + std::max(0.0f, delaySeconds), repeatSeconds, true});
}

void Component::CancelInvoke() {
  auto& v = Engine::I().invokes;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& e) { return e.target.get() == this; }), v.end());
}

void Component::CancelInvoke(const std::string& op) {
  auto& v = Engine::I().invokes;
  v.erase(std::remove_if(v.begin(), v.end(), [&](auto& e) { return e.target.get() == this && e.op == op; }),
          v.end());
}

bool Component::IsInvoking(const std::string& op) const {
  for (auto& e : Engine::I().invokes)
    if (e.target.get() == this && e.op == op) return true;
  return false;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The coroutine frame belongs to this function from here on, so each path must either destroy it
  // or hand it to the engine's list.
  auto h = routine.Release();
  if (!h) return {};
  if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroyPending()) {
    Log::Warning(Log::Cat("routine not started: host ", gameObject_ ? gameObject_->name : std::string("?"),
                          " is inactive or destroyed"));
    h.destroy();
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  // Attached before the first resume, because the scheduler reads the routine's wait from this
  // shared state.
  h.promise().state = state;
  auto& engine = Engine::I();
  // Run to the first wait at once, as callers expect.
  h.resume();
  if (h.done()) {
    state->finished = true;
    h.destroy();
    return RoutineHandle(state);
  }
  engine.routines.push_back({Ref<Component>(this), h, state});
  return RoutineHandle(state);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (!handle.State()) return;
  handle.State()->finished = true;  // the scheduler frees it on its next pass
}

void Component::StopAllCoroutines() {
  // Marks only. A routine may stop itself this way, and its frame cannot be destroyed while it is
  // still running.
  for (auto& e : Engine::I().routines)
    if (e.host.get() == this) e.state->finished = true;
}

void Destroy(Object* target, float delaySeconds) {
  if (!target || !target->IsAlive()) return;
  auto& engine = Engine::I();
  // Until the delay is over the target is not marked as pending and keeps getting its life steps;
  // Engine::Frame then calls Destroy again without a delay.
  if (delaySeconds > 0) {
    engine.delayedDestroys.push_back({Time::timeAsDouble() + delaySeconds, Ref<Object>(target)});
    return;
  }
  if (auto* c = dynamic_cast<Component*>(target); c && c->gameObject() && c->gameObject()->transform() == c) {
    Log::Error(Log::Cat("a Transform cannot be destroyed on its own (", c->gameObject()->name, ")"));
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(target))
    g->ForEachInTree([](GameObject* o) {
      // The whole tree is marked at once, so its components get no further Start or Update in this
      // frame although the memory is freed later.
      o->Life()->destroyPending = true;
      for (auto& c : o->components()) c->Life()->destroyPending = true;
    });
  else
    target->Life()->destroyPending = true;
  engine.destroyQueue.emplace_back(target);
}

}  // namespace twelve
