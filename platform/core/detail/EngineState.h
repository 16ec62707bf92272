// The framework's one process-wide state, shared by the core's source files only.
#pragma once

#include <coroutine>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace twelve {

struct Engine::Impl {
  // A suspended routine's frame is owned by the scheduler alone: it ends with the state (at exit, when
  // nothing called Reset), before the objects it may refer to.
  ~Impl() {
    for (auto& r : routines) FinishRoutine(r);
  }
  // Clocks.
  double scaledTime = 0, realTime = 0, fixedTime = 0, accumulator = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDelta = 0.02f;
  bool inFixedStep = false;
  long long frame = 0;
  int targetFrameRate = -1;
  int vSyncCount = 1;

  // Scenes.
  std::vector<SceneDefinition> definitions;
  std::unique_ptr<Scene> active;
  Scene kept;
  struct PendingLoad {
    int index = -1;
    std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    bool readyToSwitch = false;
  };
  std::optional<PendingLoad> pending;
  int buildingScenes = 0;

  // Components that have run Awake and are not destroyed, ordered by (execution order, sequence).
  std::vector<Component*> live;
  std::vector<Ref<Component>> pendingStart;
  long long sequence = 0;

  // Deferred destruction.
  std::vector<Ref<Object>> destroyQueue;
  struct DelayedDestroy { double at; Ref<Object> target; };
  std::vector<DelayedDestroy> delayedDestroys;

  // Batches (scene builds, template instantiation): awakening waits for the batch's end.
  int batchDepth = 0;
  std::vector<Ref<Component>> batchComponents;
  std::vector<Ref<GameObject>> batchActivations;

  // Hooks.
  struct HookEntry { int id; std::function<void()> fn; };
  std::map<Hook, std::vector<HookEntry>> hooks;
  int nextHookId = 1;

  // Routines.
  struct RoutineEntry {
    Ref<Component> host;
    std::coroutine_handle<Routine::promise_type> handle;
    std::shared_ptr<RoutineState> state;
  };
  std::vector<RoutineEntry> routines;

  // Delayed calls by name.
  struct InvokeEntry { Ref<Component> target; std::string op; double at; float repeat; bool repeating; };
  std::vector<InvokeEntry> invokes;

  // Operation tables per dynamic type.
  std::unordered_map<std::string, std::unique_ptr<OperationTable>> operationTables;

  // Life-step helpers (Engine.cpp).
  void RegisterLive(Component* c);
  void AwakeAndEnable(Component* c);
  void EnableTree(GameObject* g);
  void DisableTree(GameObject* g);
  void CallDisable(Component* c);
  void ProcessDestroyQueue();
  void DestroyNow(Object* target);
  void DestroyTreeNow(std::unique_ptr<GameObject> owned);
  void RunHooks(Hook h);
  void ResumeRoutines(bool fixedStep);
  void RunInvokes();
  void SwitchScene(int index);
  void FinishRoutine(RoutineEntry& e);
  std::unique_ptr<GameObject> Detach(GameObject* g);
};

}  // namespace twelve
