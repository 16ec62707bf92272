// The screen a game shows until its own scene is built: its icon and name on its accent colour, and a
// button home.
#pragma once

#include "platform/core/Scene.h"

namespace twelve {

namespace PlaceholderScene {
// Builds the placeholder of game `gameId` (0..11) into `scene`.
void Build(Scene& scene, int gameId);
}  // namespace PlaceholderScene

}  // namespace twelve
