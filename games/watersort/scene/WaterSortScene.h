// Builds the water-sort scene: the board of fifteen bottles, the level labels and buttons, the
// tutorial hand and the result popup, with all of the scene's data.
#pragma once

namespace twelve {
class Scene;
void BuildWaterSortScene(Scene& scene);
}  // namespace twelve
