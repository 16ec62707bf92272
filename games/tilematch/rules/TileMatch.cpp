// One tile-match level as rules (see TileMatch.h).
#include "games/tilematch/rules/TileMatch.h"

#include <algorithm>
#include <cmath>

#include "games/tilematch/rules/LevelDealing.h"

namespace twelve::tilematch {

// Holds the state of one level and changes it with each pick, booster or revive. Start lays out
// the tiles, and a tile's index in tiles_ is its id everywhere else. Pick puts an id into both
// slots_, the tray from left to right, and picks_, the order of picking; the two hold the same
// ids, so a removal must touch both. Help goes through Pick, while Undo and Revive go through
// TakeBack. Booster stocks and the tutorial flag are changed directly in the DataGame given to the
// constructor.
BoardPoint FinalPosition(const Position& layerOffset, const Position& file) {
  // File 50 plus layer offset 100 gives x = 1.5 * 118 = 177. y has one cell taken off, so a sum of
  // 100 lands at 0.
  const float x = (file.x / 100.0f + layerOffset.x / 100.0f) * kCell;
  const float y = (layerOffset.y / 100.0f + file.y / 100.0f) * kCell - kCell;
  return {x, y};
}

bool OverLap(BoardPoint a, BoardPoint b) {
  // Neighbours a full cell apart (118) do not cover each other; a shift of half a cell (59) still
  // does.
  return std::fabs(a.y - b.y) < kOverlap && std::fabs(a.x - b.x) < kOverlap;
}

int FindTriple(const std::vector<int>& icons) {
  for (size_t s = 0; s + 2 < icons.size(); ++s)
    if (icons[s] == icons[s + 1] && icons[s] == icons[s + 2]) return static_cast<int>(s);
  return -1;
}

int InsertSlot(const std::vector<int>& icons, int icon) {
  // Keeps equal icons side by side, which FindTriple and Help depend on: icon 4 put into 4, 7 goes
  // to slot 1 and gives 4, 4, 7.
  for (int i = static_cast<int>(icons.size()) - 1; i >= 0; --i)
    if (icons[static_cast<size_t>(i)] == icon) return i + 1;
  return static_cast<int>(icons.size());
}

void TileMatch::Start(const LevelInfo& level, const std::vector<int>& icons) {
  tiles_.clear();
  slots_.clear();
  picks_.clear();
  completeTile_ = 0;
  numRevive_ = 0;
  layers_ = static_cast<int>(level.LayerInfos.size());
  size_t next = 0;
  for (const LayerInfo& layer : level.LayerInfos) {
    for (size_t k = 0; k < layer.TilePosition.size(); ++k) {
      Tile t;
      t.layer = layer.LayerId;
      t.indexInLayer = static_cast<int>(k);
      t.file = layer.TilePosition[k];
      t.icon = next < icons.size() ? icons[next] : 0;
      ++next;
      t.at = FinalPosition(layer.LayerPosition, t.file);
      tiles_.push_back(t);
    }
  }
  // The tiles on the board: the third star lights when all of them are cleared, whatever the dealing
  // dropped from the map file.
  totalTile_ = static_cast<int>(tiles_.size());
  status_ = GameStatus::PLAYING;
}

void TileMatch::SetCurrentPosition(int id, BoardPoint at) {
  // Moving a tile does not update any pickable flag; CheckPickable has to run again for the new
  // position to count.
  if (Valid(id)) tiles_[static_cast<size_t>(id)].at = at;
}

void TileMatch::CheckPickable() {
  if (!data_->TutDone) {
    for (int id : GetAllFreePickTile()) {
      Tile& t = tiles_[static_cast<size_t>(id)];
      t.pickable = t.layer == 1 && t.icon == 0;
    }
    return;
  }
  for (Tile& t : tiles_) {
    if (t.cleared) continue;
    t.pickable = true;
    if (t.picked) continue;
    for (const Tile& u : tiles_) {
      // A picked tile stops covering at once, even while its picture is still on the way to the
      // tray.
      if (u.cleared || u.picked || u.layer <= t.layer) continue;
      if (OverLap(t.at, u.at)) {
        t.pickable = false;
        break;
      }
    }
  }
}

std::vector<int> TileMatch::GetAllFreePickTile() const {
  std::vector<int> out;
  for (size_t i = 0; i < tiles_.size(); ++i)
    if (!tiles_[i].picked && !tiles_[i].cleared) out.push_back(static_cast<int>(i));
  return out;
}

int TileMatch::GetAvailTutTile() const {
  for (int id : GetAllFreePickTile()) {
    const Tile& t = tiles_[static_cast<size_t>(id)];
    if (t.layer == 1 && t.icon == 0) return id;
  }
  return -1;
}

int TileMatch::InsertIntoTray(int id) {
  std::vector<int> icons;
  for (int s : slots_) icons.push_back(tiles_[static_cast<size_t>(s)].icon);
  const int slot = InsertSlot(icons, tiles_[static_cast<size_t>(id)].icon);
  slots_.insert(slots_.begin() + slot, id);
  picks_.push_back(id);
  return slot;
}

bool TileMatch::AllCleared() const {
  return std::all_of(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.cleared; });
}

