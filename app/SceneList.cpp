// The only code that names every game: each scene's builder. A game that has no scene of its own yet
// shows its placeholder screen.
#include "app/SceneList.h"

#include "games/blockpuzzle/scene/BlockPuzzleScene.h"
#include "games/carrom/scene/CarromScene.h"
#include "games/chess/demo/ChessDemoScene.h"
#include "games/chess/devtools/ChessEngineToolsScene.h"
#include "games/chess/scene/ChessScene.h"
#include "games/dicemerge/scene/KrestalScene.h"
#include "games/hexafall/scene/HexaFallScene.h"
#include "games/hockey/scene/HockeyScene.h"
#include "games/knife/scene/KnifeScene.h"
#include "games/ludo/scene/LudoScene.h"
#include "games/pool/scene/PoolScene.h"
#include "games/tilematch/scene/MorvixScene.h"
#include "games/tictactoe/scene/TicTacToeScene.h"
#include "games/watersort/scene/WaterSortScene.h"
#include "shell/HomeScene.h"
#include "shell/PlaceholderScene.h"

namespace twelve {
namespace {

SceneDefinition Placeholder(const char* name, int gameId) {
  return {name, [gameId](Scene& s) { PlaceholderScene::Build(s, gameId); }};
}

}  // namespace

std::vector<SceneDefinition> TwelveScenes() {
  return {
      {"Home", HomeScene::Build},
      {"TicTacToe", BuildTicTacToeScene},
      {"WaterSort", BuildWaterSortScene},
      {"Hockey", BuildHockeyScene},
      {"HexaFall", BuildHexaFallScene},
      {"PoolGame", BuildPoolScene},
      {"Chess", BuildChessScene},
      {"GameArrow", BuildKnifeScene},
      {"BlockPuzzle", BuildBlockPuzzleScene},
      {"Krestal", BuildKrestalScene},
      {"Morvix", BuildMorvixScene},
      {"Ludo", BuildLudoScene},
      {"Carrom", BuildCarromScene},
      {"ChessEngineTools", BuildChessEngineToolsScene},  // developer scene, after the games
      {"ChessDemo", BuildChessDemoScene},                // developer scene: the native engine's demo board
  };
}

}  // namespace twelve
