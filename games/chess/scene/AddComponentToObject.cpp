// The theme-component tools (see AddComponentToObject.h).
#include "games/chess/scene/AddComponentToObject.h"

#include "games/chess/scene/Localize.h"
#include "games/chess/scene/LocalizeImage.h"
#include "games/chess/scene/LocalizeSpriteRender.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace twelve::chess {
namespace {

// Walks a root's children for renderers of type Shown and adds a Themed component to those objects
// that lack one and whose sprite has a Localize key; the two public calls only choose the pair of
// types. A second run over the same root adds nothing, and a null root is ignored.
template <typename Shown, typename Themed>
void AddWhereThemed(GameObject* root) {
  if (!root) return;
  for (Shown* shown : root->GetComponentsInChildren<Shown>(true))
    if (!shown->gameObject()->template GetComponent<Themed>() && !Localize::KeyOf(shown->sprite).empty())
      shown->gameObject()->template AddComponent<Themed>();
}

}  // namespace

void AddComponentToObject::AddLocalizeImageComponent(GameObject* root) { AddWhereThemed<Image, LocalizeImage>(root); }

void AddComponentToObject::AddLocalizeSpriteComponent(GameObject* root) {
  AddWhereThemed<SpriteRenderer, LocalizeSpriteRender>(root);
}

}  // namespace twelve::chess