PickReport TileMatch::Pick(int id) {
  PickReport r;
  // The pickable flag is not tested here, since Help also picks covered tiles; a caller passing on
  // a player's tap has to look at the flag itself.
  if (status_ != GameStatus::PLAYING || !Valid(id)) return r;
  Tile& tile = tiles_[static_cast<size_t>(id)];
  if (tile.picked || tile.cleared) return r;
  r.accepted = true;
  tile.picked = true;
  InsertIntoTray(id);
  r.trayBefore = slots_;

  for (;;) {
    std::vector<int> icons;
    for (int s : slots_) icons.push_back(tiles_[static_cast<size_t>(s)].icon);
    const int s = FindTriple(icons);
    if (s < 0) {
      // Reached only when no triple is left, so a seventh tile that completes one does not lose:
      // 1, 1, 2, 2, 3, 4 plus another 1 clears three and leaves four.
      if (static_cast<int>(slots_.size()) >= kTraySlots) {
        r.lost = true;
        status_ = GameStatus::GAMEOVER;
      }
      break;
    }
    ClearedTriple c;
    c.slot = s;
    for (int k = 0; k < 3; ++k) {
      // The index stays at s for all three, because each erase moves the next tile of the triple
      // into that slot.
      const int gone = slots_[static_cast<size_t>(s)];
      c.tiles[k] = gone;
      tiles_[static_cast<size_t>(gone)].cleared = true;
      slots_.erase(slots_.begin() + s);
      picks_.erase(std::find(picks_.begin(), picks_.end(), gone));
    }
    completeTile_ += 3;
    r.cleared.push_back(c);
  }

  CheckPickable();
  if (AllCleared()) {
    r.won = true;
    status_ = GameStatus::GAMEOVER;
  }
  if (!data_->TutDone && GetAvailTutTile() < 0) {
    data_->TutDone = true;
    r.tutorialFinished = true;
    // The call above still followed the tutorial rule; with TutDone now set, the flags are worked
    // out again by covering.
    CheckPickable();
  }
  return r;
}

// The id must be in the tray, as erasing at end() is undefined. The tile's position and pickable
// flag stay as they were.
void TileMatch::TakeBack(int id) {
  Tile& t = tiles_[static_cast<size_t>(id)];
  t.picked = false;
  slots_.erase(std::find(slots_.begin(), slots_.end(), id));
  picks_.erase(std::find(picks_.begin(), picks_.end(), id));
}

BoosterOutcome TileMatch::Undo(int* tileBack) {
  if (status_ != GameStatus::PLAYING) return BoosterOutcome::Refused;
  // The stock is tested before the tray, so with none left the gift is offered even when there is
  // nothing to undo.
  if (data_->NumUndo <= 0) return BoosterOutcome::ShowGift;
  if (picks_.empty()) return BoosterOutcome::Refused;
  const int id = picks_.back();
  TakeBack(id);
  if (tileBack) *tileBack = id;
  --data_->NumUndo;
  return BoosterOutcome::Done;
}

