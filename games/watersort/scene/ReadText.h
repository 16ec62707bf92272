// Reads the level resource into the shared level store on its first frame, before the game controller
// starts the first level; a store already filled in this run is left as it is.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::watersort {

class ReadText : public Component {
 public:
  std::string FileNameData = "watersort/levels.txt";  // scene value
  std::vector<std::string> TextArray;                   // the resource's lines
  std::string TextAsset;                                // the loaded text

  static Ref<ReadText> Instance;

  // Splits the loaded text and fills the store (when it is empty).
  void ReadTextFile();

  int ExecutionOrder() const override { return -100; }  // before the controller's first level
  void Awake() override;
  void Start() override;
};

}  // namespace twelve::watersort
