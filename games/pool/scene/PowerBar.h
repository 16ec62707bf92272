// The power bar on screen: a downward pull on it draws the cue back, its release shoots. It shows the
// bar's knob, the lit third of the range and, in the tutorial, a hint to pull.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace twelve {
class GameObject;
class RectTransform;
}  // namespace twelve

namespace twelve::pool {

class PoolTable;

class PowerBar : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<PoolTable> Table;
  Ref<RectTransform> ObjectPower;              // the knob, placed from the bar's top
  std::array<Ref<GameObject>, 3> BarList;      // one highlight per third of the range
  Ref<GameObject> Tutorial, Play;              // the two forms of the bar
  Ref<GameObject> Content;                     // everything drawn (hidden until the bar is shown)

  // Screen y in canvas units, which the pull distances are given in.
  static double ReferenceY(float sceneY);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void LateUpdate() override;
};

}  // namespace twelve::pool
