// The human player has no behaviour without the engine's board view.
#include "games/chess/driver/HumanPlayer.h"
