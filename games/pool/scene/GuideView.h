// Draws the aim guide the rules compute each fixed step: the ghost ball, the aim line, the cue ball's
// and the object ball's paths after the contact, and the marker for a ball that may not be hit first.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class LineRenderer;
class SpriteRenderer;
}  // namespace twelve

namespace twelve::pool {

class PoolTable;
struct GuideLine;

class GuideView : public Component {
 public:
  Ref<PoolTable> Table;
  Ref<SpriteRenderer> Ghost;
  Ref<LineRenderer> Aim1, Aim2;
  std::array<Ref<LineRenderer>, 8> Aim3;  // entry k for the balls k and k + 8 (entry 0 the eight ball)
  Ref<SpriteRenderer> Aim4;

  void LateUpdate() override;

  // The two ends of a guide line, drawn five times as long as its set size, in table units.
  static void LineEnds(const GuideLine& line, double ends[4]);
};

}  // namespace twelve::pool
