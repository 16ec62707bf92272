// The level select: 10050 levels in chapters of 20; an unlocked level starts at a tap.
#pragma once

#include <vector>

#include "games/tilematch/scene/Popup.h"

namespace twelve {
class Button;
class CanvasGroup;
class Text;
}  // namespace twelve

namespace twelve::tilematch {

class LevelItem : public BaseController {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.2f;
  Ref<Text> TextLevel;
  Ref<GameObject> GoDone, GoLock, GoCurrent;
  Ref<twelve::Button> Button;
  Ref<Popup> owner;
  int Level = 0;

  void Start() override;
  void SetLevel(int level);
  void OnClick();
};

class DialogLevels : public Popup {
 public:
  static constexpr float kDimAlpha = 0.2f;
  std::vector<Ref<LevelItem>> levelItems;
  Ref<CanvasGroup> ButtonNext, ButtonBack;
  Ref<Text> TextLevel, TextChapter;
  int _chapter = 0;

  void Show() override;
  void SetChapter(int chapter);
  void OnButtonNext();
  void OnButtonBack();
};

}  // namespace twelve::tilematch
