// The app's scenes in build-index order: the home screen, then the twelve games by game id.
#pragma once

#include <vector>

#include "platform/core/Scene.h"

namespace twelve {

std::vector<SceneDefinition> TwelveScenes();

}  // namespace twelve
