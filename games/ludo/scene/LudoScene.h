// The ludo scene ("Ludo") and all of its scene data.
#pragma once

namespace twelve {
class Scene;
void BuildLudoScene(Scene& scene);
}  // namespace twelve
