// The carrom menu: two players on one device, or against the computer through the shared difficulty
// chooser; settings; back. Back from a match only hides it; back from the menu goes home. While the menu
// is enabled the screen does not dim.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class GameObject;
class PopupSelectDiffiCulty;
}  // namespace twelve

namespace twelve::carrom {

class CarromTable;

class CarromController : public Component {
 public:
  static Ref<CarromController> instance;

  Ref<GameObject> Game, GameUI, Map;
  Ref<PopupSelectDiffiCulty> PopupDiffi;
  Ref<CarromTable> Table;  // set by the builder: the board object wakes only when a match is first shown

  void OnButtonPvP();
  void OnButtonPvE();
  void StartGamePvE();
  void OnButtonBack();
  void OnButtonSetting();

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartMatch(int poolMode);
};

}  // namespace twelve::carrom
