// The pool menu: two players on one device or a player against the computer; a first-time player goes
// straight into the tutorial. While the menu is up the screen does not dim.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class GameObject;
}

namespace twelve::pool {

class PoolController : public Component {
 public:
  Ref<GameObject> Game, GameUI, Map;

  void OnButtonPvP() { StartMode(false); }
  void OnButtonPvE() { StartMode(true); }
  void OnButtonBack();
  void OnButtonSetting();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartMode(bool againstComputer);
  void ShowGame();
};

}  // namespace twelve::pool
