// The native engine's demo board: pieces dragged freely from tile to tile (no chess rule is checked) and
// every drop reported to the engine; buttons to start the engine, ask it for a move (played on the
// board), take its last move back after a confirmation, and restart from the start position.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "games/chess/demo/InitializeChessTile.h"
#include "games/chess/demo/Singleton.h"
#include "platform/gfx/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace twelve::chess::demo {

class ChessGame : public Singleton<ChessGame> {
 public:
  // The engine's strength and thinking time while a field is empty or does not hold a number.
  static constexpr double kDefaultSkill = 5;
  static constexpr double kDefaultTime = 1;
  // The custom start: Black to move after 1. e4 c5 2. Nf3, at a high strength.
  static constexpr const char* kCustomFen = "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2";
  static constexpr double kCustomSkill = 10;
  static constexpr double kCustomTime = 3000;
  // A moving piece covers this share of its way per second of frame time (capped at the whole way).
  static constexpr float kFollowRate = 20;

  Ref<Camera> mainCamera;
  Ref<Button> initStockfishButton, customStockfishButton, stockfishMoveButton, restartGameButton, undoMoveButton;
  Ref<GameObject> undoMovePanel;
  Ref<InputField> difficultyLevelInput, thinkingTimeInput;
  std::map<int, Vec3> tiles;                         // square -> the tile's world position
  std::map<int, Ref<GameObject>> pieces;             // square -> the piece standing there
  std::map<int, Ref<GameObject>> initialPiecePosition;  // the same at the start
  std::optional<std::pair<int, Ref<GameObject>>> selectedPiece;
  Ref<InitializeChessTile> initializeChessTile;
  bool isDragging = false;
  int currentTargetTileIndex = -1;
  bool hasGameStarted = false;

  void Start() override;
  void Update() override;

  // Buttons.
  void SetStockfish();
  void SetCustomStockfish();
  void MoveFromStockfish();
  void Restart();
  void UndoStockfish();
  void ConfirmUndoStockfish();
  void DeniedUndoStockfish();

  // The drop of the selected piece on the current target tile (back to its own tile without one).
  void ValidatePieceMove();
  void MovePiece();
  void ReturnPieceToOriginalPosition();
  // A drag over the tile `index` (pressed there): picks up its piece, then follows the pointer.
  void DragPiece(int index);
  // The release of the drag that started on the tile `index`: the piece is dropped.
  void EndDrag(int index);
  void SetCurrentTargetedTile(int index);
  void StockfishEngineDoMove(int from, int to);
  int StockfishEnginePerformAnalysis();

  // The engine's strength and thinking time from the two fields: the defaults unless both hold text,
  // and (with a log line) when either text is not a number.
  std::pair<double, double> EngineSettings() const;
  static std::optional<double> ReadNumber(const std::string& text);

 private:
  void DropOn(int target);
  void MoveTo(int target);
  void ShowEngineButtons();
  void FollowTiles(float step);
};

}  // namespace twelve::chess::demo
