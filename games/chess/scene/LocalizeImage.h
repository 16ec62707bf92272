// An interface image that follows the board theme: its sprite is reloaded from the theme's folder by
// its key (the sprite's own name) when it is made and at every theme change; a theme without that
// sprite leaves the current one.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace twelve {
class Image;
}

namespace twelve::chess {

class LocalizeImage : public Component {
 public:
  static constexpr const char* STR_LOCALIZATION_PREFIX = "Image/";
  std::string localizationKey;
  Ref<Image> image;

  void Awake() override;
  void UpdateLocale();
  // Every themed image, inactive ones included.
  static void UpdateImage();
};

}  // namespace twelve::chess
