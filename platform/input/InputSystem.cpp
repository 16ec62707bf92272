// The input queue and its processing at the start of each frame.
#include "platform/input/InputSystem.h"

#include <map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace twelve {

namespace {

struct Event {
  enum class Kind { Down, Move, Up, Cancel, SecondaryDown, SecondaryUp, Wheel, KeyDown, KeyUp, Text } kind;
  int id = 0;
  Vec2 pos;
  KeyCode key = KeyCode::None;
  std::string text;
  Vec2 delta;  // a wheel's notches
};

struct Queue {
  std::vector<Event> events;
  std::map<int, Vec2> lastPos;  // where each pointer was last seen (a cancel carries no position)
  int generation = 0;
};

Queue& Q() {
  static Queue q;
  return q;
}

void Push(Event::Kind kind, int id = 0, Vec2 pos = {}, KeyCode key = KeyCode::None, std::string text = {}) {
  Q().events.push_back(Event{kind, id, pos, key, std::move(text)});
}

}  // namespace

void InputSystem::Install() {
  Queue& q = Q();
  q.events.clear();
  q.lastPos.clear();
  int gen = ++q.generation;
  Input::Clear();
  EventSystem::Reset();
  // A hook from an earlier install (before a reset) stays idle.
  Engine::AddHook(Engine::Hook::BeforeFrame, [gen] {
    if (gen == Q().generation) ProcessFrame();
  });
}

void InputSystem::PointerDown(int id, Vec2 pos) { Push(Event::Kind::Down, id, pos); }
void InputSystem::PointerMove(int id, Vec2 pos) { Push(Event::Kind::Move, id, pos); }
void InputSystem::PointerUp(int id, Vec2 pos) { Push(Event::Kind::Up, id, pos); }
void InputSystem::PointerCancel(int id) { Push(Event::Kind::Cancel, id); }
void InputSystem::SecondaryButton(bool down, Vec2 pos) {
  Push(down ? Event::Kind::SecondaryDown : Event::Kind::SecondaryUp, 0, pos);
}
void InputSystem::Wheel(Vec2 pos, Vec2 notches) {
  Push(Event::Kind::Wheel, 0, pos);
  Q().events.back().delta = notches;
}
void InputSystem::KeyDown(KeyCode key) { Push(Event::Kind::KeyDown, 0, {}, key); }
void InputSystem::KeyUp(KeyCode key) { Push(Event::Kind::KeyUp, 0, {}, key); }
void InputSystem::Text(const std::string& utf8) { Push(Event::Kind::Text, 0, {}, KeyCode::None, utf8); }

void InputSystem::ProcessFrame() {
  Input::BeginFrame();
  Queue& q = Q();
  std::vector<Event> events;
  events.swap(q.events);  // handlers may inject more; those wait for the next frame
  // Hits are tested against this frame's layout, and scroll views read it in their late step even
  // when nothing draws (headless runs).
  Canvas::UpdateAll();
  for (Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Down:
        q.lastPos[e.id] = e.pos;
        Input::ApplyDown(e.id, e.pos);
        EventSystem::HandleDown(e.id, e.pos);
        break;
      case Event::Kind::Move:
        q.lastPos[e.id] = e.pos;
        Input::ApplyMove(e.id, e.pos);
        EventSystem::HandleMove(e.id, e.pos);
        break;
      case Event::Kind::Up:
      case Event::Kind::Cancel: {
        bool cancel = e.kind == Event::Kind::Cancel;
        Vec2 pos = cancel ? q.lastPos[e.id] : e.pos;
        q.lastPos.erase(e.id);
        Input::ApplyUp(e.id, pos, cancel);
        EventSystem::HandleUp(e.id, pos, cancel);
        break;
      }
      case Event::Kind::SecondaryDown:
      case Event::Kind::SecondaryUp: Input::ApplySecondary(e.kind == Event::Kind::SecondaryDown, e.pos); break;
      case Event::Kind::Wheel: EventSystem::HandleScroll(e.pos, e.delta); break;
      case Event::Kind::KeyDown:
        Input::ApplyKey(e.key, true);
        EventSystem::HandleKey(e.key);
        break;
      case Event::Kind::KeyUp: Input::ApplyKey(e.key, false); break;
      case Event::Kind::Text:
        Input::ApplyText(e.text);
        EventSystem::HandleText(e.text);
        break;
    }
  }
  EventSystem::AfterEvents();
}

}  // namespace twelve
