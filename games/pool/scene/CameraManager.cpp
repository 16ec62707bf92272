// An aspect of 9:16 or taller widens the orthographic size so the visible width stays the same.
#include "games/pool/scene/CameraManager.h"

#include "platform/core/GameObject.h"
#include "platform/gfx/Camera.h"

namespace twelve::pool {

void CameraManager::Start() {
  Camera* cam = GetComponent<Camera>();
  if (!cam) return;
  float aspect = cam->aspect();
  cam->orthographicSize = aspect > 0 && aspect <= 0.5625f ? HalfWidth / aspect : BaseSize;
}

}  // namespace twelve::pool
