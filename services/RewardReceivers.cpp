// The reward registry (see RewardReceivers.h).
#include "services/RewardReceivers.h"

#include <array>

namespace twelve {

namespace {
struct Receiver {
  Ref<Component> owner;
  std::function<void()> pay;
};
std::array<Receiver, RewardId::Count>& Table() {
  static std::array<Receiver, RewardId::Count> t;
  return t;
}
bool Valid(int id) { return id >= 0 && id < RewardId::Count; }
}  // namespace

void RewardReceivers::Set(int rewardId, Component* owner, std::function<void()> pay) {
  if (!Valid(rewardId)) return;
  Table()[rewardId] = {Ref<Component>(owner), std::move(pay)};
}

bool RewardReceivers::IsAlive(int rewardId) {
  return Valid(rewardId) && Table()[rewardId].owner && Table()[rewardId].pay;
}

bool RewardReceivers::Pay(int rewardId) {
  if (!IsAlive(rewardId)) return false;
  auto pay = Table()[rewardId].pay;  // a copy: the receiver may register again while it runs
  pay();
  return true;
}

void RewardReceivers::Clear() {
  for (auto& r : Table()) r = {};
}

}  // namespace twelve
