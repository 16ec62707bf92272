// One tile-match level as rules: the tiles of the layered board, the blocking rule on their current
// positions, the seven-slot tray with its triples, the win and the loss, the three boosters and the
// revive. The scene moves the pictures; it reports where tiles stand while they fly in, and plays back
// what each call reports.
#pragma once

#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/tilematch/rules/DataGame.h"
#include "games/tilematch/rules/LevelInfo.h"

namespace twelve::tilematch {

using common::RandomSource;

enum class GameStatus { PLAYING = 0, GAMEOVER = 1, WAITING = 2 };

inline constexpr float kCell = 118;          // board units a map cell takes
inline constexpr float kOverlap = 100;       // tiles closer than this on both axes cover each other
inline constexpr int kTraySlots = 7;
inline constexpr float kSlotStep = 116;
inline constexpr float kSlotY = 9.5f;

// Where a position of a layer lands, in board units.
struct BoardPoint {
  float x = 0, y = 0;
};
BoardPoint FinalPosition(const Position& layerOffset, const Position& file);
// The x of a tray slot (0..6): -348 .. 348.
inline float SlotX(int slot) { return slot * kSlotStep - 348; }

// Covering is tested on current positions, strictly below 100 board units on both axes.
bool OverLap(BoardPoint a, BoardPoint b);

struct Tile {
  int layer = 0;
  int indexInLayer = 0;  // the tile's Id within its layer
  Position file;         // the position as the map file gives it
  int icon = 0;
  BoardPoint at;         // where it stands now (the scene updates it while the tile flies in)
  bool picked = false;   // in the tray (or flying to it)
  bool cleared = false;  // its triple has gone; it is in no list
  bool pickable = true;
};

// A triple that left the tray: its tiles and the slot it started at.
struct ClearedTriple {
  int slot = 0;
  int tiles[3] = {-1, -1, -1};
};

struct PickReport {
  bool accepted = false;
  std::vector<int> trayBefore;  // slot order right after the insertion, before any clearing
  std::vector<ClearedTriple> cleared;
  bool lost = false;
  bool won = false;
  bool tutorialFinished = false;
};

enum class BoosterOutcome {
  Done,       // spent one of the stock
  ShowGift,   // the stock is empty: the free-booster dialog opens
  Refused,    // nothing to do here; nothing spent
};

struct HelpReport {
  BoosterOutcome outcome = BoosterOutcome::Refused;
  std::vector<int> tiles;  // brought to the tray, in pick order
  std::vector<PickReport> picks;
};

class TileMatch {
 public:
  explicit TileMatch(DataGame& data) : data_(&data) {}

  // Lays out a dealt level: `icons` holds one icon per position in board order (layer 0 first). Tiles
  // stand at their final places; PLAYING.
  void Start(const LevelInfo& level, const std::vector<int>& icons);

  GameStatus Status() const { return status_; }
  void SetStatus(GameStatus s) { status_ = s; }
  const std::vector<Tile>& Tiles() const { return tiles_; }
  const Tile& TileAt(int id) const { return tiles_[static_cast<size_t>(id)]; }
  bool Valid(int id) const { return id >= 0 && id < static_cast<int>(tiles_.size()); }
  void SetCurrentPosition(int id, BoardPoint at);
  int Layers() const { return layers_; }

  const std::vector<int>& TraySlots() const { return slots_; }  // ListPickTiles, left to right
  const std::vector<int>& PickOrder() const { return picks_; }  // ListPickTilesO
  int TotalTile() const { return totalTile_; }
  int CompleteTile() const { return completeTile_; }
  float Progress() const { return totalTile_ > 0 ? static_cast<float>(completeTile_) / totalTile_ : 0; }
  int NumRevive() const { return numRevive_; }

  // Sets each tile's pickable flag: covered by an unpicked tile of a higher layer; during the tutorial
  // only the icon-0 tiles of layer 1, covered or not.
  void CheckPickable();
  // Tiles on the board not picked, covered or not, in board order.
  std::vector<int> GetAllFreePickTile() const;
  // The first of those in layer 1 with icon 0; -1 when none.
  int GetAvailTutTile() const;

  // A tile to the tray, after the rightmost tile of its icon, then the triples, the blocking, the win
  // and the tutorial's end. Ignored unless PLAYING and the tile is on the board.
  PickReport Pick(int id);

  // The boosters; each acts only while PLAYING. Undo reports the tile taken back.
  BoosterOutcome Undo(int* tileBack = nullptr);
  HelpReport Help();
  BoosterOutcome RefreshBoard(bool canShowGift, RandomSource& rng);
  // Takes back up to three of the latest picks (no more than the tray holds); returns them, latest first.
  std::vector<int> UndoPicks(int count = 3);
  // The revive after a loss: the latest three picks back, a shuffle, PLAYING again.
  std::vector<int> Revive(RandomSource& rng);

 private:
  int InsertIntoTray(int id);
  void TakeBack(int id);
  bool AllCleared() const;

  DataGame* data_;
  std::vector<Tile> tiles_;
  std::vector<int> slots_;
  std::vector<int> picks_;
  GameStatus status_ = GameStatus::GAMEOVER;
  int layers_ = 0;
  int totalTile_ = 0;
  int completeTile_ = 0;
  int numRevive_ = 0;
};

// Which of `trayIcons` (left to right) starts the leftmost triple; -1 when none.
int FindTriple(const std::vector<int>& trayIcons);
// Where a tile of `icon` goes: right after the rightmost equal icon, else the end.
int InsertSlot(const std::vector<int>& trayIcons, int icon);

}  // namespace twelve::tilematch
