/*
 * Runs the piece in hand from deal to drop. CreateSpawn moves the preview into the hand, draws a
 * new preview and stores both; the drag methods move the whole object; AddToBoard checks the cells
 * under the dice, writes them to the board, deals again and then starts the merges. Two gift
 * pieces, the magnet and the top die, replace whatever is in hand. The counts, the rotation and
 * the magnet flag decide how the dice are read, and they are mirrored in the prefs, from which
 * LoadGame rebuilds the piece.
 */
#include "games/dicemerge/scene/BlockKrestalSpawn.h"

#include <string>

#include "games/common/scene/PlatformRandom.h"
#include "games/dicemerge/rules/StoredGame.h"
#include "games/dicemerge/scene/BlockKrestal.h"
#include "games/dicemerge/scene/GameKrestal.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Motions.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::dicemerge {

namespace {
common::PlatformRandom sharedRandom;
constexpr float kDealTime = 0.3f, kPairDealTime = 0.4f, kSecondDieDelay = 0.1f;
}  // namespace

common::RandomSource& BlockKrestalSpawn::Source() { return Random ? *Random : sharedRandom; }

void BlockKrestalSpawn::Awake() {
  if (!ValidGrowth(TangTruong)) {
    Log::Warning("Dice merge: the draw fall-off " + std::to_string(TangTruong) + " is outside 1..100; using 2");
    TangTruong = 2;
  }
}

Vec3 BlockKrestalSpawn::LayoutOf(int die, int rotation) const {
  static constexpr Vec3 kPair[4][2] = {{{0, SizeDice, 0}, {0, -SizeDice, 0}},
                                       {{SizeDice, 0, 0}, {-SizeDice, 0, 0}},
                                       {{0, -SizeDice, 0}, {0, SizeDice, 0}},
                                       {{-SizeDice, 0, 0}, {SizeDice, 0, 0}}};
  // The double modulo brings any rotation, negative ones too, into 0..3, so -1 becomes 3. Each
  // step turns die 0 a quarter clockwise: above, right, below, left, with die 1 opposite. The die
  // index is not checked and must be 0 or 1.
  return kPair[((rotation % 4) + 4) % 4][die];
}

// An index outside 0..1 or a missing die reads as 0.
int BlockKrestalSpawn::DieValue(int i) const {
  BlockKrestal* b = i >= 0 && i < 2 ? Blocks[i].get() : nullptr;
  return b ? b->Number : 0;
}

void BlockKrestalSpawn::EnterDice() {
  for (auto& r : Blocks)
    if (BlockKrestal* b = r.get()) {
      // MoveCurve starts from where the die stands, so the dice must be at the entry point before
      // PlaceLayout runs.
      b->transform()->localPosition = kEntry;
      b->SetActive(true);
    }
  if (GameObject* m = Magnet.get()) m->SetActive(false);
}

// The dealt dice curve in from the entry point, each through a point one unit above where it lands.
void BlockKrestalSpawn::PlaceLayout(float time) {
  BlockKrestal* d0 = Blocks[0].get();
  BlockKrestal* d1 = Blocks[1].get();
  if (!d0 || !d1) return;
  if (Count == 2) {
    Vec3 a = LayoutOf(0, CurrentRotate), b = LayoutOf(1, CurrentRotate);
    d0->MoveCurve(a, a + Vec3{0, 1, 0}, time, 0, false);
    d1->MoveCurve(b, b + Vec3{0, 1, 0}, time, kSecondDieDelay, false);
    d1->SetActive(true);
  } else {
    d0->MoveCurve({}, {0, 1, 0}, time, 0, false);
    // The second die is only hidden and keeps its Number; Count tells whether it belongs to the
    // piece.
    d1->SetActive(false);
  }
}

