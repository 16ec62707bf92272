// The chess settings popup (see PopupSetting.h).
#include "games/chess/scene/PopupSetting.h"

#include "games/chess/scene/ChessSoundManager.h"
#include "games/chess/scene/Localize.h"
#include "platform/store/Prefs.h"

namespace twelve::chess {

namespace {
// Flips the switches kept in Prefs and shows their marks, with the stored value as the one source
// for the popup and the sound manager. Toggled counts a missing key as 1, so the first tap turns a
// switch off, and it stores the new value before returning it. The theme marks follow Localize
// instead.
int Toggled(const char* key) {
  int value = Prefs::GetInt(key, 1) == 1 ? 0 : 1;
  Prefs::SetInt(key, value);
  return value;
}
}  // namespace

void PopupSetting::Start() { ShowMarks(); }

void PopupSetting::Show() {
  ShowMarks();
  ChessPopup::Show();
}

void PopupSetting::ShowMarks() {
  ShowSwitch(soundOpt, Prefs::GetInt("Sound", 1) == 1);
  ShowSwitch(hapticOpt, Prefs::GetInt("Haptic", 1) == 1);
  for (size_t i = 0; i < themeSelecteds.size(); i++)
    if (themeSelecteds[i]) themeSelecteds[i]->SetActive(static_cast<int>(i) == Localize::Theme);
}

void PopupSetting::OnButtonSound() {
  ShowSwitch(soundOpt, Toggled("Sound") == 1);
  // Reads back what Toggled has just stored: 1 gives a volume of 0.5, 0 gives silence.
  if (ChessSoundManager::Instance) ChessSoundManager::Instance->SoundVolume = Prefs::GetInt("Sound", 1) * 0.5f;
}

void PopupSetting::OnButtonHaptic() {
  ShowSwitch(hapticOpt, Toggled("Haptic") == 1);
  if (ChessSoundManager::Instance) ChessSoundManager::Instance->haptic = Prefs::GetInt("Haptic", 1);
}

void PopupSetting::OnSelectedTheme(int theme) {
  // Marked from the argument and not through ShowMarks, because SelectTheme has not run yet.
  for (size_t i = 0; i < themeSelecteds.size(); i++)
    if (themeSelecteds[i]) themeSelecteds[i]->SetActive(static_cast<int>(i) == theme);
  Localize::SelectTheme(theme);
}

}  // namespace twelve::chess
