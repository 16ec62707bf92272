// The play stage (see PlayController.h).
#include "games/tilematch/scene/PlayController.h"

#include <algorithm>
#include <cmath>

#include "games/tilematch/rules/LevelDealing.h"
#include "games/tilematch/scene/DialogFreeGift.h"
#include "games/tilematch/scene/GameLayer.h"
#include "games/tilematch/scene/Hand.h"
#include "games/tilematch/scene/LevelController.h"
#include "games/tilematch/scene/Lose.h"
#include "games/tilematch/scene/Preference.h"
#include "games/tilematch/scene/TileItem.h"
#include "games/tilematch/scene/UiPlay.h"
#include "games/tilematch/scene/Win.h"
#include "platform/core/Log.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "shell/SettingController.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::tilematch {

// Runs the play stage by keeping two views of one board in step: game_ holds the rules and decides
// outcomes, while tiles_ maps its tile ids to the objects on screen. StartGame clears the old
// board, deals a level into both and starts a timer that marks the entrance as over. A tap or
// booster goes to game_ first, and its report is then played out as moves, sounds and dialogs.
// Positions flow the other way: SyncPositions copies them from the screen into game_ before picks,
// help and pickable checks.
Ref<PlayController> PlayController::Instance;

namespace {
DataGame& Data() { return Preference::Instance().dataGame; }
SoundController* Sound() { return SoundController::Instance.get(); }
// Every tile of a level is on screen before this: the slowest entrance ends at 0.1 + 0.5 s.
constexpr float kEntranceSettled = 0.65f;
}  // namespace

void PlayController::Awake() {
  // The first stage to wake keeps Instance; one that wakes while it is set does not replace it.
  if (!Instance) Instance = this;
  game_ = std::make_unique<TileMatch>(Data());
}

void PlayController::Start() { StartGame(); }

void PlayController::OnDestroy() { SaveRecord(); }

// A source set in random takes the place of the platform's, for loading, dealing, refreshing and
// reviving alike.
common::RandomSource& PlayController::Rng() { return random ? *random : platformRandom_; }

void PlayController::SaveRecord() { Preference::Instance().SaveData(); }

void PlayController::StartGame() {
  ShellHooks::SendGameStart("Play_Morvix");
  ResetGame();
  if (!Data().TutDone && Data().CurrentLevel != 0) {
    // The tutorial is the first level's: on a deeper board its tiles may lie under others, where no tap
    // reaches them, and nothing else could be taken. A record that has it undone past the first level
    // (one that lost the element) plays by the covering rule.
    Log::Warning("Tile match: the record has the tutorial undone at level " + std::to_string(Data().CurrentLevel + 1) +
                 "; it counts as done");
    Data().TutDone = true;
  }
  if (levelController) SetLevelInfo(levelController->LoadLevel(Data().CurrentLevel, Rng()));
  // Asked after the level is set, since the answer comes from the tiles just dealt; a negative id
  // means there is no tutorial tile.
  if (!Data().TutDone && game_->GetAvailTutTile() < 0) {
    Log::Warning("Tile match: the first level has no tutorial tile; the tutorial counts as done");
    Data().TutDone = true;
    if (hand) hand->gameObject()->SetActive(false);
  }
  CheckPickable();
  if (Boosters) Boosters->SetActive(Data().TutDone);
  if (TextTut) TextTut->SetActive(!Data().TutDone);
  SaveRecord();
  Ref<PlayController> self(this);
  settled_ = false;
  // On a restart the earlier timer is stopped, or it could mark the new board as settled while its
  // tiles are still flying in.
  settle_.Stop();
  // The check at the end runs again with the tiles landed: game_ gets their resting positions, and
  // buried tiles can now be hidden.
  settle_ = Motions::Number(0, 1, kEntranceSettled, nullptr).OwnedBy(gameObject()).WhenDone([self] {
    if (!self) return;
    self->settled_ = true;
    self->CheckPickable();
  });
}

// The order matters: TrayTiles looks its tiles up through game_ and tiles_, so they are destroyed
// before both are replaced. Picked tiles may hang under PickedBoard instead of their layer, so
// destroying the layers does not reach them.
void PlayController::ResetGame() {
  for (const Ref<GameLayer>& layer : GameLayers)
    if (layer) Destroy(layer->gameObject());
  for (TileItem* tile : TrayTiles()) Destroy(tile->gameObject());
  if (PickedBoard) {
    // Tiles still shrinking out of the tray.
    for (TileItem* t : PickedBoard->GetComponentsInChildren<TileItem>(true)) Destroy(t->gameObject());
  }
  GameLayers.clear();
  tiles_.clear();
  game_ = std::make_unique<TileMatch>(Data());
  if (uiPlay) uiPlay->ResetGame();
  if (hand) hand->gameObject()->SetActive(false);
  if (TextTut) TextTut->SetActive(false);
}

