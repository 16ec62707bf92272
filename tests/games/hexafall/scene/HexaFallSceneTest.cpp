// The hexa-fall scene played headless behind the home scene: a level built from the stored level, taps
// that break blocks and not stars, the first break releasing everything, and a level won by taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/hexafall/scene/HexaFallGame.h"
#include "games/hexafall/scene/HexaFallScene.h"
#include "games/hexafall/scene/PlayerHexa.h"
#include "games/hexafall/scene/ResultHexaFall.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Camera.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/Controller.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::hexafall {
namespace {

class HexaFallSceneTest : public twelve::test::GameSceneTest {
 protected:
  void Open(int storedLevel) {
    SceneHarness::Options options;
    options.seed = 5;
    StartHome("HexaFall", [](Scene& s) { BuildHexaFallScene(s); }, options);
    Prefs::SetInt("LevelHexa", storedLevel);
    ASSERT_TRUE(OpenGame([] { return bool(HexaFallGame::Instance); }));
    harness->Frames(3);
  }
  HexaFallGame* Game() const { return HexaFallGame::Instance.get(); }

  // Taps the centre of a block's origin cell where it is drawn now.
  void TapBlock(BlockHexa* b) {
    Vec3 w = b->transform()->position();
    Vec3 s = Camera::main()->WorldToScreenPoint(w);
    harness->TapAt({s.x, s.y});
  }
  // The live block whose cell holds the point, if any.
  BlockHexa* BlockAt(Vec2 p) {
    for (auto& ref : Game()->ListCreateHexa)
      if (BlockHexa* b = ref.get(); b && b->gameObject()->activeSelf())
        for (const auto& e : b->Elements) {
          Vec3 c = b->transform()->TransformPoint({static_cast<float>(e.Column), static_cast<float>(-e.Row), 0});
          if (std::fabs(c.x - p.x) < 0.5f && std::fabs(c.y - p.y) < 0.5f) return b;
        }
    return nullptr;
  }

};

TEST_F(HexaFallSceneTest, TheStoredLevelBuildsItsRowsWithTheBallFixedOnTop) {
  Open(3);
  EXPECT_EQ(Game()->RowBoard, 6);
  EXPECT_EQ(Game()->TextLevel->text, "LEVEL 4");
  int cells = 0;
  for (auto& ref : Game()->ListCreateHexa) cells += static_cast<int>(ref->Elements.size());
  EXPECT_EQ(cells, 6 * 5);
  PlayerHexa* ball = Game()->Player.get();
  EXPECT_FLOAT_EQ(ball->transform()->position().y, -3 + 6 * 0.5f + 1.5f);
  harness->Seconds(1);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, -3 + 6 * 0.5f + 1.5f);  // nothing falls before a break
  auto names = analytics->Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Play_HexaFall"), names.end());
}

TEST_F(HexaFallSceneTest, ATapOnAStarBreaksNothingAndTheFirstBreakReleasesEverything) {
  Open(0);
  GameObject* star = Game()->StarCanh[1].get();
  Vec3 s = Camera::main()->WorldToScreenPoint(star->transform()->position() + Vec3{0.45f, 0.3f, 0});
  BlockHexa* under = BlockAt({star->transform()->position().x + 0.45f, star->transform()->position().y + 0.3f});
  ASSERT_TRUE(under);
  harness->TapAt({s.x, s.y});
  harness->Frames(2);
  // The block behind the star's edge breaks; the star itself is not a block.
  EXPECT_FALSE(under->gameObject()->activeSelf());
  EXPECT_TRUE(star->activeSelf());
  EXPECT_TRUE(Game()->FirstTouch);
  EXPECT_EQ(Game()->Player->body->bodyType(), RigidbodyType2D::Dynamic);
  for (auto& ref : Game()->ListCreateHexa)
    if (ref->gameObject()->activeSelf()) EXPECT_EQ(ref->Rigi->bodyType(), RigidbodyType2D::Dynamic);
  // The chips of the burst fly and fall.
  ASSERT_FALSE(Game()->ListEffectParticle.empty());
  GameObject* chip = Game()->ListEffectParticle.front().get();
  float y0 = chip->transform()->position().y;
  harness->Seconds(0.5);
  EXPECT_LT(chip->transform()->position().y, y0 - 0.3f);
}

TEST_F(HexaFallSceneTest, BreakingTheMiddleColumnLetsTheBallDownToAWin) {
  Open(0);
  for (int tries = 0; tries < 60 && !Game()->IsWin && !Game()->IsLose; ++tries) {
    Vec3 ball = Game()->Player->transform()->position();
    // Break whatever is right under the ball.
    // Break the first block under the ball.
    BlockHexa* b = nullptr;
    for (float dy = 0.9f; !b && ball.y - dy > Game()->FloorY(); dy += 0.5f) b = BlockAt({ball.x, ball.y - dy});
    if (b) TapBlock(b);
    harness->Seconds(0.6);
  }
  ASSERT_TRUE(harness->RunUntil([this] { return Game()->IsWin || Game()->IsLose; }, 10));
  ASSERT_TRUE(Game()->IsWin) << "the ball was lost at " << Game()->Player->transform()->position().x;
  EXPECT_GE(Game()->Player->TimeCount(), 1.0f);
  ResultHexaFall* popup = Game()->ResultHexa.get();
  ASSERT_TRUE(harness->RunUntil([popup] { return popup->gameObject()->activeSelf(); }, 4));
  harness->Seconds(0.5);
  EXPECT_EQ(popup->TextResult->text, "YOU WIN");
  EXPECT_TRUE(popup->ButtonNext->activeSelf());
  EXPECT_FALSE(popup->ButtonReplay->activeSelf());
  EXPECT_EQ(Prefs::GetInt("LevelHexa", 0), 1);
  EXPECT_TRUE(harness->Screenshot(std::string(TWELVE_BINARY_DIR) + "/hexafall-result.png"));
  popup->OnButtonNext();
  harness->Frames(2);
  EXPECT_EQ(Game()->TextLevel->text, "LEVEL 2");
  EXPECT_FALSE(Game()->IsWin);
  EXPECT_EQ(Prefs::GetInt("LevelHexa", 0), 1);  // raised once
}

}  // namespace
}  // namespace twelve::hexafall
