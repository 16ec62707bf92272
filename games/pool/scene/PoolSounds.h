// The thirteen table sounds of pool as synthesised recipes, registered by name in the sound library.
#pragma once

#include <array>
#include <string>

namespace twelve::pool {

namespace PoolSounds {
// The recipe names, in the order of the sound player's clips.
inline constexpr std::array<const char*, 13> kNames{
    "PoolBall",   "PoolCushion", "PoolCueWeak",   "PoolCueStrong", "PoolPocket", "PoolRack", "PoolRunner",
    "PoolButton", "PoolTurn",    "PoolButtonBack", "PoolPopup",    "PoolWin",    "PoolLose"};
// Registers every recipe (once; later calls do nothing).
void Register();
}  // namespace PoolSounds

}  // namespace twelve::pool
