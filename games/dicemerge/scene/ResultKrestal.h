// The dice game's result popup: the score counts up, the best score beside it; home, or a new game here.
#pragma once

#include <string>

#include "games/common/scene/PopupFade.h"
#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class Text;
}

namespace twelve::dicemerge {

class ResultKrestal : public Result {
 public:
  static Ref<ResultKrestal> Instance;
  Ref<Text> TextScore, TextBest;
  Ref<GameObject> Panel;  // the content that fades
  PopupFade Fade;

  void Awake() override;
  void OnDestroy() override;
  void CheckGameOver(int score, const std::string& best) override;
  void OnButtonHome();
  void OnButtonContinue();
};

}  // namespace twelve::dicemerge
