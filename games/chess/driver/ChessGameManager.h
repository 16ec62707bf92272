// The engine driver of the chess screen's low computer levels: it sets up engine games from FEN, mirrors
// every move of the table into its two boards, asks the side to move for a move and hands the chosen move
// back to the match controller on the main thread. It also flushes the engine's queued trace lines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/chess/engine/AISettings.h"
#include "games/chess/engine/Board.h"
#include "games/chess/driver/Player.h"
#include "platform/core/Component.h"

namespace twelve::chess {

class ChessGameManager : public Component {
 public:
  enum class Result { Playing = 0, WhiteIsMated = 1, BlackIsMated = 2, Stalemate = 3, Repetition = 4, FiftyMoveRule = 5, InsufficientMaterial = 6 };
  enum class PlayerType { Human = 0, AI = 1 };

  // What the driver needs of the chess match controller.
  struct MatchLink {
    // started && useLowEloAI: only then are players stepped and chosen moves delivered.
    std::function<bool()> usesManagedEngine;
    // OnMoveFromAI(from, to, promotion code: 2 knight, 3 bishop, 4 rook, 5 queen, -1 none).
    std::function<void(int, int, int)> onMoveFromAI;
  };

  std::function<void()> onPositionLoaded;
  // The engine's own screens start their games from this position instead of the standard start.
  bool loadCustomPosition = false;
  std::string customPosition = "1rbq1r1k/2pp2pp/p1n3p1/2b1p3/R3P3/1BP2N2/1P3PPP/1NBQ1RK1 w - - 0 1";
  std::function<void(Move)> onMoveMade;

  // Both sides are engine players by default: the human's moves reach the engine through
  // MakeMoveInAISystem, and the human's engine player is never asked to move.
  PlayerType whitePlayerType = PlayerType::AI;
  PlayerType blackPlayerType = PlayerType::AI;
  // The computer side's settings (the chosen level's) and those of an engine player on the human's side.
  // Set before SetupNewGame; they must outlive the game.
  AISettings* aiSettings = nullptr;
  AISettings* playerAISettings = nullptr;
  Result gameResult = Result::Playing;
  std::vector<Move> gameMoves;

  MatchLink matchLink;
  // Receives the engine's trace lines (the chess screen's debug text), on the main thread.
  std::function<void(const std::string&)> debugTextSink;
  // A numbers file to read the Zobrist numbers from instead of the streaming folder's (empty: the
  // streaming folder's, through the asset loader).
  std::string randomNumbersPath;

  ChessGameManager();
  ~ChessGameManager() override;

  // A new engine game from a position. A refused FEN is logged and keeps the previous game; false then.
  bool SetupNewGame(const std::string& fen, bool isPlayerWhite);
  // Mirrors one ply of the table: moveType 0 plain, 1 en passant, 2 castling, 3 promotion (with the
  // promotion code). A pawn's two-square step is mirrored with its flag so the engine knows the
  // en-passant file. A move that is not legal on the engine's board is logged and ignored.
  bool MakeMoveInAISystem(int from, int to, int moveType, int promotion);
  void RequestMoveFromAI();
  Result GetGameState() const;

  // New games of the engine's own screens (the app's chess screen uses SetupNewGame): both boards from the
  // start or the custom position, both players (engine players with aiSettings), then the side to move is
  // asked for a move unless the game is already over.
  void NewGame(bool humanPlaysWhite);
  void NewComputerVersusComputerGame();
  void NewGame(PlayerType whiteType, PlayerType blackType);

  // The game as PGN: URL-escaped onto the installation's paste endpoint and opened through the link
  // opener, then copied to the clipboard; with no endpoint set, a log line and the clipboard copy only.
  // Returns the PGN.
  std::string ExportGame();
  // Asks the app to end after this frame.
  void QuitGame();
  static std::string UrlEscape(const std::string& text);
  // The computer side's last search report as coloured rich text (nothing in the app shows it).
  std::string LogAIDiagnostics() const;
  // A hook for the result of an engine game; it does nothing.
  void PrintGameResult(Result) {}

  const Board& board() const { return *board_; }
  const Board& searchBoard() const { return *searchBoard_; }
  Player* PlayerToMove() const { return playerToMove_; }

  void Start() override;
  void Update() override;

  // The engine's move flag for a table move, and the promotion code for an engine move's flag.
  static int FlagFromTableMove(int moveType, int promotion);
  static int PromotionCodeFromFlag(int flag);

 private:
  std::unique_ptr<Player> CreatePlayer(PlayerType type, bool isPlayer);
  void OnMoveChosen(Move move);
  void FlushTrace();
  void EnsureZobrist();

  std::unique_ptr<Board> board_;
  std::shared_ptr<Board> searchBoard_;
  std::unique_ptr<Player> whitePlayer_;
  std::unique_ptr<Player> blackPlayer_;
  Player* playerToMove_ = nullptr;
};

}  // namespace twelve::chess
