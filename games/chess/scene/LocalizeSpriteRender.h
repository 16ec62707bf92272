// A world sprite that follows the board theme, as LocalizeImage does for interface images.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace twelve {
class SpriteRenderer;
}

namespace twelve::chess {

class LocalizeSpriteRender : public Component {
 public:
  static constexpr const char* STR_LOCALIZATION_PREFIX = "Image/";
  std::string localizationKey;
  Ref<SpriteRenderer> image;

  void Awake() override;
  void UpdateLocale();
  // Every themed sprite renderer, inactive ones included.
  static void UpdateSpriteRender();
};

}  // namespace twelve::chess
