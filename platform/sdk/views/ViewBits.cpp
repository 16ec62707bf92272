// Shared builders of the stand-ins' views (see ViewBits.h).
#include "platform/sdk/views/ViewBits.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve::SdkViews {

// Creates the common objects of the views under a given parent. The canvas must override sorting
// for its own order to count apart from the canvas above it.
GameObject* MakeCanvas(GameObject* parent, const std::string& name, int sortingOrder) {
  GameObject* go = UI::CreateObject(name, parent);
  Canvas* canvas = go->AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
  return go;
}

GameObject* MakeLayer(GameObject* parent, const std::string& name) {
  GameObject* go = UI::CreateObject(name, parent);
  UI::RectOf(go)->StretchToParent();
  return go;
}

Text* MakeLabel(GameObject* parent, const std::string& text, float size, Color colour, Vec2 position, Vec2 box,
                bool bold) {
  // The order of arguments differs: UI::MakeLabel takes position and box before the size and
  // colour.
  return UI::MakeLabel(parent, text, position, box, size, colour, bold);
}

}  // namespace twelve::SdkViews
