// Scene-preparing tools: give every image or world sprite under a root (inactive ones included) that shows
// a themed sprite and has no theme component one, so art a builder made with a theme's sprite follows
// later theme changes.
#pragma once

namespace twelve {
class GameObject;
}

namespace twelve::chess {

struct AddComponentToObject {
  static void AddLocalizeImageComponent(GameObject* root);
  static void AddLocalizeSpriteComponent(GameObject* root);
};

}  // namespace twelve::chess
