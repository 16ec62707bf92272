// Builds the knife thrower's scene, "GameArrow".
#pragma once

namespace twelve {
class Scene;
void BuildKnifeScene(Scene& scene);
}  // namespace twelve