void BlockKrestalSpawn::SetPreview(int first, int second) {
  BlockKrestal* p0 = BlocksNext[0].get();
  BlockKrestal* p1 = BlocksNext[1].get();
  if (!p0 || !p1) return;
  p0->SetNumber(first);
  if (second != 0) {
    p1->SetNumber(second);
    p0->transform()->localPosition = {-SizeDice, 0, 0};
    p1->transform()->localPosition = {SizeDice, 0, 0};
  } else {
    // The hidden die keeps its old Number, so NextCount, not the number, says whether the preview
    // is a pair.
    p1->SetActive(false);
    p0->transform()->localPosition = {};
  }
}

int BlockKrestalSpawn::OneDraw(float target) {
  GameKrestal* game = GameKrestal::Instance.get();
  // The range of the draw depends on the tally of values shown so far; without a game it falls
  // back to 3.
  int n = game ? DrawRange(game->Dem) : 3;
  return draw_.Draw(Source(), n, target, TangTruong);
}

void BlockKrestalSpawn::StoreFlag() { Prefs::SetInt("BlockSpawn_HaveNamCham", HaveNamCham ? 1 : 0); }

void BlockKrestalSpawn::CreateSpawn() {
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestal* d0 = Blocks[0].get();
  BlockKrestal* d1 = Blocks[1].get();
  if (!game || !d0 || !d1) return;
  EnterDice();
  // Dealing a new piece ends the magnet, so its stored flag and the marks on the board go with it.
  if (HaveNamCham) {
    HaveNamCham = false;
    StoreFlag();
    game->HideAllMergeByNamCham();
  }

  // Every game opens with a single 1, another single 1, then a pair of 1 and 1 or 2.
  if (FirstBlock < 2) {
    d0->SetNumber(1);
    if (NextCount == 1) {
      d1->SetNumber(1);
      Count = 2;
      CurrentRotate = 3;
    } else {
      Count = 1;
      CurrentRotate = 0;
    }
    PlaceLayout(kDealTime);
    // After a reset the first pass deals a single and sets NextCount to 2; the second deals
    // another single and sets it to 1. FirstBlock is then 2, and the pair comes from one of the
    // paths below.
    if (FirstBlock == 0) {
      NextCount = 2;
      SetPreview(1, 0);
    } else {
      NextCount = 1;
      SetPreview(1, game->Tutorial ? 2 : Source().Between(1, 2));
    }
    ++FirstBlock;
    // SaveGame does not write FirstBlock, so it is stored here.
    Prefs::SetInt("BlockSpawn_FirstBlock", FirstBlock);
    SaveGame();
    return;
  }

  if (game->Tutorial) {
    int step = game->StepTutorial;
    // The fixed pair of 1 and 2 matches the preview that the opening shows during the tutorial.
    if (step == 2 || step == 3) {
      d0->SetNumber(1);
      d1->SetNumber(2);
      Count = 2;
      CurrentRotate = 3;
      PlaceLayout(kDealTime);
      NextCount = 2;
      SetPreview(2, 0);
      SaveGame();
      return;
    }
    if (step == 4) {
      d0->SetNumber(2);
      Count = 1;
      CurrentRotate = 0;
      PlaceLayout(kDealTime);
      NextCount = 2;
      SetPreview(Source().Between(1, 2), 0);
      SaveGame();
      return;
    }
    // Any other step ends the tutorial, such as 5 after its last drop, and the deal goes on as a
    // normal one.
    game->EndTutorial();
  }

  // A normal deal: the preview comes into the hand and a new preview is drawn around a target taken from
  // the piece just dealt and the board.
  BlockKrestal* p0 = BlocksNext[0].get();
  BlockKrestal* p1 = BlocksNext[1].get();
  int first = p0 ? p0->Number : 1;
  int second = p1 ? p1->Number : 1;
  // A preview die holding 0 would put an empty die into the hand, so the value is raised to at
  // least 1.
  d0->SetNumber(first < 1 ? 1 : first);
  if (NextCount == 1) {
    d1->SetNumber(second < 1 ? 1 : second);
    Count = 2;
    CurrentRotate = 3;
    PlaceLayout(kPairDealTime);
  } else {
    Count = 1;
    CurrentRotate = 0;
    PlaceLayout(kDealTime);
  }
  // When AddToBoard deals, the average already includes the dice just dropped but not their
  // merges, which start after the deal.
  double average = game->Board().Average();
  float target = DrawTarget(average, d0->Number, Count == 2 ? std::optional<int>(d1->Number) : std::nullopt);
  int nextFirst = OneDraw(target);
  // NextCount is redrawn only now because the deal above still needed its old value. The draws run
  // in the order first die, kind of piece, second die, and the last is made only for a pair; a
  // test source has to supply them in that order.
  NextCount = Source().Between(1, 3);
  int nextSecond = NextCount == 1 ? OneDraw(target) : 0;
  SetPreview(nextFirst, nextSecond);
  SaveGame();
}

