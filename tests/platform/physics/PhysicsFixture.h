// A fresh framework with no gravity unless a test sets it, and helpers that make bodies and step them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve::test {

class PhysicsTest : public ::testing::Test {
 public:
  void SetUp() override {
    Engine::Reset();
    Physics2D::SetGravity({0, 0});
  }
  void TearDown() override { Engine::Reset(); }

  static GameObject* Object(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = pos;
    return g;
  }
  static CircleCollider2D* Circle(GameObject* g, float r) {
    auto* c = g->AddComponent<CircleCollider2D>();
    c->radius = r;
    return c;
  }
  static BoxCollider2D* Box(GameObject* g, Vec2 size) {
    auto* b = g->AddComponent<BoxCollider2D>();
    b->size = size;
    return b;
  }
  static Rigidbody2D* Body(GameObject* g, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
  // A ball with a dynamic body.
  static Rigidbody2D* Ball(const std::string& name, Vec2 pos, float r = 0.5f) {
    GameObject* g = Object(name, pos);
    Circle(g, r);
    return Body(g);
  }
  // A static wall: a box collider without a body.
  static BoxCollider2D* Wall(const std::string& name, Vec2 pos, Vec2 size) { return Box(Object(name, pos), size); }
  // Frames of one fixed step each.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(Time::fixedDeltaTime());
  }
  static Vec2 Pos(Component* c) { return Vec2(c->transform()->position()); }
};

}  // namespace twelve::test
