// The animator's state machine, clip playback (both directions), events and pose.
#include "platform/gfx/Animator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/TextRenderer.h"

namespace twelve {

// Runs a state machine over clips: Update hands a time step to Advance, which enters a start state
// if there is none, takes at most one transition, moves time_ through the clip while firing the
// events it crosses, and writes the sampled tracks to their targets. Play and transitions both go
// through Enter, which resets the time, the bindings and fresh_, and bumps generation_. Event
// handlers may call back into the animator, so FireEvents compares generation_ and Advance stops
// when the state was entered anew.
void Animator::DeclareOperations(OperationTable& ops) {
  ops.Add("SetTrigger", &Animator::SetTrigger);
  ops.Add("Play", &Animator::PlayFromStart);
}

void Animator::AddState(const std::string& name, AnimationClipPtr clip, float stateSpeed,
                        const std::string& speedParameter) {
  if (!clip) {
    Log::Warning(Log::Cat("Animator on ", gameObject() ? gameObject()->name : "?", ": state ", name, " has no clip"));
    return;
  }
  // The map orders states by name, so the first one added has to be remembered separately.
  if (states_.empty()) firstState_ = name;
  states_[name] = State{std::move(clip), stateSpeed, speedParameter};
}

void Animator::AddParameter(const std::string& name, ParameterType type, float defaultValue) {
  params_[name] = Parameter{type, defaultValue};
}

// The type counts only when the parameter is created here. An existing one keeps its type, so a
// declared trigger is still consumed by transitions even if it was set through SetFloat.
Animator::Parameter& Animator::Param(const std::string& name, ParameterType type) {
  auto it = params_.find(name);
  if (it == params_.end()) it = params_.emplace(name, Parameter{type, 0}).first;
  return it->second;
}

const Animator::Parameter* Animator::FindParam(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(const std::string& n, float v) { Param(n, ParameterType::Float).value = v; }
// Values of all types are stored as float, so integers beyond 2^24 may be rounded.
void Animator::SetInt(const std::string& n, int v) { Param(n, ParameterType::Int).value = static_cast<float>(v); }
void Animator::SetBool(const std::string& n, bool v) { Param(n, ParameterType::Bool).value = v ? 1.0f : 0.0f; }
void Animator::SetTrigger(const std::string& n) { Param(n, ParameterType::Trigger).value = 1; }
void Animator::ResetTrigger(const std::string& n) { Param(n, ParameterType::Trigger).value = 0; }
float Animator::GetFloat(const std::string& n) const { auto* p = FindParam(n); return p ? p->value : 0; }
int Animator::GetInt(const std::string& n) const { return static_cast<int>(GetFloat(n)); }
bool Animator::GetBool(const std::string& n) const { return GetFloat(n) != 0; }

bool Animator::Holds(const Condition& c) const {
  const Parameter* p = FindParam(c.parameter);
  // An unknown parameter fails every mode, IfNot included, although GetBool would read it as
  // false.
  if (!p) return false;
  switch (c.mode) {
    case Condition::Mode::If: return p->value != 0;
    case Condition::Mode::IfNot: return p->value == 0;
    case Condition::Mode::Greater: return p->value > c.threshold;
    case Condition::Mode::Less: return p->value < c.threshold;
    case Condition::Mode::Equals: return p->value == c.threshold;
    case Condition::Mode::NotEqual: return p->value != c.threshold;
  }
  return false;
}

float Animator::normalizedTime() const {
  auto it = states_.find(current_);
  if (it == states_.end()) return 0;
  float len = it->second.clip->Duration();
  // A clip without length counts as finished, so a transition with the default exit time can leave
  // it at once.
  return len > 0 ? time_ / len : 1;
}

float Animator::effectiveSpeed() const {
  auto it = states_.find(current_);
  if (it == states_.end()) return 0;
  const State& s = it->second;
  // A named parameter that was never set reads as 0 and holds the state still. Animator speed 2,
  // state speed 0.5 and parameter -1 give -1, which is normal speed backwards.
  return speed * s.speed * (s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter));
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!states_.count(state)) {
    Log::Warning(Log::Cat("Animator on ", gameObject() ? gameObject()->name : "?", ": no state ", state));
    return;
  }
  Enter(state, normalizedTime);
  ApplyPose();
}

void Animator::Enter(const std::string& state, float normalizedTime) {
  // Must come before effectiveSpeed below, which looks up the speed of the current state. The name
  // must be in states_, or at() throws.
  current_ = state;
  const State& s = states_.at(state);
  float len = s.clip->Duration();
  // Backwards playback starts from the end unless a time was asked for.
  float n = normalizedTime == 0 && effectiveSpeed() < 0 ? 1.0f : Mathf::Clamp01(normalizedTime);
  time_ = n * len;
  fresh_ = true;
  // Re-entering the same state counts too, so an event that restarts its own clip also ends the
  // event loop that fired it.
  ++generation_;
  // Bindings match the clip's tracks by index and start unresolved; ApplyPose looks up the
  // targets.
  bindings_.assign(s.clip->tracks.size(), Binding{});
}