void BlockKrestalSpawn::SetRotate(int r) {
  BlockKrestal* d0 = Blocks[0].get();
  BlockKrestal* d1 = Blocks[1].get();
  if (!d0 || !d1) return;
  // A single die has no orientation, so it is just put back on the piece's centre.
  if (Count != 2) {
    d0->transform()->localPosition = {};
    return;
  }
  CurrentRotate = r;
  Motions::StopAll(d0->gameObject());
  Motions::StopAll(d1->gameObject());
  Motions::MoveLocal(d0->transform(), LayoutOf(0, r), 0.2f).Eased(EaseKind::OutQuad);
  Motions::MoveLocal(d1->transform(), LayoutOf(1, r), 0.2f).Eased(EaseKind::OutQuad);
}

void BlockKrestalSpawn::Rotate() {
  GameKrestal* game = GameKrestal::Instance.get();
  if (game && game->Tutorial) {
    // In the tutorial a turn is accepted only at step 2, and turning from 3 to 0 is what completes
    // that step.
    if (game->StepTutorial != 2) return;
    if (CurrentRotate == 3) {
      CurrentRotate = 0;
      Prefs::SetInt("BlockSpawn_CurrentRotate", CurrentRotate);
      SetRotate(0);
      game->ShowTutorial(3);
      return;
    }
  }
  CurrentRotate = (CurrentRotate + 1) % 4;
  // SaveGame runs on a deal, so a turn made in between has to be stored on its own.
  Prefs::SetInt("BlockSpawn_CurrentRotate", CurrentRotate);
  SetRotate(CurrentRotate);
}

void BlockKrestalSpawn::ResetDrag() {
  TimePlus = 0;
  DoneMove = false;
}

// The piece is held 3 units above the given point. During the first 0.2 s of a drag Update eases
// it there; once DoneMove is set it follows directly. ResetDrag has to come before a new drag, or
// the last one's DoneMove would skip the easing.
void BlockKrestalSpawn::MoveDrag(Vec3 p) {
  ToPos = {p.x, p.y + 3, -1};
  if (!DoneMove) {
    StartDrag = true;
  } else {
    transform()->SetPosition(ToPos);
  }
}

void BlockKrestalSpawn::StopDrag() { StartDrag = false; }

void BlockKrestalSpawn::Update() {
  if (!StartDrag) return;
  TimePlus += Time::deltaTime();
  if (TimePlus >= TimeMove) {
    TimePlus = TimeMove;
    StartDrag = false;
    DoneMove = true;
  }
  Vec3 current = transform()->position();
  // The step is a share of the distance still left, so the closing frame, where the share is 1,
  // lands exactly on ToPos.
  transform()->SetPosition(current + (ToPos - current) * (TimeMove > 0 ? TimePlus / TimeMove : 1));
}

Cell BlockKrestalSpawn::CellUnderDie(int i) const {
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestal* b = i >= 0 && i < 2 ? Blocks[i].get() : nullptr;
  if (!game || !b) return kNoCell;
  return game->CellOfWorldPoint(b->transform()->position());
}