void PlayController::SetLevelInfo(LevelInfo info) {
  std::vector<int> icons = RandomListTile(info, Rng());
  if (info.Level == 0) {
    // The fixed icons replace the dealt ones only when the counts match, so there is one icon for
    // each dealt place.
    if (static_cast<int>(icons.size()) == static_cast<int>(FirstLevelIcons().size())) {
      icons = FirstLevelIcons();
    } else {
      Log::Warning("Tile match: the first map does not hold 27 tiles; its icons are dealt instead");
    }
  }
  // The rules start first because tiles_ takes its size from them; the objects then fill in their
  // entries by ModelId.
  game_->Start(info, icons);
  tiles_.assign(game_->Tiles().size(), nullptr);
  size_t next = 0;
  for (const LayerInfo& layerInfo : info.LayerInfos) {
    GameObject* parent = GameBoard ? GameBoard.get() : gameObject();
    GameLayer* layer = GoGameLayer ? GoGameLayer(parent) : nullptr;
    if (!layer) break;
    layer->GoGameTile = GoGameTile;
    const size_t n = layerInfo.TilePosition.size();
    // The icons form one flat list shared out in layer order. With layers of 9 and 12 tiles, the
    // second takes icons 9 to 20. The limits keep the slice inside the list: with 10 icons, next 8
    // and n 5, it holds just icons 8 and 9.
    std::vector<int> slice(icons.begin() + static_cast<long>(std::min(next, icons.size())),
                           icons.begin() + static_cast<long>(std::min(next + n, icons.size())));
    layer->SetTiles(layerInfo, this, slice, static_cast<int>(next));
    for (const Ref<TileItem>& t : layer->ListTile) {
      if (!t) continue;
      t->SpritesIcon = &SpritesIcon;
      t->SetIdIcon(t->IconId);
      if (t->ModelId >= 0 && t->ModelId < static_cast<int>(tiles_.size())) tiles_[static_cast<size_t>(t->ModelId)] = t;
    }
    next += n;
    GameLayers.push_back(layer);
  }
  if (!Data().TutDone) ShowHandOnTutorialTile(false);
}

// Gives null for an id out of range, such as the -1 Undo starts from, and for a tile already
// cleared, so callers test the result.
TileItem* PlayController::TileOf(int modelId) const {
  if (modelId < 0 || modelId >= static_cast<int>(tiles_.size())) return nullptr;
  return tiles_[static_cast<size_t>(modelId)].get();
}

std::vector<TileItem*> PlayController::TrayTiles() const {
  std::vector<TileItem*> out;
  if (!game_) return out;
  for (int id : game_->TraySlots())
    if (TileItem* t = TileOf(id)) out.push_back(t);
  return out;
}

// Gives game_ the places of unpicked tiles in board coordinates, the tile's local position plus
// its layer's: a tile at (100, 50) in a layer at (10, -20) is reported at (110, 30). Picked tiles
// are skipped, as their positions are relative to the tray.
void PlayController::SyncPositions() {
  for (size_t id = 0; id < tiles_.size(); ++id) {
    TileItem* t = tiles_[id].get();
    if (!t || t->Picked) continue;
    Vec3 at = t->transform()->localPosition;
    if (Transform* layer = t->transform()->parent()) at += layer->localPosition;
    game_->SetCurrentPosition(static_cast<int>(id), {at.x, at.y});
  }
}

void PlayController::ApplyPickable() {
  for (size_t id = 0; id < tiles_.size(); ++id)
    if (TileItem* t = tiles_[id].get()) t->SetPickable(game_->TileAt(static_cast<int>(id)).pickable);
  HideBuriedTiles();
}

