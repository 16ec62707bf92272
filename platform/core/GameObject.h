// A named node of the scene tree: it owns its components (the first is always its Transform) and its children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Component.h"
#include "Engine.h"
#include "Object.h"
#include "Operations.h"
#include "Transform.h"

namespace twelve {

class Scene;

// A template: a name and a builder that fills a fresh root object. Instances are named name + "(Clone)".
struct Prefab {
  std::string name;
  std::function<void(class GameObject*)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class GameObject final : public Object {
 public:
  // Creates an object under `parent` (or as a root of the scene being built, or else the open scene).
  // TTransform is Transform, or a subclass such as the UI rect.
  template <class TTransform = Transform>
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Builds a copy of a template; its components' Awake and OnEnable run before this returns
  // (unless a scene build is in progress, in which case they run with the rest of the scene).
  static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  static GameObject* Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent = nullptr);
  // The first active object with this name, or "a/b/c" path from a root, in the open or kept scenes.
  static GameObject* Find(const std::string& nameOrPath);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  Scene* scene() const;
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component that declares it; false when none does.
  bool SendMessage(const std::string& op, const OpArg& arg = {});
  bool BroadcastMessage(const std::string& op, const OpArg& arg = {});

  // Calls fn on this object and every descendant, depth first in sibling order.
  void ForEachInTree(const std::function<void(GameObject*)>& fn, bool includeInactive = true);

 private:
  friend class Transform;
  friend class Engine;
  friend struct Engine::Impl;
  friend void DontDestroyOnLoad(GameObject*);
  friend class Scene;
  GameObject() = default;
  Component* AttachComponent(std::unique_ptr<Component> c);
  static GameObject* CreateWithTransform(const std::string& name, GameObject* parent, std::unique_ptr<Transform> t);

  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  bool activeSelf_ = true;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* root);

// ---- template definitions ----

template <class TTransform>
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return CreateWithTransform(name, parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (includeInactive || ch->activeSelf_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeSelf_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (auto& ch : children_)
    for (T* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace twelve
