// Builds the tile-match scene ("Morvix").
#pragma once

namespace twelve {

class Scene;
void BuildMorvixScene(Scene& scene);

}  // namespace twelve
