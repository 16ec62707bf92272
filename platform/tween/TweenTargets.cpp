// The colour and alpha accessor registry.
#include "platform/tween/TweenTargets.h"

#include <algorithm>
#include <vector>

namespace twelve {

namespace {

// Keeps colour and alpha accessors in two lists in order of registration and asks them in turn for
// a channel on an object. The first non-empty channel wins, and an alpha lookup that finds none
// falls back on the colour lookup. Ids come from one counter shared by both lists, so Unregister
// can search both without removing the wrong entry.
template <class Accessor>
struct Entry {
  int id;
  Accessor accessor;
};

struct Registry {
  std::vector<Entry<TweenTargets::ColorAccessor>> colors;
  std::vector<Entry<TweenTargets::AlphaAccessor>> alphas;
  // Starts at 1, since 0 is the answer for an empty accessor and matches no entry.
  int nextId = 1;
};

Registry& R() {
  static Registry registry;
  return registry;
}

template <class T, class List>
TweenChannel<T> FirstChannel(const List& list, GameObject* object) {
  if (!object) return {};
  auto copy = list;  // an accessor may register another
  for (auto& e : copy)
    if (auto ch = e.accessor(object)) return ch;
  return {};
}

template <class List>
void EraseId(List& list, int id) {
  list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& e) { return e.id == id; }), list.end());
}

}  // namespace

int TweenTargets::RegisterColorAccessor(ColorAccessor accessor) {
  if (!accessor) return 0;
  int id = R().nextId++;
  R().colors.push_back({id, std::move(accessor)});
  return id;
}

int TweenTargets::RegisterAlphaAccessor(AlphaAccessor accessor) {
  if (!accessor) return 0;
  int id = R().nextId++;
  R().alphas.push_back({id, std::move(accessor)});
  return id;
}

// An unknown id removes nothing.
void TweenTargets::Unregister(int id) {
  EraseId(R().colors, id);
  EraseId(R().alphas, id);
}

TweenChannel<Color> TweenTargets::ColorOf(GameObject* object) { return FirstChannel<Color>(R().colors, object); }

TweenChannel<float> TweenTargets::AlphaOf(GameObject* object) {
  if (auto alpha = FirstChannel<float>(R().alphas, object)) return alpha;
  return AlphaChannel(ColorOf(object));
}

}  // namespace twelve