// Entry i is the cell of die i. The list stops at the first die without a valid cell, so a pair
// with one die off the board gives fewer entries than Count, which AddToBoard takes as a refusal.
std::vector<Cell> BlockKrestalSpawn::GetListValidated() const {
  std::vector<Cell> cells;
  GameKrestal* game = GameKrestal::Instance.get();
  if (!game) return cells;
  for (int i = 0; i < Count && i < 2; ++i) {
    Cell c = CellUnderDie(i);
    if (!game->CheckValid(c)) break;
    cells.push_back(c);
  }
  return cells;
}

void BlockKrestalSpawn::MoveTo(Vec3 position, float time) {
  Motions::StopAll(gameObject());
  Motions::Move(transform(), position, time).Eased(EaseKind::OutQuad);
}

void BlockKrestalSpawn::AddToBoard() {
  GameKrestal* game = GameKrestal::Instance.get();
  if (!game) return;
  std::vector<Cell> cells = GetListValidated();
  if (static_cast<int>(cells.size()) != Count || Count == 0) {
    MoveTo(kRest, 0.2f);
    return;
  }
  if (game->Tutorial) {
    // Both tables are indexed by tutorial step. Step 2 is completed by Rotate and so names no
    // cell. Only die 0 is compared: at step 3 it must lie over {3, 2}, and the rotation places die
    // 1.
    static constexpr Cell kRequired[5] = {{1, 2}, {2, 2}, kNoCell, {3, 2}, {2, 1}};
    static constexpr int kNext[5] = {1, 2, 2, 4, 5};
    int step = game->StepTutorial;
    if (step >= 0 && step < 5 && step != 2) {
      if (cells[0] != kRequired[step]) {
        MoveTo(kRest, 0.2f);
        return;
      }
      game->ShowTutorial(kNext[step]);
    }
  }
  SettingController::Haptic();
  Log::Info("Count = " + std::to_string(Count));
  for (int i = 0; i < Count; ++i) {
    BlockKrestal* die = Blocks[i].get();
    if (!die) continue;
    if (SoundController* s = SoundController::Instance.get()) s->PlaySoundDatDice();
    game->AddToBoard(die->transform()->position(), cells[i], die->Number);
  }
  // The order matters here. The dropped values are on the board before CreateSpawn overwrites the
  // dice, and the new piece is dealt before CheckMerge, because the end test there reads the new
  // Count.
  CreateSpawn();
  game->ListCheckMerge = cells;
  game->CheckMerge();
  Motions::StopAll(gameObject());
  transform()->SetPosition(kRest);
}

void BlockKrestalSpawn::CreateSpawnNamCham() {
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestal* d0 = Blocks[0].get();
  BlockKrestal* d1 = Blocks[1].get();
  if (!game || !d0 || !d1) return;
  d0->SetActive(false);
  d1->SetActive(false);
  if (GameObject* m = Magnet.get()) m->SetActive(true);
  Motions::StopAll(d0->gameObject());
  // Stopping the tweens does not halt the curve that Update drives, so its flag is cleared before
  // the die is centred. The hidden die 0 then marks the magnet's position for CellUnderDie.
  d0->IsRun = false;
  d0->transform()->localPosition = {};
  Count = 1;
  HaveNamCham = true;
  StoreFlag();
  Prefs::SetInt("BlockSpawn_Count", Count);
  game->ShowCantMergeByNamCham();
}

