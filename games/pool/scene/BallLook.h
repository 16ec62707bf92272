// How each pool ball looks: its colour, whether it is striped, and its numbered sprite.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace twelve::pool {

namespace BallLook {
// The ball's main colour (the band's colour on a stripe); white for the cue ball.
Color ColourOf(int id);
bool IsStripe(int id);
// "pool/ball_<id>.svg".
std::string SpritePath(int id);
// Share of the ball's radius inside which the stripe's band lies (|y| below it at rest).
inline constexpr float kBandHalfWidth = 0.55f;
// Half the side of the number's square on the ball, as a share of the radius; in the sprite the ball's
// radius is 30 of its 64 pixels.
inline constexpr float kNumberHalfSize = 0.42f;
inline constexpr float kSpriteBallRadius = 30.0f / 64.0f;
}  // namespace BallLook

}  // namespace twelve::pool
