// The dice-merge scene ("Krestal") and all of its scene data.
#pragma once

namespace twelve {
class Scene;
void BuildKrestalScene(Scene& scene);
}  // namespace twelve
