// Fits the table camera to the screen: on tall screens the view keeps its width, so the table always fits.
#pragma once

#include "platform/core/Component.h"

namespace twelve::pool {

class CameraManager : public Component {
 public:
  float HalfWidth = 13.05f;   // world units either side of the centre on tall screens
  float BaseSize = 23.2f;     // orthographic size on wider screens
  void Start() override;
};

}  // namespace twelve::pool
