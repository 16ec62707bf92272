// The target: a wooden disc that turns through its rotation patterns, carries the layout's apples and
// stuck knives, takes the thrown knives and bursts when the last one sticks.
#pragma once

#include <memory>
#include <vector>

#include "games/knife/rules/TargetTemplate.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"

namespace twelve {
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace twelve

namespace twelve::knife {

class Knife;

class Circle : public Component {
 public:
  int totalKnife = 5;
  std::vector<RotationVariation> RandomRotation;
  std::vector<LevelVariation> RandomLevels;
  Prefab hitParticle, splashParticle, WoodSplatParticle, BlueWoodSplatParticle;
  bool isBoss = false;
  SpritePtr woodSprite, blueWoodSprite;
  Ref<SpriteRenderer> sprite;
  Ref<CircleCollider2D> wood;
  std::vector<Ref<Knife>> hitedKnife;
  std::shared_ptr<AudioClip> woodHitSfx, LasthitSfx;
  int currentRoationIndex = 0;
  int currentLevelndex = 0;
  float splashScale = 1;

  void Start() override;

  void OnKnifeStuck(Knife* k);
  Routine RelaseAllKnife();
  void destroyMeAndAllKnives();
  GameObject* PlayParticle(Vec3 position, const Prefab& particle);
  // Places `object` on the rim of `target` (angle clockwise from the right).
  static void setPosInCircle(Transform* target, Transform* object, float angle, float spaceBetweenCircleAndObject,
                             float objAngelOffset);
  float Radius() const;
  bool Bursting() const { return bursting_; }

 private:
  void Rotate();
  bool bursting_ = false;
};

}  // namespace twelve::knife
