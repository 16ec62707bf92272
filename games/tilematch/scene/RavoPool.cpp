// The template pools (see RavoPool.h).
#include "games/tilematch/scene/RavoPool.h"

#include <algorithm>

#include "games/tilematch/scene/PoolMember.h"
#include "platform/core/Engine.h"
#include "platform/tween/Motions.h"

namespace twelve::tilematch {

namespace {

// A reset engine has destroyed every copy, so its pools start over.
void ClearOnReset() {
  // The static's initialiser runs once, so however often Init is called, a single reset hook is
  // added.
  static const bool installed = [] {
    Engine::AddHook(Engine::Hook::Reset, [] { RavoPool::Clear(); });
    return true;
  }();
  (void)installed;
}

}  // namespace

// Only reserves room; no copy is made until Spawn. The clamp matters because a negative quantity
// cast to size_t would become a huge reservation.
RavoPool::Pool::Pool(Prefab prefab, int initialQty) : prefab_(std::move(prefab)) {
  inactive_.reserve(static_cast<size_t>(std::max(initialQty, 0)));
}

GameObject* RavoPool::Pool::Spawn(GameObject* parent) {
  GameObject* obj = nullptr;
  // Takes from the top of the stack and drops handles whose object is gone or about to go, until a
  // usable copy turns up or the stack is empty.
  while (!obj && !inactive_.empty()) {
    obj = inactive_.back().get();
    inactive_.pop_back();
    if (obj && obj->IsDestroyPending()) obj = nullptr;
  }
  if (!obj) {
    obj = GameObject::Instantiate(prefab_);
    if (!obj) return nullptr;
    // Numbers start at 1 and count copies made, not spawns: a template "Tile" gives "Tile (1)",
    // then "Tile (2)", and a reused copy keeps its name.
    obj->name = prefab_.name + " (" + std::to_string(nextId_++) + ")";
    obj->AddComponent<PoolMember>()->myPool = self_;
  }
  obj->SetActive(true);
  obj->transform()->SetParent(parent ? parent->transform() : nullptr, false);
  return obj;
}

void RavoPool::Pool::Despawn(GameObject* obj) {
  // A copy despawned twice would otherwise be handed out twice.
  for (const Ref<GameObject>& held : inactive_)
    if (held.get() == obj) return;
  obj->SetActive(false);
  Motions::StopAll(obj);
  inactive_.push_back(obj);
}

std::map<std::string, std::shared_ptr<RavoPool::Pool>>& RavoPool::Pools() {
  static std::map<std::string, std::shared_ptr<Pool>> pools;
  return pools;
}

void RavoPool::Init(const Prefab& prefab, int qty) {
  ClearOnReset();
  auto& pools = Pools();
  // The name alone is the key, so a second template with the same name shares the first one's pool
  // and gets copies of the first; its quantity is ignored too.
  if (pools.count(prefab.name)) return;
  auto pool = std::make_shared<Pool>(prefab, qty);
  // Copies reach their pool through this weak handle, so they do not keep it alive. Without it,
  // Despawn would find no pool and destroy every copy.
  pool->self_ = pool;
  pools.emplace(prefab.name, std::move(pool));
}

GameObject* RavoPool::Spawn(const Prefab& prefab, GameObject* parent) {
  Init(prefab, DEFAULT_POOL_SIZE);
  return Pools().at(prefab.name)->Spawn(parent);
}

void RavoPool::Despawn(GameObject* obj) {
  if (!obj || obj->IsDestroyPending()) return;
  PoolMember* member = obj->GetComponent<PoolMember>();
  std::shared_ptr<Pool> pool = member ? member->myPool.lock() : nullptr;
  if (!pool) {
    Destroy(obj);
    return;
  }
  pool->Despawn(obj);
}

void RavoPool::Preload(const Prefab& prefab, GameObject* parent, int qty) {
  std::vector<Ref<GameObject>> made;
  // All copies are spawned before any is despawned. Despawning each at once would let the next
  // Spawn take it back, so a quantity of 3 could end with one copy.
  for (int i = 0; i < qty; ++i) made.push_back(Spawn(prefab, parent));
  for (const Ref<GameObject>& obj : made)
    if (obj) Despawn(obj.get());
}

RavoPool::Pool* RavoPool::Find(const std::string& templateName) {
  auto it = Pools().find(templateName);
  return it == Pools().end() ? nullptr : it->second.get();
}

void RavoPool::Clear() { Pools().clear(); }

}  // namespace twelve::tilematch
