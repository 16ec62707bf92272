/*
 * Rebuilds a column of icons for each setUpCounter call, then recolours it from the bottom up as
 * setHitedKnife reports the count; intance holds the one live counter, and a second destroys
 * itself.
 */
#include "games/knife/scene/KnifeCounter.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace twelve::knife {

Ref<KnifeCounter> KnifeCounter::intance;

void KnifeCounter::Awake() {
  if (intance && intance.get() != this) {
    Destroy(gameObject());
    return;
  }
  intance = this;
  iconList.clear();
}

void KnifeCounter::OnDestroy() {
  if (intance.get() == this) intance = nullptr;
}

void KnifeCounter::setUpCounter(int totalKnife) {
  for (const Ref<Image>& icon : iconList)
    if (Image* i = icon.get()) Destroy(i->gameObject());
  iconList.clear();
  // Without a factory the loop never starts and the list stays empty.
  for (int i = 0; i < totalKnife && knifeIcon; ++i) {
    Image* image = knifeIcon(gameObject());
    if (!image) continue;
    image->color = activeColor;
    UI::RectOf(image)->anchoredPosition = {0, spacing * static_cast<float>(i)};
    iconList.emplace_back(image);
  }
}

// Repaints every icon from the total, so val may also fall: 2 of 5 greys icons 0 and 1.
void KnifeCounter::setHitedKnife(int val) {
  for (size_t i = 0; i < iconList.size(); ++i)
    if (Image* image = iconList[i].get()) image->color = static_cast<int>(i) < val ? deactiveColor : activeColor;
}

int KnifeCounter::greyCount() const {
  int n = 0;
  for (const Ref<Image>& icon : iconList)
    if (Image* image = icon.get(); image && image->color == deactiveColor && !(deactiveColor == activeColor)) ++n;
  return n;
}

}  // namespace twelve::knife
