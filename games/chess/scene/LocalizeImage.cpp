// A themed interface image (see LocalizeImage.h).
#include "games/chess/scene/LocalizeImage.h"

#include "games/chess/scene/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace twelve::chess {

// Swaps an image's sprite for the current theme's one, at creation and whenever UpdateImage runs
// over the scene. Localize::Reload does the lookup and may rewrite localizationKey, which it takes
// by reference.
void LocalizeImage::Awake() {
  image = GetComponent<Image>();
  UpdateLocale();
}

void LocalizeImage::UpdateLocale() {
  if (!image) image = GetComponent<Image>();
  if (image) image->sprite = Localize::Reload(localizationKey, image->sprite);
}

void LocalizeImage::UpdateImage() {
  for (LocalizeImage* l : FindObjectsOfType<LocalizeImage>(true)) l->UpdateLocale();
}

}  // namespace twelve::chess
