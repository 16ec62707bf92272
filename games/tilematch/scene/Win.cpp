// The win popup (see Win.h).
#include "games/tilematch/scene/Win.h"

#include "games/tilematch/rules/Progress.h"
#include "games/tilematch/scene/Lose.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/Popup.h"
#include "games/tilematch/scene/Preference.h"
#include "platform/core/Random.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "shell/ShellHooks.h"

namespace twelve::tilematch {

void Win::Awake() {
  // Remembers the colour set on the image, because Show passes it to the popup at every opening.
  // Without an image the default stays.
  if (BackgroundBlur) _blurColor = BackgroundBlur->color;
}

void Win::CheckGameOver(int, const std::string&) { Show(); }

void Win::Show() {
  // The animals must be small before the popup opens. They then grow back to full size once it is
  // open, each over its own 0.2 to 0.6 seconds so they do not pop in step.
  for (const Ref<GameObject>& animal : ImagesAnimal)
    if (animal) animal->transform()->localScale = {0.3f, 0.3f, 1};
  ShowResultPopup(gameObject(), Panel.get(), BackgroundBlur.get(), _blurColor);
  for (const Ref<GameObject>& animal : ImagesAnimal)
    if (animal)
      Motions::Scale(animal->transform(), 1.0f, 0.2f + Random::Range(0.0f, 0.4f))
          .After(Popup::_timeOpen)
          .Eased(EaseKind::OutBack)
          .RealTime();
  DataGame& d = Preference::Instance().dataGame;
  // CurrentLevel stays on the level just won; only the unlock is stored here, and Next or Home
  // moves the current level later.
  if (std::optional<int> unlock = UnlockAfterWin(d.CurrentLevel, d.UnlockLevel)) {
    d.UnlockLevel = *unlock;
    Prefs::SetInt(kLevelKey, d.UnlockLevel);
  }
  Preference::Instance().SaveData();
}

void Win::Hide() { gameObject()->SetActive(false); }

void Win::OnButtonNext() {
  Hide();
  DataGame& d = Preference::Instance().dataGame;
  // The new level has to be in the shared data before StartGame, which is given no level number.
  d.CurrentLevel = NextLevel(d.CurrentLevel);
  if (playController) playController->StartGame();
}

void Win::OnButtonHome() {
  DataGame& d = Preference::Instance().dataGame;
  d.CurrentLevel = HomeLevel(d.CurrentLevel);
  // The level is saved before control goes to the shell.
  Preference::Instance().SaveData();
  ShellHooks::GoHome(true);
}

}  // namespace twelve::tilematch
