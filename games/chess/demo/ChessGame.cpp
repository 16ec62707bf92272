/*
 * Keeps the demo board as a map from square to piece, and passes each completed move to the
 * engine. Drags from the tiles and moves chosen by the engine both set selectedPiece and go
 * through DropOn and MoveTo, which change the map and report the move. The map is the truth about
 * where pieces stand: outside a drag, nothing here places a piece directly, and FollowTiles glides
 * each one towards its square every frame. Dragging is refused until one of the start buttons has
 * set hasGameStarted.
 */
#include "games/chess/demo/ChessGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "games/chess/demo/StockfishDemo.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/input/Input.h"

namespace twelve::chess::demo {

namespace {

void Show(const Ref<Button>& button, bool on) {
  if (Button* b = button.get()) b->gameObject()->SetActive(on);
}

// Draws a lifted piece over the others.
void Lift(GameObject* piece, bool on) {
  if (auto* sprite = piece->GetComponent<SpriteRenderer>()) sprite->sortingOrder = on ? 20 : 10;
}

}  // namespace

void ChessGame::Start() {
  if (!mainCamera) mainCamera = Camera::main();
  if (!initializeChessTile) initializeChessTile = GetComponent<InitializeChessTile>();
  if (InitializeChessTile* init = initializeChessTile.get()) {
    // Must be set before Init, which copies it into each tile; tiles without it would ignore the
    // pointer.
    init->game = this;
    init->Init(tiles, pieces);
  }
  // Copies the references, not the objects. Restart can bring back the same pieces because a
  // captured one is only deactivated.
  initialPiecePosition = pieces;
}

void ChessGame::Update() {
  // A drag whose release never reached its tile (a cancelled touch) ends here.
  if (isDragging && !Input::GetMouseButtonHeld(0)) {
    isDragging = false;
    ValidatePieceMove();
  }
  // At 60 frames per second the share is 20 / 60, a third of the remaining way each frame. The cap
  // matters from 0.05 seconds per frame up, where the piece would otherwise overshoot its tile.
  FollowTiles(std::min(1.0f, Time::deltaTime() * kFollowRate));
}

// Pieces that were put down glide onto their tiles rather than jump.
void ChessGame::FollowTiles(float step) {
  for (auto& [square, ref] : pieces) {
    GameObject* piece = ref.get();
    // The piece in hand follows the pointer in DragPiece; pulling it to its tile here as well
    // would make the two fight.
    if (!piece || (isDragging && selectedPiece && selectedPiece->first == square)) continue;
    auto tile = tiles.find(square);
    if (tile == tiles.end()) continue;
    Transform* t = piece->transform();
    Vec3 at = t->position();
    // Each step covers only a share of the remaining way, so the glide would hardly ever land
    // exactly. Close enough counts as landed, and only then does the piece drop back to the
    // resting order.
    if (Vec3::Distance(at, tile->second) < 1e-4f) {
      t->SetPosition(tile->second);
      Lift(piece, false);  // a piece on its way stays over the others until it lands
    } else {
      t->SetPosition(Vec3::Lerp(at, tile->second, step));
    }
  }
}

// ---- buttons ----

void ChessGame::SetStockfish() {
  hasGameStarted = true;
  auto [skill, time] = EngineSettings();
  StockfishDemo::cpp_init_stockfish(skill, time);
  ShowEngineButtons();
}

// The two settings fields are not read here. A later Restart uses them again and begins from the
// ordinary start.
void ChessGame::SetCustomStockfish() {
  hasGameStarted = true;
  StockfishDemo::cpp_init_custom_stockfish(kCustomSkill, kCustomTime, kCustomFen);
  ShowEngineButtons();
}

void ChessGame::ShowEngineButtons() {
  Show(initStockfishButton, false);
  Show(customStockfishButton, false);
  Show(undoMoveButton, true);
  Show(stockfishMoveButton, true);
  Show(restartGameButton, true);
}

void ChessGame::MoveFromStockfish() {
  // A drag in progress ends where it started: the engine's move takes the board.
  if (isDragging) {
    isDragging = false;
    ReturnPieceToOriginalPosition();
    selectedPiece.reset();
  }
  // Keeps the low 12 bits, two squares of six bits each; in Stockfish's encoding the higher bits
  // hold promotion and move type. With e2 = 12 and e4 = 28, e2 to e4 is 12 x 64 + 28 = 796. Equal
  // squares mean there is no move.
  int r = StockfishEnginePerformAnalysis() & 0xFFF;
  int from = StockfishDemo::from_sq(r), to = StockfishDemo::to_sq(r);
  if (from == to) {
    Log::Info("Chess demo: the engine has no move");
    return;
  }
  auto piece = pieces.find(from);
  // Pieces can be dropped anywhere, so the board may have nothing on the square the engine names.
  if (piece == pieces.end() || !piece->second) {
    Log::Warning(Log::Cat("Bot Error Move: ", from));
    return;
  }
  selectedPiece = std::make_pair(from, piece->second);
  // Takes the same path as a player's drop, so the engine's own move is also reported through
  // cpp_call_move.
  DropOn(to);
}

void ChessGame::Restart() {
  selectedPiece.reset();
  isDragging = false;
  currentTargetTileIndex = -1;
  pieces.clear();
  // Only the map is rebuilt. The pieces glide home from wherever they stand, and captured ones
  // reappear where they were taken.
  for (auto& [square, ref] : initialPiecePosition) {
    GameObject* piece = ref.get();
    if (!piece) continue;
    piece->SetActive(true);
    pieces[square] = ref;
  }
  auto [skill, time] = EngineSettings();
  // The running engine is released before it is initialised again, with whatever the fields hold
  // now.
  StockfishDemo::cpp_release_resource();
  StockfishDemo::cpp_init_stockfish(skill, time);
}

void ChessGame::UndoStockfish() {
  if (GameObject* panel = undoMovePanel.get()) panel->SetActive(true);
}

void ChessGame::ConfirmUndoStockfish() {
  if (GameObject* panel = undoMovePanel.get()) panel->SetActive(false);
  StockfishDemo::cpp_undo_move();
  Log::Info("Undone Move Success");
}

void ChessGame::DeniedUndoStockfish() {
  if (GameObject* panel = undoMovePanel.get()) panel->SetActive(false);
}

// ---- the board ----

void ChessGame::ValidatePieceMove() { DropOn(currentTargetTileIndex); }

// A negative target means the pointer is over no tile. The selection ends in either case.
void ChessGame::DropOn(int target) {
  if (!selectedPiece) return;
  if (target < 0) ReturnPieceToOriginalPosition();
  else MoveTo(target);
  selectedPiece.reset();
}

void ChessGame::MovePiece() { MoveTo(currentTargetTileIndex); }

void ChessGame::MoveTo(int target) {
  if (!selectedPiece) return;
  auto [from, ref] = *selectedPiece;
  GameObject* piece = ref.get();
  // A drop on the piece's own square or on an unknown one is not a move, so the engine hears
  // nothing of it.
  if (!piece || target == from || !tiles.count(target)) {
    ReturnPieceToOriginalPosition();
    return;
  }
  // Whatever stands on the target is taken, whichever side it belongs to. It has to leave the map
  // before the moving piece is entered under the same square.
  auto taken = pieces.find(target);
  if (taken != pieces.end()) {
    if (GameObject* other = taken->second.get()) other->SetActive(false);
    pieces.erase(taken);
  }
  pieces.erase(from);
  pieces[target] = ref;
  Lift(piece, true);
  StockfishEngineDoMove(from, target);
}

// The piece glides back onto its tile over the others (FollowTiles).
void ChessGame::ReturnPieceToOriginalPosition() {
  // Raising the sorting order is enough: the map still has the piece on its old square, so
  // FollowTiles brings it back.
  if (GameObject* piece = selectedPiece ? selectedPiece->second.get() : nullptr) Lift(piece, true);
}

// Called repeatedly while a tile is dragged. The first call picks the piece up; later calls ignore
// the index and keep moving that piece.
void ChessGame::DragPiece(int index) {
  if (!hasGameStarted) return;
  if (!isDragging) {
    auto piece = pieces.find(index);
    if (piece == pieces.end() || !piece->second) return;
    selectedPiece = std::make_pair(index, piece->second);
    isDragging = true;
    Lift(piece->second.get(), true);
  }
  GameObject* piece = selectedPiece ? selectedPiece->second.get() : nullptr;
  Camera* camera = mainCamera ? mainCamera.get() : Camera::main();
  if (!piece || !camera) return;
  Vec3 pointer = camera->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 1});
  Transform* t = piece->transform();
  Vec3 at = t->position();
  // Keeps the piece's own depth, so only x and y follow the pointer.
  pointer.z = at.z;
  t->SetPosition(Vec3::Lerp(at, pointer, std::min(1.0f, Time::deltaTime() * kFollowRate)));
}

