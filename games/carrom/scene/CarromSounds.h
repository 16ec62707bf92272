// Carrom's board sounds as synthesised recipes, registered by name in the sound library.
#pragma once

#include <array>

namespace twelve::carrom {

namespace CarromSounds {
// The recipe names, in the order of the sound player's played clips.
inline constexpr std::array<const char*, 7> kNames{"CarromBall", "CarromCushion", "CarromCueWeak", "CarromCueStrong",
                                                   "CarromRack", "CarromButton", "CarromTurn"};
// Registers every recipe (once; later calls do nothing).
void Register();
}  // namespace CarromSounds

}  // namespace twelve::carrom
