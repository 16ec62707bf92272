// The wavy surface of the water in a bottle during a pour: on the source it rises to the level the
// source keeps, on the receiving bottle it follows the growing surface, then sinks and vanishes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class Image;
class Transform;
}  // namespace twelve

namespace twelve::watersort {

class WaterEffect : public Component {
 public:
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kSinkSeconds = 0.4f;
  static constexpr float kSinkSpeed = 100;
  static constexpr float kStartBelow = 100;  // a rising wave starts this far under its mark
  static constexpr float kWrap = 495;

  Ref<Image> ImageWave1, ImageWave2;
  Ref<Transform> MoNeo;  // the mark followed
  float Velocity = 100;  // sideways scroll, units a second
  bool IsMove = false;   // on the mark
  bool IsMove2 = false;  // sinking away
  bool IsUp = false;     // rising to the mark
  float TimeUp = 0, TimeDown = 0;
  // How far the two crests sway sideways as the scroll runs (the bottle is narrower than a scroll).
  float Sway = 3;
  // The inside bottom of the glass: a wave below it (rising from under its mark) is not drawn.
  float Floor = -1e9f;

  void SetColor(Color color);
  void MoveUp(Transform* mark);           // the source: rise to the level it keeps
  void LanDauNhanNuoc(Transform* mark);   // the first unit received: sit on the surface
  void MoveKhiNhanNuoc(Transform* mark);  // each next unit received: rise to the new surface
  void AnDiKhiDay();                      // sink and vanish

  // The scroll position, 0 to 495.
  float Scroll() const { return scroll_; }

  void Start() override;
  void Update() override;

 private:
  void FollowMark(Transform* mark);
  void SetHeight(float y);
  void ShowSprites(bool on);
  float scroll_ = 0;
  float height_ = 0;
};

}  // namespace twelve::watersort
