// The colours of the engine board view's squares: a set for the light squares and one for the dark.
#pragma once

#include "platform/core/Math.h"

namespace twelve::chess::devtools {

struct SquareColours {
  Color normal;
  Color legal;
  Color selected;
  Color moveFromHighlight;
  Color moveToHighlight;
};

struct BoardTheme {
  SquareColours lightSquares;
  SquareColours darkSquares;

  // Mid-tone squares, so both the light and the dark piece silhouettes stand out on either colour.
  static BoardTheme Default();
};

}  // namespace twelve::chess::devtools
