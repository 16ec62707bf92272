/*
 * Hooks into a dropdown's item creation, stores each label as it arrives and colours the third
 * one, counting afresh whenever index 0 is made.
 */
#include "games/tictactoe/scene/DropDownController.h"

#include "platform/ui/Dropdown.h"

namespace twelve::tictactoe {

void DropDownController::Awake() {
  Dropdown* dropdown = GetComponent<Dropdown>();
  if (!dropdown) return;
  Ref<DropDownController> self(this);
  dropdown->onItemCreated = [self](int index, Text* label) {
    if (DropDownController* c = self.get()) c->OnItemCreated(index, label);
  };
}

void DropDownController::OnItemCreated(int index, Text* label) {
  if (index == 0) CountItem = 0;  // the list has just opened
  if (!label) return;
  ListText.emplace_back(label);
  // CountItem still holds the number of earlier items here, so 2 means the third.
  if (CountItem == 2) label->color = HighlightColour;
  ++CountItem;
}

}  // namespace twelve::tictactoe
