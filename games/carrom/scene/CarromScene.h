// Builds the carrom scene "Carrom": the menu with the difficulty chooser, the board with its discs and
// aiming object, and the match interface (side panels with sliders, hints, result popup).
#pragma once

#include "platform/core/Scene.h"

namespace twelve {

void BuildCarromScene(Scene& scene);

}  // namespace twelve
