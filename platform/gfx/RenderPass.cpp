// Gathers and orders the frame's renderers and draws them camera by camera, then the overlays.
#include "platform/gfx/RenderPass.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Renderer.h"
#include "platform/gfx/detail/RenderRegistry.h"

namespace twelve {

namespace {

// The sort keys are copied out once per frame, so comparisons don't repeat the layer name search.
// The renderer pointer is not owned, so no renderer may be destroyed between gathering and its
// draw.
struct Entry {
  int layer;
  int order;
  float z;
  long long sequence;
  Renderer* renderer;
};

struct PassState {
  int hook = 0;
  bool present = true;
  bool onDemand = false;
  bool undrawn = false;  // on demand: a frame ran since the last draw
  int drawn = 0;
  // Kept between frames so the per-frame gathering does not allocate.
  std::vector<Entry> world, overlay;
  std::vector<Camera*> cameras;
  std::vector<char> layerDrawn;
};

PassState& P() {
  static PassState p;
  return p;
}

// Objects in any other scene are skipped, even when they are active and enabled.
bool InShownScene(const GameObject* g) {
  const Scene* s = g->scene();
  return s == &SceneManager::GetActiveScene() || s == &SceneManager::KeptObjects();
}

}  // namespace

void RenderPass::Install(bool present) {
  auto& p = P();
  p.present = present;
  // A repeated call still updates `present`, but a second hook would draw each frame twice.
  if (p.hook) return;
  p.hook = Engine::AddHook(Engine::Hook::Render, [] {
    if (P().onDemand) {
      P().undrawn = true;
      return;
    }
    RenderFrame();
  });
}

void RenderPass::SetDrawOnDemand(bool onDemand) {
  auto& p = P();
  p.onDemand = onDemand;
  // Changing the mode forgets a pending frame, so a later pixel read draws nothing until the hook
  // has run again.
  p.undrawn = false;
  if (!onDemand) {
    Graphics::SetBeforePixelRead(nullptr);
    return;
  }
  Graphics::SetBeforePixelRead([] {
    if (!P().undrawn) return;
    // Cleared before drawing, so a pixel read made during the draw finds nothing pending and
    // cannot re-enter.
    P().undrawn = false;
    RenderFrame();
  });
}

bool RenderPass::DrawsOnDemand() { return P().onDemand; }

void RenderPass::Uninstall() {
  if (P().hook) Engine::RemoveHook(P().hook);
  P().hook = 0;
}

bool RenderPass::IsInstalled() { return P().hook != 0; }
int RenderPass::LastDrawCount() { return P().drawn; }

void RenderPass::RenderFrame() {
  auto& p = P();
  // Reset ahead of the graphics check, so the count reads 0 when nothing could be drawn.
  p.drawn = 0;
  p.undrawn = false;
  if (!Graphics::IsInitialised()) return;

  p.world.clear();
  p.overlay.clear();
  for (Renderer* r : gfx::Registry().renderers) {
    GameObject* g = r->gameObject();
    if (!g || !r->IsVisible() || !InShownScene(g)) continue;
    if (r->IsOverlay())
      p.overlay.push_back({0, r->sortingOrder, 0, r->renderSequence_, r});
    else
      p.world.push_back({Renderer::SortingLayerIndex(r->sortingLayerName), r->sortingOrder,
                         r->transform()->position().z, r->renderSequence_, r});
  }
  // The sequence is unique, so ties never depend on std::sort, which is not stable. With equal
  // layer and order, z 5 is drawn before z 2, which then covers it.
  std::sort(p.world.begin(), p.world.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // further back (larger z) first
    return a.sequence < b.sequence;
  });
  std::sort(p.overlay.begin(), p.overlay.end(), [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });

  auto& cameras = p.cameras;
  cameras.clear();
  for (Camera* c : gfx::Registry().cameras)
    if (c->isActiveAndEnabled() && !c->IsDestroyPending() && InShownScene(c->gameObject())) cameras.push_back(c);
  std::sort(cameras.begin(), cameras.end(), Camera::DrawsBefore);
  Camera* first = cameras.empty() ? nullptr : cameras.front();
  // BeginFrame clears the whole screen, so it may take the first camera's colour only if that
  // camera fills the screen; otherwise the uncovered parts stay black.
  bool firstFull = first && first->rect == Rect{0, 0, 1, 1};
  Graphics::BeginFrame(firstFull && first->clearFlags == Camera::ClearFlags::SolidColor ? first->backgroundColor
                                                                                        : Color::Black());
  const auto& layers = Renderer::SortingLayers();
  float screenH = static_cast<float>(Graphics::ScreenHeight());
  for (Camera* cam : cameras) {
    Rect px = cam->pixelRect();
    // Flips y from bottom-up to top-down: on a 600 high screen, a camera at y 0 with height 150
    // gets a clip starting at 450.
    Rect clip{px.x, screenH - px.y - px.height, px.width, px.height};
    if (cam->clearFlags == Camera::ClearFlags::SolidColor && !(cam == first && firstFull))
      Graphics::FillRect(clip, cam->backgroundColor.WithAlpha(1));
    // Layer visibility is worked out once per camera and indexed by Entry::layer, so the layer
    // table must not change during the pass.
    p.layerDrawn.assign(layers.size(), 0);
    for (size_t i = 0; i < layers.size(); ++i) p.layerDrawn[i] = cam->DrawsLayer(layers[i]);
    Graphics::PushClip(clip);
    for (const Entry& e : p.world) {
      if (!p.layerDrawn[static_cast<size_t>(e.layer)]) continue;
      e.renderer->Render(cam);
      // Counts draws, not renderers: one seen by two cameras adds 2.
      ++p.drawn;
    }
    Graphics::PopClip();
  }
  // Overlays are drawn once, outside any camera clip, and even when there is no camera.
  for (const Entry& e : p.overlay) {
    e.renderer->Render(nullptr);
    ++p.drawn;
  }
  if (p.present) Graphics::EndFrame();
}

}  // namespace twelve
