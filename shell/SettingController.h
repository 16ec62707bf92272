// The one settings popup of the app (sound, music and vibration switches, the privacy-policy link),
// opened over any scene; also the app-wide vibration flag and the short haptic pulse the games call.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {

class CanvasGroup;
class GameObject;

class SettingController : public Component {
 public:
  // 1 on, 0 off; read from the store by every popup created (also the copy each return home brings).
  static int Vibration;
  static Ref<SettingController> Instance;
  static int SelectCube;  // the water sort's bottle skin; nothing sets it
  // The block puzzle's game controller, set by that game at its creation: closing the popup while it is
  // live and active in its scene puts the game back to double speed.
  static Ref<Component> BlockPuzzleGame;

  Ref<CanvasGroup> ObjectSound, ObjectMusic, ObjectVibration;
  Ref<GameObject> SoundOn, SoundOff, MusicOn, MusicOff, VibrationOn, VibrationOff;
  float TimeShowPopup = 0.25f;  // each fade, seconds (scene value)
  bool IsShow = false;
  bool IsHide = false;
  float TimePlus = 0;
  Ref<CanvasGroup> CanvasGroupPopup;
  std::string PrivacyPolicyUrl;  // a setting

  void ShowSetting();
  void OnButtonBack();
  void Hide() { OnButtonBack(); }
  void OnButtonSound();
  void OnButtonMusic();
  void OnButtonVibration();
  void OnButtonChinhSach();
  // One 10 ms pulse when the vibration flag is not 0.
  static void Haptic();
  void SetBackground() {}
  void OnButtonCloseLanguage() {}

  void Awake() override;
  void Update() override;

  static constexpr int kHapticMilliseconds = 10;

 private:
  static void ShowRow(CanvasGroup* row, GameObject* on, GameObject* off, int flag);
  // The click at the old volume, then the flag flipped (0 when it was 1, else 1), shown and stored.
  void Toggle(int& flag, const char* key, CanvasGroup* row, GameObject* on, GameObject* off);
  void ShowRows();
};

}  // namespace twelve
