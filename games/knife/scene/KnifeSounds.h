// The knife thrower's own sounds as recipes, registered once with the sound library.
#pragma once

namespace twelve::knife::KnifeSounds {

void Register();

}  // namespace twelve::knife::KnifeSounds
