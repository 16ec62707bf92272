// A fresh framework with one root canvas on a screen of a chosen size, shared by the UI and input tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace twelve::test {

class UiTest : public ::testing::Test {
 public:
  void SetUp() override {
    Engine::Reset();
    Screen::SetSizeOverride(720, 1280);
    Screen::SetSafeArea({});
    canvas = MakeCanvas("Canvas");
  }
  void TearDown() override {
    Engine::Reset();
    Screen::SetSizeOverride(0, 0);
    Screen::SetSafeArea({});
  }

  static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject* go = UI::CreateObject(name);
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  // A rect of `size` centred at `pos` (canvas units from the parent's centre).
  static RectTransform* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = UI::RectOf(UI::CreateObject(name, parent));
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
  }

  static Image* ImageBox(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color c = Color::White()) {
    Image* img = Box(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    img->color = c;
    return img;
  }

  static void Layout() { Canvas::UpdateAll(); }
  static void Frame() { Engine::Frame(1.0f / 60); }

  GameObject* root() const { return canvas->gameObject(); }
  Canvas* canvas = nullptr;
};

inline void ExpectNear(Vec2 a, Vec2 b, float tol = 0.01f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

}  // namespace twelve::test
