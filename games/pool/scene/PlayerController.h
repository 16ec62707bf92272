// One player panel: the name, the games won, a computer or human icon, and the balls still to pot.
#pragma once

#include <vector>

#include "games/pool/rules/PoolGameController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class Image;
class Text;
class CanvasGroup;
}  // namespace twelve

namespace twelve::pool {

class PlayerController : public Component {
 public:
  Ref<Text> Name, Score;
  SpritePtr IconCom[2];  // 0 a computer player, 1 a human
  Ref<Image> ImageCom;
  std::vector<Ref<Image>> BallList;  // the ball slots
  std::vector<SpritePtr> SpriteList;  // element id - 1 for ball id
  Ref<CanvasGroup> Group;
  bool IsTurn = false;
  bool IsVibrate = false;

  void UpdateInfo(const PlayerPanel& panel);
  void SetTurn(bool isTurn, float turnTime);
};

}  // namespace twelve::pool