bool Animator::TryTransitions() {
  // List order is priority: the first transition that qualifies wins.
  for (const Transition& t : transitions_) {
    if (!t.from.empty() && t.from != current_) continue;
    if (t.from.empty() && t.to == current_) continue;
    if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
    if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
    bool all = true;
    for (const Condition& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    if (!states_.count(t.to)) {
      Log::Warning(Log::Cat("Animator: transition to unknown state ", t.to));
      continue;
    }
    // Triggers are cleared only once the transition is certain to happen. One whose other
    // conditions fail stays set for later frames.
    for (const Condition& c : t.conditions)
      if (auto it = params_.find(c.parameter); it != params_.end() && it->second.type == ParameterType::Trigger)
        it->second.value = 0;
    Enter(t.to, 0);
    return true;
  }
  return false;
}

bool Animator::FireEvents(float lo, float hi, bool loIn, bool hiIn, bool forward) {
  const auto& events = states_.at(current_).clip->events;
  long long gen = generation_;
  // Steps share their boundary: going forward from 0.2 to 0.5 and then to 0.8, an event at 0.5
  // fires in the first step, where hi is included, and not in the second, where lo is left out.
  auto inRange = [&](float t) { return (t > lo || (loIn && t == lo)) && (t < hi || (hiIn && t == hi)); };
  auto fire = [&](const AnimationEvent& e) {
    if (!inRange(e.time)) return true;
    if (!gameObject()->SendMessage(e.function, e.argument))
      Log::Warning(Log::Cat("Animation event ", e.function, " on ", gameObject()->name, ": nobody answers"));
    return gen == generation_ && !IsDestroyPending();
  };
  if (forward) {
    for (const AnimationEvent& e : events)
      if (!fire(e)) return false;
  } else {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (!fire(*it)) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (states_.empty()) return;
  if (current_.empty()) {
    // A default state that was never added falls back to the first one added.
    const std::string& start = !defaultState.empty() && states_.count(defaultState) ? defaultState : firstState_;
    Enter(start, 0);
  }
  TryTransitions();
  // Fetched after TryTransitions, which may have changed the current state.
  const AnimationClip& clip = *states_.at(current_).clip;
  float len = clip.Duration();
  float v = effectiveSpeed() * dt;
  if (len <= 0) {
    // With no length to play through, events at time 0 fire once per entry.
    if (fresh_ && !FireEvents(0, 0, true, true, true)) return;
    fresh_ = false;
    ApplyPose();
    return;
  }
  // A state entered at zero speed still fires the events at its starting time, once.
  if (v > 0 || (v == 0 && fresh_)) {
    // With length 1, time_ 0.9 and v 0.3 the target is 1.2: the first pass fires events after 0.9
    // up to 1, the second those from 0 to 0.2, and time_ ends at 0.2.
    float target = time_ + v;
    // Each pass covers up to the clip's end; a looping clip wraps and goes on (bounded for tiny clips).
    for (int pass = 0; pass < 64; ++pass) {
      float end = std::min(target, len);
      // Going on after a false result would overwrite the time of the newly entered state.
      if (!FireEvents(time_, end, fresh_, true, true)) return;
      fresh_ = false;
      time_ = end;
      if (target < len || !clip.loop) break;
      target -= len;
      time_ = 0;
      fresh_ = true;
      // Landing exactly on the end leaves time_ at 0 with fresh_ set, so events at 0 fire on the
      // next advance.
      if (target <= 0) break;
    }
  } else if (v < 0) {
    // The mirror case: length 1, time_ 0.2 and v -0.5 play down to 0, then from 1 to 0.7.
    float target = time_ + v;
    for (int pass = 0; pass < 64; ++pass) {
      float end = std::max(target, 0.0f);
      if (!FireEvents(end, time_, true, fresh_, false)) return;
      fresh_ = false;
      time_ = end;
      if (target > 0 || !clip.loop) break;
      target += len;
      time_ = len;
      fresh_ = true;
      if (target >= len) break;
    }
  }
  ApplyPose();
}

void Animator::Update() { Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::ApplyPose() {
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimationClip& clip = *it->second.clip;
  // AddState can replace the current state's clip without entering it again, so the track count
  // may differ from the bindings made by Enter.
  for (size_t i = 0; i < clip.tracks.size() && i < bindings_.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    Binding& b = bindings_[i];
    // A null target is looked up again on every pose, so a child that appears later is picked up.
    // The warning is logged only for the first failed lookup.
    if (!b.resolved || !b.target) {
      b.target = track.path.empty() ? transform() : transform()->Find(track.path);
      if (!b.target && !b.resolved)
        Log::Warning(Log::Cat("Animation ", clip.name, ": no object at ", track.path, " under ", gameObject()->name));
      b.resolved = true;
    }
    Transform* t = b.target.get();
    if (!t) continue;
    float v = track.Sample(time_);
    switch (track.property) {
      case AnimatedProperty::PositionX: t->localPosition.x = v; break;
      case AnimatedProperty::PositionY: t->localPosition.y = v; break;
      case AnimatedProperty::PositionZ: t->localPosition.z = v; break;
      case AnimatedProperty::ScaleX: t->localScale.x = v; break;
      case AnimatedProperty::ScaleY: t->localScale.y = v; break;
      case AnimatedProperty::ScaleZ: t->localScale.z = v; break;
      case AnimatedProperty::Rotation: t->SetLocalRotation(v); break;
      case AnimatedProperty::Active: t->gameObject()->SetActive(v >= 0.5f); break;
      case AnimatedProperty::ColorR:
      case AnimatedProperty::ColorG:
      case AnimatedProperty::ColorB:
      case AnimatedProperty::ColorA: {
        Color* c = nullptr;
        // A sprite takes precedence when the object has both a sprite and a text renderer.
        if (auto* sr = t->GetComponent<SpriteRenderer>()) c = &sr->color;
        else if (auto* tr = t->GetComponent<TextRenderer>()) c = &tr->color;
        if (!c) break;
        // Relies on ColorR to ColorA being consecutive and in this order in the enum: ColorB is 2
        // past ColorR and picks c->b.
        float* channel[] = {&c->r, &c->g, &c->b, &c->a};
        *channel[static_cast<int>(track.property) - static_cast<int>(AnimatedProperty::ColorR)] = v;
        break;
      }
    }
    if (IsDestroyPending()) return;
  }
}

}  // namespace twelve
