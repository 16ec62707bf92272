// What a game scene asks of the shell, in one place: switching scenes, opening the shared settings popup
// and sending its start records. Each works whether the game was reached from the home screen or opened
// on its own (a scene test, `--scene <Name>`), when the persistent controller does not exist yet.
#pragma once

#include <string>

namespace twelve::ShellHooks {

// Switches to the named scene through the controller's curtain (`Controller::LoadScene`); with no
// controller, loads the scene directly, so a back button still leaves. `isShowAds` is true only from
// the result popups' home buttons.
void LoadScene(const std::string& name, bool isShowAds);
// `LoadScene("Home", isShowAds)`.
void GoHome(bool isShowAds);

// Opens the shared settings popup (`SettingController::ShowSetting`); with none yet, first builds one
// into the open scene, so the settings button works in a scene opened on its own.
void ShowSetting();

// A game's start event ("Play_TicTacToe", "Play_Pool8Ball"...), sent in the one order every game
// uses: the attribution tracker first, which raises the game's stored start counter that its home
// medal reads, then analytics. Call it each time a match or level starts.
void SendGameStart(const std::string& eventName);

}  // namespace twelve::ShellHooks
