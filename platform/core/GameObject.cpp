/*
 * Builds, searches and switches on or off the tree of game objects. A child is owned by its
 * parent's list and a root by its scene's list; callers get raw pointers. A new component is
 * either queued for the engine's current batch or woken at once, so an open batch decides when its
 * life steps run. Plain-name searches, tag searches and broadcasts share one depth-first walk that
 * leaves out inactive subtrees.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/detail/EngineState.h"

namespace twelve {

GameObject::~GameObject() {
  // Children go first, then components (members are destroyed in reverse order, this makes it explicit).
  children_.clear();
  // The Transform lives in this list too, so transform_ dangles from here on.
  components_.clear();
}

GameObject* GameObject::CreateWithTransform(const std::string& name, GameObject* parent,
                                            std::unique_ptr<Transform> t) {
  auto& engine = Engine::I();
  std::unique_ptr<GameObject> owned(new GameObject());
  // The raw pointer is taken first because ownership moves into a parent or scene list below.
  GameObject* g = owned.get();
  g->name = name;
  if (parent) {
    g->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene& s = SceneManager::GetActiveScene();
    g->scene_ = &s;
    s.roots_.push_back(std::move(owned));
  }
  t->gameObject_ = g;
  t->awoken_ = true;  // transforms have no life steps of their own
  t->started_ = true;
  // Taken before the move on the next line empties t. The list is still empty here, so the
  // Transform becomes component 0.
  g->transform_ = t.get();
  g->components_.push_back(std::move(t));
  (void)engine;
  return g;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  auto& engine = Engine::I();
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->sequence_ = ++engine.sequence;
  // The component joins the list before it can be woken, so a lookup made during its own Awake
  // already finds it.
  components_.push_back(std::move(c));
  // A component added to an object that is already marked for destruction takes on the mark, so
  // lookups and messages pass over it.
  if (IsDestroyPending()) raw->Life()->destroyPending = true;
  // Inside a batch the component is queued whatever the active state of its object; outside one it
  // wakes now, but only if the object and all its ancestors are active.
  if (engine.batchDepth > 0)
    engine.batchComponents.emplace_back(raw);
  else if (activeInHierarchy())
    engine.AwakeAndEnable(raw);
  return raw;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, GameObject* parent) {
  if (!prefab) {
    Log::Error("Instantiate: empty template");
    return nullptr;
  }
  // Opened before the builder runs, so the components it adds do not wake one by one while their
  // siblings are still missing.
  Engine::BeginBatch();
  GameObject* g = Create(prefab.name + "(Clone)", parent);
  prefab.build(g);
  Engine::EndBatch();
  return g;
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent) {
  // Batches nest: this outer one stays open after the inner Instantiate closes its own, so the
  // position is in place before Awake can read it.
  Engine::BeginBatch();
  GameObject* g = Instantiate(prefab, parent);
  if (g) g->transform()->SetPosition(position);
  Engine::EndBatch();
  return g;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  // The effective state is compared before and after the flag changes. Under an inactive parent
  // both are false, so only the flag is stored and no enable or disable step runs.
  bool was = activeInHierarchy();
  activeSelf_ = on;
  bool now = activeInHierarchy();
  auto& engine = Engine::I();
  if (!was && now) engine.EnableTree(this);
  if (was && !now) engine.DisableTree(this);
}

bool GameObject::SendMessage(const std::string& op, const OpArg& arg) {
  bool any = false;
  // Index loop: an operation may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    // Read from the list again on each pass, since an addition may move its storage. The size is
    // read again too, so a component added by an operation is also visited.
    Component* c = components_[i].get();
    if (c->IsDestroyPending() || !c->HasOperation(op)) continue;
    c->CallOperation(op, arg);
    any = true;
  }
  return any;
}

bool GameObject::BroadcastMessage(const std::string& op, const OpArg& arg) {
  bool any = false;
  // SendMessage stands left of || so that it runs for each visited object; with the operands
  // swapped, the first success would silence the rest.
  ForEachInTree([&](GameObject* g) { any = g->SendMessage(op, arg) || any; }, false);
  return any;
}

void GameObject::ForEachInTree(const std::function<void(GameObject*)>& fn, bool includeInactive) {
  // Tests only the object's own flag, not its ancestors, and an inactive object cuts off its whole
  // subtree.
  if (!includeInactive && !activeSelf_) return;
  fn(this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(fn, includeInactive);
}

namespace {
// The first path part must be the root's own name; the rest goes to its Transform. For "a/b/c",
// head is "a" and Find receives "b/c". Without a slash, head is the whole text.
bool MatchesPath(const GameObject* root, const std::string& path, GameObject** out) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  if (root->name != head || root->IsDestroyPending()) return false;
  if (slash == std::string::npos) {
    *out = const_cast<GameObject*>(root);
    return true;
  }
  Transform* t = root->transform()->Find(path.substr(slash + 1));
  if (!t) return false;
  *out = t->gameObject();
  return true;
}

GameObject* FindIn(const Scene& s, const std::string& nameOrPath) {
  bool isPath = nameOrPath.find('/') != std::string::npos;
  for (auto& r : s.roots()) {
    if (isPath) {
      GameObject* found = nullptr;
      // An inactive match does not end the search; the next root is tried.
      if (MatchesPath(r.get(), nameOrPath, &found) && found->activeInHierarchy()) return found;
      continue;
    }
    GameObject* found = nullptr;
    r->ForEachInTree([&](GameObject* g) {
      // The walk cannot stop early, so the !found test keeps the first match while it runs on.
      if (!found && g->name == nameOrPath && !g->IsDestroyPending() && g->activeInHierarchy()) found = g;
    }, false);
    if (found) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
  // The active scene is searched completely first, so it wins when a kept object has the same
  // name.
  if (GameObject* g = FindIn(SceneManager::GetActiveScene(), nameOrPath)) return g;
  return FindIn(SceneManager::KeptObjects(), nameOrPath);
}

GameObject* Scene::Find(const std::string& nameOrPath) const { return FindIn(*this, nameOrPath); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::KeptObjects()})
    for (auto& r : s->roots())
      r->ForEachInTree([&](GameObject* g) {
        if (g->tag == tag && !g->IsDestroyPending()) out.push_back(g);
      }, false);
  return out;
}

void DontDestroyOnLoad(GameObject* g) {
  if (!g) return;
  while (g->parent_) {
    Log::Warning(Log::Cat("DontDestroyOnLoad on a child object; keeping its root ", g->name));
    g = g->parent_;
  }
  Scene& kept = SceneManager::KeptObjects();
  // Returning here keeps a repeated call from moving the object to the end of the kept list.
  if (g->scene_ == &kept) return;
  auto& engine = Engine::I();
  std::unique_ptr<GameObject> owned = engine.Detach(g);
  if (!owned) return;
  // Descendants look up their scene through the root, so this one assignment changes it for the
  // whole subtree.
  owned->scene_ = &kept;
  kept.roots_.push_back(std::move(owned));
}

}  // namespace twelve
