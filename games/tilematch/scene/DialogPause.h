// The pause dialog: replay, the level select, the store page, the record's sound, vibration and dark
// mode switches, and the language.
#pragma once

#include <vector>

#include "games/tilematch/scene/Popup.h"

namespace twelve {
class Text;
}

namespace twelve::tilematch {

class DialogPause : public Popup {
 public:
  Ref<GameObject> GoSoundOn, GoSoundOff, GoVibOn, GoVibOff, DarkModeOn, DarkModeOff;
  Ref<GameObject> GoChooseLANG;
  Ref<Text> CurrentLANG;

  void Show() override;
  void SetLang(int index);
  void OnButtonReplay();
  void OnButtonResume();
  void OnButtonRate();
  void OnButtonSound();
  void OnButtonVibrate();
  void OnButtonDarkMode();
  void OnButtonLANG();
  void HideChooser();

 private:
  void ShowMarkers();
};

}  // namespace twelve::tilematch
