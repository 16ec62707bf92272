// Press, drag, hover and tap messages for world colliders.
#include "platform/input/WorldPointer.h"

#include <map>

#include "platform/gfx/Camera.h"
#include "platform/input/Dispatch.h"
#include "platform/input/MouseHandlers.h"
#include "platform/input/Physics2DQuery.h"

namespace twelve {

namespace {

// What one pointer is doing: pressed is the collider that took the press, kept until release, and
// hover is the one last found under it. The two change independently, so a held object can lose
// its hover.
struct State {
  Ref<Collider2D> pressed, hover;
};

// An entry appears on a pointer's first Down or Move and goes in Leave or Reset.
std::map<int, State>& States() {
  static std::map<int, State> s;
  return s;
}

std::function<Vec2(Vec2)>& Mapping() {
  static std::function<Vec2(Vec2)> f;
  return f;
}

GameObject* ObjectOf(const Ref<Collider2D>& c) {
  Collider2D* p = c.get();
  return p ? p->gameObject() : nullptr;
}

void SetHover(State& s, Collider2D* now) {
  // Keeps enter and exit from repeating on every Move over the same collider.
  if (s.hover.get() == now) return;
  GameObject* old = ObjectOf(s.hover);
  // Stored before the messages go out, so a handler that causes another hover update compares
  // against the new collider. The old object had to be read first.
  s.hover = Ref<Collider2D>(now);
  Dispatch::Send<IMouseExitHandler>(old, [](IMouseExitHandler* h) { h->OnMouseExit(); });
  Dispatch::Send<IMouseEnterHandler>(now ? now->gameObject() : nullptr, [](IMouseEnterHandler* h) { h->OnMouseEnter(); });
}

}  // namespace

void WorldPointer::SetScreenToWorld(std::function<Vec2(Vec2)> fn) { Mapping() = std::move(fn); }

Vec2 WorldPointer::ScreenToWorld(Vec2 p) {
  if (Mapping()) return Mapping()(p);
  if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({p.x, p.y, 0});
  return p;
}

// The query's defaults apply, so triggers and every layer can be picked.
Collider2D* WorldPointer::Pick(Vec2 p) { return Physics2DQuery::OverlapPoint(ScreenToWorld(p)); }

void WorldPointer::Down(int id, Vec2 pos) {
  State& s = States()[id];
  Collider2D* c = Pick(pos);
  // A finger may land without an earlier Move; updating hover first gives its object enter before
  // down.
  SetHover(s, c);
  // A press on empty space stores null, and the matching Up then sends nothing.
  s.pressed = Ref<Collider2D>(c);
  Dispatch::Send<IMouseDownHandler>(c ? c->gameObject() : nullptr, [](IMouseDownHandler* h) { h->OnMouseDown(); });
}

void WorldPointer::Move(int id, Vec2 pos, bool overUI) {
  State& s = States()[id];
  // Over UI the hovered object gets its exit, but pressed stays, so a drag that began in the world
  // goes on.
  SetHover(s, overUI ? nullptr : Pick(pos));
}

void WorldPointer::Up(int id, Vec2 pos, bool canceled) {
  auto it = States().find(id);
  if (it == States().end()) return;
  State& s = it->second;
  Collider2D* pressed = s.pressed.get();
  // Cleared before the handlers run, so HeldFrame no longer counts this pointer as holding
  // anything.
  s.pressed.reset();
  if (!pressed) return;
  Dispatch::Send<IMouseUpHandler>(pressed->gameObject(), [](IMouseUpHandler* h) { h->OnMouseUp(); });
  if (!canceled && Pick(pos) == pressed)
    Dispatch::Send<IMouseUpAsButtonHandler>(pressed->gameObject(), [](IMouseUpAsButtonHandler* h) { h->OnMouseUpAsButton(); });
}

void WorldPointer::Leave(int id) {
  auto it = States().find(id);
  if (it == States().end()) return;
  // A press still held is dropped here without OnMouseUp, so Up has to come before Leave.
  SetHover(it->second, nullptr);
  States().erase(it);
}

void WorldPointer::HeldFrame() {
  // Copied out first, because a drag handler that leads to Leave or Reset would erase entries
  // under the loop.
  std::vector<Ref<Collider2D>> held;
  for (auto& [id, s] : States())
    if (s.pressed) held.push_back(s.pressed);
  for (auto& c : held) Dispatch::Send<IMouseDragHandler>(ObjectOf(c), [](IMouseDragHandler* h) { h->OnMouseDrag(); });
}

// Sends no exit or up messages, and leaves a mapping set by SetScreenToWorld in place.
void WorldPointer::Reset() { States().clear(); }

}  // namespace twelve