// A tile at rest right under one of a higher layer at the same place cannot be seen: it is not drawn,
// which keeps a full board's frame cheap. Until the board has landed every tile is drawn.
void PlayController::HideBuriedTiles() {
  const std::vector<Tile>& tiles = game_->Tiles();
  for (size_t id = 0; id < tiles_.size(); ++id) {
    TileItem* t = tiles_[id].get();
    if (!t) continue;
    bool buried = false;
    const Vec3 home = t->OrigilPosition;
    const Vec3 now = t->transform()->localPosition;
    // Both axes must be within half a unit of home, so a tile still flying in or already picked
    // stays drawn.
    const bool atRest = !t->Picked && std::fabs(now.x - home.x) < 0.5f && std::fabs(now.y - home.y) < 0.5f;
    if (settled_ && atRest) {
      for (const Tile& u : tiles) {
        if (u.cleared || u.picked || u.layer <= tiles[id].layer) continue;
        // Cover means nearly the same place: a higher tile 0.9 off on both axes hides this one,
        // while one a full unit off on either axis leaves it drawn.
        if (std::fabs(u.at.x - home.x) < 1 && std::fabs(u.at.y - home.y) < 1) {
          buried = true;
          break;
        }
      }
    }
    // Set on each pass in both directions, so a hidden tile is drawn again once the tile above it
    // has been picked.
    if (t->ImageFace) t->ImageFace->SetEnabled(!buried);
    if (t->ImageIcon) t->ImageIcon->SetEnabled(!buried);
  }
}

void PlayController::CheckPickable() {
  if (!game_) return;
  SyncPositions();
  game_->CheckPickable();
  ApplyPickable();
}

// A tile's index in slots decides its x. Earlier motions are stopped first so that two moves do
// not pull at the same tile, and moving each to the end of its siblings leaves the tray in slot
// order.
void PlayController::MoveTrayTo(const std::vector<int>& slots, float delay) {
  for (size_t i = 0; i < slots.size(); ++i) {
    TileItem* t = TileOf(slots[i]);
    if (!t) continue;
    Motions::StopAll(t->gameObject());
    Motions::MoveLocal(t->transform(), {SlotX(static_cast<int>(i)), kSlotY, 0}, kRePosSeconds)
        .After(delay)
        .Eased(EaseKind::Linear);
    t->transform()->SetAsLastSibling();
  }
}

void PlayController::RePosListPick(float delay) { MoveTrayTo(game_->TraySlots(), delay); }

// Positions are synced first so that the rules judge the board as it stands on screen. A refused
// pick changes nothing there.
void PlayController::PickTile(TileItem* tile) {
  if (!tile || MGameStatus() != GameStatus::PLAYING) return;
  SyncPositions();
  const PickReport report = game_->Pick(tile->ModelId);
  if (!report.accepted) return;
  ApplyPick(tile->ModelId, report);
}

// Plays out a pick that game_ has already made, for both a tap and Help. It relies on the report
// for what happened in this pick, because Help makes its picks before the first one is shown.
void PlayController::ApplyPick(int modelId, const PickReport& report) {
  TileItem* tile = TileOf(modelId);
  if (!tile) return;
  SettingController::Haptic();
  if (Sound()) Sound()->PlaySoundTileClick();
  // A tile still flying in stops where it is and goes to the tray from there.
  Motions::StopAll(tile->gameObject());
  tile->transform()->SetLocalRotation(0);
  // Slot positions are local to the tray, so the tile changes parent before it is sent to its
  // slot; passing true keeps it where it is on screen.
  if (PickedBoard) tile->transform()->SetParent(PickedBoard->transform(), true);
  // From here SyncPositions skips the tile and HideBuriedTiles no longer counts it as at rest.
  tile->Picked = true;
  tile->SetPickable(true);
  MoveTrayTo(report.trayBefore, 0);

  for (const ClearedTriple& triple : report.cleared) {
    if (Sound()) Sound()->PlaySoundTileClean();
    for (int gone : triple.tiles) {
      TileItem* t = TileOf(gone);
      if (!t) continue;
      if (t->gameLayer) t->gameLayer->Remove(t);
      // The object outlives its entry in tiles_, which is emptied at once so that later lookups
      // miss it while it shrinks. ResetGame may destroy it before the shrink ends, hence the test
      // in the callback.
      Ref<GameObject> go(t->gameObject());
      Motions::Scale(t->transform(), 0.0f, kShrinkSeconds).After(kClearDelay).Eased(EaseKind::Linear).WhenDone([go] {
        if (go) Destroy(go.get());
      });
      tiles_[static_cast<size_t>(gone)] = nullptr;
    }
  }
  if (!report.cleared.empty()) {
    if (uiPlay) uiPlay->SetProgress(game_->Progress());
    // The tiles left close up once the triple has gone; their moves to the old slots end first.
    const std::vector<int>& slots = game_->TraySlots();
    // If the tray showed ids 4, 7, 9, 2 and the first three clear, tile 2 goes to slot 3 and then
    // slides to slot 0.
    for (size_t i = 0; i < slots.size(); ++i)
      if (TileItem* t = TileOf(slots[i]))
        Motions::MoveLocal(t->transform(), {SlotX(static_cast<int>(i)), kSlotY, 0}, kRePosSeconds)
            .After(kClearDelay)
            .Eased(EaseKind::Linear);
  }
  ApplyPickable();

  if (report.lost) {
    if (Sound()) Sound()->PlaySoundTileLose();
    if (lose) lose->OnGameOver(0, "");
    SaveRecord();
  }
  if (report.won) StartCoroutine(WinRoutine());

  if (report.tutorialFinished) {
    if (hand) hand->gameObject()->SetActive(false);
    if (TextTut) TextTut->SetActive(false);
    SaveRecord();
  } else if (!Preference::Instance().dataGame.TutDone) {
    ShowHandOnTutorialTile(true);
  }
}

