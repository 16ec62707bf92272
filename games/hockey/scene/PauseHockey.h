// The in-match pause popup: Resume, Back (to the game's menu) and Home. It pauses nothing: the match
// goes on behind it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class CanvasGroup;
}

namespace twelve::hockey {

class PauseHockey : public Component {
 public:
  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;
  int TypeHide = 0;  // 0 resume, 1 back to the game's menu, 2 home

  void Show();
  void Hide(int typeHide);
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();
  // Without a click sound.
  void OnButtonResume() { Hide(0); }
  void OnButtonBack() { Hide(1); }
  void OnButtonHome() { Hide(2); }

  void DeclareOperations(OperationTable& ops) override;
};

}  // namespace twelve::hockey
