// The cursor follows the pointer each frame; a press shows the pressed look for 0.1 s of scaled time.
#include "shell/CreativeContrller.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/input/Input.h"

namespace twelve {

void CreativeContrller::Update() {
  if (Hand) {
    Vec3 p = Input::mousePosition();
    Hand->SetPosition({p.x, p.y, 0});
  }
  if (Input::GetMouseButtonDown(0)) StartCoroutine(Flash());
}

Routine CreativeContrller::Flash() {
  if (Normal) Normal->SetActive(false);
  if (Click) Click->SetActive(true);
  co_await WaitForSeconds{kFlashSeconds};
  if (Normal) Normal->SetActive(true);
  if (Click) Click->SetActive(false);
}

}  // namespace twelve
