// The grey-out ramp, one step a frame on scaled time; it stops with the component.
#include "shell/GrayScaleObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace twelve {

void GrayScaleObject::Start() {
  img = GetComponent<Image>();
  StartCoroutine(Ramp());
}

Routine GrayScaleObject::Ramp() {
  float t = 0;
  while (t < kRampSeconds) {
    SetGrayScale(t / kRampSeconds);
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  SetGrayScale(1);
}

void GrayScaleObject::SetGrayScale(float amount) {
  amount_ = Mathf::Clamp01(amount);
  Image* image = img.get();
  if (!image) return;
  if (!haveOriginal_) {
    original_ = image->color;
    haveOriginal_ = true;
  }
  float grey = 0.299f * original_.r + 0.587f * original_.g + 0.114f * original_.b;
  image->color = Color::Lerp(original_, Color(grey, grey, grey, original_.a), amount_);
}

void GrayScaleObject::OnDestroy() {
  // A removed grey-out leaves the image as the player knows it.
  if (haveOriginal_ && img) img->color = original_;
}

}  // namespace twelve
