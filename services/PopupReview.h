// The return-home counter and the one-time store review (on the 10th or 30th return home), plus a small
// fading review popup whose close can lead to the same review.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/sdk/ReviewService.h"
#include "platform/tween/Motion.h"

namespace twelve {

class CanvasGroup;
class GameObject;

class PopupReview : public Component {
 public:
  static Ref<PopupReview> Instance;

  GameObject* Che = nullptr;       // blocks input while the popup fades out
  CanvasGroup* Group = nullptr;    // the popup's group; its object is the popup
  int CountBack = 0;
  std::optional<ReviewInfo> _playReviewInfo;  // what the store returned for the running flow
  int TypeHide = 0;

  // Runs the store review once per installation: nothing when "RateApp" is 1.
  void ShowRate();
  void Show();
  void Hide(int typeHide);
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();

  void Awake() override;
  void Start() override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  Routine ReviewFlow();
  void FadeTo(float from, float to, const char* completeOp);
  Motion fade_;
};

}  // namespace twelve
