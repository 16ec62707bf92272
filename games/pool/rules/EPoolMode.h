// Table modes and the target ids of a pool match.
#pragma once

namespace twelve::pool {

enum class EPoolMode { Single1 = 0, Single2 = 1, Arcade = 2, Online = 3, Tutorial = 4, Training = 5, Replay = 6 };

// Target ids: the group a player must pot next.
inline constexpr int kTargetOpen = -1;
inline constexpr int kTargetSolids = 1;
inline constexpr int kTargetEight = 8;
inline constexpr int kTargetStripes = 9;

inline constexpr int kCueBall = 0;
inline constexpr int kEightBall = 8;
inline constexpr int kBallCount = 16;

}  // namespace twelve::pool
