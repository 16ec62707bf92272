/*
 * Runs the gift button with its countdown, pays the gift out, and opens the shop and the settings.
 * A repeating call set up in Start refreshes the gift's state from GameManager, and a click on the
 * gift pays it, refreshes at once, and shows a black screen that a delayed call hides again. The
 * shop and settings are reached through their static pointers and skipped when absent.
 */
#include "games/knife/scene/MainMenu.h"

#include <string>

#include "games/common/scene/PlatformRandom.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/KnifeShop.h"
#include "games/knife/scene/SettingUI.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/gfx/ParticleSystem.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace twelve::knife {

Ref<MainMenu> MainMenu::intance;

void MainMenu::DeclareOperations(OperationTable& ops) {
  // Invoke and InvokeRepeating refer to these methods by name, so the strings must match those
  // used in Start and OnGiftClick.
  ops.Add("updateGiftStatus", &MainMenu::updateGiftStatus);
  ops.Add("HideGiftParticle", &MainMenu::HideGiftParticle);
}

void MainMenu::Awake() { intance = this; }

void MainMenu::OnDestroy() {
  if (intance.get() == this) intance = nullptr;
}

void MainMenu::Start() {
  InvokeRepeating("updateGiftStatus", 0, 1);
  // The shop fills in this menu's knife image. If it has no model yet, the call does nothing.
  if (KnifeShop* shop = KnifeShop::intance.get()) shop->UpdateUI();
}

void MainMenu::updateGiftStatus() {
  bool ready = GameManager::GiftAvalible();
  if (Button* b = giftButton.get()) b->interactable = ready;
  Text* label = giftLable.get();
  if (ready) {
    if (CanvasGroup* group = giftLableCanvasGroup.get()) {
      // The motions hold a Ref rather than the raw pointer, so a label destroyed in mid-fade is
      // skipped. Fading out and back takes 0.4 + 0.4 = 0.8 seconds, which fits within the
      // one-second repeat.
      Ref<CanvasGroup> ref(group);
      auto get = [ref] { return ref ? ref->alpha : 1.0f; };
      auto set = [ref](float a) {
        if (CanvasGroup* g = ref.get()) g->alpha = a;
      };
      Motions::Float(get, set, 0, 0.4f).OwnedBy(gameObject()).WhenDone([get, set, this] {
        Motions::Float(get, set, 1, 0.4f).OwnedBy(gameObject());
      });
    }
    if (label) label->text = "READY!";
  } else if (label) {
    label->text = FormatRemaining(GameManager::RemendingSecondsForGift());
  }
}

void MainMenu::OnGiftClick() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  common::PlatformRandom random;
  GiftPaid paid = PayGift(GameManager::Progress(), GameManager::Now(), random, gift);
  lastGift_ = paid.apples;
  GameManager::SetApple(GameManager::Apple());  // the label shows the new count
  // Refreshes now rather than at the next repeat, up to a second later.
  updateGiftStatus();
  if (Text* t = giftAmountLbl.get()) t->text = "+" + std::to_string(paid.apples);
  if (GameObject* black = giftBlackScreen.get()) black->SetActive(true);
  if (giftParticle) {
    GameObject* burst = GameObject::Instantiate(giftParticle, Vec3{0, 0, 0});
    if (ParticleSystem* p = burst->GetComponent<ParticleSystem>()) p->Play();
    // The burst lasts 3 seconds and the black screen 2, so the particles outlive the screen by
    // about a second.
    Destroy(burst, 3.0f);
  }
  if (SoundManager* s = Sounds()) s->PlaySingle(giftSfx, 1);
  Invoke("HideGiftParticle", 2);
}

void MainMenu::HideGiftParticle() {
  if (GameObject* black = giftBlackScreen.get()) black->SetActive(false);
}

void MainMenu::OpenShopUI() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  if (KnifeShop* shop = KnifeShop::intance.get()) shop->ShowShop();
}

void MainMenu::OpenSettingUI() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  if (SettingUI* ui = SettingUI::intance.get()) ui->showUI();
}

// The play and rate buttons answer with the button sound and nothing more: the scene is already the game,
// and the review is asked for elsewhere. The bar places neither, since a button that does nothing would
// only puzzle a player.
void MainMenu::OnPlayClick() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
}

void MainMenu::RateGame() {
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
}

}  // namespace twelve::knife
