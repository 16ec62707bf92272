// The link to the app's own page in the store: built on the first frame from the store host and the
// app's store id, opened by a button.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace twelve {

class DolmAdSettings : public Component {
 public:
  std::string url;
  std::string iOSAppID;
  std::string AndroidAppID;  // the app's store id

  void OpenUrl();
  void Start() override;
  void DeclareOperations(OperationTable& ops) override;
};

}  // namespace twelve