Routine PlayController::WinRoutine() {
  if (WinEffect) {
    // Switching it off first restarts the effect if it is still active from an earlier win.
    WinEffect->SetActive(false);
    WinEffect->SetActive(true);
  }
  if (Sound()) Sound()->PlaySoundTileWin();
  // Saved before the wait, so the record does not depend on the routine reaching its end.
  SaveRecord();
  co_await WaitForSeconds{kWinWait};
  if (win) win->OnGameOver(0, "");
}

// Points at the tile's home rather than its current place, so the hand is right even while the
// tile is flying in. With move it travels there; without, it is reset and placed directly.
void PlayController::ShowHandOnTutorialTile(bool move) {
  if (!hand) return;
  TileItem* target = TileOf(game_->GetAvailTutTile());
  if (!target) {
    hand->gameObject()->SetActive(false);
    return;
  }
  hand->gameObject()->SetActive(true);
  if (move) {
    hand->MoveTo(target->transform()->parent()->TransformPoint(target->OrigilPosition));
  } else {
    hand->ResetHand();
    hand->transform()->SetPosition(target->transform()->parent()->TransformPoint(target->OrigilPosition));
    hand->StartClick();
  }
}

void PlayController::ShowGift() {
  if (freeGift) freeGift->Show();
}

void PlayController::Undo() {
  // Stays -1 if the rules name no tile, and TileOf then finds nothing to move.
  int back = -1;
  switch (game_->Undo(&back)) {
    case BoosterOutcome::ShowGift: ShowGift(); return;
    case BoosterOutcome::Refused: return;
    case BoosterOutcome::Done: break;
  }
  if (TileItem* t = TileOf(back)) t->Undo();
  RePosListPick(0);
  SaveRecord();
}

// The rules choose and pick the tiles in one call; the reports are then shown in the same order,
// up to the shorter of the two lists, skipping picks that were not accepted.
void PlayController::Help() {
  SyncPositions();
  const HelpReport r = game_->Help();
  if (r.outcome == BoosterOutcome::ShowGift) ShowGift();
  if (r.outcome != BoosterOutcome::Done) return;
  for (size_t i = 0; i < r.tiles.size() && i < r.picks.size(); ++i)
    if (r.picks[i].accepted) ApplyPick(r.tiles[i], r.picks[i]);
  SaveRecord();
}

void PlayController::RefreshBoard(bool CanShowGift) {
  const BoosterOutcome outcome = game_->RefreshBoard(CanShowGift, Rng());
  if (outcome == BoosterOutcome::ShowGift) ShowGift();
  if (outcome != BoosterOutcome::Done) return;
  // The tile objects stay where they are; the refresh shows as new icons on the free tiles.
  for (int id : game_->GetAllFreePickTile())
    if (TileItem* t = TileOf(id)) t->SetIdIcon(game_->TileAt(id).icon);
  SaveRecord();
}

// The rules name the tiles to send back, and those leave the tray first. Icons are then redrawn
// from game_, the remaining tray tiles take their slots, and the pickable flags are worked out
// again for the changed board.
void PlayController::Revive() {
  for (int id : game_->Revive(Rng()))
    if (TileItem* t = TileOf(id)) t->Undo();
  for (int id : game_->GetAllFreePickTile())
    if (TileItem* t = TileOf(id)) t->SetIdIcon(game_->TileAt(id).icon);
  RePosListPick(0);
  CheckPickable();
  SaveRecord();
}

}  // namespace twelve::tilematch
