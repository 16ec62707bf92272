// Draws the stand-in's banner: a bar across the bottom of the screen, shown while the banner is loaded
// and asked for.
#pragma once

#include "platform/core/Component.h"

namespace twelve {

class GameObject;
class Image;

class BannerBar : public Component {
 public:
  // The bar's height in reference units; every screen keeps `Style::BannerSpace` free for it.
  static constexpr float kHeight = 100;
  static BannerBar* Build(GameObject* parent, int sortingOrder);
  void Update() override;

 private:
  GameObject* bar_ = nullptr;
  Image* background_ = nullptr;
};

}  // namespace twelve
