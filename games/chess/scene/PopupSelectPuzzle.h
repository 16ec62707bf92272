// The mate-in-N puzzle list: three chapters (mate in 2, 3 and 4), a page of numbered puzzles with the
// solved ones marked, and the start of the chosen one. Solved puzzles are stored per chapter under
// "PuzzleComplete"+chapter as "i|i|...|" in solve order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class ChessGameController;

class PopupSelectPuzzle : public ChessPopup {
 public:
  static constexpr int kPerPage = 21;
  static constexpr int kChapters = 3;

  // Scene values: how many puzzles each chapter offers (never more than its resource holds).
  std::array<int, kChapters> levelAmounts{100, 100, 100};
  Ref<ChessGameController> game;
  Ref<Text> title, pageText;
  std::vector<Ref<Button>> items;
  std::vector<Ref<Image>> solvedMarks;

  int currentType = 0;
  int currentLevel = 0;
  int page = 0;

  void Awake() override;
  void ShowList();
  void OnButtonNext();  // the next chapter
  void OnButtonBack();
  void OnPage(int delta);
  void LoadLevel(int index);
  void ReStartLevel() { LoadLevel(currentLevel); }
  // The next puzzle of the chapter; false at its last one.
  bool StartNextLevel();
  void SaveComplete();
  bool IsComplete(int type, int index) const;

  // The chapter's positions, read once from assets/chess/puzzles/matein<N>.txt.
  const std::vector<std::string>& Puzzles(int type);

 private:
  void Refresh();
  std::array<std::vector<std::string>, kChapters> puzzles_;
  std::array<bool, kChapters> loaded_{};
};

}  // namespace twelve::chess
