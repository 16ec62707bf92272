// The home scene: the persistent controller with everything it carries (home screen, settings popup,
// sound player, services, curtain), built from the scene data below.
#pragma once

#include "platform/core/Scene.h"

namespace twelve {

class GameObject;

namespace HomeScene {
void Build(Scene& scene);
// The shared settings popup (its canvas, the `SettingController` and its rows) under `root`.
void BuildSettingsPopup(GameObject* root);
// Scene data.
inline constexpr float kCurtainSeconds = 0.3f;
inline constexpr float kPopupFadeSeconds = 0.25f;
}  // namespace HomeScene

}  // namespace twelve
