// Pools of reusable copies of object templates, one pool a template (told apart by the template's
// name). A pool hands out a hidden copy it holds or makes a new one named "<template> (n)"; despawned
// copies are hidden and kept for the next spawn. Copies are held by handles: one destroyed meanwhile
// (by its scene closing, say) is skipped, never handed out.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace twelve::tilematch {

class RavoPool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  class Pool {
   public:
    Pool(Prefab prefab, int initialQty);
    GameObject* Spawn(GameObject* parent);
    void Despawn(GameObject* obj);
    int InactiveCount() const { return static_cast<int>(inactive_.size()); }

   private:
    friend class RavoPool;
    std::weak_ptr<Pool> self_;
    Prefab prefab_;
    int nextId_ = 1;
    std::vector<Ref<GameObject>> inactive_;  // a stack: the last despawned is spawned first
  };

  // Makes the template's pool once, with room for `qty` copies.
  static void Init(const Prefab& prefab, int qty = DEFAULT_POOL_SIZE);
  // A copy of the template, shown and placed under `parent` (its local placement kept).
  static GameObject* Spawn(const Prefab& prefab, GameObject* parent = nullptr);
  // Hides a pooled copy, stops its tweens and keeps it; destroys an object that no pool made.
  static void Despawn(GameObject* obj);
  // Makes `qty` copies ready in the template's pool.
  static void Preload(const Prefab& prefab, GameObject* parent = nullptr, int qty = 1);
  // The template's pool, or null before its first Init or Spawn.
  static Pool* Find(const std::string& templateName);
  static void Clear();

 private:
  static std::map<std::string, std::shared_ptr<Pool>>& Pools();
};

}  // namespace twelve::tilematch
