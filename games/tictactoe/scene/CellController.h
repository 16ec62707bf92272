// One cell of the board as the player sees it: its empty look, its X and O marks with their draw
// animation, and its state label. The match itself lives in the board controller.
#pragma once

#include "games/tictactoe/rules/Point.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class RectTransform;
class Text;
}  // namespace twelve

namespace twelve::tictactoe {

class CellController : public Component {
 public:
  static constexpr float kDrawXSeconds = 0.2f;
  static constexpr float kDrawOSeconds = 0.3f;

  Ref<RectTransform> Rect;
  Ref<GameObject> ImageX, ImageO;  // the template's children "x" and "o"
  Ref<GameObject> Empty;
  Ref<Text> State;  // "0", "o" or "x"
  int Dong = 0;     // column
  int Cot = 0;      // row
  int SoHuu = 0;    // 0 empty, 1 O, 2 X
  int isEndGame = 0;
  Point start, end;

  Point GetBoxPoint() const { return Point(Dong, Cot); }
  void SetSize(float size);

  // The player's touch on this cell (also the timer's forced move): the board plays it for the side
  // to move.
  void onButtonTouched();

  // The mark recorded: owner, empty look, mark child and state label.
  void placeMove(int mark);
  void DrawEffectX() { DrawEffect(ImageX.get(), kDrawXSeconds); }
  void DrawEffectO() { DrawEffect(ImageO.get(), kDrawOSeconds); }
  // A move taken back: the cell is empty again.
  void DrawUndo();

 private:
  void DrawEffect(GameObject* mark, float seconds);
};

}  // namespace twelve::tictactoe
