// Headless drawing set-up shared by the gfx tests: a 720x1280 software surface and a main camera
// showing 100 pixels per world unit, centred on the origin, over a black background.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/RenderPass.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve {

class GfxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    ASSERT_TRUE(Graphics::Init({.headless = true, .width = 720, .height = 1280}));
    RenderPass::Install();
    Renderer::SetSortingLayers({"Default"});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6.4f;
    camera->backgroundColor = Color::Black();
  }
  void TearDown() override {
    Engine::Reset();
    Graphics::Shutdown();
  }

  static std::string Fixture(const std::string& name) {
    return std::string(TWELVE_TEST_SOURCE_DIR) + "/fixtures/" + name;
  }

  // A white square sprite of `units` world units, tinted.
  SpriteRenderer* Square(const std::string& name, Vec3 position, Color color, float units = 1) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = position;
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::RoundedRect({units * 100, units * 100}, 0);
    sr->color = color;
    return sr;
  }

  void Frame() { Engine::Frame(1.0f / 60); }

  // The drawn colour at a world point (through the main camera).
  Color At(Vec2 world) const {
    Vec3 s = camera->WorldToScreenPoint(world);
    return Graphics::ReadPixel(static_cast<int>(s.x), Graphics::ScreenHeight() - 1 - static_cast<int>(s.y));
  }

  static bool Near(Color a, Color b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
  }

  Camera* camera = nullptr;
};

inline std::ostream& operator<<(std::ostream& o, const Color& c) {
  return o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace twelve
