// A themed text colour (see LocalizeColor.h).
#include "games/chess/scene/LocalizeColor.h"

#include "games/chess/scene/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace twelve::chess {

// Colours a text from the current theme's list, finding the Text component on first use and
// keeping it for later updates.
void LocalizeColor::Start() { UpdateLocale(); }

void LocalizeColor::UpdateLocale() {
  if (!text) text = GetComponent<Text>();
  // The lists belong to the Localize instance, not to the static Theme, so without an instance the
  // text keeps its colour.
  if (!text || !Localize::Instance) return;
  if (auto colour = Localize::Instance->ThemeColor(ID)) text->color = *colour;
}

void LocalizeColor::UpdateColor() {
  for (LocalizeColor* l : FindObjectsOfType<LocalizeColor>(true)) l->UpdateLocale();
}

}  // namespace twelve::chess