HelpReport TileMatch::Help() {
  HelpReport r;
  if (status_ != GameStatus::PLAYING) return r;
  if (data_->NumHelp <= 0) {
    r.outcome = BoosterOutcome::ShowGift;
    return r;
  }
  int target = -1;
  int need = 0;
  std::vector<int> collected;
  if (!slots_.empty()) {
    for (size_t s = 0; s + 1 < slots_.size() && target < 0; ++s)
      if (tiles_[static_cast<size_t>(slots_[s])].icon == tiles_[static_cast<size_t>(slots_[s + 1])].icon) {
        target = tiles_[static_cast<size_t>(slots_[s])].icon;
        need = 1;
      }
    if (target < 0) {
      target = tiles_[static_cast<size_t>(slots_[0])].icon;
      need = 2;
    }
  } else {
    const std::vector<int> free = GetAllFreePickTile();
    if (!free.empty()) {
      target = tiles_[static_cast<size_t>(free.back())].icon;
      collected.push_back(free.back());
    }
    need = 3;
  }
  // Six different icons in the tray need two more, which makes eight, so the call is refused and
  // nothing is spent. When the tiles do fit, the last one completes the triple in the seventh slot
  // at the latest, before the loss test.
  if (target < 0 || static_cast<int>(slots_.size()) + need > kTraySlots) return r;

  for (int id : GetAllFreePickTile()) {
    if (static_cast<int>(collected.size()) >= need) break;
    if (tiles_[static_cast<size_t>(id)].icon != target) continue;
    if (std::find(collected.begin(), collected.end(), id) != collected.end()) continue;
    collected.push_back(id);
  }
  for (int id : collected) {
    tiles_[static_cast<size_t>(id)].pickable = true;
    r.picks.push_back(Pick(id));
  }
  r.tiles = collected;
  --data_->NumHelp;
  r.outcome = BoosterOutcome::Done;
  return r;
}

namespace {

void Shuffle(std::vector<Tile>& tiles, const std::vector<int>& ids, RandomSource& rng) {
  std::vector<int> icons;
  for (int id : ids) icons.push_back(tiles[static_cast<size_t>(id)].icon);
  const std::vector<int> perm = RandomNumbers(static_cast<int>(ids.size()), static_cast<int>(ids.size()), rng);
  // Icons only change places among these tiles, so the count of each icon stays the same and the
  // triples can still be completed.
  for (size_t k = 0; k < perm.size(); ++k)
    tiles[static_cast<size_t>(ids[k])].icon = icons[static_cast<size_t>(perm[k])];
}

}  // namespace

BoosterOutcome TileMatch::RefreshBoard(bool canShowGift, RandomSource& rng) {
  if (status_ != GameStatus::PLAYING) return BoosterOutcome::Refused;
  // With canShowGift false the refresh is free: the stock is neither tested nor reduced.
  if (canShowGift && data_->NumRefresh <= 0) return BoosterOutcome::ShowGift;
  Shuffle(tiles_, GetAllFreePickTile(), rng);
  if (canShowGift) --data_->NumRefresh;
  return BoosterOutcome::Done;
}

// Status and NumUndo play no part here, which lets Revive use it after a loss; a full tray of
// seven then keeps four tiles.
std::vector<int> TileMatch::UndoPicks(int count) {
  std::vector<int> back;
  for (int k = 0; k < count && !picks_.empty(); ++k) {
    const int id = picks_.back();
    TakeBack(id);
    back.push_back(id);
  }
  return back;
}

std::vector<int> TileMatch::Revive(RandomSource& rng) {
  std::vector<int> back = UndoPicks(3);
  // Comes after the take-back so that the returned tiles join the shuffle. CheckPickable runs last
  // because those tiles can cover others again.
  Shuffle(tiles_, GetAllFreePickTile(), rng);
  status_ = GameStatus::PLAYING;
  // This count restarts at 0 with each Start, while the one in DataGame keeps adding up.
  ++numRevive_;
  ++data_->NumRevive;
  CheckPickable();
  return back;
}

}  // namespace twelve::tilematch
