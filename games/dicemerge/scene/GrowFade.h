// A one-shot flourish: the object appears, grows and fades out (the blast ring, the new-best badge).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace twelve::dicemerge {

class GrowFade : public Component {
 public:
  Ref<SpriteRenderer> Sprite;  // world flourish
  Ref<Graphic> Ui;             // or a UI one
  float FromScale = 0.4f, ToScale = 1.6f, Seconds = 0.45f;

  // Plays once at the object's current place; a second call restarts it.
  void Play();
  bool Playing() const { return playing_; }
  void Update() override;

 private:
  void SetAlpha(float a);
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace twelve::dicemerge
