// Shows the opening book on the engine board: an arrow for each book move of the position, mixed from the
// rarest colour to the most common one by how often it was played. Moves are played on the board with the
// pointer; key U takes one back.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/chess/devtools/BoardHumanPlayer.h"
#include "games/chess/devtools/BoardUI.h"
#include "games/chess/engine/BookViewerState.h"
#include "platform/core/Object.h"

namespace twelve::chess::devtools {

class MeshRenderer;

class BookViewer : public Component {
 public:
  // The book text (the engine's book format).
  std::shared_ptr<const std::string> bookFile;
  float arrowWidth = 0.1f;
  float arrowHeadSize = 0.1f;
  Color mostCommonCol{0.13f, 0.77f, 0.37f, 0.9f};
  Color rarestCol{0.94f, 0.27f, 0.27f, 0.9f};
  Ref<BoardUI> boardUI;
  Ref<Camera> cam;

  void Start() override;
  void Update() override;

  void OnMoveChosen(Move move);
  // Takes the last move back (key U); false when at the start.
  bool TakeBack();
  void DrawBookMoves();

  const Board* GetBoard() const { return viewer_ ? &viewer_->GetBoard() : nullptr; }
  // The arrows shown now, in book order.
  std::vector<MeshRenderer*> ActiveArrows() const;

 private:
  MeshRenderer* PooledArrow();

  std::optional<chess::BookViewerState> viewer_;
  std::unique_ptr<BoardHumanPlayer> player_;
  std::vector<Ref<GameObject>> arrowObjects_;
  int arrowIndex_ = 0;
};

}  // namespace twelve::chess::devtools
