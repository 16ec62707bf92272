// Per-pointer press, click, drag and hover tracking for UI targets.
#include "platform/input/EventSystem.h"

#include <map>

#include "platform/input/Dispatch.h"
#include "platform/input/InputSystem.h"
#include "platform/input/WorldPointer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {

namespace {

struct PointerState {
  PointerEventData data;
  // Objects found at the press and kept until release. They are held as Ref and read through get()
  // at each use, because handlers may destroy objects in between.
  Ref<GameObject> press, click, drag, hover;
  bool down = false;
};

// A map keeps references to its entries valid while others are added or erased, and the handlers
// below hold such references across callbacks.
std::map<int, PointerState>& Pointers() {
  static std::map<int, PointerState> p;
  return p;
}

Ref<GameObject>& Selected() {
  static Ref<GameObject> s;
  return s;
}

class HitVisitor : public Canvas::Visitor {
 public:
  explicit HitVisitor(Vec2 p) : p_(p) {}
  void OnGraphic(Graphic* g, const Canvas::WalkState& s) override {
    // Each later hit replaces the earlier one, so the graphic walked last, drawn on top, wins.
    if (g->raycastTarget && s.blocksRaycasts && (!s.clipped || s.clip.Contains(p_)) && g->Raycast(p_)) hit = g;
  }
  Graphic* hit = nullptr;

 private:
  Vec2 p_;
};

GameObject* HitObject(Vec2 pos) {
  Graphic* g = EventSystem::RaycastUI(pos);
  return g ? g->gameObject() : nullptr;
}

// Copies the current targets into the event data; called again before sends because the hit may
// have changed.
void Prepare(PointerState& s, GameObject* hit) {
  s.data.hit = hit;
  s.data.pointerPress = s.press.get();
  s.data.pointerDrag = s.drag.get();
}

// Exit and enter go to the handlers of the old and new hover targets, only where they differ.
void UpdateHover(PointerState& s, GameObject* hit) {
  GameObject* old = s.hover.get();
  if (old == hit) return;
  using namespace Dispatch;
  GameObject* exitOld = FindHandler<IPointerExitHandler>(old);
  GameObject* enterNew = FindHandler<IPointerEnterHandler>(hit);
  // Stored before any callback runs, so a handler that looks at or changes the hover meets the new
  // target.
  s.hover = Ref<GameObject>(hit);
  Prepare(s, hit);
  // Moving between two children of one button finds the same handler for both, so the button gets
  // neither exit nor enter.
  if (exitOld && exitOld != FindHandler<IPointerExitHandler>(hit))
    Send<IPointerExitHandler>(exitOld, [&](IPointerExitHandler* h) { h->OnPointerExit(s.data); });
  if (enterNew && enterNew != FindHandler<IPointerEnterHandler>(old))
    Send<IPointerEnterHandler>(enterNew, [&](IPointerEnterHandler* h) { h->OnPointerEnter(s.data); });
}

// The old target is deselected before the new one is stored. Selecting the same object again sends
// OnSelect without OnDeselect; null just clears the selection.
void Select(GameObject* target) {
  GameObject* old = Selected().get();
  if (old != target)
    Dispatch::Send<ITextInputHandler>(old, [](ITextInputHandler* h) { h->OnDeselect(); });
  Selected() = Ref<GameObject>(target);
  Dispatch::Send<ITextInputHandler>(target, [](ITextInputHandler* h) { h->OnSelect(); });
}

}  // namespace

Graphic* EventSystem::RaycastUI(Vec2 p) {
  Graphic* top = nullptr;
  for (Canvas* c : Canvas::DrawOrder()) {
    HitVisitor v(p);
    c->Walk(v);
    if (v.hit) top = v.hit;  // later canvases draw over earlier ones
  }
  return top;
}

bool EventSystem::IsPointerOverUI(int id) {
  // Uses find so that asking about an unknown pointer doesn't create an entry. The hit is cast
  // afresh, so UI that opened or closed since the last move counts.
  auto it = Pointers().find(id);
  return it != Pointers().end() && RaycastUI(it->second.data.position) != nullptr;
}

GameObject* EventSystem::selected() { return Selected().get(); }
void EventSystem::SetSelected(GameObject* go) { Select(go); }

// Scales with the canvas: at a reference scale of 2 the threshold is 20 scene pixels.
float EventSystem::DragThreshold() { return 10 * Canvas::ReferenceScale(); }

