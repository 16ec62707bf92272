// Canvas scaling, the layout pass and the hierarchy walk shared by drawing and pointer hits.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Screen.h"

namespace twelve {

namespace {

// Fits root canvases to the screen, lays out their subtrees in three phases and walks a canvas's
// objects, handing graphics and clips to a visitor. Alpha, raycast flags and clip travel down the
// walk by value, so a branch can't affect its siblings. A nested canvas that overrides sorting is
// skipped by the walk of the canvas above and starts its own, first collecting the state of its
// ancestors. Render refreshes and lays out a root before drawing it.
bool IsDrawnSeparately(const GameObject* go) {
  Canvas* c = go->GetComponent<Canvas>();
  return c && c->enabled() && c->overrideSorting;
}

void ApplyGroup(const GameObject* go, Canvas::WalkState& s) {
  for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Groups combine downwards: 0.5 inside 0.5 gives 0.25, and a flag turned off above can't be
    // turned on again below.
    s.alpha *= Mathf::Clamp01(g->alpha);
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
}

// Narrows the clip to a masking object's rect; returns the mask when there is one.
const RectMask2D* ApplyMask(const GameObject* go, Canvas::WalkState& s) {
  const RectMask2D* m = go->GetComponent<RectMask2D>();
  RectTransform* rt = UI::RectOf(const_cast<GameObject*>(go));
  if (!m || !m->enabled() || !rt) return nullptr;
  Rect r = rt->WorldBounds();
  if (s.clipped) {
    float x0 = std::max(r.x, s.clip.x), y0 = std::max(r.y, s.clip.y);
    float x1 = std::min(r.x + r.width, s.clip.x + s.clip.width);
    float y1 = std::min(r.y + r.height, s.clip.y + s.clip.height);
    // An outer clip from 0 to 100 and a mask from 80 to 150 leave 80 to 100. Rects that don't meet
    // give size zero, not a negative one.
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  s.clip = r;
  s.clipped = true;
  return m;
}

void WalkObject(const GameObject* go, Canvas::WalkState s, Canvas::Visitor& v, bool isStart) {
  if (!go->activeSelf()) return;
  // The canvas the walk started from is exempt, or an overriding canvas would never draw itself.
  if (!isStart && IsDrawnSeparately(go)) return;
  ApplyGroup(go, s);
  const RectMask2D* mask = ApplyMask(go, s);
  if (mask) v.OnPushClip(s.clip);
  const Mask* shape = dynamic_cast<const Mask*>(mask);
  // A mask with its graphic hidden still clips and still shows its children.
  if (!shape || shape->showMaskGraphic)
    for (Graphic* g : go->GetComponents<Graphic>())
      if (g->enabled()) v.OnGraphic(g, s);
  for (auto& ch : go->children()) WalkObject(ch.get(), s, v, false);
  // Popped after the children, so they are drawn inside the clip.
  if (mask) v.OnPopClip();
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Edges that only touch don't count: 0 to 10 and 10 to 20 don't overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class DrawVisitor : public Canvas::Visitor {
 public:
  void OnGraphic(Graphic* g, const Canvas::WalkState& s) override {
    // Skips what lies wholly off screen or outside its mask (long scroll lists).
    Rect b = g->rectTransform() ? g->rectTransform()->WorldBounds() : Rect{};
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (!Overlaps(b, screen) || (s.clipped && !Overlaps(b, s.clip))) return;
    g->Draw(s.alpha);
  }
  void OnPushClip(const Rect& r) override { Graphics::PushClip(Screen::ToGraphics(r)); }
  void OnPopClip() override { Graphics::PopClip(); }
};

// Pushes ancestor clips as the visitor expects and returns the state above `go` (not including it).
Canvas::WalkState EnterAncestors(const GameObject* go, Canvas::Visitor* v, int& pushes) {
  std::vector<const GameObject*> chain;
  for (const GameObject* p = go->parent(); p; p = p->parent()) chain.push_back(p);
  Canvas::WalkState s;
  // The chain was gathered from the parent upwards, so it is read backwards: each mask narrows the
  // clip of those above it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ApplyGroup(*it, s);
    // The mask is applied even without a visitor, so the returned state has the right clip; only
    // the push is left out.
    if (ApplyMask(*it, s) && v) {
      v->OnPushClip(s.clip);
      ++pushes;
    }
  }
  return s;
}

}  // namespace

void Canvas::Awake() { Refresh(); }

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

// Goes all the way up, so the topmost enabled canvas wins over nearer ones. With none above, the
// canvas itself is returned, even when disabled.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

float Canvas::ReferenceScale() {
  return std::min(Screen::width() / 720.0f, Screen::height() / 1280.0f);
}

float Canvas::scaleFactor() const {
  const Canvas* r = rootCanvas();
  float sx = r->referenceResolution.x > 0 ? Screen::width() / r->referenceResolution.x : 1;
  float sy = r->referenceResolution.y > 0 ? Screen::height() / r->referenceResolution.y : 1;
  // A 1080x2400 screen with the default reference has ratios 1.5 and 1.875, so the scale is 1.5,
  // or 1.875 when matching height.
  float s = r->matchHeight && r->referenceResolution.y > 0 ? sy : std::min(sx, sy);
  // Never zero, because Refresh divides by it.
  return s > 0 ? s : 1;
}

bool Canvas::IsVisible() const {
  if (!isActiveAndEnabled()) return false;
  // A nested canvas without its own sorting is drawn in the walk of the one above, so drawing it
  // here too would show it twice.
  return isRootCanvas() || overrideSorting;
}

void Canvas::Refresh() {
  RectTransform* rt = UI::RectOf(gameObject());
  if (!rt || !isRootCanvas()) return;
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Everything set on the root's rect is overwritten on each refresh. A 1080x2400 screen at scale
  // 1.5 gives a size of 720x1600 centred at (540, 1200), which the local scale brings back to full
  // pixels.
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = {w / s, h / s};
  rt->anchoredPosition = {w / 2, h / 2};
  rt->localScale = {s, s, 1};
  rt->SetLocalRotation(0);
}

void Canvas::UpdateLayout() {
  // Controllers are collected first and run afterwards, so each phase is done for the whole tree
  // before the next one starts.
  std::vector<ILayoutController*> fit, size, arrange;
  gameObject()->ForEachInTree(
      [&](GameObject* go) {
        // Takes in any move made through the plain transform before the layout reads the rects.
        if (RectTransform* rt = UI::RectOf(go)) rt->EffectiveLocalPosition();
        for (auto& c : go->components()) {
          auto* lc = dynamic_cast<ILayoutController*>(c.get());
          if (!lc || !c->isActiveAndEnabled()) continue;
          switch (lc->LayoutPhase()) {
            case ILayoutController::Phase::Fit: fit.push_back(lc); break;
            case ILayoutController::Phase::Size: size.push_back(lc); break;
            case ILayoutController::Phase::Arrange: arrange.push_back(lc); break;
          }
        }
      },
      false);
  for (auto* lc : fit) lc->ApplyLayout();
  // Sizes are worked out in the reverse of the visiting order, unlike the other two phases.
  for (auto it = size.rbegin(); it != size.rend(); ++it) (*it)->ApplyLayout();
  for (auto* lc : arrange) lc->ApplyLayout();
}

void Canvas::UpdateAll() {
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    // Nested canvases are left out because the layout pass of their root already covers them.
    if (!c->enabled() || !c->isRootCanvas()) continue;
    c->Refresh();
    c->UpdateLayout();
  }
}

std::vector<Canvas*> Canvas::DrawOrder() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->IsVisible()) out.push_back(c);
  // The render pass's order: sorting order, then creation.
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // Breaks ties, since std::sort doesn't keep equal elements in order.
    return a->renderSequence() < b->renderSequence();
  });
  return out;
}

void Canvas::Walk(Visitor& v) const {
  int pushes = 0;
  // Clips pushed for ancestors are counted here and popped after the walk, which leaves the
  // visitor's clip stack balanced.
  WalkState s = EnterAncestors(gameObject(), &v, pushes);
  WalkObject(gameObject(), s, v, true);
  while (pushes-- > 0) v.OnPopClip();
}

Canvas::WalkState Canvas::StateAt(const GameObject* go) {
  int pushes = 0;
  WalkState s = EnterAncestors(go, nullptr, pushes);
  // Adds the object's own groups but not its own mask, so the clip is that of its ancestors.
  ApplyGroup(go, s);
  return s;
}

void Canvas::Render(const Camera*) {
  if (!Graphics::IsInitialised() || !IsVisible()) return;
  // A nested canvas relies on the layout of its root and only draws.
  if (isRootCanvas()) {
    Refresh();
    UpdateLayout();
  }
  DrawVisitor v;
  Walk(v);
}

}  // namespace twelve
