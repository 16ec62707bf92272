// The hexa-fall controller: builds the stack of the current level on the physics layer, breaks the block
// under a tap (the first break lets everything fall), bursts it into chips, and once the ball has decided
// the level, raises it and shows the result popup.
#pragma once

#include <vector>

#include "games/hexafall/rules/Stack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve {
class Text;
}

namespace twelve::hexafall {

class PlayerHexa;
class ResultHexaFall;

// A block of the stack: its shape, where its origin sits, its look and its body.
class BlockHexa : public Component {
 public:
  int Id = 0;
  int row = 0, column = 0;
  Shape Elements;
  Ref<SpriteRenderer> ImageBlock;
  Ref<Rigidbody2D> Rigi;

  void Start() override { GameIsReady(); }
  void Update() override;
  void GameIsReady();
  void GameIsStart();
  void GameIsLose() {}
  void SetColour(Color c);
};

// A chip of a broken block: it goes back to the pool once it has fallen far below the floor.
class EffectHexa : public Component {
 public:
  void Update() override;
};

class HexaFallGame : public Component {
 public:
  static Ref<HexaFallGame> Instance;

  int Level = 0;
  int ColumnBoard = kColumns, RowBoard = 5;
  Ref<Text> TextLevel;
  std::vector<Ref<GameObject>> StarScore, StarCanh;
  Occupancy Board;
  std::vector<Prefab> ListHexa;  // one template per shape
  Ref<Transform> ParentHexa;
  std::vector<Color> ColorHexa;
  std::vector<Ref<BlockHexa>> ListCreateHexa;
  Ref<GameObject> BottomPanel;
  Ref<PlayerHexa> Player;
  bool IsLose = false, IsWin = false, CheckWin = false;
  Ref<ResultHexaFall> ResultHexa;
  Ref<GameObject> EffectResult;
  int LayerRay = -1;
  bool FirstTouch = false;
  float ySpace = -3;
  Prefab EffectParticle;
  Ref<Transform> ParticleParent;
  std::vector<Ref<GameObject>> ListEffectParticle;
  float numberCircle = 10;
  float forceM = 200;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  void PlayGame();
  void ShowResult();
  void StartResult();
  // Breaks a block as a tap does: the burst, the block gone, and the first break releases everything.
  void Break(BlockHexa* block);
  void SpawnEffect(BlockHexa* b);
  GameObject* GetAParticle();
  void OnButtonBack();
  void OnButtonSetting();
  float FloorY() const;

 private:
  Routine DelayShowResult();
};

}  // namespace twelve::hexafall
