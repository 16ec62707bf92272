// A themed world sprite (see LocalizeSpriteRender.h).
#include "games/chess/scene/LocalizeSpriteRender.h"

#include "games/chess/scene/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve::chess {

// Does for a SpriteRenderer what its interface counterpart does for an Image: Awake and
// UpdateSpriteRender both go through UpdateLocale, which passes the shown sprite and the stored
// key to Localize::Reload and shows what comes back.
void LocalizeSpriteRender::Awake() {
  image = GetComponent<SpriteRenderer>();
  UpdateLocale();
}

void LocalizeSpriteRender::UpdateLocale() {
  if (!image) image = GetComponent<SpriteRenderer>();
  if (image) image->sprite = Localize::Reload(localizationKey, image->sprite);
}

void LocalizeSpriteRender::UpdateSpriteRender() {
  for (LocalizeSpriteRender* l : FindObjectsOfType<LocalizeSpriteRender>(true)) l->UpdateLocale();
}

}  // namespace twelve::chess
