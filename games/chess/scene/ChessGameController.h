// The chess match on screen: the board with its pieces and marks, the player's taps and drags, the
// computer's moves from the managed engine (low levels) or the native engine (the others, puzzles and
// every hint), both engines told of every move, undo and jumps in the move list, the end of the game
// with its statistics and history, the resumable match, and the FEN and PGN copies. The rules are the
// rules library's ChessMatch.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/chess/engine/AISettings.h"
#include "games/chess/rules/ChessMatch.h"
#include "games/chess/scene/ChessRecords.h"
#include "platform/core/Component.h"
#include "platform/gfx/Sprite.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {
class Image;
}

namespace twelve::chess {

class ChessGameManager;
class ChessHomeController;
class PopupChosePromote;
class PopupResultChess;
class PopupSelectPuzzle;
class UIController;

class ChessGameController : public Component {
 public:
  static Ref<ChessGameController> Instance;
  static constexpr float kSlideSeconds = 0.3f;

  // Scene values.
  std::string FEN = "3R3b/2n3P1/2p3pn/4k3/1rPNN2K/B3P1P1/2rp4/qQ3R1B w - - 0 1";
  Ref<ChessGameManager> lowEloAI;
  Ref<UIController> ui;
  Ref<ChessHomeController> home;
  Ref<PopupResultChess> popupResult;
  Ref<PopupChosePromote> popupChosePromote;
  Ref<PopupSelectPuzzle> popupSelectPuzzle;

  int Level = 0, MaxTime = 0;
  bool botMode = false, BotMove = false, useLowEloAI = false, clearStockfishResource = false;
  int playerColor = 0, currentPlayerColor = 0;
  // The managed engine's settings of the level being played (owned by the menu).
  AISettings* aiSettings = nullptr;
  ChessMatch match;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Builds the board view (the board, its marks and the pieces, all themed sprites) under `parent`,
  // `size` units wide.
  void BuildBoard(GameObject* parent, float size, Vec2 at);
  // The sprite of a piece letter ("P".."k") in the current theme (the default theme's when the current
  // one has none).
  SpritePtr PieceSprite(char letter);

  void StartGame(int level, int time, int pColor);
  void Start2PGame(int level, int time);
  void StartPuzzle(const std::string& puzzleFEN, int moveLimit, bool botActive);
  void Restart();
  // Resumes a stored match (a copy: the stored one is replaced while it runs); false, with a restart from
  // its first position or the current FEN, when the record cannot be resumed.
  bool LoadCachedGame(CachedMatch cached);
  void ClearAll();
  void InitCustomGameStage(const std::string& fen, bool isPlayerWhite);
  // The colour the player plays for the option chosen (2: drawn at random); it becomes
  // `currentPlayerColor` and decides which side of the board is at the bottom.
  int PlayerColorAffectView(int pColor);
  // The FEN of the position on the table (with its trailing blank).
  std::string FENGenerate() const;
  // The native engine alone: set up on `fen` at `Level` and `MaxTime`, or on the start position;
  // its best move for the side to move ((start << 6) | target, 0 none).
  void InitCustomStockfish(const std::string& fen);
  void InitStockfish();
  int StockfishEnginePerformAnalysis();
  // A move made on the table, told to the managed engine (when it plays; move type 0 normal, 1 en
  // passant, 2 castling with the king's squares, 3 promotion with its code) and to the native one.
  void MoveInLowAIElo(int from, int to, int moveType, int promotion);
  void StockfishEngineDoMove(int from, int to);
  // Asks the engine that plays the computer for its move (the managed one answers later).
  void RequestBotMove();

  // Board input (tile -1: off the board).
  void OnBoardPress(int tile);
  void OnBoardDrag(Vec2 scenePoint);
  void OnBoardRelease(int tile);
  // Tries the move (the selection or the given squares); a player's promotion opens the chooser.
  bool ValidatePieceMove(int from, int to, bool byComputer, int promotion = -1);
  void PromotionMove(int from, int to, int code);
  void OnMoveFromAI(int from, int to, int promotion);
  void MoveFromStockfish(bool forComputer);
  void OnButtonHelp();
  void OnButtonUndoMove();
  void LoadPastMove(int moveId);
  void SetInfoForCachedMatch();
  void CopyFEN();
  void CopyPGN();

