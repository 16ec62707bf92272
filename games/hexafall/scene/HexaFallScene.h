// The hexa-fall scene ("HexaFall") and all of its scene data.
#pragma once

namespace twelve {
class Scene;
void BuildHexaFallScene(Scene& scene);
}  // namespace twelve