void BlockKrestalSpawn::CreateSpawnDice7() {
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestal* d0 = Blocks[0].get();
  BlockKrestal* d1 = Blocks[1].get();
  if (!game || !d0 || !d1) return;
  Motions::StopAll(d0->gameObject());
  // The deal's curve may still be running and would pull the die off the centre, so it is ended
  // here.
  d0->IsRun = false;
  d0->SetNumber(kTopDie);
  d0->transform()->localPosition = {};
  d1->SetActive(false);
  if (GameObject* m = Magnet.get()) m->SetActive(false);
  Count = 1;
  if (HaveNamCham) game->HideAllMergeByNamCham();
  HaveNamCham = false;
  // These keys are written directly because no deal follows; the preview and its keys stay as they
  // are.
  Prefs::SetInt("BlockSpawn_HaveNamCham", 0);
  Prefs::SetInt("BlockSpawn_Count", 1);
  Prefs::SetInt("BlockSpawn_Block_0", kTopDie);
}

bool BlockKrestalSpawn::GetValidatedNamCham() {
  GameKrestal* game = GameKrestal::Instance.get();
  if (!game) return false;
  Cell cell = CellUnderDie(0);
  Cell partner = game->Board().MagnetPartner(cell);
  if (partner == kNoCell) {
    game->FocusNamCham(false);
    return false;
  }
  // UseMergeByNamCham reads this list later. The cell under the magnet comes first, since the
  // partner is merged into it.
  game->ListPhatSang = {cell, partner};
  game->FocusNamCham(true, cell, partner);
  return true;
}

void BlockKrestalSpawn::SaveGame() {
  Prefs::SetInt("BlockSpawn_Count", Count);
  // Only the dice in play are written. Keys past Count keep old values, so a reader has to go by
  // Count.
  for (int i = 0; i < Count && i < 2; ++i) Prefs::SetInt("BlockSpawn_Block_" + std::to_string(i), DieValue(i));
  Prefs::SetInt("BlockSpawn_NextCount", NextCount);
  BlockKrestal* p0 = BlocksNext[0].get();
  BlockKrestal* p1 = BlocksNext[1].get();
  if (p0) Prefs::SetInt("BlockSpawn_BlockNext_0", p0->Number);
  if (NextCount == 1 && p1) Prefs::SetInt("BlockSpawn_BlockNext_1", p1->Number);
  Prefs::SetInt("BlockSpawn_CurrentRotate", CurrentRotate);
}

void BlockKrestalSpawn::LoadGame() {
  ShellHooks::SendGameStart("Play_Krestal");
  GameKrestal* game = GameKrestal::Instance.get();
  BlockKrestal* d0 = Blocks[0].get();
  BlockKrestal* d1 = Blocks[1].get();
  if (!game || !d0 || !d1) return;
  EnterDice();
  // The stored values were range-checked before the resume began.
  StoredSpawner s = StoredSpawner::Read([](const std::string& k, int d) { return Prefs::GetInt(k, d); });
  CurrentRotate = s.currentRotate;
  HaveNamCham = s.haveNamCham;
  FirstBlock = s.firstBlock;
  Count = s.count;
  NextCount = s.nextCount;
  // With the magnet in hand the dice stay hidden, so they get no values here.
  if (!HaveNamCham)
    for (int i = 0; i < Count; ++i) Blocks[i]->SetNumber(s.blocks[i]);
  SetPreview(s.nextBlocks[0], NextCount == 1 ? s.nextBlocks[1] : 0);
  if (HaveNamCham) {
    d0->SetActive(false);
    d1->SetActive(false);
    if (GameObject* m = Magnet.get()) m->SetActive(true);
    d0->transform()->localPosition = {};
    game->ShowCantMergeByNamCham();
    return;
  }
  // A single die is dealt with rotation 0, and a resumed one is brought to the same state.
  if (Count == 1) CurrentRotate = 0;
  PlaceLayout(Count == 2 ? kPairDealTime : kDealTime);
  game->HideAllMergeByNamCham();
}

// Only the counters in memory change; ResetGame clears the stored ones. With FirstBlock at 0 the
// next CreateSpawn begins the opening pieces again.
void BlockKrestalSpawn::ResetBlockSpawn() {
  HaveNamCham = false;
  Count = 0;
  FirstBlock = 0;
  NextCount = 0;
}

}  // namespace twelve::dicemerge
