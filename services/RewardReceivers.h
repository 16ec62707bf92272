// The games' side of rewarded videos: each game registers, when its controller is created, what a reward
// id pays for. The ad service pays only through these handles, and a handle whose owner has been
// destroyed (its scene left) reads as gone, so a reward never reaches a closed game.
//   RewardReceivers::Set(RewardId::WaterSortAddBottle, this, [this] { ThemBinh(); });
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace twelve {

namespace RewardId {
constexpr int None = -1;
constexpr int KrestalContinue = 0;      // GameKrestal::HelpGame()
constexpr int WaterSortAddBottle = 1;   // GameWaterSort::ThemBinh()
constexpr int WaterSortAddUndo = 2;     // GameWaterSort::SetUndo(5)
constexpr int MorvixRevive = 3;         // Lose::ReceiveReward()
constexpr int MorvixFreeGift = 4;       // GameMorvix::Instance->FreeGift->ReceiveReward()
constexpr int CrazyKnifeContinue = 5;   // GamePlayCrazyArrowManager::AdShowSucessfully()
constexpr int TicTacToeUndo = 6;        // BoardController::Undo()
constexpr int Count = 7;
}  // namespace RewardId

class RewardReceivers {
 public:
  // `pay` runs only while `owner` is alive; a later Set for the same id replaces the receiver.
  // Ids outside 0..6 are ignored.
  static void Set(int rewardId, Component* owner, std::function<void()> pay);
  static bool IsAlive(int rewardId);
  // Calls the live receiver of the id; false (nothing called) when there is none.
  static bool Pay(int rewardId);
  static void Clear();
};

}  // namespace twelve
