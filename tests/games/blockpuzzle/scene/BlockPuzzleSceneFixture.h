// The block-puzzle scene run headless behind the home scene (so the shell and the services exist), with
// the outside services faked. Tests set the board and the tray through a stored game, then drag pieces
// where they are drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/blockpuzzle/rules/CellName.h"
#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"
#include "games/blockpuzzle/scene/BlockManager.h"
#include "games/blockpuzzle/scene/BlockPuzzleScene.h"
#include "games/blockpuzzle/scene/BlockTrayManager.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/blockpuzzle/scene/SavedGameDocument.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeAdMediation.h"
#include "platform/sdk/fakes/FakeAnalytics.h"
#include "platform/sdk/fakes/FakeAttribution.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/Controller.h"
#include "shell/HomeScene.h"
#include "shell/ShellServices.h"

namespace twelve::blockpuzzle::test {

// An empty 10 by 10 board as text rows, for StoreGame.
inline std::vector<std::string> EmptyRows() { return std::vector<std::string>(10, ".........."); }

class BlockPuzzleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellServices::Override(nullptr);
    Sdk::Install(ads);
    Sdk::Install(analytics);
    Sdk::Install(attribution);
    harness = std::make_unique<SceneHarness>(std::vector<SceneDefinition>{
        {"Home", HomeScene::Build}, {"BlockPuzzle", [](Scene& s) { BuildBlockPuzzleScene(s); }}});
    harness->Load("Home");
    ads->FireReady();
  }
  void TearDown() override {
    harness.reset();
    Sdk::InstallLocal();
    gHelpModeInScene = false;
    GameBlockPuzzle::totalDiamond = 0;
  }

  // A stored game: rows of '.' (empty) and digits (sprite ids), the score and the tray's names.
  static void StoreGame(const std::vector<std::string>& rows, int score, std::vector<std::string> tray) {
    XmlDocument doc;
    SavedGameDocument::CreateSkeleton(doc);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        const char ch = r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size()) ? rows[r][c] : '.';
        SavedGameDocument::SetCell(doc, r, c, ch >= '0' && ch <= '9' ? ch - '0' : -1);
      }
    SavedGameDocument::SetScores(doc, score, score);
    for (int k = 0; k < 3 && k < static_cast<int>(tray.size()); ++k) SavedGameDocument::SetTrayName(doc, k, tray[k]);
    Prefs::SetString("GameData0", SavedGameDocument::StoredText(doc));
  }

  // Opens the block puzzle the way the home screen does and lets its start run.
  void OpenScene(double settleSeconds = 0.5) {
    Controller::Instance->LoadScene("BlockPuzzle", false);
    ASSERT_TRUE(harness->RunUntil([] { return !Controller::Instance->IsChangeScene; }, 5));
    harness->Seconds(settleSeconds);
    ASSERT_TRUE(Game());
  }
  // With the tutorial done, so the tray deals freely.
  void OpenPlaying(double settleSeconds = 0.5) {
    Prefs::SetInt("TutorialBlock", 2);
    OpenScene(settleSeconds);
  }

  GameBlockPuzzle* Game() const { return GameBlockPuzzle::instance.get(); }
  BlockManager* Board() const { return BlockManager::instance.get(); }
  BlockTrayManager* Tray() const { return BlockTrayManager::instance.get(); }
  GameDataManager* Keeper() const { return GameDataManager::instance.get(); }
  BlockData* Cell(int r, int c) const { return Board()->Cell(r, c); }
  // The board as rows: '#' filled, '.' empty.
  std::vector<std::string> Rows() const { return Board()->Model().ToRows(); }
  std::string PieceName(int slot) const {
    BlockInBlockPuzzle* p = Tray()->PieceIn(slot);
    return p ? p->gameObject()->name : "";
  }

  Vec2 CellPoint(int r, int c) const { return *harness->ScreenPointOf(Cell(r, c)->block->gameObject()); }
  Vec2 SlotPoint(int slot) const { return *harness->ScreenPointOf(Tray()->Slot(slot)); }

  // Presses on a tray slot and moves so that the held piece's anchor sits over cell (r, c); the finger
  // stays down until Release.
  void Hold(int slot, int r, int c) {
    const Vec2 from = SlotPoint(slot);
    InputSystem::PointerDown(kFinger, from);
    harness->Frames(1);
    BlockInBlockPuzzle* piece = Game()->HeldPiece();
    ASSERT_TRUE(piece) << "slot " << slot << " holds no piece";
    const Vec3 root = piece->transform()->position();
    const Vec3 anchor = piece->ObjectDetails.ColliderObject->transform()->position();
    const Vec2 target = CellPoint(r, c);
    // A drag lifts the piece to (x, 1.3 y): the finger goes under where the piece must be.
    const Vec2 finger{target.x - (anchor.x - root.x), (target.y - (anchor.y - root.y)) / GameBlockPuzzle::kLift};
    for (int i = 1; i <= 4; ++i) {
      InputSystem::PointerMove(kFinger, Vec2::Lerp(from, finger, i / 4.0f));
      harness->Frames(1);
    }
    fingerAt = finger;
  }
  void Release() {
    InputSystem::PointerUp(kFinger, fingerAt);
    harness->Frames(2);
  }
  // A whole drop: hold over the cell, release, let the move finish.
  void Drop(int slot, int r, int c) {
    Hold(slot, r, c);
    Release();
    harness->Seconds(0.3);
  }

  // Screenshots go to $TWELVE_SHOTS when it is set (to look at them), else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("TWELVE_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(harness->Screenshot(std::string(dir) + "/" + name + ".png"));
  }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }

  static constexpr int kFinger = 4;
  Vec2 fingerAt;
  std::shared_ptr<FakeAdMediation> ads = std::make_shared<FakeAdMediation>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeAttribution> attribution = std::make_shared<FakeAttribution>();
  std::unique_ptr<SceneHarness> harness;
};

}  // namespace twelve::blockpuzzle::test
