// The win popup: the next level, or home; the next level unlocks when it shows.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class Image;
}  // namespace twelve

namespace twelve::tilematch {

class PlayController;

class Win : public Result {
 public:
  static constexpr const char* kLevelKey = "LevelMorvix";
  Ref<CanvasGroup> Group;
  Ref<GameObject> Che;
  Ref<GameObject> Panel;
  Ref<Image> BackgroundBlur;
  Color _blurColor{0, 0, 0, 0.7f};
  Ref<PlayController> playController;
  std::vector<Ref<GameObject>> ImagesAnimal;

  void Awake() override;
  void CheckGameOver(int i1, const std::string& i2) override;
  void Show();
  void Hide();
  void OnButtonNext();
  void OnButtonHome();
};

}  // namespace twelve::tilematch
