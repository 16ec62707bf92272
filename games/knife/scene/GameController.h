// The knife game's own root component on the tile game's base; it adds nothing of its own.
#pragma once

#include "games/common/scene/BaseController.h"

namespace twelve::knife {

class GameController : public BaseController {};

}  // namespace twelve::knife
