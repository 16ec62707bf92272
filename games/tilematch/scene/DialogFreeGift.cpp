// The free-booster dialog (see DialogFreeGift.h).
#include "games/tilematch/scene/DialogFreeGift.h"

#include "games/tilematch/scene/Preference.h"
#include "services/PluginController.h"
#include "services/RewardReceivers.h"

namespace twelve::tilematch {

// Asks for a rewarded video under this dialog's reward id; the boosters are added separately in
// ReceiveReward, which closes the dialog, raises the three counts and saves the record.
void DialogFreeGift::OnButtonWatch() {
  if (PluginController::Instance) PluginController::Instance->XemVideo(RewardId::MorvixFreeGift);
}

void DialogFreeGift::ReceiveReward() {
  Hide();
  DataGame& d = Preference::Instance().dataGame;
  d.NumHelp += kGift;
  d.NumRefresh += kGift;
  d.NumUndo += kGift;
  Preference::Instance().SaveData();
}

}  // namespace twelve::tilematch
