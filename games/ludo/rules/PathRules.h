// How a colour's path is found on the board, the layout of the tokens that share a square, and the seats
// and tally text of a match.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/ludo/rules/LudoTypes.h"

namespace twelve::ludo {

// The ring squares a colour walks, as indices into the ring: from the square tagged `startTag`, in ring
// order and wrapping, up to and including the square tagged `gatewayTag`; at most two laps are looked at.
// Empty when the ring has no start square. The colour's private run follows these in the full path.
std::vector<int> RingPath(const std::vector<std::string>& ringTags, const std::string& startTag,
                          const std::string& gatewayTag);

// Where each of n tokens sharing a square stands (offset from the square's centre) and its scale; every
// third token of the pairs keeps the place it has (`stays`), only its scale changes.
struct Placement {
  float dx = 0, dy = 0;
  float scale = 1;
  bool stays = false;
};
std::vector<Placement> SquareLayout(int n);

// The seats of a match: the first `count` colours, a chosen colour beyond them taking the last seat;
// against the computer only the player's own seat is human.
struct Seats {
  std::vector<TokenType> colours;
  std::vector<TokenPlayer> players;
};
Seats MakeSeats(int count, TokenType chosen, bool againstComputer);

// The running tally of wins of the first `count` colours, each in its colour markup.
std::string TallyText(const std::vector<int>& wins, int count);

}  // namespace twelve::ludo
