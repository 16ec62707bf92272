// The chess settings: sound and haptic pulse switches that show the stored state, and one card per
// board theme with a mark on the theme in use.
#pragma once

#include <array>
#include <vector>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class PopupSetting : public ChessPopup {
 public:
  // [0] the "off" mark, [1] the "on" mark.
  std::array<Ref<GameObject>, 2> soundOpt, hapticOpt;
  // One selection mark per theme id.
  std::vector<Ref<GameObject>> themeSelecteds;

  void Start() override;
  // Opens with the marks of the stored values (another screen may have changed them meanwhile).
  void Show();
  // Flips "Sound" (1 on, anything else off) and sets the chess effects' volume to "Sound" x 0.5; the
  // shell's own sound flag follows at the next return home.
  void OnButtonSound();
  // Flips "Haptic" and hands it to the chess sound manager.
  void OnButtonHaptic();
  void OnSelectedTheme(int theme);

 private:
  void ShowMarks();
};

}  // namespace twelve::chess
