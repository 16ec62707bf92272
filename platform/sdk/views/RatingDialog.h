// Draws the review stand-in's rating dialog while a review flow is open: five stars, "Not now" and
// "Submit"; the answer goes back to the stand-in, which ends the flow.
#pragma once

#include <array>

#include "platform/core/Component.h"

namespace twelve {

class Button;
class GameObject;
class Text;

class RatingDialog : public Component {
 public:
  static RatingDialog* Build(GameObject* parent, int sortingOrder);
  void Update() override;
  void Choose(int stars);

 private:
  GameObject* content_ = nullptr;
  std::array<Text*, 5> stars_{};
  Button* submit_ = nullptr;
  int chosen_ = 0;
};

}  // namespace twelve