  // The replay of a stored match: steps forward and back, automatic stepping at 3, 1.5 or 0.75 s.
  void StartWatchGame(int gameId);
  void WatchNext();
  void WatchBack();
  void OnButtonAutoWatch();
  void OnButtonSpeedUp();
  // The puzzle screen over the empty board: the puzzle list then starts each puzzle.
  void StartPuzzleScene();
  // The puzzle editor: a brush of a piece letter (or 'x', the eraser) set on squares, board pieces dragged
  // to another square or off the board, the side to move and the castling switches.
  void StartCreatePuzzle();
  void LoadPuzzle(const std::string& fen);
  void SetBrush(char brush) { brush_ = brush; }
  char Brush() const { return brush_; }
  void ClearPuzzle();
  // The position with the switches: rights whose king and rook are not at home are dropped; move 1.
  std::string GetPuzzleFEN() const;
  // One king a side, no pawn on the first or last rank, possible material, the side not to move not in
  // check, and a legal move for each side: only such a position reaches the engines.
  bool CheckValidPuzzle() const;
  bool CheckNullPuzzle() const;
  // Saves the position as an own puzzle under the typed name ("My_Puzzle_<count>" when it has nothing
  // readable); false (with the notice) for an empty board.
  bool SavePuzzle(const std::string& typedName = "");
  // The editor's palettes: one piece per letter, drawn on its palette tile and kept by the tile's index
  // (white -2 pawn .. -7 king, black -8 pawn .. -13 king). A press takes it up, a drag carries it to a
  // square, where it is placed; the palette piece itself goes home at once.
  static int PaletteIndex(char letter);   // -1 for anything but a piece letter
  static char PaletteLetter(int index);   // 0 for anything but a palette index
  void SetPalettePiece(int index, Image* piece);
  void OnPalettePress(int index);
  std::map<int, Ref<Image>> wChessPieces, bChessPieces;
  // An editor drop: the piece held from board square or palette tile k onto `target` (-1 off the board);
  // a tap puts it back where it was.
  void CreatePuzzleMove(int k, int target);
  void ReturnPieceToOriginalPosIfClickWhenCreatePuzzle(int k);
  static constexpr float kDraggedScale = 1.25f;
  bool editBlackToMove = false;
  std::array<bool, 4> editRights{};  // white king side, white queen side, black king side, black queen side
  const ChessTable& EditTable() const { return editTable_; }

  int currentMove = 0;
  bool autoPlay = false;
  int autoPlaySpeed = 0;
  float autoPlayTimeDelay = 3;
  float autoPlayTimeCount = 0;

  // A computer move is due, being searched or sliding in: input, undo, hint and jumps wait for it.
  bool ComputerBusy() const;
  bool ManagedFallback() const { return managedFallback_; }
  int SelectedTile() const { return selected_; }
  // Where a tile is drawn, in scene pixels (for tests and tools).
  Vec2 TileScreenPoint(int tile) const;
  int TileAt(Vec2 scenePoint) const;
  // The piece drawn on a tile, if any.
  Image* PieceAt(int tile) const;
  bool ViewIsBlack() const;

 private:
  void RefreshBoard();
  // The board at the position an undo or a jump went back to, the undo buttons set for it.
  void ShowPastPosition();
  // The legal targets of the piece on `from`, each marked with HighlightValidMove.
  void ShowTargets(int from);
  // A legal-target mark on the tile: a hidden one of the pool, or a new one when all are in use.
  void HighlightValidMove(int tileIndex);
  void ClearHighlightValidMove();
  void Mirror(const ExecutedMove& move);
  void AfterPly(const PlyOutcome& out, bool byComputer);
  void GameOver(const GameResult& result);
  void PuzzleOver(int result);
  void SaveGameHistory(int result);
  void StartMode(ChessGameMode mode, const std::string& fen, int colour, int puzzleLimit = 0);
  Vec2 TileLocal(int tile) const;

  Ref<GameObject> board_;
  Ref<GameObject> tilesRoot_;
  std::vector<Ref<Image>> piecePool_;
  std::array<int, 64> pieceOfTile_{};  // index into piecePool_, -1 none
  Ref<Image> fromMark_, toMark_, checkMark_, targetHighlight_;
  std::vector<Ref<Image>> validMovePool_;
  float tileSize_ = 80;

  int selected_ = -1;
  bool isDragging_ = false;
  float botDelay_ = -1;
  bool waitingForManaged_ = false;
  // The managed engine is answering for a native level whose engine gave no move.
  bool managedFallback_ = false;
  bool AskManagedEngineInstead();
  void Trace(const std::string& line);
  // The progress lines every start writes: the mode, the position, whose turn it is.
  void TraceStart(const std::string& fen);
  // The screen of a start: the mode's controls, the two panels, the turn highlight, the title.
  void ShowStartUI(const std::string& player1, const std::string& player2, const std::string& title);
  void PlayFirstLegalMove();
  struct Slide {
    int tile = -1;
    Vec2 from, to;
    float t = 0;
  };
  std::optional<Slide> slide_;
  std::optional<std::pair<int, int>> pendingPromotion_;
  int botLevel_ = 0;
  int puzzleLimit_ = 2;
  std::vector<std::string> watchFens_;
  ChessTable editTable_;
  char brush_ = 0;
  int editDrag_ = -1;
  void ShowEditTable();
  void EditorPress(int k);
  void EditorRelease(int tile);
  Image* EditorPieceImage(int k) const;
  void ShowWatchPosition();
  // The replay's play/pause and speed labels follow autoPlay and autoPlaySpeed.
  void ShowWatchButtons();
  // A restart plays the same match again: it is not a new game for the analytics.
  bool restarting_ = false;
};

// Takes the board's touches and hands them to the match controller as tiles.
class ChessBoardInput : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  Ref<ChessGameController> controller;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
};

}  // namespace twelve::chess
