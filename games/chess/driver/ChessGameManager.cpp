// Engine games for the chess screen: set-up, move mirroring, move requests and the hand-over.
#include "games/chess/driver/ChessGameManager.h"

#include <cctype>

#include "games/chess/driver/AIPlayer.h"
#include "games/chess/driver/EngineAssets.h"
#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/driver/HumanPlayer.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/Zobrist.h"
#include "games/chess/engine/PGNCreator.h"
#include "platform/core/AppLifecycle.h"
#include "platform/core/Log.h"
#include "platform/gfx/Clipboard.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/ServiceSettings.h"

namespace twelve::chess {

namespace {
void Trace(const std::string& text) { EngineTrace::Append(text); }
}  // namespace

ChessGameManager::ChessGameManager()
    : board_(std::make_unique<Board>()),
      searchBoard_(std::make_shared<Board>()) {}

ChessGameManager::~ChessGameManager() = default;

void ChessGameManager::EnsureZobrist() {
  // The numbers never change during a run; filling them again while a search reads them would race.
  if (Zobrist::IsInitialized()) return;
  if (randomNumbersPath.empty()) {
    EngineAssets::InitZobrist();
  } else {
    Zobrist::InitZobrist(randomNumbersPath);
  }
}

void ChessGameManager::Start() { EnsureZobrist(); }

void ChessGameManager::Update() {
  // Stepping the player may hand over a finished move at once, through OnMoveChosen. Both checks
  // are needed, because calling an empty std::function throws.
  if (playerToMove_ && matchLink.usesManagedEngine && matchLink.usesManagedEngine()) playerToMove_->Update();
  FlushTrace();
}

void ChessGameManager::FlushTrace() {
  for (const auto& line : EngineTrace::Drain()) {
    if (line.isLog) {
      Log::Info(line.text);
    } else if (debugTextSink) {
      debugTextSink(line.text);
    }
  }
}

// Loads the FEN into fresh boards first and replaces the members only once it is accepted. It asks
// nobody for a move; RequestMoveFromAI does that separately.
bool ChessGameManager::SetupNewGame(const std::string& fen, bool isPlayerWhite) {
  EnsureZobrist();
  auto newBoard = std::make_unique<Board>();
  auto newSearchBoard = std::make_shared<Board>();
  std::string error;
  if (!newBoard->LoadPosition(fen, &error)) {
    Log::Error("Chess engine game not set up: " + error);
    return false;
  }
  Trace("clear board\n");
  if (aiSettings) aiSettings->diagnostics = SearchDiagnostics();
  Trace("ai diagnos\n");
  Trace("fen:" + fen + "isWhite" + (isPlayerWhite ? "True" : "False") + "\n");
  gameMoves.clear();
  Trace("clear move");
  board_ = std::move(newBoard);
  Trace("board:" + fen + "\n");
  newSearchBoard->LoadPosition(fen);
  // Engine players of the previous game share ownership of the old search board, so it lives until
  // they are replaced below.
  searchBoard_ = std::move(newSearchBoard);
  Trace("board search:" + fen + "\n");
  if (onPositionLoaded) onPositionLoaded();

  // This raw pointer refers to one of the two players about to be destroyed, so it is cleared
  // before they are replaced.
  playerToMove_ = nullptr;
  whitePlayer_ = CreatePlayer(whitePlayerType, isPlayerWhite);
  Trace("create player1\n");
  // The flag is inverted for Black: with isPlayerWhite true, White gets playerAISettings and Black
  // gets aiSettings.
  blackPlayer_ = CreatePlayer(blackPlayerType, !isPlayerWhite);
  Trace("create player2\n");
  playerToMove_ = board_->WhiteToMove ? whitePlayer_.get() : blackPlayer_.get();
  Trace("create player done\n");
  gameResult = Result::Playing;
  return true;
}

std::unique_ptr<Player> ChessGameManager::CreatePlayer(PlayerType type, bool isPlayer) {
  std::unique_ptr<Player> player;
  AISettings* settings = isPlayer ? playerAISettings : aiSettings;
  if (type == PlayerType::AI && settings) {
    player = std::make_unique<AIPlayer>(searchBoard_, *settings);
  } else {
    // An engine side without settings gets a HumanPlayer, whose turn and frame steps do nothing,
    // so a request to it produces no move.
    if (type == PlayerType::AI) Log::Warning("Chess engine player has no settings; that side stays idle");
    player = std::make_unique<HumanPlayer>(*board_);
  }
  // The manager owns the players, so the captured pointer stays valid for as long as they can call
  // it.
  player->onMoveChosen = [this](Move m) { OnMoveChosen(m); };
  return player;
}

// Codes 0 to 2 pass through unchanged as engine flags. Anything else is taken as a promotion:
// moveType 3 with promotion 2 gives a knight, and an unlisted promotion code such as -1 gives a
// queen.
int ChessGameManager::FlagFromTableMove(int moveType, int promotion) {
  if (moveType >= 0 && moveType <= 2) return moveType;
  switch (promotion) {
    case 2: return Move::Flag::PromoteToKnight;
    case 3: return Move::Flag::PromoteToBishop;
    case 4: return Move::Flag::PromoteToRook;
    default: return Move::Flag::PromoteToQueen;
  }
}

// The way back for the table: a queen flag gives 5, while castling, en passant and plain moves
// give -1.
int ChessGameManager::PromotionCodeFromFlag(int flag) {
  switch (flag) {
    case Move::Flag::PromoteToQueen: return 5;
    case Move::Flag::PromoteToKnight: return 2;
    case Move::Flag::PromoteToRook: return 4;
    case Move::Flag::PromoteToBishop: return 3;
    default: return -1;
  }
}

bool ChessGameManager::MakeMoveInAISystem(int from, int to, int moveType, int promotion) {
  if (from < 0 || from > 63 || to < 0 || to > 63) {
    Log::Error(Log::Cat("Chess engine: move squares out of range: ", from, " ", to));
    return false;
  }
  int flag = FlagFromTableMove(moveType, promotion);
  // A rank is 8 squares, so a two-square step changes the index by 16, as from 12 to 28. The table
  // reports it as a plain move, so the flag is added before the comparison with the generated
  // moves.
  if (flag == Move::Flag::None && Piece::PieceType(board_->Square[from]) == Piece::Pawn && (to - from == 16 || from - to == 16)) {
    flag = Move::Flag::PawnTwoForward;
  }
  Move move(from, to, flag);
  MoveGenerator gen;
  bool legal = false;
  // Legality is checked on the main board alone. The search board then gets the same move, which
  // holds only while both boards stand at the same position.
  for (const Move& m : gen.GenerateMoves(*board_)) legal = legal || m == move;
  if (!legal) {
    Log::Error("Chess engine: ignored a move that is not legal on its board: " + move.Name());
    return false;
  }
  board_->MakeMove(move);
  searchBoard_->MakeMove(move);
  gameMoves.push_back(move);
  // Raised last, so a listener finds both boards and the move list already updated.
  if (onMoveMade) onMoveMade(move);
  return true;
}

void ChessGameManager::RequestMoveFromAI() {
  // Chosen anew for each request, because mirroring a move changes the side to move without
  // updating this pointer.
  playerToMove_ = board_->WhiteToMove ? whitePlayer_.get() : blackPlayer_.get();
  if (playerToMove_) playerToMove_->NotifyTurnToMove();
}

// Only passes the move to the match controller. The engine's boards stay as they are until the
// move comes back through MakeMoveInAISystem.
void ChessGameManager::OnMoveChosen(Move move) {
  if (!matchLink.usesManagedEngine || !matchLink.usesManagedEngine() || !matchLink.onMoveFromAI) return;
  // A search of a finished game finds no move; a1-a1 must not reach the table as if it were one.
  if (move.IsInvalid()) {
    Log::Warning("Chess engine: no move to hand over, the side to move has no legal move");
    return;
  }
  matchLink.onMoveFromAI(move.StartSquare(), move.TargetSquare(), PromotionCodeFromFlag(move.MoveFlag()));
}

void ChessGameManager::NewGame(bool humanPlaysWhite) {
  NewGame(humanPlaysWhite ? PlayerType::Human : PlayerType::AI, humanPlaysWhite ? PlayerType::AI : PlayerType::Human);
}

std::string ChessGameManager::UrlEscape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a negative char would be invalid for isalnum and would index outside the hex
  // table. A space, 0x20, is written as %20: high nibble 2, low nibble 0.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string ChessGameManager::ExportGame() {
  std::string pgn = PGNCreator::CreatePGN(gameMoves);
  const std::string& endpoint = ServiceSettings::Get().pasteEndpoint;
  if (endpoint.empty()) {
    Log::Info("Chess engine: no paste endpoint is set; the game is copied to the clipboard only");
  } else if (!Sdk::Urls().Open(endpoint + UrlEscape(pgn))) {
    Log::Warning("Chess engine: the export link could not be opened");
  }
  // Reached on every path, so the game can still be pasted when no endpoint is set or the link
  // fails to open.
  Clipboard::SetText(pgn);
  return pgn;
}

