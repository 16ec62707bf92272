// Loading the book, drawing its moves as pooled arrows, and playing moves on the viewer's board.
#include "games/chess/devtools/BookViewer.h"

#include <chrono>

#include "games/chess/devtools/MeshRenderer.h"
#include "games/chess/engine/BookCreator.h"
#include "games/chess/driver/EngineAssets.h"
#include "games/chess/engine/Zobrist.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace twelve::chess::devtools {

// Shows an opening book as arrows on a board where moves can be played and taken back. Start loads
// the book into viewer_ and builds the mouse player over its board; later moves and undos go
// through viewer_ first and reach the view second. The arrows are pooled mesh objects, laid out
// again from the current position's book moves on each drawing pass.
void BookViewer::Start() {
  // Book keys are the engine's position keys: the numbers must be those the book was made with.
  if (!Zobrist::IsInitialized()) Zobrist::InitZobrist(EngineAssets::RandomNumbersPath());
  auto started = std::chrono::steady_clock::now();
  Book book = BookCreator::LoadBookFromFile(bookFile ? *bookFile : std::string());
  long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  Log::Info("Book loaded: " + std::to_string(ms) + " ms.");
  viewer_.emplace(std::move(book));
  if (!boardUI) boardUI = FindObjectOfType<BoardUI>();
  if (!cam) cam = Camera::main();
  if (boardUI) boardUI->UpdatePosition(viewer_->GetBoard());
  // BoardHumanPlayer stores a reference to the board it is given, so viewer_ must be filled before
  // this and not replaced while the player lives.
  player_ = std::make_unique<BoardHumanPlayer>(viewer_->GetBoard(), boardUI, cam);
  Ref<BookViewer> self(this);
  player_->onMoveChosen = [self](Move move) {
    if (self) self->OnMoveChosen(move);
  };
  DrawBookMoves();
}

void BookViewer::Update() {
  if (!viewer_) return;
  if (Input::GetKeyDown(KeyCode::U)) TakeBack();
  // Drawn before the player reads the pointer; a move chosen there draws the arrows again through
  // OnMoveChosen.
  DrawBookMoves();
  if (player_) player_->Update();
}

bool BookViewer::TakeBack() {
  if (!viewer_ || !viewer_->Undo()) return false;
  if (boardUI) {
    // Set before ResetSquareColours, which reads it to highlight the move that is now the last.
    // With no move left, the board stays plain.
    boardUI->lastMadeMove = viewer_->LastMadeMove();
    boardUI->UpdatePosition(viewer_->GetBoard());
    boardUI->ResetSquareColours(!boardUI->lastMadeMove.IsInvalid());
  }
  DrawBookMoves();
  return true;
}

void BookViewer::OnMoveChosen(Move move) {
  if (!viewer_) return;
  viewer_->OnMoveChosen(move);
  if (boardUI) {
    boardUI->lastMadeMove = move;
    boardUI->UpdatePosition(viewer_->GetBoard());
    boardUI->ResetSquareColours(true);
  }
  DrawBookMoves();
}

// Hands out the object at arrowIndex_ and steps on, adding one when the pool runs out: with three
// pooled and five moves to show, three are reused and two created. The caller must have set the
// index back to 0 at the start of the pass.
MeshRenderer* BookViewer::PooledArrow() {
  while (arrowIndex_ < static_cast<int>(arrowObjects_.size()) && !arrowObjects_[arrowIndex_]) {
    arrowObjects_.erase(arrowObjects_.begin() + arrowIndex_);  // destroyed from outside
  }
  if (arrowIndex_ == static_cast<int>(arrowObjects_.size())) {
    GameObject* arrow = GameObject::Create("Arrow", gameObject());
    arrow->AddComponent<MeshRenderer>();
    arrowObjects_.emplace_back(arrow);
  }
  GameObject* arrow = arrowObjects_[arrowIndex_++].get();
  arrow->SetActive(true);
  return arrow->GetComponent<MeshRenderer>();
}

void BookViewer::DrawBookMoves() {
  // Hiding all of them first keeps the surplus out of sight when this position has fewer book
  // moves than the last, and clears the board even if the return below is taken.
  for (auto& arrow : arrowObjects_)
    if (arrow) arrow->SetActive(false);
  arrowIndex_ = 0;
  if (!viewer_ || !boardUI) return;
  for (const auto& [move, t] : viewer_->BookMoves()) {
    MeshRenderer* renderer = PooledArrow();
    // A t of 0 gives rarestCol and 1 gives mostCommonCol. The same t sets the depth, so 0.5 lies
    // at z = -1.5.
    renderer->color = Color::Lerp(rarestCol, mostCommonCol, t);
    Vec3 start = boardUI->transform()->TransformPoint(boardUI->PositionFromCoord(BoardRepresentation::CoordFromIndex(move.StartSquare())));
    Vec3 end = boardUI->transform()->TransformPoint(boardUI->PositionFromCoord(BoardRepresentation::CoordFromIndex(move.TargetSquare())));
    Transform* at = renderer->transform();
    // The more common a move, the further in front its arrow lies.
    at->SetPosition({0, 0, -1 - t});
    // The mesh is built in the arrow's own space, so the ends are converted only once the arrow
    // has been placed.
    Vec3 localStart = at->InverseTransformPoint(start), localEnd = at->InverseTransformPoint(end);
    ArrowMesh::CreateArrowMesh(renderer->mesh, {localStart.x, localStart.y}, {localEnd.x, localEnd.y}, arrowWidth,
                               arrowHeadSize, true);
  }
}

std::vector<MeshRenderer*> BookViewer::ActiveArrows() const {
  std::vector<MeshRenderer*> out;
  // An active object is one used by the latest drawing pass; the hidden rest are spares.
  for (const auto& arrow : arrowObjects_)
    if (arrow && arrow->activeSelf()) out.push_back(arrow->GetComponent<MeshRenderer>());
  return out;
}

}  // namespace twelve::chess::devtools
