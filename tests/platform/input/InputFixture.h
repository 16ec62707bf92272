// A UI test with input installed and helpers that script pointer gestures frame by frame.
#pragma once

#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace twelve::test {

class InputTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    InputSystem::Install();
  }

  // Canvas centre in scene pixels plus an offset (the test screen is 720x1280 at scale 1).
  static Vec2 P(float dx, float dy) { return {360 + dx, 640 + dy}; }

  static void Down(int id, Vec2 p) { InputSystem::PointerDown(id, p); Frame(); }
  static void Move(int id, Vec2 p) { InputSystem::PointerMove(id, p); Frame(); }
  static void Up(int id, Vec2 p) { InputSystem::PointerUp(id, p); Frame(); }
  static void Tap(Vec2 p, int id = 0) { Down(id, p); Up(id, p); }
  // Press, move through the points one frame each, release at the last.
  static void Drag(int id, const std::vector<Vec2>& path) {
    Down(id, path.front());
    for (size_t i = 1; i < path.size(); ++i) Move(id, path[i]);
    Up(id, path.back());
  }

  // A button whose clicks are appended to `clicks` under its name.
  Button* LoggedButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    Image* img = ImageBox(name, parent, pos, size);
    Button* b = img->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  std::vector<std::string> clicks;
};

}  // namespace twelve::test
