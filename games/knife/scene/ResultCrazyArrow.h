// The knife game's result popup: the run's score and stage (written by the controller), replay or home.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class GameObject;
}  // namespace twelve

namespace twelve::knife {

class ResultCrazyArrow : public Result {
 public:
  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;

  void CheckGameOver(int i, const std::string& i1) override;
  void Show();
  void Hide();
  void RestartGame();
  void BackToHome();
};

}  // namespace twelve::knife
