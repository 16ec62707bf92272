// Draws the full-screen ad the mediation stand-in is showing: an interstitial with its close button
// after a few seconds, a rewarded video with its countdown and then the reward, an app-open welcome.
// It reads the stand-in's state each frame (on real time; the app is paused under an ad) and hands the
// player's close and click back to it.
#pragma once

#include "platform/core/Component.h"

namespace twelve {

class Button;
class GradientGraphic;
class GameObject;
class Image;
class Text;

class AdPanel : public Component {
 public:
  // Builds the panel on its own canvas under `parent` at `sortingOrder` (above everything else).
  static AdPanel* Build(GameObject* parent, int sortingOrder);

  void Update() override;

 private:
  GameObject* content_ = nullptr;
  Text* badge_ = nullptr;      // "Ad", "Rewarded video", "Welcome back"
  Text* title_ = nullptr;
  Text* tagline_ = nullptr;
  Text* status_ = nullptr;     // the countdown or "Reward earned"
  GradientGraphic* sky_ = nullptr;  // the art's sky, coloured per ad
  GameObject* progressTrack_ = nullptr;
  Image* progress_ = nullptr;  // the rewarded countdown's bar
  Button* close_ = nullptr;
  GameObject* waitRing_ = nullptr;
  Text* wait_ = nullptr;       // the seconds left before the close button
};

}  // namespace twelve
