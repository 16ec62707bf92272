// Renderer registration and the sorting-layer table.
#include "platform/gfx/Renderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/gfx/detail/RenderRegistry.h"

namespace twelve {

namespace gfx {
RenderRegistry& Registry() {
  // Never destroyed: renderers destroyed during static teardown still unregister here.
  static RenderRegistry* r = new RenderRegistry;
  return *r;
}
}  // namespace gfx

namespace {
// A function-local static, so it is ready even if another file's static initialiser asks for it
// first.
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}
}  // namespace

Renderer::Renderer() {
  auto& reg = gfx::Registry();
  // Numbers are not reused after a renderer is destroyed, so later creations sort after earlier
  // ones on a tie.
  renderSequence_ = reg.nextSequence++;
  gfx::AddToList<Renderer>(reg.renderers, this, registryIndex_);
}

Renderer::~Renderer() {
  gfx::RemoveFromList<Renderer>(gfx::Registry().renderers, this, registryIndex_,
                                [](Renderer* r) -> size_t& { return r->registryIndex_; });
}

// A renderer waiting for destruction stops drawing at once, before it is actually deleted.
bool Renderer::IsVisible() const { return isActiveAndEnabled() && !IsDestroyPending(); }

// With layers Back, Default, Front, the name Front gives 2 and an unknown name gives 1, the place
// of Default.
int Renderer::SortingLayerIndex(const std::string& name) {
  const auto& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == "Default") return static_cast<int>(i);
  return 0;
}

// Replaces the whole table, so indices obtained earlier may now mean other layers.
void Renderer::SetSortingLayers(const std::vector<std::string>& names) {
  auto& layers = Layers();
  layers = names;
  if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
}

const std::vector<std::string>& Renderer::SortingLayers() { return Layers(); }

}  // namespace twelve
