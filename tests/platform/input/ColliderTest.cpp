// Collider point tests in rotated and scaled transforms, topmost picking, and world pointer messages.
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/MouseHandlers.h"
#include "platform/input/Physics2DQuery.h"
#include "platform/input/WorldPointer.h"
#include "tests/platform/input/InputFixture.h"

namespace twelve::test {
namespace {

class World : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    // 100 screen pixels per world unit, origin at the screen centre.
    WorldPointer::SetScreenToWorld([](Vec2 p) { return Vec2{(p.x - 360) / 100, (p.y - 640) / 100}; });
  }
  void TearDown() override {
    WorldPointer::SetScreenToWorld({});
    InputTest::TearDown();
  }
  static GameObject* At(const std::string& name, Vec3 pos, float degrees = 0, Vec2 scale = {1, 1}) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = pos;
    g->transform()->SetLocalRotation(degrees);
    g->transform()->localScale = {scale.x, scale.y, 1};
    return g;
  }
  // Screen point of a world point.
  static Vec2 S(Vec2 w) { return {360 + w.x * 100, 640 + w.y * 100}; }
};

TEST_F(World, ShapesAreExactInRotatedAndScaledTransforms) {
  // A 2x1 box turned 90 degrees and stretched 3 along its own y: it covers x -1.5..1.5, y -1..1
  // around (5, 0).
  auto* box = At("Box", {5, 0, 0}, 90, {1, 3})->AddComponent<BoxCollider2D>();
  box->size = {2, 1};
  // A circle of radius 1, offset one unit along the object's x, in an object turned 180 degrees.
  auto* circle = At("Circle", {0, 5, 0}, 180)->AddComponent<CircleCollider2D>();
  circle->offset = {1, 0};
  circle->radius = 1;
  // A right triangle, turned 45 degrees.
  auto* tri = At("Tri", {0, -5, 0}, 45)->AddComponent<PolygonCollider2D>();
  tri->points = {{0, 0}, {2, 0}, {0, 2}};
  struct Case { Collider2D* c; Vec2 p; bool in; };
  const Case cases[] = {
      {box, {6.4f, 0.9f}, true},   {box, {3.6f, -0.9f}, true}, {box, {5, 1.1f}, false}, {box, {6.6f, 0}, false},
      {circle, {-1, 5}, true},     {circle, {-1.9f, 5}, true}, {circle, {1, 5}, false}, {circle, {0.1f, 5}, false},
      {tri, {0, -4}, true},        {tri, {0.5f, -4.2f}, true}, {tri, {0, -5.5f}, false}, {tri, {1.5f, -3.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c->gameObject()->name << " at " << c.p.x << ", " << c.p.y);
    EXPECT_EQ(c.c->OverlapPoint(c.p), c.in);
  }
  box->SetEnabled(false);
  EXPECT_FALSE(box->OverlapPoint({5, 0}));
  // A shape scaled to nothing covers nothing (and divides by nothing).
  circle->transform()->localScale = {0, 0, 1};
  EXPECT_FALSE(circle->OverlapPoint({0, 5}));
}

TEST_F(World, TopmostColliderIsPickedBySortingThenDepth) {
  auto* back = At("Back", {0, 0, 0})->AddComponent<CircleCollider2D>();
  auto* near = At("Near", {0, 0, -1})->AddComponent<CircleCollider2D>();
  auto* sorted = At("Sorted", {0, 0, 5});
  sorted->AddComponent<SpriteRenderer>()->sortingOrder = 3;
  auto* top = sorted->AddComponent<CircleCollider2D>();
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), top);
  EXPECT_EQ(Physics2DQuery::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{top, near, back}));
  Destroy(sorted);
  Frame();
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), near);
  EXPECT_TRUE(Physics2DQuery::OverlapPointAll({3, 3}).empty());
}

