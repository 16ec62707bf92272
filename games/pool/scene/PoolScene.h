// Builds the pool scene "PoolGame": the mode menu, the table with its balls, cue and guide, and the
// in-game interface (player panels, power bar, spin pad, tutorial, result popup).
#pragma once

#include "platform/core/Scene.h"

namespace twelve {

void BuildPoolScene(Scene& scene);

}  // namespace twelve
