// The shared sound effects, synthesised: the shell's click and the smaller games' effects, registered
// in the sound library under the names the sound player plays them by.
#pragma once

namespace twelve {

namespace ShellSounds {
// Registers every shared effect unless they are there already.
void Register();
}  // namespace ShellSounds

}  // namespace twelve
