// A hand cursor for screen recordings: it follows the pointer and flashes its pressed look on each press.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {

class CreativeContrller : public Component {
 public:
  Ref<Transform> Hand;
  Ref<GameObject> Normal;
  Ref<GameObject> Click;

  void Update() override;

  static constexpr float kFlashSeconds = 0.1f;

 private:
  Routine Flash();
};

}  // namespace twelve