void ChessGameManager::QuitGame() { AppLifecycle::RequestQuit(); }

std::string ChessGameManager::LogAIDiagnostics() const {
  if (!aiSettings) return "";
  const SearchDiagnostics& d = aiSettings->diagnostics;
  std::string text = "<color=#FFD700>Depth searched: " + std::to_string(d.lastCompletedDepth) + "</color>\n";
  text += "<color=#87CEEB>Best move: " + d.moveVal + (d.isBook ? " (book)" : "") + "</color>\n";
  text += "<color=#98FB98>Eval: " + std::to_string(d.eval) + "</color>\n";
  text += "<color=#FFFFFF>Positions evaluated: " + std::to_string(d.numPositionsEvaluated) + "</color>";
  return text;
}

void ChessGameManager::NewComputerVersusComputerGame() { NewGame(PlayerType::AI, PlayerType::AI); }

void ChessGameManager::NewGame(PlayerType whiteType, PlayerType blackType) {
  EnsureZobrist();
  gameMoves.clear();
  auto newBoard = std::make_unique<Board>();
  auto newSearchBoard = std::make_shared<Board>();
  std::string fen = loadCustomPosition ? customPosition : FenUtility::startFen;
  std::string error;
  // Unlike SetupNewGame, a refused position does not stop the game: the standard start is loaded
  // into the same board instead.
  if (!newBoard->LoadPosition(fen, &error)) {
    Log::Error("Chess engine: custom position refused, the game starts from the standard position: " + error);
    fen = FenUtility::startFen;
    newBoard->LoadPosition(fen);
  }
  newSearchBoard->LoadPosition(fen);
  board_ = std::move(newBoard);
  searchBoard_ = std::move(newSearchBoard);
  if (onPositionLoaded) onPositionLoaded();

  playerToMove_ = nullptr;
  // With false for both, each engine side uses aiSettings, so in a computer against computer game
  // both sides write their reports to the same diagnostics.
  whitePlayer_ = CreatePlayer(whiteType, false);
  blackPlayer_ = CreatePlayer(blackType, false);
  gameResult = Result::Playing;

  // Evaluated before any request, so a custom position that is already mate or stalemate ends here
  // and no player is asked to move.
  gameResult = GetGameState();
  if (gameResult != Result::Playing) {
    Log::Info("Game Over");
    return;
  }
  RequestMoveFromAI();
}

