// The settings popup's fades run on scaled frame time; the switches store their flag at once.
#include "shell/SettingController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/ShellServices.h"
#include "shell/SoundController.h"

namespace twelve {

// Two flags and one timer drive the popup: ShowSetting activates the object and starts the fade
// in, OnButtonBack starts the fade out, and Update moves the alpha and finally deactivates the
// object. The switches share Toggle, which changes a static flag, redraws its row and stores the
// value.
int SettingController::Vibration = 1;
Ref<SettingController> SettingController::Instance;
int SettingController::SelectCube = 0;
Ref<Component> SettingController::BlockPuzzleGame;

void SettingController::Awake() {
  // An Instance already set is kept; a later popup still rereads the flag and hides itself.
  if (!Instance) Instance = this;
  Vibration = Prefs::GetInt("Vibration", 1);
  gameObject()->SetActive(false);
}

void SettingController::ShowSetting() {
  gameObject()->SetActive(true);
  if (!CanvasGroupPopup) CanvasGroupPopup = GetComponent<CanvasGroup>();
  IsShow = true;
  // A close still fading out would otherwise shut the popup again straight away.
  IsHide = false;
  TimePlus = 0;
  // The fade counts scaled time, so a game paused at scale 0 would leave the popup stuck at its
  // starting alpha.
  Time::SetTimeScale(1);
  ShowRows();
}

void SettingController::Update() {
  float dt = Time::deltaTime();
  // The tiny substitute keeps the alpha divisions below from dividing by zero.
  float duration = TimeShowPopup > 0 ? TimeShowPopup : 1e-6f;
  if (IsShow) {
    TimePlus += dt;
    if (TimePlus >= TimeShowPopup) {
      IsShow = false;
      TimePlus = TimeShowPopup;
    }
    // With a 0.25 s fade, 0.1 s elapsed gives alpha 0.4; the fade out mirrors it, giving 0.6.
    if (CanvasGroupPopup) CanvasGroupPopup->alpha = Mathf::Clamp01(TimePlus / duration);
  }
  if (IsHide) {
    TimePlus += dt;
    bool closed = false;
    if (TimePlus >= TimeShowPopup) {
      IsHide = false;
      TimePlus = TimeShowPopup;
      closed = true;
    }
    if (CanvasGroupPopup) CanvasGroupPopup->alpha = 1 - Mathf::Clamp01(TimePlus / duration);
    if (closed) {
      Component* puzzle = BlockPuzzleGame.get();
      // Opening set the scale to 1, so a running puzzle gets its 2 back here; otherwise the scale
      // is left alone.
      if (puzzle && !puzzle->IsDestroyPending() && puzzle->gameObject()->activeInHierarchy()) Time::SetTimeScale(2);
      gameObject()->SetActive(false);
    }
  }
}

void SettingController::OnButtonBack() {
  IsHide = true;
  TimePlus = 0;
}

void SettingController::ShowRow(CanvasGroup* row, GameObject* on, GameObject* off, int flag) {
  bool isOn = flag != 0;
  if (row) row->alpha = isOn ? 1.0f : 0.7f;
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

// Runs on each opening because the flags are static and may have changed while the popup was
// hidden.
void SettingController::ShowRows() {
  ShowRow(ObjectSound.get(), SoundOn.get(), SoundOff.get(), SoundController::Sound);
  ShowRow(ObjectMusic.get(), MusicOn.get(), MusicOff.get(), SoundController::Music);
  ShowRow(ObjectVibration.get(), VibrationOn.get(), VibrationOff.get(), Vibration);
}

// The flag comes by reference, so the sound controller's own static changes directly and needs no
// copying back.
void SettingController::Toggle(int& flag, const char* key, CanvasGroup* row, GameObject* on, GameObject* off) {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
  flag = flag == 1 ? 0 : 1;
  ShowRow(row, on, off, flag);
  Prefs::SetInt(key, flag);
}

void SettingController::OnButtonSound() {
  Toggle(SoundController::Sound, "Sound", ObjectSound.get(), SoundOn.get(), SoundOff.get());
}
void SettingController::OnButtonMusic() {
  Toggle(SoundController::Music, "Music", ObjectMusic.get(), MusicOn.get(), MusicOff.get());
}
void SettingController::OnButtonVibration() {
  Toggle(Vibration, "Vibration", ObjectVibration.get(), VibrationOn.get(), VibrationOff.get());
}

void SettingController::OnButtonChinhSach() { ShellServices::Get().OpenUrl(PrivacyPolicyUrl); }

void SettingController::Haptic() {
  if (Vibration != 0) ShellServices::Get().Vibrate(kHapticMilliseconds);
}

}  // namespace twelve
