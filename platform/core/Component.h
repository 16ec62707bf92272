// A behaviour on a scene object. The engine calls its life steps in this order:
//   Awake      once, when its object is first active in the hierarchy (during a scene load or template
//              instantiation every Awake of the batch runs before any Start);
//   OnEnable   after Awake and at every later activation or enable;
//   Start      once, before its first Update; for an object inactive at creation, after its next activation;
//   FixedUpdate each fixed step (run before the frame's Updates), Update and LateUpdate each frame while
//              active and enabled (at time scale 0 they still run, with a zero scaled delta);
//   OnDisable  on deactivation, disable, and before destruction;
//   OnDestroy  once, at the end of the frame Destroy was called in. A component whose destruction is
//              pending gets no further Start/Update step, and every Ref to it reads as empty afterwards.
// Focus, pause and quit reach every live component: going away focus(false) then pause(true); coming back
// pause(false) then focus(true); a cold start delivers focus(true) only.
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Object.h"
#include "Operations.h"
#include "Routine.h"

namespace twelve {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }

  // Every component can be enabled and disabled (a disabled one gets no Update and no pointer events).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Lower values get Start, Update and LateUpdate first; ties keep creation order.
  virtual int ExecutionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Named operations of this class (see Operations.h); filled once per class.
  virtual void DeclareOperations(OperationTable& /*ops*/) {}
  // Calls a named operation of this component; logs and returns false when there is none.
  bool CallOperation(const std::string& op, const OpArg& arg = {});
  bool HasOperation(const std::string& op);

  // Delayed and repeated calls by operation name, on scaled time.
  void Invoke(const std::string& op, float delaySeconds);
  void InvokeRepeating(const std::string& op, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& op);
  bool IsInvoking(const std::string& op) const;

  // Resumable routines hosted on this component: they run until their first wait at once, and stop when
  // the host is destroyed or its object deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Engine;
  friend struct Engine::Impl;
  const OperationTable& Operations();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
  long long sequence_ = 0;      // creation order, to break execution-order ties
};

// Destroys an object (with its whole subtree) or a component at the end of the frame, or after a delay.
void Destroy(Object* target, float delaySeconds = 0);
inline void Destroy(Component* c, float d = 0) { Destroy(static_cast<Object*>(c), d); }

}  // namespace twelve
