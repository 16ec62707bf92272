// Plays animation clips on an object: states (one clip each), parameters, and transitions between
// states when their conditions hold. A disabled animator holds its pose.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/gfx/AnimationClip.h"

namespace twelve {

class Animator : public Component {
 public:
  enum class ParameterType { Float, Int, Bool, Trigger };
  struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;  // If / IfNot test a bool or trigger; the others compare with the threshold
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // "" from any state (never into the state it is already in)
    std::string to;
    std::vector<Condition> conditions;  // all must hold; triggers they test are consumed
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state after which the transition may fire
  };

  // Overall playback speed; negative plays backwards.
  float speed = 1;
  bool useUnscaledTime = false;
  // The state entered first (the first state added when empty).
  std::string defaultState;

  // A state playing `clip`, its speed multiplied by the float parameter `speedParameter` when named.
  void AddState(const std::string& name, AnimationClipPtr clip, float stateSpeed = 1,
                const std::string& speedParameter = "");
  void AddClip(AnimationClipPtr clip) { AddState(clip->name, clip); }
  void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }
  void AddParameter(const std::string& name, ParameterType type, float defaultValue = 0);

  void SetFloat(const std::string& name, float v);
  void SetInt(const std::string& name, int v);
  void SetBool(const std::string& name, bool v);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const;
  bool GetBool(const std::string& name) const;

  // Jumps to a state at a normalised time (0 = start); unknown names log and change nothing.
  void Play(const std::string& state, float normalizedTime = 0);
  const std::string& currentState() const { return current_; }
  bool IsInState(const std::string& state) const { return current_ == state; }
  float stateTime() const { return time_; }
  float normalizedTime() const;
  // Speed of the current state as played now (animator speed x state speed x its parameter).
  float effectiveSpeed() const;

  // Advances by dt seconds: transitions, time, events, then the pose. Update calls it each frame.
  void Advance(float dt);

  void Update() override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  struct State {
    AnimationClipPtr clip;
    float speed = 1;
    std::string speedParameter;
  };
  struct Parameter {
    ParameterType type = ParameterType::Float;
    float value = 0;
  };
  struct Binding {
    Ref<Transform> target;
    bool resolved = false;
  };
  void PlayFromStart(const std::string& state) { Play(state); }
  Parameter& Param(const std::string& name, ParameterType type);
  const Parameter* FindParam(const std::string& name) const;
  bool Holds(const Condition& c) const;
  bool TryTransitions();
  void Enter(const std::string& state, float normalizedTime);
  // Fires events in [lo, hi] (ends included as asked), in playing order; false when an event changed
  // the state or destroyed the animator.
  bool FireEvents(float lo, float hi, bool loIncluded, bool hiIncluded, bool forward);
  void ApplyPose();

  std::map<std::string, State> states_;
  std::string firstState_;
  std::vector<Transition> transitions_;
  std::map<std::string, Parameter> params_;
  std::string current_;
  float time_ = 0;
  bool fresh_ = true;  // the state was just entered: events at its starting time still fire
  long long generation_ = 0;  // bumped at every state entry
  std::vector<Binding> bindings_;
};

}  // namespace twelve
