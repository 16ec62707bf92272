// The editor's options: which side moves first and the four castling rights of the position being set
// up. The switches are the editor's own (the position written for play and save reads them), so the
// popup shows them as they stand whenever it opens.
#pragma once

#include <array>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class ChessGameController;

class PopupPuzzleOption : public ChessPopup {
 public:
  bool wKS = false, wQS = false, bKS = false, bQS = false;
  bool isBlack = false;  // Black moves first
  // [0] shown when Black moves first, [1] when White does.
  std::array<Ref<GameObject>, 2> moveFirst;
  // [0] the "off" mark, [1] the "on" mark of each right.
  std::array<Ref<GameObject>, 2> wcKS, wcQS, bcKS, bcQS;
  Ref<ChessGameController> game;

  void Show();
  void SetInfo(bool black, bool whiteKS, bool whiteQS, bool blackKS, bool blackQS);
  void OnButtonMove1st();
  void OnButtonWKS();
  void OnButtonWQS();
  void OnButtonBKS();
  void OnButtonBQS();

 private:
  void SetMoveFirst();
  // Shows the marks of every right and hands the switches to the editor.
  void Apply();
};

}  // namespace twelve::chess
