// The knife game's own settings panel: its sound and vibration switches, apart from the shell's.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace twelve {
class Toggle;
}

namespace twelve::knife {

class SettingUI : public Component {
 public:
  static Ref<SettingUI> intance;
  Ref<Toggle> soundToggle, vibrationToggle;
  Ref<GameObject> UIParent, bg;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void showUI();
  void CloseUI();
  void updateUI();
};

}  // namespace twelve::knife
