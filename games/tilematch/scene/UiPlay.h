// The HUD of a level: the level title, the progress bar with its three stars, the pause button and the
// three boosters with their stocks.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/gfx/Sprite.h"
#include "platform/tween/Motion.h"

namespace twelve {
class Button;
class Image;
class Text;
}  // namespace twelve

namespace twelve::tilematch {

class PlayController;

class UiPlay : public Component {
 public:
  static constexpr float kFillSeconds = 0.25f;

  Ref<PlayController> playController;
  Ref<Text> TextLevel;
  Ref<Text> TextRedo, TextHelp, TextRefresh;
  Ref<Image> ImageProgress;
  std::array<Ref<Image>, 3> ImageStars;
  SpritePtr SpStarW, SpStarY;

  void SetTextLevel();
  void SetProgress(float progress);
  void ResetGame();
  void Update() override;

 private:
  Motion fill_;
};

}  // namespace twelve::tilematch
