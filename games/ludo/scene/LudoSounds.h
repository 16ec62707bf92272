// Ludo's own sounds, synthesised: the dice rattle, the click of a picked token and a token's hop.
#pragma once

namespace twelve::ludo::LudoSounds {
inline constexpr const char* kRollDice = "LudoRollDice";
inline constexpr const char* kClickDice = "LudoClickDice";
inline constexpr const char* kJump = "LudoJump";
// Adds the recipes to the sound library once.
void Register();
}  // namespace twelve::ludo::LudoSounds
