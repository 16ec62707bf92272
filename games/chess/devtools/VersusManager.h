// The manager side of the file-based engine match as a scene component; it has no fields and no
// steps (a manager is a separate process that writes Manager.json).
#pragma once

#include "platform/core/Component.h"

namespace twelve::chess::devtools {

class VersusManager : public Component {};

}  // namespace twelve::chess::devtools
