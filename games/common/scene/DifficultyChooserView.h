// The chooser's look, the same in every scene that places it: a light card with the level picture, the
// caption, a three-stop slider over its touch strip, PLAY and close. Built inactive; Show opens it.
#pragma once

namespace twelve {

class GameObject;
class PopupSelectDiffiCulty;

// `canvas` is the popup canvas (or its safe area); typeDifficult names the game served (DifficultyGame).
PopupSelectDiffiCulty* MakeDifficultyChooser(GameObject* canvas, int typeDifficult);

}  // namespace twelve
