// Arrows from the secondary button: square centre to square centre, the shift colour, stacking in front,
// clearing on a primary press, and the mesh renderer's pixels.
#include "games/chess/devtools/ArrowDrawer.h"
#include "games/chess/devtools/MeshRenderer.h"
#include "platform/gfx/Graphics.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

// Draws arrows on a real board view by feeding secondary-button input through the harness and
// inspecting the objects listed in activeArrows. SetUp places the board at y = 1.5 and adds the
// drawer; Secondary then plays one press and release between two squares, and Arrow returns the
// mesh renderer of the arrow at a given place in the list. One test checks geometry, colour, depth
// and clearing, the other reads back a drawn pixel.
class ArrowDrawerTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    board_ = MakeBoard({0, 1.5f, 0});
    drawer_ = GameObject::Create("Arrows")->AddComponent<ArrowDrawer>();
    harness_->Frames(1);
  }
  void Secondary(Coord from, Coord to, bool shift = false) {
    if (shift) InputSystem::KeyDown(KeyCode::LeftShift);
    InputSystem::SecondaryButton(true, ScreenOf(WorldOfSquare(*board_, from)));
    // A frame runs between press and release so that both are seen; shift stays down until the
    // release has been handled.
    harness_->Frames(1);
    Vec2 end = ScreenOf(WorldOfSquare(*board_, to));
    InputSystem::PointerMove(InputSystem::kMousePointerId, end);
    InputSystem::SecondaryButton(false, end);
    harness_->Frames(1);
    if (shift) InputSystem::KeyUp(KeyCode::LeftShift);
  }
  MeshRenderer* Arrow(size_t i) const { return drawer_->activeArrows.at(i)->GetComponent<MeshRenderer>(); }

  BoardUI* board_ = nullptr;
  ArrowDrawer* drawer_ = nullptr;
};

TEST_F(ArrowDrawerTest, SecondaryDragDrawsArrowsBetweenSquareCentres) {
  Secondary({4, 1}, {4, 3});
  ASSERT_EQ(drawer_->activeArrows.size(), 1u);
  MeshRenderer* first = Arrow(0);
  EXPECT_EQ(first->color, drawer_->arrowColA);
  // The tip (vertex 4) at e4's centre and the shaft starting at e2's, in world space.
  Transform* t = first->transform();
  auto world = [&](int v) { return t->TransformPoint({first->mesh->vertices[v][0], first->mesh->vertices[v][1], 0}); };
  Vec3 e4 = WorldOfSquare(*board_, {4, 3});
  EXPECT_NEAR(world(4).x, e4.x, 1e-4f);
  EXPECT_NEAR(world(4).y, e4.y, 1e-4f);
  // Vertices 0 and 1 are the two corners of the shaft's tail, so their mean lies on its centre
  // line.
  EXPECT_NEAR((world(0).y + world(1).y) / 2, WorldOfSquare(*board_, {4, 1}).y, 1e-4f);
  EXPECT_FLOAT_EQ(t->position().z, -1);

  Secondary({6, 0}, {5, 2}, true);
  ASSERT_EQ(drawer_->activeArrows.size(), 2u);
  EXPECT_EQ(Arrow(1)->color, drawer_->arrowColB);
  EXPECT_FLOAT_EQ(Arrow(1)->transform()->position().z, -1.1f) << "a later arrow lies in front";

  // Released off the board: no arrow.
  InputSystem::SecondaryButton(true, ScreenOf(WorldOfSquare(*board_, {0, 0})));
  harness_->Frames(1);
  // The board spans y from -2.5 to 5.5, so -4.5 is two units below its lower edge.
  InputSystem::SecondaryButton(false, ScreenOf({0, -4.5f, 0}));
  harness_->Frames(1);
  EXPECT_EQ(drawer_->activeArrows.size(), 2u);

  Click(*board_, {3, 3});
  EXPECT_TRUE(drawer_->activeArrows.empty());
  // The list empties first; the extra frame lets the arrow objects leave the scene before the
  // lookup.
  harness_->Frames(1);
  EXPECT_EQ(harness_->Find("Arrows/Arrow"), nullptr);
}

TEST_F(ArrowDrawerTest, ArrowIsDrawnInItsColour) {
  drawer_->arrowColA = {1, 0, 0, 1};
  Secondary({0, 3}, {7, 3});  // along the fourth rank
  harness_->Frames(1);
  // Half a square right of d4's centre is x = 0, the middle of the shaft from a4 to h4.
  Vec2 mid = ScreenOf(WorldOfSquare(*board_, {3, 3}) + Vec3{0.5f, 0, 0});
  // Screen y counts up from the bottom and pixel rows down from the top, hence the flip: y = 0
  // reads row height - 1.
  Color c = Graphics::ReadPixel(static_cast<int>(mid.x), Graphics::ScreenHeight() - 1 - static_cast<int>(mid.y));
  EXPECT_GT(c.r, 0.9f);
  EXPECT_LT(c.g, 0.1f);
}

}  // namespace
}  // namespace twelve::chess::devtools::test
