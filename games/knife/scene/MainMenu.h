// The knife game's menu bar: the timed apple gift with its countdown label, and the chosen knife.
#pragma once

#include <memory>

#include "games/knife/rules/GiftTimer.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace twelve {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace twelve

namespace twelve::knife {

class MainMenu : public Component {
 public:
  static Ref<MainMenu> intance;
  Ref<Button> giftButton;
  Ref<Text> giftLable;
  Ref<CanvasGroup> giftLableCanvasGroup;
  Ref<GameObject> giftBlackScreen;
  Ref<Text> giftAmountLbl;  // "+52" on the black screen
  Prefab giftParticle;
  Ref<Image> selectedKnifeImage;
  std::shared_ptr<AudioClip> giftSfx;
  GiftSettings gift;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DeclareOperations(OperationTable& ops) override;

  void OnGiftClick();
  void OpenShopUI();
  void OpenSettingUI();
  void OnPlayClick();
  void RateGame();
  void updateGiftStatus();
  void HideGiftParticle();
  // The apples the last gift paid (tests).
  int lastGift() const { return lastGift_; }

 private:
  int lastGift_ = 0;
};

}  // namespace twelve::knife
