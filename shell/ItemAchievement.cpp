// Medal fill and the touch that picks a medal by its distance from the row's centre.
#include "shell/ItemAchievement.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "shell/HomeController.h"

namespace twelve {

void ItemAchievement::SetItem(int rowId, int index, float fill) {
  id = rowId;
  for (int i = 0; i < static_cast<int>(ImageMedel.size()); ++i) {
    Image* img = ImageMedel[i].get();
    if (!img) continue;
    float alpha = i < index ? 1.0f : (i == index ? fill : 0.0f);
    img->color = Color::White().WithAlpha(alpha);
  }
}

bool ItemAchievement::MedalUnder(Vec2 screenPoint, Vec2 rowPoint, int screenWidth, int& index) {
  // The medal spacing in whole pixels, as the layout was drawn for a 750-wide screen.
  int unit = (screenWidth * 40) / 750;
  if (unit <= 0) return false;
  double d = Vec2::Distance(screenPoint, rowPoint);
  int k = static_cast<int>(std::nearbyint(d / unit));  // halves go to the even neighbour
  if (screenPoint.x < rowPoint.x) k = -k;
  if (k < -2 || k > 2) return false;
  index = k;
  return true;
}

void ItemAchievement::Touch(Vec2 screenPoint) {
  int k = 0;
  if (!MedalUnder(screenPoint, transform()->position(), Screen::width(), k)) return;
  if (HomeController::Instance) HomeController::Instance->ShowPanelAchievement(transform(), k);
}

void ItemAchievement::OnPointerUp(PointerEventData&) {
  if (HomeController::Instance) HomeController::Instance->HidePanelAchievement();
}

}  // namespace twelve
