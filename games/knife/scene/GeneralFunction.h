// Kept from the first opening of the knife game to the end of the run: it shows the apple count on the
// knife scene's label and quits the app when the back key is released twice within three seconds, in
// any scene.
#pragma once

#include "games/knife/rules/PlayTimers.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class Text;
}

namespace twelve::knife {

class GeneralFunction : public Component {
 public:
  static Ref<GeneralFunction> intance;
  // The apple label of the open knife scene (each opening hands its own label over).
  Ref<Text> appleLbl;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ShowApples(int apples);

 private:
  BackPressWindow back_;
};

}  // namespace twelve::knife
