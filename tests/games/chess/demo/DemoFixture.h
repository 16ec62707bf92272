// The demo scene run headless, with helpers that find its board and drag between its tiles.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/chess/demo/ChessDemoScene.h"
#include "games/chess/demo/ChessGame.h"
#include "games/chess/demo/StockfishDemo.h"
#include "games/chess/rules/ChessTable.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/sdk/Sdk.h"

namespace twelve::chess::demo::test {

class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetCapture(true);
    Log::ClearCaptured();
    harness = std::make_unique<SceneHarness>(std::vector<SceneDefinition>{{"ChessDemo", BuildChessDemoScene}},
                                             SceneHarness::Options{.startScene = "ChessDemo"});
    harness->Frames(1);
    game = FindObjectOfType<ChessGame>();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    harness.reset();
    StockfishDemo::cpp_release_resource();
    Sdk::InstallLocal();
    Log::SetCapture(false);
  }

  static int Sq(const std::string& name) { return ChessTable::SquareFromName(name); }
  Vec2 ScreenOf(int square) const {
    Vec3 p = Camera::main()->WorldToScreenPoint(game->tiles.at(square));
    return {p.x, p.y};
  }
  void DragSquares(const std::string& from, const std::string& to) { harness->Drag(ScreenOf(Sq(from)), ScreenOf(Sq(to))); }
  // The name of the piece standing on a square, "" for none.
  std::string PieceOn(const std::string& square) const {
    auto it = game->pieces.find(Sq(square));
    return it != game->pieces.end() && it->second ? it->second->name : "";
  }
  // Whether every piece has come to rest on its tile.
  bool Settled() const {
    for (auto& [square, piece] : game->pieces)
      if (Vec3::Distance(piece->transform()->position(), game->tiles.at(square)) > 1e-3f) return false;
    return true;
  }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }

  std::unique_ptr<SceneHarness> harness;
  ChessGame* game = nullptr;
};

}  // namespace twelve::chess::demo::test
