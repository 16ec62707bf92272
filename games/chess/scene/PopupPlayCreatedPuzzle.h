// Plays the editor's position against the computer (through the level list) or between two players, or
// says that it cannot be played.
#pragma once

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class ChessGameController;
class ChessHomeController;

class PopupPlayCreatedPuzzle : public ChessPopup {
 public:
  Ref<GameObject> canPlayUI, cantPlayUI;
  Ref<ChessGameController> game;
  Ref<ChessHomeController> home;

  void Show(bool canPlay);
  void OnButtonPlaySingle();
  void OnButtonPlay2P();
};

}  // namespace twelve::chess
