// The frame loop of the scene framework. One frame, in order:
//   1. clocks advance (scaled delta = real delta x time scale, capped);
//   2. the main-thread queue is drained; the BeforeFrame hooks run (input is read there);
//   3. a pending scene switch whose activation is allowed happens (async loads switch a frame after allowed);
//   4. pending Start steps run, by execution order;
//   5. fixed steps run while the accumulator holds a fixed delta (FixedUpdate, the FixedStep hooks,
//      then routines waiting for a fixed step);
//   6. Update, then delayed calls and routines, then the AfterUpdate hooks (tweens run there);
//   7. LateUpdate, then the Render hooks;
//   8. destruction requested this frame is carried out (whole subtrees), then a synchronous load;
//   9. the EndOfFrame hooks run (the settings store flushes there).
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace twelve {

class Component;
class GameObject;
class Scene;

class Engine {
 public:
  // Hooks stay installed across Reset(); layers that keep per-object state clear it at Reset.
  enum class Hook { BeforeFrame, FixedStep, AfterUpdate, Render, EndOfFrame, Reset, Shutdown };

  // Resets the framework to an empty open scene: clocks, objects, scene list is kept, queues emptied.
  static void Reset();
  // Runs one frame that took `realDeltaSeconds` of real time.
  static void Frame(float realDeltaSeconds);
  // Sends the application callbacks to every live component.
  static void SendFocus(bool hasFocus);
  static void SendPause(bool paused);
  static void SendQuit();
  // Destroys every object and runs the Shutdown hooks.
  static void Shutdown();

  // Registers a function run at a point of every frame; returns an id for RemoveHook.
  static int AddHook(Hook at, std::function<void()> fn);
  static void RemoveHook(int id);

  // Number of live components (for tests and benchmarks).
  static int LiveComponentCount();

  // Scene builds and template instantiation defer Awake/OnEnable until the whole batch exists.
  static void BeginBatch();
  static void EndBatch();
  static bool InBatch();

  // The framework's state; only the core's own source files use it (see detail/EngineState.h).
  struct Impl;
  static Impl& I();
};

}  // namespace twelve
