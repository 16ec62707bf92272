/*
 * Ties the sound and vibration toggles to the stored progress and shows or hides the settings
 * panel. Start loads the stored values into the toggles and then attaches the listeners that save
 * later changes.
 */
#include "games/knife/scene/SettingUI.h"

#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/SoundManager.h"
#include "platform/ui/Toggle.h"

namespace twelve::knife {

Ref<SettingUI> SettingUI::intance;

void SettingUI::Awake() {
  // The first instance keeps the pointer, unlike MainMenu, where the latest Awake takes it.
  if (!intance) intance = this;
}

void SettingUI::OnDestroy() {
  if (intance.get() == this) intance = nullptr;
}

void SettingUI::Start() {
  Toggle* sound = soundToggle.get();
  Toggle* vibration = vibrationToggle.get();
  // Clearing first keeps one change from being handled by listeners left over from before.
  if (sound) sound->onValueChanged.RemoveAllListeners();
  if (vibration) vibration->onValueChanged.RemoveAllListeners();
  updateUI();
  if (sound)
    sound->onValueChanged.AddListener([](bool on) {
      // The setting is stored before the feedback plays, and only switching on gives feedback.
      GameManager::Progress().SetSound(on);
      if (on)
        if (SoundManager* s = Sounds()) s->PlaybtnSfx();
    });
  if (vibration)
    vibration->onValueChanged.AddListener([](bool on) {
      GameManager::Progress().SetVibration(on);
      if (on)
        if (SoundManager* s = Sounds()) s->playVibrate();
    });
}

void SettingUI::showUI() {
  if (GameObject* p = UIParent.get()) p->SetActive(true);
  if (GameObject* b = bg.get()) b->SetActive(true);
}

void SettingUI::CloseUI() {
  if (GameObject* p = UIParent.get()) p->SetActive(false);
  if (GameObject* b = bg.get()) b->SetActive(false);
}

void SettingUI::updateUI() {
  // Setting the toggles without notifying keeps a refresh from saving the values again or playing
  // feedback.
  if (Toggle* t = soundToggle.get()) t->SetIsOnWithoutNotify(GameManager::Sound());
  if (Toggle* t = vibrationToggle.get()) t->SetIsOnWithoutNotify(GameManager::Vibration());
}

}  // namespace twelve::knife