void EventSystem::HandleDown(int id, Vec2 pos) {
  using namespace Dispatch;
  PointerState& s = Pointers()[id];
  if (s.down) {  // a repeated down: the pointer moved there
    HandleMove(id, pos);
    return;
  }
  s.data = PointerEventData{};
  s.data.pointerId = id;
  s.data.position = s.data.pressPosition = pos;
  s.data.eligibleForClick = true;
  s.down = true;
  GameObject* hit = HitObject(pos);
  UpdateHover(s, hit);
  // A press outside any text field finds no handler and so deselects the current one.
  Select(FindHandler<ITextInputHandler>(hit));
  if (!hit) {
    // The pointer still counts as down, so its moves and release reach WorldPointer too.
    s.press = s.click = s.drag = nullptr;
    WorldPointer::Down(id, pos);
    return;
  }
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  s.click = Ref<GameObject>(FindHandler<IPointerClickHandler>(hit));
  GameObject* drag = FindHandler<IDragHandler>(hit);
  // An object that handles just the start of a drag can still be the drag target.
  s.drag = Ref<GameObject>(drag ? drag : FindHandler<IBeginDragHandler>(hit));
  // Without a down handler the click target takes the press, so it still gets OnPointerUp.
  s.press = Ref<GameObject>(down ? down : s.click.get());
  Prepare(s, hit);
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler* h) { h->OnPointerDown(s.data); });
}

void EventSystem::HandleScroll(Vec2 pos, Vec2 notches) {
  using namespace Dispatch;
  PointerEventData data;
  data.pointerId = InputSystem::kMousePointerId;
  data.position = data.pressPosition = pos;
  data.scrollDelta = notches;
  GameObject* hit = HitObject(pos);
  data.hit = hit;
  Send<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler* h) { h->OnScroll(data); });
}

void EventSystem::HandleMove(int id, Vec2 pos) {
  using namespace Dispatch;
  PointerState& s = Pointers()[id];
  s.data.pointerId = id;
  s.data.delta = pos - s.data.position;
  s.data.position = pos;
  GameObject* hit = HitObject(pos);
  UpdateHover(s, hit);
  // Sent whether or not the pointer is down, with a flag telling the world side that UI covers the
  // position.
  WorldPointer::Move(id, pos, hit != nullptr);
  if (!s.down) return;
  bool beyond = Vec2::Distance(pos, s.data.pressPosition) >= DragThreshold();
  // Stays false until the next press, so moving out and back again doesn't click. This holds even
  // when nothing handles the drag.
  if (beyond) s.data.eligibleForClick = false;
  GameObject* drag = s.drag.get();
  if (!drag) return;
  Prepare(s, hit);
  if (!s.data.dragging && (beyond || !s.data.useDragThreshold)) {
    s.data.dragging = true;
    Send<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(s.data); });
  }
  // The move that starts the drag also delivers its first OnDrag, so that distance isn't lost.
  if (s.data.dragging) Send<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(s.data); });
}

// Handlers hear up, then click, then end of drag; the targets are cleared after all three.
void EventSystem::HandleUp(int id, Vec2 pos, bool canceled) {
  using namespace Dispatch;
  auto it = Pointers().find(id);
  if (it == Pointers().end()) return;
  PointerState& s = it->second;
  s.data.delta = pos - s.data.position;
  s.data.position = pos;
  GameObject* hit = HitObject(pos);
  if (s.down) {
    s.down = false;
    Prepare(s, hit);
    Send<IPointerUpHandler>(s.press.get(), [&](IPointerUpHandler* h) { h->OnPointerUp(s.data); });
    GameObject* click = s.click.get();
    // The release must resolve to the same click handler, not the same graphic: pressing a
    // button's icon and releasing on its label still clicks.
    if (!canceled && s.data.eligibleForClick && click && FindHandler<IPointerClickHandler>(hit) == click)
      Send<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(s.data); });
    // Sent on a cancel as well, so whoever began the drag can finish it.
    if (s.data.dragging) Send<IEndDragHandler>(s.drag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(s.data); });
    s.data.dragging = false;
    s.press = s.click = s.drag = nullptr;
    // Reached by every release of a held pointer, including presses that began on UI.
    WorldPointer::Up(id, pos, canceled);
  }
  // A finger that lifts has left whatever it was over; the mouse stays where it is.
  if (id != InputSystem::kMousePointerId) {
    // Must come before the erase, since s refers to the entry being removed.
    UpdateHover(s, nullptr);
    WorldPointer::Leave(id);
    Pointers().erase(id);
  }
}

void EventSystem::HandleKey(KeyCode key) {
  GameObject* sel = Selected().get();
  if (key == KeyCode::Backspace) Dispatch::Send<ITextInputHandler>(sel, [](ITextInputHandler* h) { h->OnBackspace(); });
  if (key == KeyCode::Return) Dispatch::Send<ITextInputHandler>(sel, [](ITextInputHandler* h) { h->OnSubmit(); });
}

void EventSystem::HandleText(const std::string& utf8) {
  Dispatch::Send<ITextInputHandler>(Selected().get(), [&](ITextInputHandler* h) { h->OnTextInput(utf8); });
}

void EventSystem::AfterEvents() { WorldPointer::HeldFrame(); }

// Forgets all state without sending exit, up or deselect events.
void EventSystem::Reset() {
  Pointers().clear();
  Selected().reset();
  WorldPointer::Reset();
}

}  // namespace twelve
