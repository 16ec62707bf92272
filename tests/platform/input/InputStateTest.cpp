// The polled state: touch phases over frames, the primary pointer as the mouse, keys and text.
#include "tests/platform/input/InputFixture.h"

namespace twelve::test {
namespace {

using PolledInput = InputTest;

TEST_F(PolledInput, TouchPhasesAdvanceFrameByFrame) {
  InputSystem::PointerDown(3, {10, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  InputSystem::PointerMove(3, {15, 30});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  ExpectNear(Input::GetTouch(0).deltaPosition, {5, 20});
  InputSystem::PointerUp(3, {15, 30});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  // Asking for a touch that is not there is answered, not undefined.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

  InputSystem::PointerDown(4, {1, 1});
  Frame();
  InputSystem::PointerCancel(4);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  ExpectNear(Input::GetTouch(0).position, {1, 1});
}

TEST_F(PolledInput, PrimaryPointerActsAsTheMouseButton) {
  InputSystem::PointerDown(0, {100, 200});
  InputSystem::PointerDown(1, {500, 600});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonHeld(0));
  EXPECT_EQ(Input::touchCount(), 2);
  ExpectNear(Input::mousePosition(), {100, 200});
  // The second finger neither moves nor releases the mouse.
  InputSystem::PointerMove(1, {550, 650});
  InputSystem::PointerUp(1, {550, 650});
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonHeld(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  ExpectNear(Input::mousePosition(), {100, 200});
  // A tap within one frame shows both its press and its release that frame.
  InputSystem::PointerUp(0, {100, 200});
  InputSystem::PointerDown(2, {300, 300});
  InputSystem::PointerUp(2, {300, 300});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonHeld(0));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(PolledInput, KeysAndTextHoldForTheirFrame) {
  InputSystem::KeyDown(KeyCode::Back);
  InputSystem::Text("hé");
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));  // the phone's back is Escape too
  EXPECT_EQ(Input::TextThisFrame(), "hé");
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::TextThisFrame(), "");
  InputSystem::KeyUp(KeyCode::Back);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Back));
}

}  // namespace
}  // namespace twelve::test