void ChessGame::EndDrag(int index) {
  // Ignores releases without a matching drag, such as one that began on an empty tile or was
  // already ended by Update or MoveFromStockfish.
  if (!isDragging || !selectedPiece || selectedPiece->first != index) return;
  isDragging = false;
  ValidatePieceMove();
}

void ChessGame::SetCurrentTargetedTile(int index) { currentTargetTileIndex = index; }

void ChessGame::StockfishEngineDoMove(int from, int to) { StockfishDemo::cpp_call_move(from, to); }

int ChessGame::StockfishEnginePerformAnalysis() { return StockfishDemo::cpp_search_move(); }

// ---- the engine's settings ----

std::optional<double> ChessGame::ReadNumber(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  double value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  auto [stop, error] = std::from_chars(first, last, value);
  // The whole trimmed text has to be a number: " 12 " gives 12, but "5x" stops early and is
  // refused. from_chars also accepts "inf" and "nan", which the finite check turns away.
  if (error != std::errc() || stop != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::pair<double, double> ChessGame::EngineSettings() const {
  const std::string skillText = difficultyLevelInput ? difficultyLevelInput->text() : "";
  const std::string timeText = thinkingTimeInput ? thinkingTimeInput->text() : "";
  // The fields count only as a pair: "12" with an empty time gives 5 and 1, not 12 and 1. A field
  // holding just blanks is not empty, so it reaches ReadNumber and ends in the warning.
  if (skillText.empty() || timeText.empty()) return {kDefaultSkill, kDefaultTime};
  auto skill = ReadNumber(skillText), time = ReadNumber(timeText);
  if (!skill || !time) {
    Log::Warning("Chess demo: the difficulty and the thinking time must be numbers (\"" + skillText + "\", \"" +
                 timeText + "\"); the engine starts at 5 and 1");
    return {kDefaultSkill, kDefaultTime};
  }
  return {*skill, *time};
}

}  // namespace twelve::chess::demo
