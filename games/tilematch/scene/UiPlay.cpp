// The HUD (see UiPlay.h).
#include "games/tilematch/scene/UiPlay.h"

#include <string>

#include "games/tilematch/rules/Progress.h"
#include "games/tilematch/scene/Preference.h"
#include "platform/tween/Motions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twelve::tilematch {

void UiPlay::SetTextLevel() {
  // CurrentLevel counts from zero, so a stored 0 is shown as level 1.
  if (TextLevel) TextLevel->text = TextData::Format(TextData::TEXT_LEVEL, Preference::Instance().dataGame.CurrentLevel + 1);
}

void UiPlay::SetProgress(float progress) {
  if (ImageProgress) {
    Ref<Image> fill = ImageProgress;
    // A fill still running is stopped, and the new one starts from the bar's present amount:
    // interrupted at 0.4 on its way to 0.5, it goes on from 0.4.
    fill_.Stop();
    fill_ = Motions::Float([fill] { return fill ? fill->fillAmount : 0.0f; },
                           [fill](float v) {
                             if (fill) fill->fillAmount = v;
                           },
                           progress, kFillSeconds)
                .OwnedBy(gameObject());
  }
  // Stars follow the target value at once, without waiting for the bar; a progress exactly on a
  // threshold already earns its star.
  for (int i = 0; i < 3; ++i)
    if (ImageStars[static_cast<size_t>(i)])
      ImageStars[static_cast<size_t>(i)]->sprite = progress >= kStarThresholds[i] ? SpStarY : SpStarW;
}

void UiPlay::ResetGame() {
  SetTextLevel();
  // The bar slides back to empty over 0.25 seconds rather than jumping.
  SetProgress(0);
}

// Stocks are read from the record on every update, so code that spends or adds a booster need not
// notify the HUD.
void UiPlay::Update() {
  const DataGame& d = Preference::Instance().dataGame;
  if (TextRedo) TextRedo->text = std::to_string(d.NumUndo);
  if (TextHelp) TextHelp->text = std::to_string(d.NumHelp);
  if (TextRefresh) TextRefresh->text = std::to_string(d.NumRefresh);
}

}  // namespace twelve::tilematch
