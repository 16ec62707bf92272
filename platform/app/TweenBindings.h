// Tells the tween layer where colours and alpha live on the app's components (canvas groups, UI graphics,
// sprites, world text), so colour and fade tweens work on any of them.
#pragma once

namespace twelve {
// Once per run; later calls do nothing.
void InstallTweenBindings();
}  // namespace twelve
