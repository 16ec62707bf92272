// The pause dialog (see DialogPause.h).
#include "games/tilematch/scene/DialogPause.h"

#include <algorithm>
#include <cctype>

#include "games/tilematch/scene/DialogLevels.h"
#include "games/tilematch/scene/DialogManager.h"
#include "games/tilematch/scene/GameMorvix.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/Preference.h"
#include "games/tilematch/scene/UiPlay.h"
#include "platform/ui/Text.h"
#include "shell/ShellServices.h"

namespace twelve::tilematch {

namespace {
// Edits the settings in the shared record and keeps the dialog's markers in step with them. Each
// switch flips its flag in place and then calls ShowMarkers, which redraws the on and off pairs
// from the record. Replay and resume close the dialog before moving on.
std::string Upper(std::string s) {
  // The unsigned char parameter matters because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

void DialogPause::ShowMarkers() {
  const DataGame& d = Preference::Instance().dataGame;
  if (GoSoundOn) GoSoundOn->SetActive(d.IsSound);
  if (GoSoundOff) GoSoundOff->SetActive(!d.IsSound);
  if (GoVibOn) GoVibOn->SetActive(d.IsVibrate);
  if (GoVibOff) GoVibOff->SetActive(!d.IsVibrate);
  if (DarkModeOn) DarkModeOn->SetActive(d.DartMode);
  if (DarkModeOff) DarkModeOff->SetActive(!d.DartMode);
}

void DialogPause::Show() {
  Popup::Show();
  ShowMarkers();
  // The language list may have been left open last time, so each opening starts with it closed.
  HideChooser();
  if (CurrentLANG) CurrentLANG->text = Upper(Preference::Instance().dataGame.Language);
}

void DialogPause::SetLang(int index) {
  // An index outside the LANGUAGE table is ignored and the chooser stays open.
  if (index < 0 || index >= static_cast<int>(TextData::LANGUAGE.size())) return;
  DataGame& d = Preference::Instance().dataGame;
  d.Language = TextData::LANGUAGE[static_cast<size_t>(index)];
  if (CurrentLANG) CurrentLANG->text = Upper(d.Language);
  // The play screen's level text is set again after Language changes, while this dialog is still
  // up.
  if (PlayController::Instance && PlayController::Instance->uiPlay) PlayController::Instance->uiPlay->SetTextLevel();
  HideChooser();
}

void DialogPause::OnButtonReplay() {
  Hide();
  if (PlayController::Instance) PlayController::Instance->StartGame();
}

// Despite its name, this leads to the level select rather than straight back to the board.
void DialogPause::OnButtonResume() {
  Hide();
  if (GameMorvix::DialogManager)
    if (DialogLevels* levels = GameMorvix::DialogManager->GetDialogLevels()) levels->Show();
}

void DialogPause::OnButtonRate() { ShellServices::Get().OpenUrl(GameMorvix::LinkGame()); }

void DialogPause::OnButtonSound() {
  DataGame& d = Preference::Instance().dataGame;
  d.IsSound = !d.IsSound;
  ShowMarkers();
}

void DialogPause::OnButtonVibrate() {
  DataGame& d = Preference::Instance().dataGame;
  d.IsVibrate = !d.IsVibrate;
  ShowMarkers();
}

void DialogPause::OnButtonDarkMode() {
  DataGame& d = Preference::Instance().dataGame;
  d.DartMode = !d.DartMode;
  ShowMarkers();
  // The theme is applied after the flag has flipped, so the board can change while the dialog is
  // open.
  if (PlayController::Instance) PlayController::Instance->InitTheme();
}

void DialogPause::OnButtonLANG() {
  if (GoChooseLANG) GoChooseLANG->SetActive(true);
}

void DialogPause::HideChooser() {
  if (GoChooseLANG) GoChooseLANG->SetActive(false);
}

}  // namespace twelve::tilematch
