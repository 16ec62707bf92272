// The row of knife icons: one per knife of the stage, grey once handed out.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace twelve {
class Image;
}

namespace twelve::knife {

class KnifeCounter : public Component {
 public:
  static Ref<KnifeCounter> intance;
  // Makes one icon under the counter (UI objects are made in place rather than copied from a template).
  std::function<Image*(GameObject* parent)> knifeIcon;
  Color activeColor = Color::White(), deactiveColor{1, 1, 1, 0.3f};
  float spacing = 44;  // icons stack upwards from the counter's origin
  std::vector<Ref<Image>> iconList;

  void Awake() override;
  void OnDestroy() override;
  void setUpCounter(int totalKnife);
  void setHitedKnife(int val);
  int greyCount() const;
};

}  // namespace twelve::knife
