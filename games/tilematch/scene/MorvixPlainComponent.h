// The tile scene's plain component: the base's helpers (the scene root, templates, images, counting
// texts) on an object that needs nothing more.
#pragma once

#include "games/common/scene/BaseController.h"

namespace twelve::tilematch {

class MorvixPlainComponent : public BaseController {};

}  // namespace twelve::tilematch
