// One colour's dice and the four dice of a match: a tap rolls the shown one, the roll shakes for 0.35 s
// and reports its value with the colour it belongs to.
#pragma once

#include <array>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/ludo/rules/DiceRule.h"
#include "games/ludo/rules/LudoTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/ui/UIEvent.h"

namespace twelve::ludo {

class Dice : public Component {
 public:
  static constexpr float kRollSeconds = 0.35f;
  UIEvent<int> onDiceRolled;
  DiceRule rule;
  Ref<SpriteRenderer> face;
  std::vector<SpritePtr> faces;  // 1..6 at 0..5
  bool rolling = false;
  int count6 = 0;
  int controlDice = -1;
  int lastResult = 0;
  // The draws; the platform's shared generator unless a test hands in its own.
  common::RandomSource* Random = nullptr;

  bool EnableUserInteraction() const { return enableUserInteraction_; }
  void SetEnableUserInteraction(bool on) { enableUserInteraction_ = on; }

  void Start() override;
  void Update() override;
  // Starts a roll (control >= 0 presets it); a dice already rolling ignores it.
  void RollDice(int control);
  // A tap on the dice, as its own tap test would see it.
  void Tap();

 private:
  Routine Roll(int control);
  void ShowFace(int value);
  bool enableUserInteraction_ = true;
  float shake_ = 0;
};

class DiceManager : public Component {
 public:
  UIEvent<int, TokenType> onDiceRolled;
  std::array<Ref<GameObject>, kColours> placeHolders;
  std::array<Ref<Dice>, kColours> dices;
  TokenType activeDice = TokenType::Blue;

  int ExecutionOrder() const override { return -20; }
  void Start() override;
  void Init(const std::vector<TokenType>& selected);
  void ShowDice(TokenType type);
  Dice* GetCurrentActiveDice() const { return dices[static_cast<int>(activeDice)].get(); }

 private:
  void HideAll();
};

}  // namespace twelve::ludo
