// A rect filled with a vertical gradient from a top colour to a bottom colour (screen backgrounds).
#pragma once

#include "platform/ui/Graphic.h"

namespace twelve {

class GradientGraphic : public Graphic {
 public:
  Color top = Color::White();
  Color bottom = Color::Black();

  GradientGraphic() { raycastTarget = false; }

 protected:
  void OnDraw(Color drawn) override;
};

}  // namespace twelve
