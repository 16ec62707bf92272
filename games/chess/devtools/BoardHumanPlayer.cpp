// Selection, dragging and placement of the human's pieces on the board view.
#include "games/chess/devtools/BoardHumanPlayer.h"

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/MoveGenerator.h"
#include "platform/input/Input.h"

namespace twelve::chess::devtools {

// Turns mouse input into a legal move through three states: None waits for a press on a piece of
// the side to move, DraggingPiece follows the pointer until the release, and PieceSelected waits
// for a second press on a target. The board is only read here; whoever receives the move from
// ChoseMove has to apply it.
void BoardHumanPlayer::Update() {
  if (!boardUI_ || !cam_) return;
  HandlePointer(cam_->ScreenToWorldPoint(Input::mousePosition()));
}

void BoardHumanPlayer::HandlePointer(Vec2 mouseWorld) {
  switch (currentState_) {
    case InputState::None: HandlePieceSelection(mouseWorld); break;
    case InputState::DraggingPiece:
      boardUI_->DragPiece(selectedPieceSquare_, mouseWorld);
      if (Input::GetMouseButtonUp(0)) HandlePiecePlacement(mouseWorld);
      break;
    case InputState::PieceSelected:
      if (Input::GetMouseButtonDown(0)) HandlePiecePlacement(mouseWorld);
      break;
  }
  // Checked after the switch, so it also cancels a piece picked up in this same frame.
  if (Input::GetMouseButtonDown(1)) CancelPieceSelection();
}

void BoardHumanPlayer::HandlePieceSelection(Vec2 mouseWorld) {
  if (!Input::GetMouseButtonDown(0)) return;
  Coord square;
  if (!boardUI_->TryGetSquareUnderMouse(mouseWorld, square)) return;
  int piece = board_.Square[BoardRepresentation::IndexFromCoord(square)];
  if (!Piece::IsColour(piece, board_.ColourToMove)) return;
  boardUI_->HighlightLegalMoves(board_, square);
  boardUI_->SelectSquare(square);
  selectedPieceSquare_ = square;
  currentState_ = InputState::DraggingPiece;
}

void BoardHumanPlayer::HandlePiecePlacement(Vec2 mouseWorld) {
  Coord target;
  if (!boardUI_->TryGetSquareUnderMouse(mouseWorld, target)) {
    CancelPieceSelection();
    return;
  }
  // A release on the start square turns the drag into a click selection and keeps the highlights.
  // A second press on that square then drops the selection.
  if (target.CompareTo(selectedPieceSquare_) == 0) {
    boardUI_->ResetPiecePosition(selectedPieceSquare_);
    if (currentState_ == InputState::DraggingPiece) {
      currentState_ = InputState::PieceSelected;
    } else {
      currentState_ = InputState::None;
      boardUI_->DeselectSquare(selectedPieceSquare_);
    }
    return;
  }
  int targetPiece = board_.Square[BoardRepresentation::IndexFromCoord(target)];
  if (Piece::IsColour(targetPiece, board_.ColourToMove)) {
    CancelPieceSelection();
    // After a click selection, the same press picks up the other piece. After a drag there is
    // normally only a release, so this call returns at once and the drop is just a cancel.
    HandlePieceSelection(mouseWorld);
    return;
  }
  TryMakeMove(selectedPieceSquare_, target);
}

void BoardHumanPlayer::TryMakeMove(Coord start, Coord target) {
  int from = BoardRepresentation::IndexFromCoord(start);
  int to = BoardRepresentation::IndexFromCoord(target);
  MoveGenerator generator;
  Move chosen;
  for (const Move& move : generator.GenerateMoves(board_)) {
    if (move.StartSquare() != from || move.TargetSquare() != to) continue;
    // Moves come queen promotion first, then knight: alt skips the queen and takes the next one.
    if (move.IsPromotion() && (move.MoveFlag() == Move::PromoteToQueen) == Input::GetKey(KeyCode::LeftAlt)) continue;
    chosen = move;
    break;
  }
  // No legal move joins the two squares, so the piece goes back to where it stood.
  if (chosen.IsInvalid()) {
    CancelPieceSelection();
    return;
  }
  // Cleared first, so that whatever ChoseMove sets off finds no selection still open.
  currentState_ = InputState::None;
  ChoseMove(chosen);
}

void BoardHumanPlayer::CancelPieceSelection() {
  if (currentState_ == InputState::None) return;
  currentState_ = InputState::None;
  boardUI_->DeselectSquare(selectedPieceSquare_);
  boardUI_->ResetPiecePosition(selectedPieceSquare_);
}

}  // namespace twelve::chess::devtools
