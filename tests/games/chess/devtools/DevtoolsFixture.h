// A headless harness with an empty scene holding a camera framed like the tool scene, and pointer helpers
// that press at world points.
#pragma once

#include <gtest/gtest.h>

#include "games/chess/devtools/BoardUI.h"
#include "games/chess/devtools/ChessEngineToolsScene.h"
#include "games/chess/driver/EngineAssets.h"
#include "games/chess/engine/Zobrist.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"
#include "platform/input/InputSystem.h"

namespace twelve::chess::devtools::test {

// Tests start on a scene that holds just an orthographic camera and add the objects they need,
// while the real tools scene is registered beside it for loading by name. The board helpers turn a
// square into a world point and then a screen point, and Click feeds that point to the input
// system and steps frames. All of this needs the harness and its main camera, so a derived SetUp
// has to call this one first.
inline std::vector<SceneDefinition> TestScenes() {
  return {{"Empty",
           [](Scene&) {
             GameObject* go = GameObject::Create("Main Camera");
             go->tag = "MainCamera";
             go->transform()->localPosition = {0, 0, -10};
             go->AddComponent<Camera>()->orthographicSize = 8;
           }},
          {"ChessEngineTools", BuildChessEngineToolsScene}};
}

class DevtoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers are static and outlive the harness, so one load serves the later tests in the
    // process too.
    if (!Zobrist::IsInitialized()) Zobrist::InitZobrist(EngineAssets::RandomNumbersPath());
    harness_ = std::make_unique<SceneHarness>(TestScenes(), SceneHarness::Options{.startScene = "Empty"});
  }
  void TearDown() override { harness_.reset(); }

  BoardUI* MakeBoard(Vec3 at = {}) {
    GameObject* go = GameObject::Create("Board");
    go->transform()->localPosition = at;
    auto* board = go->AddComponent<BoardUI>();
    board->pieceTheme = PieceTheme::FromGlyphs();
    board->boardTheme = BoardTheme::Default();
    return board;
  }
  static Vec2 ScreenOf(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
  // PositionFromCoord gives a place in the board's own space; without the transform, a board away
  // from the origin would be clicked in the wrong spot.
  static Vec3 WorldOfSquare(const BoardUI& board, Coord c) {
    return board.transform()->TransformPoint(board.PositionFromCoord(c));
  }
  // A primary press and release on a square, a frame each.
  void Click(const BoardUI& board, Coord c) {
    // Worked out once, so press and release share the same point whatever the frame between them
    // changes.
    Vec2 at = ScreenOf(WorldOfSquare(board, c));
    InputSystem::PointerMove(InputSystem::kMousePointerId, at);
    InputSystem::PointerDown(InputSystem::kMousePointerId, at);
    harness_->Frames(1);
    InputSystem::PointerUp(InputSystem::kMousePointerId, at);
    harness_->Frames(1);
  }

  std::unique_ptr<SceneHarness> harness_;
};

}  // namespace twelve::chess::devtools::test
