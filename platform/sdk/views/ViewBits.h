// Small builders the stand-ins' views share: an overlay canvas at a sorting order, a full-screen
// layer, and a label placed at a point of its parent.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace twelve {

class GameObject;
class Text;

namespace SdkViews {

// A screen canvas drawn on its own at `sortingOrder`, whatever canvas it sits under.
GameObject* MakeCanvas(GameObject* parent, const std::string& name, int sortingOrder);
// An empty layer stretched over its parent.
GameObject* MakeLayer(GameObject* parent, const std::string& name);
// A label of `size` centred at `position` in a box of `box` (parent units).
Text* MakeLabel(GameObject* parent, const std::string& text, float size, Color colour, Vec2 position, Vec2 box,
                bool bold = false);

}  // namespace SdkViews
}  // namespace twelve
