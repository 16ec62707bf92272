// The power bar's numbers: a downward pull between MinDistance and MaxDistance sets the charge and the shot.
#pragma once

namespace twelve::pool {

class ForceController {
 public:
  double MaxDistance = 0, MinDistance = 0;  // screen distances of the pull
  double PointerDownY = 0;
  bool IsPointerDown = false;
  bool Visible = false;
  bool TutorialForm = false;
  double ShownRatio = 0;
  double KnobY = -15;   // the knob's local y
  int Highlight = -1;   // which third of the range is lit, -1 none

  void Reset() {
    IsPointerDown = false;
    UpdateObjectPower(0);
  }
  // The bar's form: the tutorial's or the play one. Showing the bar itself is the table's ShowForceBar.
  void ShowForce(bool isTutorial) { TutorialForm = isTutorial; }
  void UpdateObjectPower(double ratio);
  // The pull of a touch at screen y, positive downwards.
  double Pull(double touchY) const { return PointerDownY - touchY; }
  // Charge shown on the cue for a pull above MinDistance.
  double ChargeFor(double pull) const;
  // The shot ratio of a release, 0 when the pull is too short to shoot.
  double ReleaseRatio(double pull) const;
};

}  // namespace twelve::pool
