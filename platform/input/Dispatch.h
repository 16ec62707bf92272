// Finding and calling the components of an object that implement a handler interface.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"

namespace twelve::Dispatch {

// The first object from `from` up through its parents with an enabled component implementing I.
template <class I>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* g = from; g; g = g->parent())
    for (auto& c : g->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending()) return g;
  return nullptr;
}

// Calls fn on every enabled component of `target` implementing I. A handler may destroy or disable
// others; each is checked again just before its call.
template <class I, class F>
void Send(GameObject* target, F&& fn) {
  if (!target) return;
  std::vector<Ref<Component>> list;
  for (auto& c : target->components())
    if (dynamic_cast<I*>(c.get())) list.emplace_back(c.get());
  for (auto& r : list) {
    Component* c = r.get();
    if (c && c->isActiveAndEnabled() && !c->IsDestroyPending()) fn(dynamic_cast<I*>(c));
  }
}

}  // namespace twelve::Dispatch
