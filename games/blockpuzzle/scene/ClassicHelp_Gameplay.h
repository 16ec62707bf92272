// The guided help mode, a scene setting beside the controller: a hand shows a piece going to a lit
// row, then to a lit column, with five help texts in turn; only the lit line takes pieces meanwhile.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Motion.h"

namespace twelve::blockpuzzle {

class ClassicHelp_Gameplay : public Component {
 public:
  static constexpr int kTargetLine = 2;
  static constexpr Color kLit{0.89f, 0.89f, 0.89f, 1};
  static constexpr Color kDim{0.89f, 0.89f, 0.89f, 0.3f};

  std::string helpMode;
  float blockTransitionTime = 0.5f;
  Ref<GameObject> blockContainer;
  Ref<GameObject> HelpContent;
  Ref<GameObject> handImage;
  Vec3 targetPosition, blockPosition;

  void Start() override;
  void DeclareOperations(OperationTable& ops) override;

  void ChangeBlockColor();
  void HandAnimation();
  void RepeatHandAnimation();
  void ResetBlockContainer();
  void PlaceObject() {}
  void helpComplete();
  void StophandAnimation();
  void OnRowComplete();
  void OnColumnComplete();

 private:
  GameObject* Find(const std::string& path) const;
  void ShowText(const char* name, bool on);
  void StartHandMove(float delay);
  Motion handMove_;
};

}  // namespace twelve::blockpuzzle
