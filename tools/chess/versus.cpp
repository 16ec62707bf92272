// One engine process of a file-based match: it polls the "Communication" folder and plays its turns.
// Usage: chess-versus NAME [--depth N] [--folder DIR]   (runs until killed)
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/Zobrist.h"
#include "games/chess/versus/VersusEngine.h"

using namespace twelve::chess;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: chess-versus NAME [--depth N] [--folder DIR]\n";
    return 2;
  }
  std::string name = argv[1], folder = VersusFolder::folderName;
  AISettings settings;
  settings.useIterativeDeepening = true;
  settings.useFixedDepthSearch = true;
  settings.useTranspositionTable = true;
  settings.depth = 4;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--depth") settings.depth = std::stoi(argv[i + 1]);
    else if (a == "--folder") folder = argv[i + 1];
  }
  EngineTrace::SetEnabled(false);
  Zobrist::InitZobrist();
  VersusFolder communication(folder);
  int id = static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
  VersusEngine player(name, settings, communication, id);
  while (true) {
    communication.Update();
    player.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
