// The polled input state, updated by the input system in event order.
#include "platform/input/Input.h"

#include <array>

#include "platform/core/Log.h"

namespace twelve {

namespace {

constexpr int kNone = -1000000;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
  std::vector<Touch> touches;
  // The pointer acting as the mouse, from its down until its up.
  int primary = kNone;
  bool mouseDown = false, mouseHeld = false, mouseUp = false;
  bool secondaryDown = false, secondaryHeld = false, secondaryUp = false;
  Vec2 mousePos;
  // held lasts across frames; down and up mark changes and are wiped by BeginFrame.
  std::array<bool, kKeys> held{}, down{}, up{};
  std::string text;
};

State& S() {
  static State s;
  return s;
}

// Skips lifted touches, so an id that lifts and presses again within one frame gets a second entry
// while the first stays listed.
Touch* Find(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

size_t Index(KeyCode k) {
  size_t i = static_cast<size_t>(k);
  // Out-of-range codes share slot 0 instead of indexing past the arrays.
  return i < kKeys ? i : 0;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 ? S().mouseDown : button == 1 && S().secondaryDown; }
bool Input::GetMouseButtonHeld(int button) { return button == 0 ? S().mouseHeld : button == 1 && S().secondaryHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 ? S().mouseUp : button == 1 && S().secondaryUp; }
Vec3 Input::mousePosition() { return S().mousePos; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Warning(Log::Cat("Input::GetTouch: no touch ", index, " (", touchCount(), " touches)"));
    Touch t;
    t.phase = TouchPhase::Canceled;
    return t;
  }
  return S().touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode k) { return k != KeyCode::None && S().down[Index(k)]; }
bool Input::GetKey(KeyCode k) { return k != KeyCode::None && S().held[Index(k)]; }
bool Input::GetKeyUp(KeyCode k) { return k != KeyCode::None && S().up[Index(k)]; }
const std::string& Input::TextThisFrame() { return S().text; }

// Must run before the frame's events are applied. Touches that ended last frame go now, having
// been visible for one full frame; the rest start out still.
void Input::BeginFrame() {
  State& s = S();
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.mouseDown = s.mouseUp = false;
  s.secondaryDown = s.secondaryUp = false;
  s.down.fill(false);
  s.up.fill(false);
  s.text.clear();
}

void Input::ApplyDown(int id, Vec2 pos) {
  State& s = S();
  if (Find(id)) {  // a second down without an up: the pointer just moved there
    ApplyMove(id, pos);
    return;
  }
  s.touches.push_back({id, pos, {}, TouchPhase::Began});
  // Later fingers are touches alone. If finger 1 lifts while finger 2 stays down, the mouse is
  // released and finger 2 doesn't inherit it; the next new press does.
  if (s.primary == kNone) {
    s.primary = id;
    s.mouseDown = s.mouseHeld = true;
    s.mousePos = pos;
  }
}

void Input::ApplyMove(int id, Vec2 pos) {
  State& s = S();
  if (Touch* t = Find(id)) {
    // Adds up over the frame: moves of 3 and then 4 pixels report 7.
    t->deltaPosition += pos - t->position;
    t->position = pos;
    // A touch that began this frame keeps Began, so game code doesn't miss the start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  }
  // With no primary, any pointer's move steers the mouse position, which is how hovering shows up.
  if (id == s.primary || s.primary == kNone) s.mousePos = pos;
}

void Input::ApplyUp(int id, Vec2 pos, bool canceled) {
  State& s = S();
  if (Touch* t = Find(id)) {
    t->deltaPosition += pos - t->position;
    t->position = pos;
    // The entry stays listed until the next BeginFrame removes it.
    t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  }
  if (id == s.primary) {
    s.primary = kNone;
    s.mouseHeld = false;
    // mouseDown is left alone, so a tap that fits in one frame reports both down and up, with held
    // false.
    s.mouseUp = true;
    s.mousePos = pos;
  }
}

void Input::ApplySecondary(bool down, Vec2 pos) {
  State& s = S();
  // The flags are raised on a change of state, so a repeated down or a stray up reports nothing
  // new.
  if (down && !s.secondaryHeld) s.secondaryDown = true;
  if (!down && s.secondaryHeld) s.secondaryUp = true;
  s.secondaryHeld = down;
  if (s.primary == kNone) s.mousePos = pos;
}

void Input::ApplyKey(KeyCode k, bool isDown) {
  if (k == KeyCode::None) return;
  State& s = S();
  auto apply = [&](KeyCode key) {
    size_t i = Index(key);
    // Key repeat sends further downs while held is set; these don't count as new presses.
    if (isDown && !s.held[i]) s.down[i] = true;
    if (!isDown && s.held[i]) s.up[i] = true;
    s.held[i] = isDown;
  };
  apply(k);
  // Back also registers as Escape, so code polling either key sees it.
  if (k == KeyCode::Back) apply(KeyCode::Escape);
}

void Input::ApplyText(const std::string& utf8) { S().text += utf8; }

void Input::Clear() { S() = State{}; }

}  // namespace twelve
