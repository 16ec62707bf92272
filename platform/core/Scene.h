// Scenes registered by name with a build index and a builder, loaded one at a time; objects kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameObject.h"

namespace twelve {

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Scene-wide fixed step; a builder may set another one.
  float fixedDeltaTime = 0.02f;

  // The first component of type T on an object of this scene (active ones only unless asked).
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  GameObject* Find(const std::string& nameOrPath) const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  friend class Transform;
  friend struct Engine::Impl;
  friend void DontDestroyOnLoad(GameObject*);
  std::string name_;
  int buildIndex_ = -1;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Progress of an asynchronous load: it rises to 0.9 and holds there until activation is allowed;
// the switch then happens on a later frame, after which isDone() is true and progress 1. isDone() is
// true only once the scene has opened: a load that another load replaced (or that was asked for while
// a direct load was pending) never opens its scene and reports isSuperseded() instead.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool isSuperseded() const { return superseded_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  friend class Engine;
  friend struct Engine::Impl;
  float progress_ = 0;
  bool done_ = false;
  bool superseded_ = false;
  int sceneIndex_ = -1;
  long long startFrame_ = 0;
};

struct SceneDefinition {
  std::string name;
  std::function<void(Scene&)> build;  // creates the scene's objects and sets their data
};

class SceneManager {
 public:
  // Registers the app's scenes in build-index order (index = position in the list).
  static void SetScenes(std::vector<SceneDefinition> scenes);
  static int SceneCount();
  static int BuildIndexOf(const std::string& name);  // -1 when unknown

  // Replaces the open scene at the end of this frame (before the next one starts). Unknown names log and
  // do nothing.
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  // Starts an asynchronous replacement. While an asynchronous load is pending a second request returns
  // the pending operation and is not run twice; while a direct load is pending the request is
  // superseded at once (the direct load stands).
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static bool IsLoadPending();

  static Scene& GetActiveScene();
  // The scene that holds objects kept across loads.
  static Scene& KeptObjects();
};

// Finds the first component of type T in the open scene, then among kept objects.
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- template definitions ----

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (auto& r : roots_)
    if (!r->IsDestroyPending())
      if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (auto& r : roots_)
    if (!r->IsDestroyPending())
      for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  if (T* t = SceneManager::GetActiveScene().FindObjectOfType<T>(includeInactive)) return t;
  return SceneManager::KeptObjects().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  auto out = SceneManager::GetActiveScene().FindObjectsOfType<T>(includeInactive);
  for (T* t : SceneManager::KeptObjects().FindObjectsOfType<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace twelve
