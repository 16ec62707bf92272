// The countdown overlay that announces an interstitial break: it fades in, counts down, fades out and
// then asks the ad service to show the interstitial.
#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Motion.h"

namespace twelve {

class CanvasGroup;
class Text;

class WaitShowAds : public Component {
 public:
  static Ref<WaitShowAds> Instance;

  float TimeCount = 0;       // seconds left before the fade-out; <= 0 when no countdown runs
  float TimeShowAds = 3;     // the countdown length
  float TimeShowPopup = 0.3f;  // the fade time
  CanvasGroup* Group = nullptr;
  Text* CountdownText = nullptr;  // shows the whole seconds left, when set

  void Show();
  void Hide();
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();

  void Awake() override;
  void Update() override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  void FadeTo(float from, float to, const char* completeOp);
  void ShowSecondsLeft();
  Motion fade_;
};

}  // namespace twelve
