// A wall-hit spark that goes back to its pool (deactivates itself) once its particles have died.
#pragma once

#include "platform/core/Component.h"

namespace twelve::hockey {

class HockeySpark : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace twelve::hockey