// Looks for mate and stalemate first, so a position with no legal move is reported as such even
// when the fifty-move counter has also run out.
ChessGameManager::Result ChessGameManager::GetGameState() const {
  MoveGenerator moveGenerator;
  MoveList moves = moveGenerator.GenerateMoves(*board_);
  if (moves.empty()) {
    // InCheck takes no board: it answers for the position just generated, so it must follow
    // GenerateMoves. The side to move is the one mated.
    if (moveGenerator.InCheck()) return board_->WhiteToMove ? Result::WhiteIsMated : Result::BlackIsMated;
    return Result::Stalemate;
  }
  if (board_->fiftyMoveCounter > 99) return Result::FiftyMoveRule;
  int repCount = 0;
  for (uint64_t key : board_->RepetitionPositionHistory) repCount += key == board_->ZobristKey;
  if (repCount == 3) return Result::Repetition;

  int numPawns = board_->pawns[0].Count() + board_->pawns[1].Count();
  int numRooks = board_->rooks[0].Count() + board_->rooks[1].Count();
  int numQueens = board_->queens[0].Count() + board_->queens[1].Count();
  int numKnights = board_->knights[0].Count() + board_->knights[1].Count();
  int numBishops = board_->bishops[0].Count() + board_->bishops[1].Count();
  if (numPawns + numRooks + numQueens == 0 && (numKnights == 1 || numBishops == 1)) return Result::InsufficientMaterial;
  return Result::Playing;
}

}  // namespace twelve::chess
