// A text coloured by the board theme: colour `ID` of the theme's list, taken when its screen is made
// (a later theme change reaches it when the screen is made again).
#pragma once

#include "platform/core/Component.h"

namespace twelve {
class Text;
}

namespace twelve::chess {

class LocalizeColor : public Component {
 public:
  int ID = 0;
  Ref<Text> text;

  // The colour is taken on the first frame, once the builder has set ID.
  void Start() override;
  // An ID beyond the theme's list keeps the text's colour.
  void UpdateLocale();
  static void UpdateColor();
};

}  // namespace twelve::chess
