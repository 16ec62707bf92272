// A short burst of small UI sprites flying out from a point, shrinking and fading: the win sparks and
// the fireworks, drawn inside the canvas so they sit above the board.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/gfx/Sprite.h"

namespace twelve::common {

class BurstEffect : public Component {
 public:
  SpritePtr sprite;  // a circle when empty
  int count = 14;
  float distance = 180;  // how far the pieces fly, canvas units
  float duration = 0.9f;
  float size = 30;
  std::array<Color, 2> colors{Color::White(), Color::White()};  // each piece takes one at random
  int bursts = 1;  // further bursts follow every `interval` seconds, at a random spot within `scatter`
  float interval = 0.35f;
  float scatter = 0;

  // Pieces in this colour and white, half and half.
  void SetColor(Color c) { colors = {c, Color::White()}; }
  void Play();
  // Ends the burst and removes the pieces in flight.
  void Stop();
  bool isPlaying() const { return playing_; }
  int PieceCount() const;

  void Update() override;

 private:
  void Emit(Vec2 centre);
  Rng rng_{0x7e57};
  bool playing_ = false;
  int left_ = 0;
  float wait_ = 0;
};

}  // namespace twelve::common
