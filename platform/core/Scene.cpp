/*
 * Keeps the scene definitions and at most one pending load in the engine state; a load request
 * only fills that slot and opens nothing itself. A direct load displaces whatever is pending,
 * while an asynchronous request gives way to it.
 */
#include "platform/core/Scene.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/detail/EngineState.h"

namespace twelve {

void SceneManager::SetScenes(std::vector<SceneDefinition> scenes) { Engine::I().definitions = std::move(scenes); }

int SceneManager::SceneCount() { return static_cast<int>(Engine::I().definitions.size()); }

int SceneManager::BuildIndexOf(const std::string& name) {
  auto& defs = Engine::I().definitions;
  // With duplicate names the lowest index wins.
  for (size_t i = 0; i < defs.size(); ++i)
    if (defs[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(const std::string& name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error(Log::Cat("LoadScene: no scene named \"", name, "\""));
    return;
  }
  LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
  auto& engine = Engine::I();
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log::Error(Log::Cat("LoadScene: no scene with build index ", buildIndex));
    return;
  }
  // Only an asynchronous load has an operation to mark; an earlier direct load is replaced without
  // a warning.
  if (engine.pending && engine.pending->op) {
    Log::Warning("LoadScene replaces an asynchronous load still pending");
    engine.pending->op->superseded_ = true;  // its scene will never open now
  }
  engine.pending = Engine::Impl::PendingLoad{buildIndex, nullptr, true};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto& engine = Engine::I();
  // Checked before the name is looked up, so even an unknown name gets the pending operation back.
  if (engine.pending) {
    Log::Warning(Log::Cat("LoadSceneAsync(\"", name, "\") while a load is pending: the pending one stands"));
    if (engine.pending->op) return engine.pending->op;
    // A direct load has no operation to share, so the caller gets a separate one whose isDone()
    // stays false; isSuperseded() is what tells it to stop waiting.
    auto op = std::make_shared<AsyncOperation>();
    op->superseded_ = true;
    return op;
  }
  int index = BuildIndexOf(name);
  auto op = std::make_shared<AsyncOperation>();
  if (index < 0) {
    Log::Error(Log::Cat("LoadSceneAsync: no scene named \"", name, "\""));
    // Done at once, so a routine awaiting it goes on although no load was queued.
    op->done_ = true;
    return op;
  }
  op->sceneIndex_ = index;
  op->startFrame_ = Time::frameCount();
  op->allowSceneActivation = true;
  engine.pending = Engine::Impl::PendingLoad{index, op, false};
  return op;
}

bool SceneManager::IsLoadPending() { return Engine::I().pending.has_value(); }

Scene& SceneManager::GetActiveScene() {
  auto& engine = Engine::I();
  // Before any scene has opened, an empty one with build index -1 stands in, so callers can rely
  // on the reference.
  if (!engine.active) {
    engine.active = std::make_unique<Scene>();
    engine.active->name_ = "";
  }
  return *engine.active;
}

Scene& SceneManager::KeptObjects() {
  auto& engine = Engine::I();
  engine.kept.name_ = "DontDestroyOnLoad";
  return engine.kept;
}

}  // namespace twelve
