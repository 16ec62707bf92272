// The chess match on screen (see ChessGameController.h).
#include "games/chess/scene/ChessGameController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>

#include "games/chess/driver/ChessGameManager.h"
#include "games/chess/rules/ChessRules.h"
#include "games/chess/scene/ChessHomeController.h"
#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/ChessSoundManager.h"
#include "games/chess/scene/Localize.h"
#include "games/chess/scene/LocalizeImage.h"
#include "games/chess/scene/PopupPuzzleResult.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "games/chess/scene/SaveController.h"
#include "games/chess/scene/StockfishNET.h"
#include "games/chess/scene/UIController.h"
#include "platform/core/Log.h"
#include "platform/sdk/UciCommandText.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/gfx/Clipboard.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "shell/ShellHooks.h"
#include "shell/UiBits.h"

namespace twelve::chess {

// Runs a chess match between the screen and the rules. Board moves and engine answers both go
// through ValidatePieceMove, which plays the ply in match, mirrors it to the engines, redraws and
// hands over to AfterPly for marks, results and the computer's next turn. A new game first clears
// the old one through ClearAll, then starts match, the engines, the panels and the board in that
// order. Update paces the computer, and a managed engine's answer comes back through OnMoveFromAI.
// The replay and the puzzle editor reuse the same board by loading their positions into match.
Ref<ChessGameController> ChessGameController::Instance;

namespace {
// PieceSprite, PaletteIndex and PaletteLetter do arithmetic on the positions in this string, so
// its order decides both the sprites and the palette slots.
constexpr const char* kLetters = "PNBRQKpnbrqk";

const char* ModeName(ChessGameMode mode) {
  switch (mode) {
    case ChessGameMode::PVE: return "PVE";
    case ChessGameMode::PVP: return "PVP";
    case ChessGameMode::PUZZLE: return "PUZZLE";
    case ChessGameMode::CREATE_PUZZLE: return "CREATE_PUZZLE";
    case ChessGameMode::WATCH: return "WATCH";
    case ChessGameMode::NONE: break;
  }
  return "NONE";
}

// Finished matches and own puzzles are dated "dd/MM/yyyy hh:mm tt" in local time.
constexpr const char* kRecordDate = "%d/%m/%Y %I:%M %p";

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The text must fit 64 bytes with its terminator, because strftime leaves the buffer's contents
// unspecified when it does not.
std::string LocalTime(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[64];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}
}  // namespace

void ChessGameController::Awake() {
  // The first controller to wake keeps Instance; a later one does not replace it.
  if (!Instance) Instance = this;
  // -1 marks a square without an image, so PieceAt answers null until RefreshBoard has dealt the
  // images out.
  pieceOfTile_.fill(-1);
}

// A game of chess is long and thoughtful: from the first frame on the screen does not dim.
void ChessGameController::Start() { Screen::SetKeepAwake(true); }

// ---- the board view ----

namespace {

// A themed image of the board (no touches): its sprite follows the theme's folder.
Image* ThemedBoardImage(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 size, Vec2 at = {}) {
  Image* img = UiBits::MakeImage(parent, name, std::move(sprite), at, size);
  img->raycastTarget = false;
  img->gameObject()->AddComponent<LocalizeImage>();
  return img;
}

// A sprite missing from the current theme is taken from the first theme's folder; the result is
// null only when that load gives nothing either.
SpritePtr ThemedSprite(const std::string& key) {
  SpritePtr sprite = Localize::LoadSprite(Localize::SpritePath(key));
  return sprite ? sprite : Localize::LoadSprite(std::string("Image/") + Localize::kFolders[0] + "/" + key);
}

}  // namespace

// The final RefreshBoard needs tileSize_, tilesRoot_ and the piece pool, so it runs after they are
// set up.
void ChessGameController::BuildBoard(GameObject* parent, float size, Vec2 at) {
  tileSize_ = size / 8;
  // The board sprite is the squares with a rim of kBoardRim units of every 656 around them.
  constexpr float kBoardRim = 12;
  // The rim is added on both sides: a size of 656 gives 656 * (1 + 24 / 656) = 680 for the frame,
  // while the tiles root below keeps 656 and so covers the squares alone.
  float framed = size * (1 + 2 * kBoardRim / 656);
  Image* frame = ThemedBoardImage(parent, "ChessBoard", ThemedSprite("board"), {framed, framed}, at);
  // The frame takes the touches for the whole board. Marks and pieces are made with raycastTarget
  // off, so a press on a piece still reaches the ChessBoardInput here.
  frame->raycastTarget = true;
  board_ = frame->gameObject();
  auto* input = frame->gameObject()->AddComponent<ChessBoardInput>();
  input->controller = this;
  GameObject* root = UI::CreateObject("Tiles", frame->gameObject());
  UI::RectOf(root)->sizeDelta = {size, size};
  tilesRoot_ = root;
  auto mark = [&](const std::string& name, const std::string& key) {
    Image* img = ThemedBoardImage(root, name, ThemedSprite(key), {tileSize_, tileSize_});
    img->gameObject()->SetActive(false);
    return Ref<Image>(img);
  };
  fromMark_ = mark("From", "from");
  toMark_ = mark("To", "to");
  checkMark_ = mark("Check", "check");
  targetHighlight_ = mark("TargetHighlight", "target");
  // 32 images are enough for a full set of both colours. An edited position may hold more pieces,
  // and RefreshBoard then adds to the pool.
  for (int i = 0; i < 32; i++) {
    Image* piece = ThemedBoardImage(root, "Piece", nullptr, {tileSize_ * 0.9f, tileSize_ * 0.9f});
    piece->preserveAspect = true;
    piece->gameObject()->SetActive(false);
    piecePool_.push_back(piece);
  }
  RefreshBoard();
}

// The sprite key is the colour followed by the lower-case piece letter: 'N' gives wn and 'n' gives
// bn.
SpritePtr ChessGameController::PieceSprite(char letter) {
  const char* at = std::strchr(kLetters, letter);
  // strchr finds the string's terminator when asked for a zero character, so 0 needs its own test.
  if (!at || letter == 0) return nullptr;
  int index = static_cast<int>(at - kLetters);
  return ThemedSprite(std::string(index < 6 ? "w" : "b") + static_cast<char>(std::tolower(letter)));
}

// The board turns round only where one person plays Black. TileLocal and TileAt both ask this,
// which keeps the square that is drawn and the square that is touched the same.
bool ChessGameController::ViewIsBlack() const {
  return match.Mode() != ChessGameMode::PVP && match.Mode() != ChessGameMode::WATCH && currentPlayerColor == 1;
}

// Gives a square's centre measured from the middle of the tiles root. With White below, tile 0
// lies at (-3.5, -3.5) tile sizes and tile 63 at (3.5, 3.5); with Black below the two change
// places.
Vec2 ChessGameController::TileLocal(int tile) const {
  int file = ChessTable::File(tile), rank = ChessTable::Rank(tile);
  if (ViewIsBlack()) {
    file = 7 - file;
    rank = 7 - rank;
  }
  return {(file - 3.5f) * tileSize_, (rank - 3.5f) * tileSize_};
}

int ChessGameController::TileAt(Vec2 p) const {
  if (!tilesRoot_) return -1;
  Rect r = UI::RectOf(tilesRoot_.get())->WorldBounds();
  if (!r.Contains(p) || r.width <= 0) return -1;
  // A point right on the far edge can divide to 8, which the clamp brings back to the last file.
  int file = std::clamp(static_cast<int>((p.x - r.x) / (r.width / 8)), 0, 7);
  int rank = std::clamp(static_cast<int>((p.y - r.y) / (r.height / 8)), 0, 7);
  if (ViewIsBlack()) {
    file = 7 - file;
    rank = 7 - rank;
  }
  return rank * 8 + file;
}

Vec2 ChessGameController::TileScreenPoint(int tile) const {
  if (!tilesRoot_) return {};
  Rect r = UI::RectOf(tilesRoot_.get())->WorldBounds();
  Vec2 local = TileLocal(tile);
  // Turns local units into scene units: the root's width in the scene over its own width of eight
  // tiles, so the point is right however the canvas is scaled.
  float scale = r.width / (tileSize_ * 8);
  return {r.Center().x + local.x * scale, r.Center().y + local.y * scale};
}

// Callers may pass -1 or a palette index and need only test the result for null.
Image* ChessGameController::PieceAt(int tile) const {
  if (tile < 0 || tile > 63 || pieceOfTile_[tile] < 0) return nullptr;
  return piecePool_[pieceOfTile_[tile]].get();
}

// Redraws the pieces from match's table, dealing pool images out in square order, so an image does
// not stay with one piece from ply to ply. Positions and scales are set afresh, which is why a
// plain call also puts a dragged piece back on its square.
void ChessGameController::RefreshBoard() {
  pieceOfTile_.fill(-1);
  size_t used = 0;
  const ChessTable& table = match.Table();
  for (int t = 0; t < 64; t++) {
    char p = table.squares[t];
    if (p == kEmpty) continue;
    if (used == piecePool_.size()) {
      Image* piece = ThemedBoardImage(tilesRoot_.get(), "Piece", nullptr, {tileSize_ * 0.9f, tileSize_ * 0.9f});
      piece->preserveAspect = true;
      piecePool_.push_back(piece);
    }
    Image* img = piecePool_[used].get();
    pieceOfTile_[t] = static_cast<int>(used++);
    if (!img) continue;
    img->sprite = PieceSprite(p);
    img->gameObject()->SetActive(true);
    img->transform()->localScale = {1, 1, 1};
    // Two players sit across the table: Black's pieces face the far side.
    bool facesAway = match.Mode() == ChessGameMode::PVP && ChessTable::IsBlackPiece(p);
    img->transform()->SetLocalRotation(facesAway ? 180.0f : 0.0f);
    UI::RectOf(img)->anchoredPosition = TileLocal(t);
    // Lifts the piece over the marks and move dots, which share its parent.
    img->transform()->SetAsLastSibling();
  }
  for (size_t i = used; i < piecePool_.size(); i++)
    if (piecePool_[i]) piecePool_[i]->gameObject()->SetActive(false);
}

void ChessGameController::ShowTargets(int from) {
  ClearHighlightValidMove();
  for (int to : ChessRules::LegalTargets(match.Table(), from)) HighlightValidMove(to);
}

// Takes a hidden image from the pool or makes a new one; ShowTargets clears the earlier ones
// first, or they would stay on show beside the new. An en-passant target is an empty square and
// therefore gets a dot, not a ring.
void ChessGameController::HighlightValidMove(int tileIndex) {
  Image* dot = nullptr;
  for (auto& mark : validMovePool_)
    if (mark && !mark->gameObject()->activeSelf()) {
      dot = mark.get();
      break;
    }
  if (!dot) {
    if (!tilesRoot_) return;
    dot = ThemedBoardImage(tilesRoot_.get(), "ValidMove", nullptr, {tileSize_, tileSize_});
    validMovePool_.push_back(dot);
  }
  // A dot on a free square, a ring around a piece that can be taken.
  dot->sprite = ThemedSprite(match.Table().At(tileIndex) == kEmpty ? "dot" : "ring");
  UI::RectOf(dot)->anchoredPosition = TileLocal(tileIndex);
  dot->gameObject()->SetActive(true);
}

void ChessGameController::ClearHighlightValidMove() {
  for (auto& dot : validMovePool_)
    if (dot) dot->gameObject()->SetActive(false);
}

// ---- starting and ending ----

void ChessGameController::ClearAll() {
  // The native engine is released only if it was set up since the last release, and lowering the
  // flag keeps a second ClearAll from releasing it again.
  if (clearStockfishResource) {
    clearStockfishResource = false;
    StockfishNET::cpp_release_resource();
  }
  if (ui) {
    ui->timeCountActive = false;
    ui->SetResult("");
    ui->PulseRestart(false);
    // The last game's moves leave the list: a replay or the editor has none of its own.
    ui->ShowNotation(ChessMatch());
  }
  if (home) home->Congratulate(false);
  // Drops whatever the old game had under way. Once these fields are reset ComputerBusy answers
  // false, so a slide or an unanswered search of the old game cannot block input in the new one.
  selected_ = -1;
  isDragging_ = false;
  BotMove = false;
  botDelay_ = -1;
  waitingForManaged_ = false;
  managedFallback_ = false;
  slide_.reset();
  pendingPromotion_.reset();
  if (popupChosePromote) popupChosePromote->Hide();
  for (auto* mark : {&fromMark_, &toMark_, &checkMark_, &targetHighlight_})
    if (*mark) (*mark)->gameObject()->SetActive(false);
  ClearHighlightValidMove();
  // This wipes the cached match, so LoadCachedGame has to hold its own copy before it calls
  // ClearAll.
  if (SaveController::Instance) SaveController::Instance->ClearCachedBotMatch();
}

// After an unreadable FEN the match stands at the standard start, so callers take the position for
// the engines from FENHistoryList and not from the text they passed in.
void ChessGameController::StartMode(ChessGameMode mode, const std::string& fen, int colour, int puzzleLimit) {
  if (!match.Start(mode, fen, colour, puzzleLimit)) {
    Log::Warning("Chess: a start position that cannot be read (" + fen + "); the standard start is used");
    match.Start(mode, kStartFen, colour, puzzleLimit);
  }
  currentPlayerColor = match.PlayerColor();
}

void ChessGameController::Trace(const std::string& line) {
  if (ui) ui->AppendDebugText(line);
}

// Sets the engines up at a position. Besides the start of a game this is needed after an undo or a
// jump, because the engines are otherwise told only of moves played forward.
void ChessGameController::InitCustomGameStage(const std::string& fen, bool isPlayerWhite) {
  if (useLowEloAI && lowEloAI) {
    lowEloAI->aiSettings = aiSettings;
    lowEloAI->playerAISettings = aiSettings;
    lowEloAI->SetupNewGame(fen, isPlayerWhite);
    Trace("init bot low elo\n");
    // With the managed engine in play the native one is set up too, at fixed values that replace
    // the Level and MaxTime held so far.
    Level = 5;
    MaxTime = 20;
    StockfishNET::cpp_init_custom_stockfish(5, 20, fen);
    Trace("init low elo done\n");
  } else {
    StockfishNET::cpp_init_custom_stockfish(Level, MaxTime, fen);
    Trace("init high elo\n");
  }
  clearStockfishResource = true;
}

// 2 asks for a colour by lot, 1 is Black and anything else White. The outcome goes to
// currentPlayerColor while playerColor keeps the request, so restarting a game begun with 2 draws
// again.
int ChessGameController::PlayerColorAffectView(int pColor) {
  currentPlayerColor = pColor == 2 ? Random::Range(0, 2) : (pColor == 1 ? 1 : 0);
  return currentPlayerColor;
}

std::string ChessGameController::FENGenerate() const { return match.Table().Fen(); }

void ChessGameController::InitCustomStockfish(const std::string& fen) {
  StockfishNET::cpp_init_custom_stockfish(Level, MaxTime, fen);
  clearStockfishResource = true;
}

void ChessGameController::InitStockfish() {
  StockfishNET::cpp_init_stockfish(Level, MaxTime);
  clearStockfishResource = true;
}

int ChessGameController::StockfishEnginePerformAnalysis() { return StockfishNET::cpp_search_move(); }

// Keeps the managed engine's own board in step, and does nothing while that engine is not in use.
void ChessGameController::MoveInLowAIElo(int from, int to, int moveType, int promotion) {
  if (useLowEloAI && lowEloAI) lowEloAI->MakeMoveInAISystem(from, to, moveType, promotion);
}

void ChessGameController::StockfishEngineDoMove(int from, int to) {
  StockfishNET::cpp_call_move(from, to);
  Log::Info("move " + std::to_string(from) + ", " + std::to_string(to));
}

void ChessGameController::TraceStart(const std::string& fen) {
  // Besides tracing, this decides whether the computer opens: when the player is Black and White
  // is to move, PlayerTurn is false and BotMove goes up. The match must therefore have been
  // started before the call.
  BotMove = botMode && match.Started() && !match.PlayerTurn();
  if (ui) ui->SetDebugText("");
  Trace("Clear all\n");
  Trace(std::string("GameMode:") + ModeName(match.Mode()) + "\n");
  Trace(fen + "\n");
  Trace("init\n");
  Trace(std::string("botMove:") + TrueFalse(BotMove) + "-playerTurn:" + TrueFalse(match.PlayerTurn()) + "\n");
}

// The mode, the player's colour and the turn are read from match, so match has to be started
// first.
void ChessGameController::ShowStartUI(const std::string& player1, const std::string& player2, const std::string& title) {
  if (!ui) return;
  ui->SettingUIByGameMode(match.Mode());
  Trace("init UI\n");
  ui->InitPlayerInfo(player1, player2, botMode);
  ui->SetupEatedUI(match.PlayerColor() == 0);
  Trace("init player info\n");
  // The second argument stays false here; AfterPly repeats the call with match.Started() once the
  // board is drawn.
  ui->ActivePlayerUI(match.PlayerTurn(), false);
  Trace("active player info\n");
  if (ui->titleTxt) ui->titleTxt->text = title;
  Trace("show UI\n");
}

void ChessGameController::StartGame(int level, int time, int pColor) {
  ClearAll();
  // A restart, and a cached match that has to begin again, are not reported as a further game
  // start.
  if (!restarting_) ShellHooks::SendGameStart("Play_Chess");
  Level = level;
  MaxTime = time;
  botMode = true;
  playerColor = pColor;
  botLevel_ = home ? home->currentBotLevel : 0;
  // The colour is drawn before the engines are set up, so the computer gets the level's settings.
  int colour = PlayerColorAffectView(pColor);
  StartMode(ChessGameMode::PVE, FEN, colour);
  TraceStart(FEN);
  // The history's first entry is used rather than FEN because StartMode may have replaced an
  // unreadable FEN.
  InitCustomGameStage(match.FENHistoryList().front(), currentPlayerColor == 0);
  ShowStartUI("PLAYER", "AI", "LEVEL " + std::to_string(botLevel_ + 1));
  RefreshBoard();
  // An outcome without a move makes AfterPly show the check, the notation and the turn, and hide
  // the from and to marks.
  AfterPly({}, false);
}

void ChessGameController::Start2PGame(int, int) {
  ClearAll();
  if (!restarting_) ShellHooks::SendGameStart("Play_Chess");
  useLowEloAI = false;
  botMode = false;
  playerColor = 0;
  Level = 0;
  MaxTime = 20;
  StartMode(ChessGameMode::PVP, FEN, 0);
  TraceStart(FEN);
  // No computer plays here, but the native engine still gets the position because Mirror reports
  // the plies of this mode to it as well.
  StockfishNET::cpp_init_custom_stockfish(0, 20, match.FENHistoryList().front());
  clearStockfishResource = true;
  ShowStartUI("PLAYER1", "PLAYER2", "TWO PLAYERS");
  RefreshBoard();
  AfterPly({}, false);
}

void ChessGameController::StartPuzzle(const std::string& puzzleFEN, int moveLimit, bool botActive) {
  ClearAll();
  if (!restarting_) ShellHooks::SendGameStart("Play_Chess");
  FEN = puzzleFEN;
  useLowEloAI = false;
  Level = 20;
  MaxTime = 1000;
  botMode = botActive;
  puzzleLimit_ = moveLimit;
  // The solver plays the side to move. An unreadable FEN gives White, which matches the standard
  // start that StartMode then falls back to.
  auto table = ChessTable::FromFen(puzzleFEN);
  playerColor = table && table->isBlack ? 1 : 0;
  StartMode(ChessGameMode::PUZZLE, puzzleFEN, playerColor, moveLimit);
  TraceStart(puzzleFEN);
  InitCustomGameStage(match.FENHistoryList().front(), currentPlayerColor == 0);
  ShowStartUI("PLAYER", "PUZZLE AI", "MATE IN " + std::to_string(moveLimit));
  RefreshBoard();
  AfterPly({}, false);
}

// Starts the current mode again with the settings of the last start; the replay and the editor
// have nothing to restart. The flag is up only during the call, so that the start methods do not
// report a new game.
void ChessGameController::Restart() {
  restarting_ = true;
  switch (match.Mode()) {
    case ChessGameMode::PVE: StartGame(Level, MaxTime, playerColor); break;
    case ChessGameMode::PVP: Start2PGame(0, 20); break;  // the native engine is set up again too
    case ChessGameMode::PUZZLE: StartPuzzle(match.FENHistoryList().front(), puzzleLimit_, botMode); break;
    default: break;
  }
  restarting_ = false;
}

// The match is taken by value since ClearAll wipes the one in SaveController. Returns false when
// the match could not be resumed and was started again instead.
bool ChessGameController::LoadCachedGame(CachedMatch cached) {
  ClearAll();
  // Any stored mode other than PVP is resumed as a game against the computer.
  ChessGameMode mode = cached.gameMode == static_cast<int>(ChessGameMode::PVP) ? ChessGameMode::PVP : ChessGameMode::PVE;
  useLowEloAI = cached.lowElo;
  playerColor = cached.playerColor;
  botLevel_ = cached.botLevel;
  // The engine settings are looked up again from the level. Levels below the size of
  // listLowEloSettings use the managed engine, and higher ones use the native engine with the
  // entry of the same index in botLevels. Without a home controller the stored lowElo flag
  // decides.
  if (home) {
    home->currentBotLevel = std::clamp(cached.botLevel, 0, ChessHomeController::kLastLevel);
    botLevel_ = home->currentBotLevel;
    if (botLevel_ < static_cast<int>(home->listLowEloSettings.size())) {
      useLowEloAI = true;
      aiSettings = home->listLowEloSettings[botLevel_].get();
    } else if (botLevel_ < static_cast<int>(home->botLevels.size())) {
      useLowEloAI = false;
      Level = home->botLevels[botLevel_].skill;
      MaxTime = home->botLevels[botLevel_].time;
    }
  }
  if (!match.Resume(mode, cached.currentPlayerColor, cached.listFEN, cached.eatedList, cached.listNotation)) {
    Log::Warning("Chess: the saved match cannot be resumed; it starts again");
    // The new game begins at the saved match's own first position if that can be read, otherwise
    // at the FEN already held.
    if (!cached.listFEN.empty() && ChessTable::FromFen(cached.listFEN.front())) FEN = cached.listFEN.front();
    restarting_ = true;
    StartGame(Level, MaxTime, playerColor);
    restarting_ = false;
    return false;
  }
  currentPlayerColor = match.PlayerColor();
  botMode = mode == ChessGameMode::PVE;
  // FEN takes the first position so that a restart goes back to the beginning, while the engines
  // below are set up at the last position, where play goes on.
  FEN = match.FENHistoryList().front();
  TraceStart(match.FENHistoryList().back());
  InitCustomGameStage(match.FENHistoryList().back(), currentPlayerColor == 0);
  // The resumed match stays resumable until its next ply.
  SetInfoForCachedMatch();
  ShowStartUI("PLAYER1", botMode ? "AI" : "PLAYER2", botMode ? "LEVEL " + std::to_string(botLevel_ + 1) : "TWO PLAYERS");
  RefreshBoard();
  AfterPly({}, false);
  return true;
}

// ---- the player's input ----

void ChessGameController::OnBoardPress(int tile) {
  // The editor takes its presses before the tests below, which apply to a match being played.
  if (match.Mode() == ChessGameMode::CREATE_PUZZLE) {
    EditorPress(tile);
    return;
  }
  // While the computer is at work or a promotion choice is open the position must not change,
  // since the pending squares or the coming answer belong to the position on the board.
  if (!match.Started() || ComputerBusy() || pendingPromotion_) return;
  if (tile < 0) {
    ClearHighlightValidMove();
    return;
  }
  if (botMode && !match.PlayerTurn()) return;
  char p = match.Table().At(tile);
  // A piece of the side to move is selected, and pressing another one changes the selection. Other
  // squares count as a target for the piece selected before.
  if (p != kEmpty && ChessTable::IsBlackPiece(p) == match.Table().isBlack) {
    selected_ = tile;
    isDragging_ = false;
    ShowTargets(tile);
    return;
  }
  // After an illegal target selected_ is kept, so another square can be tried without picking the
  // piece again.
  if (selected_ >= 0) ValidatePieceMove(selected_, tile, false);
}

void ChessGameController::OnBoardDrag(Vec2 scenePoint) {
  bool editing = match.Mode() == ChessGameMode::CREATE_PUZZLE;
  // One method carries pieces in a match and in the editor. The held index was set by the press,
  // and in the editor it may also be a palette index below -1.
  int held = editing ? editDrag_ : selected_;
  Image* piece = editing ? EditorPieceImage(held) : PieceAt(held);
  if (!piece || (!match.Started() && !editing)) return;
  int over = TileAt(scenePoint);
  // The drag begins once the finger leaves the held square, so a slightly shaky tap remains a tap.
  // A palette index equals neither a tile nor -1, so a palette piece is carried at once.
  if (!isDragging_ && over != held) isDragging_ = true;
  if (!isDragging_) return;
  // The piece floats half a square beyond the finger as its mover sees the board: in two-player games
  // Black sits at the top, so Black's pieces float down the screen.
  bool blackSeat = match.Mode() == ChessGameMode::PVP && match.Table().isBlack;
  RectTransform* rt = UI::RectOf(piece);
  RectTransform* parent = piece->transform()->parent() ? UI::RectOf(piece->transform()->parent()->gameObject()) : nullptr;
  Rect r = parent ? parent->WorldBounds() : Rect{};
  // Scene units become units of the piece's parent: a parent 800 wide that measures 400 in the
  // scene gives 2, so a finger 10 from the centre puts the piece 20 from it.
  float scale = r.width > 0 ? parent->sizeDelta.x / r.width : 1;
  Vec2 local{(scenePoint.x - r.Center().x) * scale,
             (scenePoint.y - r.Center().y) * scale + tileSize_ * (blackSeat ? -0.5f : 0.5f)};
  // The piece closes part of the gap in a frame, about a third at 60 frames a second (20 / 60).
  // The clamp keeps a long frame from carrying it past the finger.
  float k = std::clamp(Time::deltaTime() * 20, 0.0f, 1.0f);
  rt->anchoredPosition = rt->anchoredPosition + (local - rt->anchoredPosition) * k;
  piece->transform()->localScale = {kDraggedScale, kDraggedScale, 1};
  piece->transform()->SetAsLastSibling();
  // A palette piece is drawn in its palette tile: that tile goes over the others while it is carried.
  if (held < -1 && parent) parent->transform()->SetAsLastSibling();
  if (targetHighlight_) {
    targetHighlight_->gameObject()->SetActive(over >= 0);
    if (over >= 0) UI::RectOf(targetHighlight_.get())->anchoredPosition = TileLocal(over);
  }
}

void ChessGameController::OnBoardRelease(int tile) {
  if (targetHighlight_) targetHighlight_->gameObject()->SetActive(false);
  if (match.Mode() == ChessGameMode::CREATE_PUZZLE) {
    EditorRelease(tile);
    return;
  }
  // Without a drag this was a tap, and the selection and its dots stay for a second press on the
  // target.
  if (!isDragging_) return;
  isDragging_ = false;
  if (selected_ >= 0 && tile >= 0 && tile != selected_ && match.Started()) {
    ValidatePieceMove(selected_, tile, false);
  } else {
    RefreshBoard();  // back to its square
  }
}

// Taps, drags, hints, the promotion choice and engine answers enter the game here. True means that
// the ply was played or waits for the promotion choice; false means that nothing was played, and
// the redraw has put a dragged piece back.
bool ChessGameController::ValidatePieceMove(int from, int to, bool byComputer, int promotion) {
  ClearHighlightValidMove();
  if (!match.Started() || from < 0 || to < 0 || !ChessRules::IsLegal(match.Table(), from, to)) {
    RefreshBoard();
    return false;
  }
  // A promotion needs a code from 2 to 5. Without one, a person's move is only remembered as a
  // pair of squares, and PromotionMove calls this method again with the choice. The computer, or a
  // screen without the popup, gets code 5, the queen.
  if (ChessRules::IsPromotion(match.Table(), from, to) && promotion < 2) {
    if (!byComputer && ui && ui->popupChosePromote) {
      pendingPromotion_ = std::make_pair(from, to);
      ui->ShowPromote(from, to, match.Table().isBlack);
      return true;
    }
    promotion = 5;
  }
  // Read before Play, because the turn passes to the other side there and the clock and undo sides
  // below concern the one who moved.
  bool player1 = match.PlayerTurn();
  if (ui) ui->StopTimeCount(player1);
  auto out = match.Play(from, to, promotion);
  if (!out) {
    RefreshBoard();
    return false;
  }
  selected_ = -1;
  // Who may take the move back: in two-player games its mover; against the computer the player, once the
  // computer has answered.
  if (ui) ui->SetUndoSide(match.Mode() == ChessGameMode::PVP ? player1 : !player1);
  bool promoted = out->move.kind == MoveKind::Promotion;
  if (promoted && ui) ui->SetDebugText("Start Promote");
  // Plies reach the engines only after match has accepted them, the computer's own included, so
  // the engines' boards follow the one in match.
  Mirror(out->move);
  if (promoted && ui) ui->SetDebugText("Start Check R");
  if (ChessSoundManager* sounds = ChessSoundManager::Instance.get()) {
    sounds->PlaySingle(sounds->SfxMovePiece);
    // Castling moves two pieces, so the sound is played twice.
    if (out->move.kind == MoveKind::Castling) sounds->PlaySingle(sounds->SfxMovePiece);
    sounds->Haptic();
  }
  RefreshBoard();
  if (byComputer) {
    // RefreshBoard has already put the piece on its target. It is set back to its start square for
    // Update to slide it across, and ComputerBusy holds off input until it lands.
    slide_ = Slide{to, TileLocal(from), TileLocal(to), 0};
    if (Image* piece = PieceAt(to)) UI::RectOf(piece)->anchoredPosition = TileLocal(from);
  }
  AfterPly(*out, byComputer);
  return true;
}

// The popup's answer counts only for the pair that is waiting, so a choice that arrives after
// ClearAll or for other squares is dropped.
void ChessGameController::PromotionMove(int from, int to, int code) {
  if (!pendingPromotion_ || pendingPromotion_->first != from || pendingPromotion_->second != to) return;
  pendingPromotion_.reset();
  ValidatePieceMove(from, to, false, code);
}

// Reports a played ply to both engines in the form that suits its kind; the managed engine gets -1
// as the promotion for moves that are not one.
void ChessGameController::Mirror(const ExecutedMove& m) {
  MoveInLowAIElo(m.from, m.to, static_cast<int>(m.kind), m.kind == MoveKind::Promotion ? m.promotion : -1);
  switch (m.kind) {
    case MoveKind::Normal: StockfishEngineDoMove(m.from, m.to); break;
    case MoveKind::EnPassant: StockfishNET::cpp_enpassant_move(m.from); break;
    // The direction in which the king goes names the side: from tile 4 to 6 is side 0, the king
    // side, and from 4 to 2 is side 1.
    case MoveKind::Castling: StockfishNET::cpp_castle_move(m.to > m.from ? 0 : 1); break;
    case MoveKind::Promotion: StockfishNET::cpp_promotion_move(m.from, m.to, m.promotion); break;
  }
}

// Brings the marks and panels in line with the position, after a ply or, with an outcome without a
// move, after a start, an undo or a jump. It then handles the end of the game or asks for the
// computer's reply. An ending returns early, so a finished match is neither cached nor continued.
void ChessGameController::AfterPly(const PlyOutcome& out, bool byComputer) {
  const ChessTable& table = match.Table();
  bool moved = out.move.from >= 0;
  for (auto [mark, tile] : {std::pair{&fromMark_, out.move.from}, std::pair{&toMark_, out.move.to}}) {
    if (!*mark) continue;
    (*mark)->gameObject()->SetActive(moved);
    if (moved) UI::RectOf(mark->get())->anchoredPosition = TileLocal(tile);
  }
  int king = table.isBlack ? table.blackKing : table.whiteKing;
  // The king's square is tested first because it is negative when the side has no king.
  bool inCheck = king >= 0 && ChessRules::InCheck(table, table.isBlack);
  if (checkMark_) {
    checkMark_->gameObject()->SetActive(inCheck);
    if (inCheck) UI::RectOf(checkMark_.get())->anchoredPosition = TileLocal(king);
    checkMark_->transform()->SetAsFirstSibling();  // under the king
  }
  if (ui) {
    ui->ShowNotation(match);
    ui->ShowTrays(match.Trays(), match.PlayerColor() == 0);
    if (match.Over() && !moved) {
      // Looking through a finished game keeps its result on show.
    } else if (out.move.end == MoveEnd::Checkmate) ui->SetResult("Checkmate");
    else if (out.move.end == MoveEnd::Stalemate) ui->SetResult("Stalemate");
    else ui->SetResult(inCheck ? "Check" : "");
    if (ui->FENText) ui->FENText->text = match.FENHistoryList()[match.CurrentIndex()];
  }
  if (out.result) {
    if (match.Mode() == ChessGameMode::PUZZLE) {
      // A puzzle is solved only by the player's own checkmate; stalemate, another draw or the
      // computer's mate counts as failed.
      PuzzleOver(out.move.end == MoveEnd::Checkmate && !byComputer ? 1 : 0);
    } else {
      GameOver(*out.result);
    }
    return;
  }
  if (out.puzzleLimitFailed) {
    PuzzleOver(0);
    return;
  }
  // Only a played ply is saved, so looking at an earlier position does not overwrite the cached
  // match.
  if (match.Mode() == ChessGameMode::PVE && match.Started() && moved) SetInfoForCachedMatch();
  // This only records that a reply is due. Update acts on it later, once the slide of the last
  // piece is over.
  if (match.Started() && botMode && !match.PlayerTurn()) {
    BotMove = true;
    if (moved && ui) ui->SetDebugText(std::string("Bot Move:") + TrueFalse(botMode));
  }
  if (ui) ui->ActivePlayerUI(match.PlayerTurn(), match.Started());
}

// ---- the computer's moves ----

bool ChessGameController::ComputerBusy() const {
  // Covers the computer's turn from end to end: BotMove until Update sees it, botDelay_ during the
  // pause, waitingForManaged_ during the managed search and slide_ while the piece travels.
  return slide_.has_value() || BotMove || botDelay_ >= 0 || waitingForManaged_;
}

void ChessGameController::Update() {
  float dt = Time::deltaTime();
  if (match.Mode() == ChessGameMode::WATCH && autoPlay) {
    // Speeds 0, 1 and 2 divide the delay by 1, 2 and 4, so a delay of 2 seconds would become 1 and
    // then 0.5.
    if (autoPlayTimeCount >= autoPlayTimeDelay / static_cast<float>(1 << autoPlaySpeed)) {
      autoPlayTimeCount = 0;
      WatchNext();
    } else {
      autoPlayTimeCount += dt;
    }
  }
  // The slide comes before the Started test, because the computer's last move may have ended the
  // match and still has to land. The return keeps a further computer move waiting until it has.
  if (slide_) {
    slide_->t += dt / kSlideSeconds;
    Image* piece = PieceAt(slide_->tile);
    float t = std::min(1.0f, slide_->t);
    if (piece) UI::RectOf(piece)->anchoredPosition = slide_->from + (slide_->to - slide_->from) * t;
    if (slide_->t >= 1) slide_.reset();
    return;
  }
  if (!match.Started()) return;
  // The request becomes a pause of half a second to a second, counted down below.
  if (BotMove && !match.PlayerTurn()) {
    BotMove = false;
    botDelay_ = Random::Range(0.5f, 1.0f);
  }
  if (botDelay_ >= 0) {
    botDelay_ -= dt;
    if (botDelay_ >= 0) return;
    botDelay_ = -1;
    if (match.PlayerTurn()) return;  // an undo or a jump gave the turn back meanwhile
    RequestBotMove();
  }
}

void ChessGameController::RequestBotMove() {
  if (useLowEloAI && lowEloAI) {
    // Raised before the request, so that an answer given during the call itself would still find
    // the flag and lower it.
    waitingForManaged_ = true;
    lowEloAI->RequestMoveFromAI();
  } else {
    MoveFromStockfish(true);
  }
}

void ChessGameController::OnMoveFromAI(int from, int to, int promotion) {
  // The waiting state ends here whether or not the answer can be used, and a fallback below may
  // raise it again. An answer that comes after the match has ended or the turn has gone back to
  // the player is dropped.
  waitingForManaged_ = false;
  bool fallback = managedFallback_;
  managedFallback_ = false;
  if (!match.Started() || match.PlayerTurn()) return;
  bool legal = match.Table().At(from) != kEmpty && ValidatePieceMove(from, to, true, promotion);
  if (legal) return;
  Log::Warning("Chess: the managed engine's move " + ChessTable::SquareName(from) + ChessTable::SquareName(to) +
               " is not legal here");
  // The native engine already failed when the managed one stood in for it.
  if (fallback) PlayFirstLegalMove();
  else MoveFromStockfish(true);
}

// Serves both the computer's turn and the player's hint, for which forComputer is false. The
// search runs within the call, so nothing else on this path happens until it returns.
void ChessGameController::MoveFromStockfish(bool forComputer) {
  if (ui) ui->SetDebugText("MovesStockFish");
  int r = StockfishNET::cpp_search_move();
  if (ui) ui->SetDebugText("m:" + std::to_string(r));
  // The result packs both squares as (from << 6) | to: e2e4 is 12 * 64 + 28 = 796, which splits
  // into 12 and 28 again. 0 means no move.
  int from = StockfishNET::from_sq(r), to = StockfishNET::to_sq(r);
  if (ui) ui->SetDebugText("from:" + std::to_string(from) + "-to:" + std::to_string(to));
  char piece = match.Table().At(from);
  bool ok = r != 0 && piece != kEmpty;
  if (r != 0 && !ok) {
    Log::Warning("Bot Error Move:" + std::to_string(from));
    if (ui) ui->SetDebugText("Bot Error Move:" + std::to_string(from));
  }
  if (ok) {
    std::string want = std::string("Want Move:") + piece + " from " + std::to_string(from) + " to " + std::to_string(to);
    Log::Info(want);
    if (ui) ui->SetDebugText(want);
    // A hint passes no promotion code, so the player still chooses the piece, while the computer
    // takes a queen.
    ok = ValidatePieceMove(from, to, forComputer, forComputer ? 5 : -1);
  }
  // A hint without a usable move ends here, for the fallbacks below would make a move the player
  // did not ask for.
  if (ok || !forComputer || !match.Started()) return;
  // No usable answer (no engine, a silent one, or a move the rules refuse): the managed engine searches
  // instead, so the computer still plays a real move rather than leaving the player waiting.
  if (!useLowEloAI && AskManagedEngineInstead()) return;
  PlayFirstLegalMove();
}

// Returns false when there is no managed engine, no settings for it, or it does not accept the
// position; the caller then plays the first legal move.
bool ChessGameController::AskManagedEngineInstead() {
  if (!lowEloAI || !home || home->listLowEloSettings.empty()) return false;
  // The strongest managed level: the nearest to what the native engine would have played.
  AISettings* settings = home->listLowEloSettings.back().get();
  lowEloAI->aiSettings = settings;
  lowEloAI->playerAISettings = settings;
  // While useLowEloAI is off the managed engine is told of no plies, so its board has to be set to
  // the present position before it can search.
  if (!lowEloAI->SetupNewGame(match.FENHistoryList()[match.CurrentIndex()], currentPlayerColor == 0)) return false;
  Log::Warning("Chess: the native engine gave no move; the managed engine answers instead");
  // Tells OnMoveFromAI not to turn to the native engine again if this answer is illegal too, which
  // could send the two round in a circle.
  managedFallback_ = true;
  waitingForManaged_ = true;
  lowEloAI->RequestMoveFromAI();
  return true;
}

// Goes through the squares from tile 0 upwards and plays the first target of the first piece that
// has one, so a position always gives the same move. With no legal move it does nothing.
void ChessGameController::PlayFirstLegalMove() {
  for (int s = 0; s < 64; s++) {
    char p = match.Table().At(s);
    if (p == kEmpty || ChessTable::IsBlackPiece(p) != match.Table().isBlack) continue;
    auto targets = ChessRules::LegalTargets(match.Table(), s);
    if (!targets.empty()) {
      Log::Warning("Chess: no engine move; the computer plays the first legal move");
      ValidatePieceMove(s, targets.front(), true, 5);
      return;
    }
  }
}

void ChessGameController::OnButtonHelp() {
  if (!match.Started() || ComputerBusy() || pendingPromotion_ || !match.PlayerTurn() || match.Mode() == ChessGameMode::PVP)
    return;
  if (PluginController::Instance) PluginController::Instance->ShowAds();
  // The hint is played at once for the player and not merely shown.
  MoveFromStockfish(false);
}

void ChessGameController::OnButtonUndoMove() {
  // Undo stands last in the test, so match is changed only after the other conditions have let the
  // call through.
  if (ComputerBusy() || pendingPromotion_ || !match.Undo()) return;
  // The engines have no step backwards here, so they are set up anew at the position reached.
  InitCustomGameStage(match.FENHistoryList()[match.CurrentIndex()], currentPlayerColor == 0);
  ShowPastPosition();
}

void ChessGameController::ShowPastPosition() {
  selected_ = -1;
  // In two-player games the one who made the move that led here may take it back; against the computer
  // the player's undo waits for the computer's next move.
  if (ui && match.Mode() == ChessGameMode::PVP) ui->SetUndoSide(!match.PlayerTurn());
  else if (ui && match.PlayerTurn()) ui->SetUndoSide(false);
  RefreshBoard();
  // A position with the computer to move lets it move (AfterPly asks for it).
  AfterPly({}, false);
}

void ChessGameController::LoadPastMove(int moveId) {
  // A finished game's moves can still be looked through (nothing can be played there).
  ChessGameMode mode = match.Mode();
  bool game = mode == ChessGameMode::PVE || mode == ChessGameMode::PVP || mode == ChessGameMode::PUZZLE;
  if (!game || (!match.Started() && !match.Over()) || ComputerBusy() || pendingPromotion_ || !match.LoadPastMove(moveId))
    return;
  // As after an undo, the engines must start from the chosen position, or the next reply would be
  // searched from the wrong one.
  InitCustomGameStage(match.FENHistoryList()[moveId], currentPlayerColor == 0);
  ShowPastPosition();
}

// ---- the end of a game ----

void ChessGameController::GameOver(const GameResult& result) {
  // The result carries two codes: popupCode serves the popup and the statistics against the
  // computer, where 1 is the player's win, and historyCode serves the two-player statistics and
  // the stored record.
  if (ui) ui->SetResult(result.resultText);
  BotMove = false;
  if (popupResult) popupResult->OnGameOver(result.popupCode, "");
  if (match.Mode() == ChessGameMode::PVE) {
    if (result.popupCode == 1 && home) {
      home->Congratulate(true);
      home->CheckUnlockBotLevel();
    }
    // A finished match must not be offered for resuming.
    if (SaveController::Instance) SaveController::Instance->ClearCachedBotMatch();
    if (home) home->UpdateBotStats(result.popupCode);
  } else if (match.Mode() == ChessGameMode::PVP && home) {
    home->Update2PStats(result.historyCode);
  }
  if (ui && (match.Mode() == ChessGameMode::PVE || match.Mode() == ChessGameMode::PVP)) ui->PulseRestart(true);
  SaveGameHistory(result.historyCode);
}

void ChessGameController::PuzzleOver(int result) {
  // Running out of moves does not end the position itself, so the match is stopped here to keep
  // either side from playing on.
  match.Stop();
  BotMove = false;
  if (ui) ui->SetResult(result == 1 ? "Solved" : "Failed");
  if (result == 1 && home) home->Congratulate(true);
  if (result == 1 && popupSelectPuzzle) popupSelectPuzzle->SaveComplete();
  if (ui && ui->popupPuzzleResult) ui->popupPuzzleResult->OnGameOver(result == 1 ? 1 : 0, "");
}

void ChessGameController::SaveGameHistory(int result) {
  SaveController* save = SaveController::Instance.get();
  if (!save) return;
  MatchHistory h;
  h.result = result;
  h.isBlack = currentPlayerColor == 1;
  // The positions themselves are stored, not the moves; StartWatchGame replays them one after
  // another.
  h.listFEN = match.FENHistoryList();
  h.date = LocalTime(kRecordDate);
  save->matchHistoryList.push_back(h);
  save->SaveListMatch();
  save->matchs++;
  Prefs::SetInt("MatchCount", save->matchs);
}

void ChessGameController::SetInfoForCachedMatch() {
  SaveController* save = SaveController::Instance.get();
  // LoadCachedGame calls this in either mode, so the test here is what keeps two-player matches
  // out of the cache.
  if (!save || match.Mode() != ChessGameMode::PVE) return;
  CachedMatch& c = save->cachedBotMatch;
  c.botLevel = botLevel_;
  c.currentPlayerColor = currentPlayerColor;
  c.eatedList = match.ListEatedHistory();
  c.gameMode = static_cast<int>(match.Mode());
  c.fullMove = match.Table().fullMove;
  c.listFEN = match.FENHistoryList();
  c.listNotation = match.Notations();
  c.p1Time = ui ? ui->p1TimeCount : 0;
  c.p2Time = ui ? ui->p2TimeCount : 0;
  // Both colours are stored: currentPlayerColor is the side really played, which a resumed match
  // needs, and playerColor is the request, which may be 2 and is used by a restart.
  c.playerColor = playerColor;
  c.lowElo = useLowEloAI;
  save->SaveBotMatch();
  Prefs::SetInt("CachedBotMatch", 1);
}

void ChessGameController::CopyFEN() {
  if (!match.FENHistoryList().empty()) Clipboard::SetText(match.FENHistoryList().back());
}

void ChessGameController::CopyPGN() {
  bool playerBlack = currentPlayerColor == 1;
  std::string p1 = ui ? ui->PlayerName(true) : "PLAYER", p2 = ui ? ui->PlayerName(false) : "AI";
  // Pgn takes White's name first, so the names are exchanged when the player has Black. The date
  // is in the year.month.day form of PGN's Date tag.
  Clipboard::SetText(match.Pgn(playerBlack ? p2 : p1, playerBlack ? p1 : p2, LocalTime("%Y.%m.%d")));
}

// ---- the replay ----

void ChessGameController::StartWatchGame(int gameId) {
  SaveController* save = SaveController::Instance.get();
  if (!save || gameId < 0 || gameId >= static_cast<int>(save->matchHistoryList.size())) return;
  // Positions that cannot be read are left out before anything is cleared. If none remains the
  // method returns with the present game untouched.
  std::vector<std::string> fens;
  for (const auto& fen : save->matchHistoryList[gameId].listFEN)
    if (ChessTable::FromFen(fen)) fens.push_back(fen);
  if (fens.empty()) {
    Log::Warning("Chess: the stored match " + std::to_string(gameId) + " holds no position to replay");
    return;
  }
  ClearAll();
  autoPlay = false;
  autoPlaySpeed = 0;
  autoPlayTimeCount = 0;
  currentMove = 0;
  watchFens_ = fens;
  currentPlayerColor = 0;
  botMode = false;  // nobody plays in a replay
  ShowWatchButtons();
  // This starts match in WATCH mode, which TraceStart and ShowStartUI then read from it.
  ShowWatchPosition();
  TraceStart(fens.front());
  // The replay's own players: the record keeps which colour the player had (White is at the bottom); the
  // other side may have been the computer or a second player.
  bool playerBlack = save->matchHistoryList[gameId].isBlack;
  ShowStartUI(playerBlack ? "OPPONENT" : "PLAYER", playerBlack ? "PLAYER" : "OPPONENT", "REPLAY");
}

void ChessGameController::ShowWatchPosition() {
  // The match is started anew with a single position at each step, so it holds no history of the
  // replay; watchFens_ and currentMove do that.
  match.Start(ChessGameMode::WATCH, watchFens_[currentMove], 0);
  RefreshBoard();
  if (ui) {
    // Counting starts at zero: a record of 41 positions runs from 0 / 40 to 40 / 40.
    ui->SetResult(std::to_string(currentMove) + " / " + std::to_string(watchFens_.size() - 1));
    ui->ShowTrays({}, true);
  }
}

void ChessGameController::WatchNext() {
  // At the last position nothing happens, so auto play simply rests there until the replay is
  // stepped back.
  if (currentMove + 1 >= static_cast<int>(watchFens_.size())) return;
  currentMove++;
  ShowWatchPosition();
}

void ChessGameController::WatchBack() {
  if (currentMove <= 0 || watchFens_.empty()) return;
  currentMove--;
  ShowWatchPosition();
}

void ChessGameController::OnButtonAutoWatch() {
  // The time starts again from zero, so a full delay passes before the first automatic step.
  autoPlayTimeCount = 0;
  autoPlay = !autoPlay;
  ShowWatchButtons();
}

void ChessGameController::OnButtonSpeedUp() {
  // Runs through 0, 1 and 2 and back to 0, the powers of two by which Update divides the delay.
  autoPlaySpeed = (autoPlaySpeed + 1) % 3;
  ShowWatchButtons();
}

void ChessGameController::ShowWatchButtons() {
  if (!ui) return;
  ui->SetAutoPlay(autoPlay);
  ui->SetSpeedUpBtn(autoPlaySpeed - 1);
}

// ---- the puzzle editor ----

void ChessGameController::StartPuzzleScene() {
  ClearAll();
  // Shows an empty board behind the choice of puzzles. The match is stopped at once, so presses on
  // the board do nothing.
  match.Start(ChessGameMode::PUZZLE, "8/8/8/8/8/8/8/8 w - - 0 1", 0);
  match.Stop();
  currentPlayerColor = 0;
  RefreshBoard();
  if (ui) {
    ui->SettingUIByGameMode(ChessGameMode::PUZZLE);
    if (ui->titleTxt) ui->titleTxt->text = "PUZZLES";
  }
}

void ChessGameController::StartCreatePuzzle() {
  // ClearAll does not touch the editor's own fields, so they are reset one by one below.
  ClearAll();
  editTable_ = ChessTable();
  editBlackToMove = false;
  editRights = {};
  brush_ = 0;
  currentPlayerColor = 0;
  if (ui && ui->titleTxt) ui->titleTxt->text = "CREATE PUZZLE";
  ShowEditTable();
  if (ui) ui->SettingUIByGameMode(ChessGameMode::CREATE_PUZZLE);
}

void ChessGameController::LoadPuzzle(const std::string& fen) {
  // The editor is reset first, so an unreadable puzzle leaves a fresh editor and not the previous
  // puzzle.
  StartCreatePuzzle();
  auto table = ChessTable::FromFen(fen);
  if (!table) {
    Log::Warning("Chess: an own puzzle that is not a position: " + fen.substr(0, 80));
    return;
  }
  editTable_ = *table;
  // The side to move and the castling rights are kept beside the table, because ShowEditTable
  // strips them from what it shows and GetPuzzleFEN puts them back.
  editBlackToMove = table->isBlack;
  editRights = {table->wCastleKS, table->wCastleQS, table->bCastleKS, table->bCastleQS};
  ShowEditTable();
}

void ChessGameController::ClearPuzzle() {
  // Only the pieces go; the chosen side to move and castling rights stay as they were set.
  editTable_.squares.fill(kEmpty);
  ShowEditTable();
}

// editTable_ is the editor's real state, and match receives just a copy for RefreshBoard to draw.
// A change to the table shows only after this call. The copy drops castling and en passant, which
// loose pieces need not support.
void ChessGameController::ShowEditTable() {
  ChessTable shown = editTable_;
  shown.isBlack = false;
  shown.wCastleKS = shown.wCastleQS = shown.bCastleKS = shown.bCastleQS = false;
  shown.enPassantPos = shown.enPassantEat = -1;
  match.Start(ChessGameMode::CREATE_PUZZLE, shown.Fen(), 0);
  RefreshBoard();
  // Worked out after match.Start, because CheckValidPuzzle answers false outside CREATE_PUZZLE
  // mode.
  if (ui) ui->SetResult(CheckNullPuzzle() ? "Place pieces on the board" : CheckValidPuzzle() ? "Ready to play" : "Not a playable position");
}

// Palette pieces get negative numbers so that one int can hold either a board tile or a palette
// piece. 'P' to 'K' become -2 to -7 and 'p' to 'k' become -8 to -13; -1 stays free for no piece.
int ChessGameController::PaletteIndex(char letter) {
  const char* at = letter ? std::strchr(kLetters, letter) : nullptr;
  if (!at) return -1;
  int id = static_cast<int>(at - kLetters);  // 0..5 white, 6..11 black, in piece-id order
  return id < 6 ? -2 - id : -8 - (id - 6);
}

// The way back from PaletteIndex: -4 gives 'B' and -10 gives 'b'. Tiles and -1 give 0, which
// callers use to test for a palette index.
char ChessGameController::PaletteLetter(int index) {
  if (index <= -2 && index >= -7) return kLetters[-2 - index];
  if (index <= -8 && index >= -13) return kLetters[6 + (-8 - index)];
  return 0;
}

void ChessGameController::SetPalettePiece(int index, Image* piece) {
  char letter = PaletteLetter(index);
  if (!letter) return;
  (ChessTable::IsBlackPiece(letter) ? bChessPieces : wChessPieces)[index] = piece;
}

// Finds the image for a board tile or a palette index alike, and null for -1 or a palette piece
// that was not registered.
Image* ChessGameController::EditorPieceImage(int k) const {
  if (k >= 0) return PieceAt(k);
  const auto& palette = ChessTable::IsBlackPiece(PaletteLetter(k)) ? bChessPieces : wChessPieces;
  auto it = palette.find(k);
  return it == palette.end() ? nullptr : it->second.get();
}

void ChessGameController::OnPalettePress(int index) {
  if (match.Mode() != ChessGameMode::CREATE_PUZZLE || !PaletteLetter(index)) return;
  EditorPress(index);
}

void ChessGameController::EditorPress(int k) {
  editDrag_ = -1;
  isDragging_ = false;
  if (k < 0) {
    if (PaletteLetter(k)) editDrag_ = k;  // a palette piece taken up: a drag carries it to the board
    return;
  }
  // The brush decides what a press on a square does: 'x' erases, a piece letter puts that piece
  // down over whatever is there, and 0 picks a piece up.
  if (brush_ == 'x') {
    editTable_.squares[k] = kEmpty;
    ShowEditTable();
  } else if (brush_ != 0) {
    editTable_.squares[k] = brush_;
    ShowEditTable();
  } else if (editTable_.squares[k] != kEmpty) {
    editDrag_ = k;  // picked up: a drag moves it, a drop off the board removes it
  }
}

void ChessGameController::EditorRelease(int tile) {
  // The held piece and the drag state are copied and cleared first, so a release leaves nothing
  // held whichever way it ends.
  int k = editDrag_;
  bool dragged = isDragging_;
  editDrag_ = -1;
  isDragging_ = false;
  if (k == -1) return;
  if (dragged) CreatePuzzleMove(k, tile);
  else ReturnPieceToOriginalPosIfClickWhenCreatePuzzle(k);
}

void ChessGameController::CreatePuzzleMove(int k, int target) {
  // The piece is read before its square is emptied, so a drop on the square it came from puts it
  // back.
  char piece = k >= 0 ? editTable_.squares[k] : PaletteLetter(k);
  // Off the board (or onto a palette) a board piece is deleted; on a square the piece replaces whatever
  // stood there. A palette piece always goes home too: it stands for the fresh copy, so the palettes
  // never run out.
  if (k >= 0) editTable_.squares[k] = kEmpty;
  if (target >= 0 && target < 64 && piece) editTable_.squares[target] = piece;
  ReturnPieceToOriginalPosIfClickWhenCreatePuzzle(k);
  ShowEditTable();
}

// RefreshBoard resets only pool images. A palette image is not among them, so its place in its
// tile and its size are restored by hand.
void ChessGameController::ReturnPieceToOriginalPosIfClickWhenCreatePuzzle(int k) {
  if (k >= 0) {
    RefreshBoard();
    return;
  }
  if (Image* piece = EditorPieceImage(k)) {
    UI::RectOf(piece)->anchoredPosition = {};
    piece->transform()->localScale = {1, 1, 1};
  }
}

std::string ChessGameController::GetPuzzleFEN() const {
  ChessTable t = editTable_;
  t.isBlack = editBlackToMove;
  // A chosen castling right counts only with king and rook on their home squares: tile 4 with 7 or
  // 0 for White, 60 with 63 or 56 for Black. Otherwise the FEN would claim a right the pieces
  // cannot have.
  t.wCastleKS = editRights[0] && t.squares[4] == 'K' && t.squares[7] == 'R';
  t.wCastleQS = editRights[1] && t.squares[4] == 'K' && t.squares[0] == 'R';
  t.bCastleKS = editRights[2] && t.squares[60] == 'k' && t.squares[63] == 'r';
  t.bCastleQS = editRights[3] && t.squares[60] == 'k' && t.squares[56] == 'r';
  // A position set up by hand has no last move, so there is no en-passant square and the counters
  // start as in a new game.
  t.enPassantPos = t.enPassantEat = -1;
  t.enPassantDur = -1;
  t.halfMoveClock = 0;
  t.fullMove = 1;
  return t.Fen();
}

bool ChessGameController::CheckValidPuzzle() const {
  if (match.Mode() != ChessGameMode::CREATE_PUZZLE) return false;
  std::string fen = GetPuzzleFEN();
  auto t = ChessTable::FromFen(fen);
  // The FEN is read back, so the very text handed out is what gets tested. Requiring a legal move
  // for both colours rules out a side that is already mated or stalemated, whichever is to begin.
  return t && UciCommandText::IsLegalFen(fen) && ChessRules::HasLegalMove(*t, false) && ChessRules::HasLegalMove(*t, true);
}

bool ChessGameController::CheckNullPuzzle() const {
  for (char c : editTable_.squares)
    if (c != kEmpty) return false;
  return true;
}

bool ChessGameController::SavePuzzle(const std::string& typedName) {
  if (CheckNullPuzzle()) {
    if (home) home->ShowNotice("Null puzzle!", "You can not save a null puzzle.");
    return false;
  }
  SaveController* save = SaveController::Instance.get();
  if (!save) return false;
  // The name is made with the count as it stood before this puzzle; the count goes up only after
  // the entry is in the list.
  std::string name = ChessRecords::OwnPuzzleName(typedName, save->savedPuzzleCount);
  save->savedPuzzleList.push_back({name, GetPuzzleFEN(), LocalTime(kRecordDate)});
  save->savedPuzzleCount++;
  Prefs::SetInt("PuzzleCount", save->savedPuzzleCount);
  save->SaveListPuzzle();
  if (home) home->ShowNotice("Saved", "Your puzzle is saved as " + name + ".");
  return true;
}

// ---- the board's touches ----

void ChessBoardInput::OnPointerDown(PointerEventData& e) {
  // The frame's rim takes touches too; TileAt gives -1 there, which in a match clears the dots.
  if (controller) controller->OnBoardPress(controller->TileAt(e.position));
}
void ChessBoardInput::OnPointerUp(PointerEventData& e) {
  // The drop is handled here, with the tile under the finger at release, so the end of the drag
  // needs no work of its own.
  if (controller) controller->OnBoardRelease(controller->TileAt(e.position));
}
void ChessBoardInput::OnBeginDrag(PointerEventData& e) {
  // Treated like any later drag step; OnBoardDrag itself decides when the piece has really left
  // its square.
  if (controller) controller->OnBoardDrag(e.position);
}
void ChessBoardInput::OnDrag(PointerEventData& e) {
  if (controller) controller->OnBoardDrag(e.position);
}
void ChessBoardInput::OnEndDrag(PointerEventData&) {}

}  // namespace twelve::chess
