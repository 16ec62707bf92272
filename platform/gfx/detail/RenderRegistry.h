// The live renderers and cameras, kept by their constructors and destructors (gfx sources only).
#pragma once

#include <vector>

namespace twelve {
class Renderer;
class Camera;
namespace gfx {
struct RenderRegistry {
  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  long long nextSequence = 0;
};
RenderRegistry& Registry();

// Adds an item that remembers its slot; removal swaps the last item into that slot.
template <class T>
void AddToList(std::vector<T*>& list, T* item, size_t& slot) {
  slot = list.size();
  list.push_back(item);
}
template <class T, class SlotOf>
void RemoveFromList(std::vector<T*>& list, T* item, size_t slot, SlotOf slotOf) {
  if (slot >= list.size() || list[slot] != item) return;
  list[slot] = list.back();
  slotOf(list[slot]) = slot;
  list.pop_back();
}
}  // namespace gfx
}  // namespace twelve
