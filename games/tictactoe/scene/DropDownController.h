// The tic-tac-toe menu's small dropdown helper: it keeps the labels of the list's items as they are
// made and marks the third one in yellow.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace twelve::tictactoe {

class DropDownController : public Component {
 public:
  // Every item label made so far (the list is built anew each time it opens).
  std::vector<Ref<Text>> ListText;
  // Items made since the list last opened.
  int CountItem = 0;
  // The colour of the third item's label (255, 235, 4).
  static constexpr Color HighlightColour{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};

  void Awake() override;
  // Called for each list item as the list is built; index 0 means the list has just opened.
  void OnItemCreated(int index, Text* label);
};

}  // namespace twelve::tictactoe