TEST_F(World, BoxesOverlapShapesInTheirTransforms) {
  // The same three shapes as above, tested against boxes: a touch at a corner or edge counts.
  auto* box = At("Box", {5, 0, 0}, 90, {1, 3})->AddComponent<BoxCollider2D>();
  box->size = {2, 1};  // x 3.5..6.5, y -1..1
  auto* circle = At("Circle", {0, 5, 0}, 180)->AddComponent<CircleCollider2D>();
  circle->offset = {1, 0};  // centre (-1, 5), radius 1
  circle->radius = 1;
  auto* tri = At("Tri", {0, -5, 0})->AddComponent<PolygonCollider2D>();
  tri->points = {{0, 0}, {2, 0}, {0, 2}};
  struct Case { Collider2D* c; Vec2 centre; Vec2 size; float degrees; bool hit; };
  const Case cases[] = {
      {box, {7, 0}, {1.2f, 0.4f}, 0, true},     {box, {7.2f, 0}, {1.2f, 0.4f}, 0, false},
      {box, {7.1f, 1.6f}, {1, 1}, 45, false},   {box, {6.8f, 1.3f}, {1, 1}, 45, true},
      {circle, {-1, 6.3f}, {0.4f, 0.4f}, 0, false}, {circle, {-1, 6.1f}, {0.4f, 0.4f}, 0, true},
      {circle, {-1, 5}, {0.1f, 0.1f}, 0, true},  // inside without touching the rim
      {tri, {1.3f, -3.7f}, {0.4f, 0.4f}, 0, false}, {tri, {1.1f, -3.9f}, {0.4f, 0.4f}, 45, true},
      {tri, {0.5f, -4.5f}, {0.2f, 0.2f}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c->gameObject()->name << " box at " << c.centre.x << ", " << c.centre.y);
    EXPECT_EQ(c.c->OverlapBox(c.centre, c.size, c.degrees), c.hit);
  }
}

TEST_F(World, QueriesKeepTheMaskedLayersAndMayLeaveOutTriggers) {
  GameObject* block = At("Block", {0, 0, 0});
  block->layer = 8;
  auto* blockBox = block->AddComponent<BoxCollider2D>();
  GameObject* star = At("Star", {0, 0, -1});
  auto* starBox = star->AddComponent<BoxCollider2D>();
  starBox->isTrigger = true;
  const int blocks = 1 << 8;
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}), starBox);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}, Physics2DQuery::kAllLayers, false), blockBox);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}, blocks), blockBox);
  EXPECT_EQ(Physics2DQuery::OverlapPoint({0, 0}, 1), starBox);
  EXPECT_EQ(Physics2DQuery::OverlapBoxAll({0.6f, 0}, {0.4f, 0.4f}, 0), (std::vector<Collider2D*>{starBox, blockBox}));
  EXPECT_EQ(Physics2DQuery::OverlapBox({0.6f, 0}, {0.4f, 0.4f}, 0, blocks, false), blockBox);
  EXPECT_EQ(Physics2DQuery::OverlapBox({2, 0}, {0.4f, 0.4f}, 0), nullptr);
}

// Logs the world pointer messages its object gets.
class Touchable : public Component, public IMouseDownHandler, public IMouseUpHandler, public IMouseDragHandler,
                  public IMouseEnterHandler, public IMouseExitHandler, public IMouseUpAsButtonHandler {
 public:
  void OnMouseDown() override { log.push_back("down"); }
  void OnMouseUp() override { log.push_back("up"); }
  void OnMouseDrag() override { ++drags; }
  void OnMouseEnter() override { log.push_back("enter"); }
  void OnMouseExit() override { log.push_back("exit"); }
  void OnMouseUpAsButton() override { log.push_back("tap"); }
  std::vector<std::string> log;
  int drags = 0;
};

TEST_F(World, PressesThatMissTheUiReachTheTopmostObject) {
  GameObject* lower = At("Lower", {0, 0, 0});
  lower->AddComponent<BoxCollider2D>()->size = {2, 2};
  auto* lowerLog = lower->AddComponent<Touchable>();
  GameObject* upper = At("Upper", {0, 0, -1}, 30);
  upper->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto* upperLog = upper->AddComponent<Touchable>();

  Down(0, S({0, 0}));
  Frame();
  Up(0, S({0, 0}));
  EXPECT_EQ(upperLog->log, (std::vector<std::string>{"enter", "down", "up", "tap", "exit"}));
  EXPECT_EQ(upperLog->drags, 2);
  EXPECT_TRUE(lowerLog->log.empty());

  // Released over another object: an up, but no tap.
  upperLog->log.clear();
  Drag(0, {S({0, 0}), S({0.9f, 0.9f})});
  EXPECT_EQ(upperLog->log, (std::vector<std::string>{"enter", "down", "exit", "up"}));
  EXPECT_EQ(lowerLog->log, (std::vector<std::string>{"enter", "exit"}));

  // A UI target over the object takes the press instead.
  upperLog->log.clear();
  LoggedButton("Cover", root(), {0, 0}, {100, 100});
  Tap(S({0, 0}));
  EXPECT_TRUE(upperLog->log.empty());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Cover"}));
}

}  // namespace
}  // namespace twelve::test
