// The block puzzle's controller: start, input, placing, tutorial and buttons (see GameBlockPuzzle.h).
// Lines and score, the preview and fit check, and the bomb power live in the files beside this one.
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"

#include "games/blockpuzzle/rules/CellName.h"
#include "games/blockpuzzle/rules/Placement.h"
#include "games/blockpuzzle/rules/Tutorial.h"
#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"
#include "games/blockpuzzle/scene/BlockTrayManager.h"
#include "games/blockpuzzle/scene/ClassicHelp_Gameplay.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/common/scene/BurstEffect.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/PluginController.h"
#include "shell/GrayScaleObject.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/ShellServices.h"
#include "shell/SoundController.h"

namespace twelve::blockpuzzle {

Ref<GameBlockPuzzle> GameBlockPuzzle::instance;
GameMode GameBlockPuzzle::GamePlayMode = GameMode::classic;
int GameBlockPuzzle::totalDiamond = 0;

namespace {

SoundController* Sounds() { return SoundController::Instance.get(); }
GameDataManager* Keeper() { return GameDataManager::instance.get(); }
BlockTrayManager* Tray() { return BlockTrayManager::instance.get(); }

void SetScale(Transform* t, float s) {
  if (t) t->localScale = {s, s, s};
}

}  // namespace

void GameBlockPuzzle::DeclareOperations(OperationTable& ops) {
  ops.Add("UseBomb", &GameBlockPuzzle::UseBomb);
  ops.Add("BonusDiamond", &GameBlockPuzzle::BonusDiamond);
  ops.Add("HidePopup", &GameBlockPuzzle::HidePopup);
}

void GameBlockPuzzle::Awake() {
  if (!instance || instance->IsDestroyPending()) instance = this;
  // Only the controller that holds the instance registers with the settings, so a surplus copy
  // cannot take the place.
  if (instance.get() == this) SettingController::BlockPuzzleGame = this;
}

void GameBlockPuzzle::OnDestroy() {
  // Cleared only if it still points here; a successor may have registered before this one is
  // destroyed.
  if (SettingController::BlockPuzzleGame.get() == this) SettingController::BlockPuzzleGame = nullptr;
}

void GameBlockPuzzle::Start() {
  Tutorial = TutorialStep(Prefs::GetInt("TutorialBlock", 0));
  StartCoroutine(PlayReady());
}

void GameBlockPuzzle::ShowScoreText(int value) {
  if (txtScore) txtScore->text = std::to_string(value);
}

// The start sequence shared by Start, Show and OnButtonReset: the texts first, then the tray, and
// the tutorial's board a tenth of a second later.
Routine GameBlockPuzzle::PlayReady() {
  ShowScoreText(Score);
  BestScore = Prefs::GetInt(BestScoreKey(GamePlayMode), 0);
  if (txtBestScore) txtBestScore->text = "BEST SCORE: " + std::to_string(BestScore);
  if (txtScoreAdd) txtScoreAdd->text = "";
  ShowDiamondCount();
  if (BlockTrayManager* tray = Tray()) tray->startGame();
  co_await WaitForSeconds(0.1);
  SetBoardTutorial();
}

BlockInBlockPuzzle* GameBlockPuzzle::HeldPiece() const {
  GameObject* go = SelectedObject.get();
  // A piece waiting for its destruction no longer counts as held, so it can be neither dragged nor
  // sent back.
  return go && !go->IsDestroyPending() ? go->GetComponent<BlockInBlockPuzzle>() : nullptr;
}

const std::vector<CellOffset>& GameBlockPuzzle::OffsetsOf(const BlockInBlockPuzzle* piece) {
  // Static, so the reference returned for a null piece stays valid.
  static const std::vector<CellOffset> kNone;
  return piece ? piece->ObjectDetails.shape.objectBlocksids : kNone;
}

// ---- input ----

void GameBlockPuzzle::OnPointerDown(PointerEventData& e) {
  // blockSelected blocks a second finger from picking up another piece while one is in the air.
  if (IsEndGame || IsPause || blockSelected || !e.hit) return;
  if (TutorialRunning(Tutorial) && HandTutorial) HandTutorial->SetActive(false);
  BlockTrayManager* tray = Tray();
  // The press lands on the slot object, not on the piece; the loop below then finds which slot it
  // was.
  if (!tray || e.hit->name.find("objcontainer") == std::string::npos) return;
  BlockInBlockPuzzle* piece = nullptr;
  for (int k = 0; k < 3; ++k)
    if (tray->Slot(k) == e.hit) piece = tray->PieceIn(k);
  if (!piece) return;
  // Without the threshold the drag starts at the first movement, so the piece does not lag behind
  // the finger.
  e.useDragThreshold = false;
  blockSelected = true;
  SelectedObject = piece->gameObject();
  // The piece may still be gliding back from an earlier release, and that motion would pull it
  // away from the finger.
  Motions::StopAll(piece->gameObject());
  SetScale(piece->transform(), 1);
  SetScale(piece->Container(), 1);
  for (Image* cell : piece->Cells()) SetScale(cell->transform(), kHeldCellScale);
  MoveHeld(e.position, true);
  if (SoundController* s = Sounds()) s->PlaySoundBlockDown();
}

// With the lift factor of 1.3, a finger at y 100 holds the piece at 130 and one at y 1000 holds it
// at 1300. The depth is left as it was.
void GameBlockPuzzle::MoveHeld(Vec2 screen, bool lift) {
  if (BlockInBlockPuzzle* piece = HeldPiece()) {
    const float z = piece->transform()->position().z;
    // The held piece floats above the finger, the more so the higher up the screen.
    piece->transform()->SetPosition({screen.x, lift ? kLift * screen.y : screen.y, z});
  }
}

// Looks up the cell below the piece's anchor image, not below the finger. The preview and the drop
// both use it, so a piece lands where its preview was shown.
GameObject* GameBlockPuzzle::CellUnderAnchor() const {
  BlockInBlockPuzzle* piece = HeldPiece();
  BlockManager* board = Board();
  if (!piece || !board || !piece->ObjectDetails.ColliderObject) return nullptr;
  const Vec3 at = piece->ObjectDetails.ColliderObject->transform()->position();
  return board->CellUnder({at.x, at.y});
}

void GameBlockPuzzle::HitTestStep(bool fromDragStart) {
  GameObject* cell = CellUnderAnchor();
  if (cell) {
    // The preview is worked out again only when the anchor enters another cell, not on each drag
    // event.
    if (cell != LastCheckedBlock.get()) {
      LastCheckedBlock = cell;
      CheckForHintBlocks(cell);
    }
  } else if (fromDragStart) {
    ResetBlocksHint();
    ResetBlockColor();
  } else {
    // Forgetting the cell makes the preview come back when the piece returns to the same one.
    LastCheckedBlock = nullptr;
    ResetBlockColor();
    ResetBlocksHint();
  }
}

void GameBlockPuzzle::OnBeginDrag(PointerEventData& e) {
  if (IsEndGame || IsPause || !blockSelected || !HeldPiece()) return;
  MoveHeld(e.position, false);
  HitTestStep(true);
}

void GameBlockPuzzle::OnDrag(PointerEventData& e) {
  if (IsEndGame || IsPause || !blockSelected || !HeldPiece()) return;
  GameDataManager* keeper = Keeper();
  // The player has understood the gesture once a drag begins, so the guiding hand goes away.
  if (keeper && keeper->isHelpRunning == 1)
    if (auto* help = GetComponent<ClassicHelp_Gameplay>()) help->StophandAnimation();
  MoveHeld(e.position, true);
  HitTestStep(false);
}

void GameBlockPuzzle::OnPointerUp(PointerEventData&) {
  // While paused nothing is dropped here; OnButtonPause has already sent the held piece back.
  if (IsEndGame || IsPause) return;
  ResetBlockColor();
  if (BlockInBlockPuzzle* piece = HeldPiece()) {
    GameObject* cell = CellUnderAnchor();
    // Passing true applies the tutorial's rule as well, so during the tutorial a cell it does not
    // accept sends the piece back even if the shape fits.
    if (cell && cell->name.find("Block_") != std::string::npos && CheckForEmptyBlocks(cell, true))
      StartCoroutine(PlaceObject(cell));
    else
      SendBack(piece);
  }
  blockSelected = false;
}

// Undoes the scaling of OnPointerDown and glides the piece to local zero, the middle of its slot.
// Clearing blockSelected is left to the caller.
void GameBlockPuzzle::SendBack(BlockInBlockPuzzle* piece) {
  piece->transform()->localScale = {BLOCK_SCALE, BLOCK_SCALE, 1};
  piece->ResetScaling();
  Motions::MoveLocal(piece->transform(), Vec3{0, 0, 0}, kReturnSeconds).Eased(EaseKind::Linear);
  for (Image* cell : piece->Cells()) SetScale(cell->transform(), kRestCellScale);
  if (SoundController* s = Sounds()) s->PlaySoundBlockRelease();
}

// ---- fit test and placing ----

bool GameBlockPuzzle::CheckForEmptyBlocks(GameObject* cell, bool CheckTutorial) {
  if (!cell || !Board()) return false;
  // A cell's position is read from its object name, so renaming the cells would make each test
  // fail here.
  std::optional<CellPos> p = ParseCellName(cell->name);
  if (!p) return false;
  if (CheckTutorial && !TutorialAccepts(Tutorial, *p)) return false;
  // A piece set by the fit check goes before the held one, which lets the same test serve tray
  // pieces nobody is holding.
  const BlockInBlockPuzzle* piece = pieceUnderTest_ ? pieceUnderTest_.get() : HeldPiece();
  if (!piece) return false;
  return CanPlace(Board()->Model(), OffsetsOf(piece), *p);
}

void GameBlockPuzzle::Haptic() {
  if (SettingController::Vibration != 0) ShellServices::Get().Vibrate(kHapticMilliseconds);
}

// Fills the cells, removes the piece, then waits for the line check before dealing, testing the
// remaining pieces and saving. Each later step relies on what the earlier ones leave behind.
Routine GameBlockPuzzle::PlaceObject(GameObject* cellObject) {
  Haptic();
  BlockInBlockPuzzle* piece = HeldPiece();
  BlockManager* board = Board();
  GameDataManager* keeper = Keeper();
  int count = 0;
  Vec3 gainAt{};
  BlockData* anchor = board ? board->CellOf(cellObject) : nullptr;
  if (piece && anchor && !anchor->isFilled && anchor->block) {
    Image* anchorImage = piece->ObjectDetails.ColliderObject.get();
    // Taken before the piece is destroyed; all its cells get the anchor image's sprite.
    SpritePtr fill = anchorImage ? anchorImage->sprite : nullptr;
    const Vec3 anchorAt = anchor->block->transform()->position();
    piece->transform()->SetPosition(anchorAt);
    Vec3 last = anchorAt;
    const int row = anchor->rowId, column = anchor->columnId;
    for (const CellOffset& o : OffsetsOf(piece)) {
      // Offsets count from the anchor: with the anchor at row 3, column 4, an offset of (0, 1)
      // fills row 3, column 5.
      BlockData* d = board->Cell(row + o.rowID, column + o.columnId);
      if (!d || d->isFilled || !d->block) continue;
      d->block->color = blockColorFill;
      d->block->sprite = fill;
      d->currentSprite = fill;
      d->isFilled = true;
      d->spriteId = piece->ID;
      // The saved document gets the cell at the same time as the board, so the two agree when the
      // game is resumed.
      if (keeper) keeper->createBlockElement(d->rowId, d->columnId, piece->ID);
      last = d->block->transform()->position();
    }
    if (SoundController* s = Sounds()) s->PlaySoundBlockPlace();
    count = static_cast<int>(OffsetsOf(piece).size());
    // Halfway between the anchor and the last cell filled: x 100 and x 300 give 200.
    gainAt = (last + anchorAt) * 0.5f;
  }
  blockSelected = false;
  // Must come before the deal below, which counts the pieces left in the tray and would otherwise
  // still find this one.
  if (piece) Destroy(piece->gameObject());
  SelectedObject = nullptr;
  // The deal and the fit check have to see the board as the line check leaves it, so nothing goes
  // on until that has finished.
  co_await StartCoroutine(CheckForRowColumn(count, gainAt));
  // The guided help supplies its own pieces, so the tray does not deal while it runs.
  if (!keeper || keeper->isHelpRunning == 0) {
    if (BlockTrayManager* tray = Tray()) tray->OnPlacingBlock();
  }
  CheckForRestObjectPlacing();
  ++TotalMoves;
  // Saved last, so the document holds the new tray names as well as the filled cells.
  if (keeper) keeper->SaveCurrentGame();
}

// ---- tutorial ----

void GameBlockPuzzle::SetBoardTutorial() {
  if (!TutorialRunning(Tutorial)) {
    if (ObjectTutorial) ObjectTutorial->SetActive(false);
    return;
  }
  const int step = TutorialStep(Tutorial);
  if (ObjectTutorial) ObjectTutorial->SetActive(true);
  // Shows the page of the current step and hides the others; missing entries are skipped.
  for (int k = 0; k < static_cast<int>(ListTutorial.size()); ++k)
    if (ListTutorial[static_cast<size_t>(k)]) ListTutorial[static_cast<size_t>(k)]->SetActive(k == step);
  if (GameObject* hand = HandTutorial.get()) {
    hand->SetActive(true);
    // The hand's motion repeats without end, so the previous one must be stopped before another
    // starts.
    handMotion_.Stop();
    UI::RectOf(hand)->anchoredPosition = {0, -450};
    handMotion_ = Motions::MoveLocal(hand->transform(), Vec3{15, -30, 0}, 3).Repeat(-1, LoopMode::Restart);
  }
  BlockManager* board = Board();
  if (!board) return;
  SpritePtr sprite = board->SpriteFor(kTutorialSprite);
  for (CellPos p : TutorialPrefill(step)) {
    BlockData* d = board->Cell(p);
    if (!d || !d->block) continue;
    d->block->sprite = sprite;
    d->currentSprite = sprite;
    d->block->color = blockColorFill;
    // Colour and sprite alone would only look filled; isFilled marks the cell as taken on the
    // board.
    d->isFilled = true;
    d->spriteId = kTutorialSprite;
  }
  // Freed after the prefill, so the target cell is open whatever it held before.
  if (BlockData* gap = board->Cell(kTutorialCell)) gap->isFilled = false;
}

// ---- buttons ----

void GameBlockPuzzle::OnButtonBack() { ShellHooks::GoHome(false); }

void GameBlockPuzzle::OnButtonSetting() { ShellHooks::ShowSetting(); }

void GameBlockPuzzle::OnButtonPause() {
  // A piece held by another finger goes back first, or it would stay stuck in the air.
  if (BlockInBlockPuzzle* piece = HeldPiece()) {
    ResetBlockColor();
    ResetBlocksHint();
    SendBack(piece);
  }
  // Stops further drag events from moving the piece while it glides back.
  blockSelected = false;
  IsPause = true;
  if (PopupPause) PopupPause->SetActive(true);
}

void GameBlockPuzzle::OnButtonResume() {
  IsPause = false;
  if (PopupPause) PopupPause->SetActive(false);
}

void GameBlockPuzzle::ClearGreyOut() {
  BlockManager* board = Board();
  if (!board) return;
  for (BlockData& d : board->BlockList) {
    if (!d.block) continue;
    if (auto* grey = d.block->gameObject()->GetComponent<GrayScaleObject>()) {
      grey->RemoveGrayScale();
      grey->img = nullptr;  // its removal must not bring back the tint it started from
      Destroy(grey);
    }
    // The tint follows the cell's present state; OnButtonHome calls this after the tray's reset
    // has initialised the board again.
    d.block->color = d.isFilled ? blockColorFill : board->blockColor;
  }
}

void GameBlockPuzzle::OnButtonHome() {
  // The game-over routine runs over time and would otherwise carry on over the board of the new
  // game.
  if (gameOver_.IsRunning()) StopCoroutine(gameOver_);
  if (GameDataManager* keeper = Keeper()) {
    keeper->ResetGameData();
    keeper->CreateGameDoc();
  }
  // Also schedules the delayed deal, so the tray is still empty when this method returns.
  if (BlockTrayManager* tray = Tray()) tray->ResetGame();
  ClearGreyOut();
  if (ParticleResult) ParticleResult->Stop();
  if (PopupPause) PopupPause->SetActive(false);
  IsEndGame = false;
  IsPause = false;
}

void GameBlockPuzzle::OnButtonReset() {
  if (PluginController::Instance) PluginController::Instance->ShowAdsWhenRestart();
  OnButtonHome();
  // startGame is reached while the reset's deal is still pending, so it leaves the tray empty and
  // the timer brings the pieces.
  StartCoroutine(PlayReady());
}

void GameBlockPuzzle::OnButtonPauseHome() {
  // Resuming first clears IsPause and the popup, which would otherwise still block input on
  // return.
  OnButtonResume();
  OnButtonBack();
}

void GameBlockPuzzle::Show() {
  gameObject()->SetActive(true);
  // Read again because the stored step may have changed since Start.
  Tutorial = TutorialStep(Prefs::GetInt("TutorialBlock", 0));
  StartCoroutine(PlayReady());
}

void GameBlockPuzzle::Hide() { gameObject()->SetActive(false); }

}  // namespace twelve::blockpuzzle
