// The menu's dropdown helper: labels kept as the list is built, the third marked, the count restarting
// each time the list opens.
#include <gtest/gtest.h>

#include "games/tictactoe/scene/DropDownController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"

namespace twelve::tictactoe {
namespace {

// The controller keeps the entries of earlier openings, so ListText grows from 4 to 8 while
// CountItem starts over. The second pass shows that the third item is found by the restarted
// count, not by its place in ListText.
TEST(DropDownControllerTest, MarksTheThirdItemEachTimeTheListOpens) {
  Engine::Reset();
  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* go = UI::CreateObject("Dropdown", canvas);
  UI::RectOf(go)->sizeDelta = {300, 80};
  auto* dropdown = go->AddComponent<Dropdown>();
  dropdown->options = {"3x3", "6x6", "9x9", "11x11"};
  auto* controller = go->AddComponent<DropDownController>();

  for (int opening = 1; opening <= 2; ++opening) {
    dropdown->Show();
    EXPECT_EQ(controller->CountItem, 4) << "counted from 0 again at opening " << opening;
    ASSERT_EQ(controller->ListText.size(), 4u * opening);
    for (int i = 0; i < 4; ++i) {
      // Skips the entries of earlier openings: at the second one, item 2 is entry 4 * 1 + 2 = 6.
      Text* label = controller->ListText[4 * (opening - 1) + i].get();
      ASSERT_NE(label, nullptr);
      // Compares two truth values, so the other three labels must also stay without the highlight.
      EXPECT_EQ(label->color == DropDownController::HighlightColour, i == 2) << "item " << i;
    }
    dropdown->Hide();
    Engine::Frame(0.016f);
  }
  EXPECT_FALSE(controller->ListText.front()) << "labels of a closed list read as gone";
}

}  // namespace
}  // namespace twelve::tictactoe
