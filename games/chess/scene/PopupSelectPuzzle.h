// The mate-in-N puzzle browser: three chapters (mate in 2, 3 and 4), a scrolled grid of numbered puzzle
// buttons three to a row with the solved ones marked, and the start of the chosen one. Solved puzzles
// are stored per chapter under "PuzzleComplete"+N as "i|i|...|" in solve order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class ChessGameController;

// A button of the grid.
class PuzzleItem : public Component {
 public:
  int id = -1;  // the puzzle's index in its chapter
  Ref<GameObject> solved;
  Ref<Text> txt;
  void OnButtonPuzzleLevel();
};

// The solved puzzles of one chapter, in the order they were first solved.
struct CompletePuzzle {
  std::vector<int> completeList;
};

class PopupSelectPuzzle : public ChessPopup {
 public:
  static constexpr int kChapters = 3;
  // The grid: three buttons a row, 160 apart, a row every 70 under a margin of 20.
  static constexpr float kColumnPitch = 160, kRowPitch = 70, kMargin = 20;

  // Scene values: how many puzzles each chapter offers (never more than its resource holds).
  std::array<int, kChapters> levelAmounts{100, 100, 100};
  Prefab puzzleItem;  // a button carrying a PuzzleItem
  std::vector<Ref<PuzzleItem>> items;  // made as needed and shared by the chapters
  Ref<RectTransform> content;
  Ref<Text> puzzleTypeTxt;
  Ref<ChessGameController> game;
  int currentType = 0;
  int currentLevel = 0;
  std::vector<CompletePuzzle> completePuzzles;
  // What the browser's opaque panel hides wholly (the board and its pieces): not drawn while the browser
  // is fully open, so the puzzle behind it costs nothing to show.
  Ref<CanvasGroup> coveredBehind;

  void LateUpdate() override;
  void OnDisable() override;
  // Opens the browser on the chapter last chosen, its marks up to date.
  void Show();
  // The same, and with `initPuzzle` the chapter's first puzzle starts on the board behind it.
  void Show(bool initPuzzle);
  void OnButtonNext();  // the next chapter (none after the last)
  void OnButtonBack();
  void InitPuzzleLevel(int type);
  // Starts puzzle `level` of the current chapter, closing the browser (LoadLevel) or not.
  void LoadLevel(int level);
  void LoadLevelDontHide(int level);
  void ReStartLevel() { LoadLevelDontHide(currentLevel); }
  // The next puzzle of the chapter; false at its last one.
  bool StartNextLevel();
  // The puzzle started last was solved: marked and stored the first time.
  void SaveComplete();
  void SaveComplete(int type);
  void LoadComplete(int type);
  bool IsComplete(int type, int index);
  // How many puzzles chapter `type` offers: its scene count, as far as its resource goes.
  int Amount(int type);

  // The chapter's positions, read once from assets/chess/puzzles/matein<N>.txt.
  const std::vector<std::string>& Puzzles(int type);

 private:
  void EnsureLoaded();
  bool Start(int level);
  std::array<std::vector<std::string>, kChapters> puzzles_;
  std::array<bool, kChapters> loaded_{};
};

}  // namespace twelve::chess
