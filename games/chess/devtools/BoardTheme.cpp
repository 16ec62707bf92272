// The tool scenes' board colours.
#include "games/chess/devtools/BoardTheme.h"

#include "platform/ui/Style.h"

namespace twelve::chess::devtools {

// Builds the default palette. The initialisers are positional, in the field order of
// SquareColours, so reordering those fields would swap the shades without an error.
BoardTheme BoardTheme::Default() {
  using Style::Rgb;
  BoardTheme theme;
  theme.lightSquares = {Rgb(0xB8A27F), Rgb(0xD6C46A), Rgb(0xE8D36A), Rgb(0xC9B458), Rgb(0xD9C766)};
  theme.darkSquares = {Rgb(0x7A6148), Rgb(0xA99440), Rgb(0xC2AC3E), Rgb(0x9E8A38), Rgb(0xB29D40)};
  return theme;
}

}  // namespace twelve::chess::devtools
