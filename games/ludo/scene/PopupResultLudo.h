// The ludo result popup: the winner's colour and token, replay with the same seats or back to the menu.
#pragma once

#include <array>
#include <string>

#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace twelve

namespace twelve::ludo {

class PopupResultLudo : public Result {
 public:
  static constexpr float kBackdropAlpha = 0.703125f;
  std::array<SpritePtr, 4> ListLudo;
  Ref<Image> ImageWinner;
  Ref<Text> TextWinner;
  int WhoWin = 0;
  Ref<GameObject> Board;
  Ref<Image> Background;
  Ref<CanvasGroup> Group;
  Color ColorChange;
  int TypeHide = 0;

  void CheckGameOver(int i1, const std::string& i2) override;
  void Show(int typeWin);
  void ChangeAlphaBackground(float v);
  void OnButtonRestart() { HideFx(0); }
  void OnButtonHome() { HideFx(1); }
  void HideFx(int type);
  void Hide();
};

}  // namespace twelve::ludo
