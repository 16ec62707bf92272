// World transforms through parents, re-parenting and sibling order.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace twelve::test {
namespace {

// World placement is checked against values worked out by hand for parented, rotated and scaled
// objects, and child order is checked after edits. Each test resets the engine and builds its own
// small hierarchy. Comparisons allow 1e-4 because turning by 90 degrees leaves small float
// residues.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, WorldPositionComposesTranslationRotationAndScale) {
  Engine::Reset();
  auto* parent = GameObject::Create("p");
  parent->transform()->localPosition = {10, 0, 1};
  parent->transform()->SetLocalRotation(90);
  parent->transform()->localScale = {2, 2, 1};
  auto* child = GameObject::Create("c", parent);
  child->transform()->localPosition = {1, 0, 0};
  // Scale applies first, then rotation, then translation: (1, 0) becomes (2, 0), turns to (0, 2)
  // and moves to (10, 2). The parent's z of 1 is added.
  ExpectNear(child->transform()->position(), {10, 2, 1});
  EXPECT_FLOAT_EQ(child->transform()->rotation(), 90);
  ExpectNear(child->transform()->InverseTransformPoint(child->transform()->position()), {0, 0, 0});

  // Setting a world position has to undo the parent's transform, which here means a local position
  // of (0, 5, -1).
  child->transform()->SetPosition({0, 0, 0});
  ExpectNear(child->transform()->position(), {0, 0, 0});
}

TEST(TransformTest, RotateAroundMovesAndTurns) {
  Engine::Reset();
  auto* g = GameObject::Create("g");
  g->transform()->localPosition = {1, 0, 0};
  g->transform()->RotateAround({0, 0, 0}, 90);
  ExpectNear(g->transform()->position(), {0, 1, 0});
  EXPECT_FLOAT_EQ(g->transform()->rotation(), 90);
}

TEST(TransformTest, SetParentKeepsWorldPlacementAndSiblingOrderIsEditable) {
  Engine::Reset();
  auto* a = GameObject::Create("a");
  a->transform()->localPosition = {5, 5, 0};
  a->transform()->localScale = {2, 2, 1};
  auto* b = GameObject::Create("b");
  b->transform()->localPosition = {1, 1, 0};
  b->transform()->SetParent(a->transform());
  ExpectNear(b->transform()->position(), {1, 1, 0});
  // The local position is recomputed so that the world one stays: (1 - 5) / 2 = -2 on both axes.
  ExpectNear(b->transform()->localPosition, {-2, -2, 0});

  auto* c = GameObject::Create("c", a);
  auto* d = GameObject::Create("d", a);
  EXPECT_EQ(d->transform()->GetSiblingIndex(), 2);
  // The children were b, c, d in order of attachment; this makes them d, b, c.
  d->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->transform()->GetChild(0), d->transform());
  EXPECT_EQ(a->transform()->GetChild(2), c->transform());
  EXPECT_EQ(a->transform()->GetChild(9), nullptr);
  EXPECT_EQ(a->transform()->Find("d"), d->transform());
  EXPECT_EQ(GameObject::Find("a/c"), c);
  // A cycle is refused.
  a->transform()->SetParent(c->transform());
  // c is a child of a, so a stays a root.
  EXPECT_EQ(a->parent(), nullptr);
}

}  // namespace
}  // namespace twelve::test
