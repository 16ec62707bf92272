// The drag preview, the fit check after a move, the game over and the result (see GameBlockPuzzle.h).
#include "games/blockpuzzle/rules/CellName.h"
#include "games/blockpuzzle/rules/FitCheck.h"
#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"
#include "games/blockpuzzle/scene/BlockTrayManager.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/blockpuzzle/scene/ResultBlockPuzzle.h"
#include "games/common/scene/BurstEffect.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "shell/GrayScaleObject.h"
#include "shell/SoundController.h"

namespace twelve::blockpuzzle {

// Previews the held piece with its anchor on the given cell: first the cells it would take, then
// the lines it would complete. The old preview is removed first, so a cell where the piece does
// not fit ends with no hint at all.
void GameBlockPuzzle::CheckForHintBlocks(GameObject* cell) {
  ResetBlockColor();
  ResetBlocksHint();
  BlockManager* board = Board();
  BlockInBlockPuzzle* piece = HeldPiece();
  BlockData* anchor = board ? board->CellOf(cell) : nullptr;
  if (!piece || !anchor || anchor->isFilled) return;
  for (const CellOffset& o : OffsetsOf(piece)) {
    BlockData* d = board->Cell(anchor->rowId + o.rowID, anchor->columnId + o.columnId);
    // One cell off the board or already filled rejects the whole placement. Painting waits for the
    // second loop, so a piece whose third cell hangs over the edge leaves no two painted cells
    // behind.
    if (!d || d->isFilled || !d->block) {
      hintColorBlocks.clear();
      return;
    }
    hintColorBlocks.emplace_back(d->block.get());
  }
  for (const Ref<Image>& img : hintColorBlocks) {
    if (!img) continue;
    img->sprite = BlockHint;
    img->color = blockColorFill;
  }
  // Kept in the member so that ResetBlocksHint knows which cells to restore.
  BlocksHint = LinesCompletedBy(board->Model(), OffsetsOf(piece), {anchor->rowId, anchor->columnId});
  Image* anchorImage = piece->ObjectDetails.ColliderObject.get();
  // The lines take the sprite of the held piece. They are painted after the hint cells, so a cell
  // in both groups ends with the piece's sprite and not BlockHint.
  SpritePtr colour = anchorImage ? anchorImage->sprite : nullptr;
  for (const std::vector<CellPos>& line : BlocksHint)
    for (CellPos p : line)
      if (BlockData* d = board->Cell(p); d && d->block) d->block->sprite = colour;
}

// Restores each line cell from currentSprite, so code that changes a cell's sprite for longer than
// a preview must set currentSprite too. The list is cleared last because it names the cells to
// restore.
void GameBlockPuzzle::ResetBlocksHint() {
  if (BlockManager* board = Board())
    for (const std::vector<CellPos>& line : BlocksHint)
      for (CellPos p : line)
        if (BlockData* d = board->Cell(p); d && d->block) d->block->sprite = d->currentSprite;
  BlocksHint.clear();
}

void GameBlockPuzzle::ResetBlockColor() {
  for (const Ref<Image>& img : hintColorBlocks)
    if (img) img->color = blockColor;
  hintColorBlocks.clear();
}

// The true argument takes in inactive children, so parts that are switched on later already have
// the right colour.
void GameBlockPuzzle::Tint(GameObject* piece, Color c) {
  for (Image* img : piece->GetComponentsInChildren<Image>(true)) img->color = c;
}

// Marks the only place left for a piece. The mark goes into currentSprite as well, or the next
// ResetBlocksHint over these cells would wipe it.
void GameBlockPuzzle::PaintSingleFit(const PieceShape& shape, CellPos at) {
  BlockManager* board = Board();
  if (!board) return;
  const Color tint(blockColorHint.r, blockColorHint.g, blockColorHint.b, 0.8f);
  for (const CellOffset& o : shape.objectBlocksids) {
    BlockData* d = board->Cell(at.row + o.rowID, at.column + o.columnId);
    if (!d || !d->block) continue;
    d->block->color = tint;
    d->block->sprite = BlockHint;
    d->currentSprite = BlockHint;
  }
}

void GameBlockPuzzle::CheckForRestObjectPlacing() {
  BlockTrayManager* tray = BlockTrayManager::instance.get();
  BlockManager* board = Board();
  // LoadGameOver sets IsEndGame at its start, so a later call cannot begin a second game over.
  if (!tray || !board || IsEndGame) return;
  const std::vector<BlockInBlockPuzzle*> pieces = tray->Pieces();
  // An empty tray waits for its deal (a new game's, or the help mode's): nothing to judge yet.
  if (pieces.empty()) return;
  // The shapes are listed in the order of the pieces, so report.fits and report.lastPiece index
  // both lists. The pointers lead into the tray's pieces and are used only within this call.
  std::vector<const PieceShape*> shapes;
  for (BlockInBlockPuzzle* p : pieces) shapes.push_back(&p->ObjectDetails.shape);
  const FitReport report = CheckFit(board->Model(), shapes);
  for (size_t i = 0; i < pieces.size(); ++i) Tint(pieces[i]->gameObject(), report.fits[i] ? blockColorFill : blockColorHint);
  // One possible placement is shown to the player; none at all ends the game. With more than one,
  // the tints are the only sign.
  if (report.SingleFit()) PaintSingleFit(*shapes[static_cast<size_t>(report.lastPiece)], report.lastCell);
  else if (report.GameOver()) gameOver_ = StartCoroutine(LoadGameOver());
}

Routine GameBlockPuzzle::LoadGameOver() {
  IsEndGame = true;
  // Done before the grey-out, so leaving during the animation cannot bring the finished board
  // back: the document has no root now, and a save on loss of focus stores empty text.
  if (GameDataManager* keeper = GameDataManager::instance.get()) keeper->ResetGameData();
  std::vector<Ref<GameObject>> filled;
  if (BlockManager* board = Board())
    for (const BlockData& d : board->BlockList)
      if (d.isFilled && d.block) filled.emplace_back(d.block->gameObject());
  // Greys one randomly picked cell per step and removes it from the list, so no cell comes twice;
  // 20 filled cells take 20 steps of kGreyStep.
  while (!filled.empty()) {
    const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(filled.size())));
    // The clamp keeps the index inside the list even if the random pick equals its size.
    if (GameObject* go = filled[std::min(pick, filled.size() - 1)].get()) {
      go->AddComponent<GrayScaleObject>();
      // The grey-out works on the tint, and a white tint has no grey of its own: the cell's colour goes too.
      if (Image* img = go->GetComponent<Image>(); img && greyBlock) img->sprite = greyBlock;
    }
    filled.erase(filled.begin() + static_cast<std::ptrdiff_t>(std::min(pick, filled.size() - 1)));
    co_await WaitForSeconds(kGreyStep);
  }
  co_await WaitForSeconds(0.1);
  ShowPopupResult();
}

void GameBlockPuzzle::ShowPopupResult() {
  SoundController* s = SoundController::Instance.get();
  // UpdateScore raises BestScore along with Score, so equality means this game holds the record.
  // With an old best of 500, a final 520 makes both 520 and counts as a victory; so does a final
  // score of exactly 500.
  if (BestScore == Score) {
    if (s) s->PlaySoundVictory();
    if (ParticleResult) {
      ParticleResult->gameObject()->SetActive(true);
      ParticleResult->Play();
    }
  } else if (s) {
    s->PlaySoundGameOver();
  }
  if (PopupResult) PopupResult->OnGameOver(Score, std::to_string(BestScore));
}

}  // namespace twelve::blockpuzzle
