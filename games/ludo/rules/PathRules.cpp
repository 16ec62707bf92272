/*
 * Works out paths, token layout, seats and tally text from plain values, without touching the
 * scene. The functions are independent of each other and keep no state between calls.
 */
#include "games/ludo/rules/PathRules.h"

#include <algorithm>

namespace twelve::ludo {

std::vector<int> RingPath(const std::vector<std::string>& ringTags, const std::string& startTag,
                          const std::string& gatewayTag) {
  std::vector<int> path;
  int n = static_cast<int>(ringTags.size());
  bool started = false;
  // Two laps suffice because the start may be the last square of the first lap and the gateway
  // lies within a lap of it. With four squares, a start at 3 and a gateway at 1 give 3, 0, 1. An
  // empty ring never enters the loop, so the modulo by n is not reached.
  for (int visit = 0, i = 0; visit < 2 * n; ++visit, i = (i + 1) % n) {
    if (!started && ringTags[i] == startTag) started = true;
    if (!started) continue;
    path.push_back(i);
    if (ringTags[i] == gatewayTag) break;
  }
  return path;
}

std::vector<Placement> SquareLayout(int n) {
  std::vector<Placement> out;
  if (n <= 0) return out;
  if (n == 1) return {Placement{0, 0, 1}};
  // Three tokens get scale 0.5 and step 0.1: the first sits in the centre, the others at (0.1,
  // 0.1) and (-0.1, -0.1).
  float s = 1 - n / 6.0f;
  float d = s / 5;
  out.resize(n);
  int first = 0;
  if (n % 2 == 1) {
    out[0] = {0, 0, s};
    first = 1;
  }
  // Pairs go on the diagonal, one up-right and one down-left, each pair farther out than the last; every
  // third of the rest keeps its place.
  int m = 1;
  for (int i = 0; first + i < n; ++i) {
    Placement& p = out[first + i];
    p.scale = s;
    switch (i % 3) {
      case 0: p.dx = p.dy = d * m; break;
      case 1: p.dx = p.dy = -d * m; break;
      default: p.stays = true; ++m; break;
    }
  }
  return out;
}

Seats MakeSeats(int count, TokenType chosen, bool againstComputer) {
  Seats seats;
  count = std::clamp(count, 2, kColours);
  int mine = static_cast<int>(chosen);
  for (int i = 0; i < count; ++i) {
    seats.colours.push_back(static_cast<TokenType>(i));
    seats.players.push_back(againstComputer && i != mine ? TokenPlayer::Computer : TokenPlayer::Human);
  }
  // Two seats with Yellow chosen become Blue and Yellow; the last seat is made human again because
  // the loop may have given it to the computer.
  if (mine >= count) {
    seats.colours.back() = chosen;
    seats.players.back() = TokenPlayer::Human;
  }
  return seats;
}

std::string TallyText(const std::vector<int>& wins, int count) {
  static const char* const kMarkup[kColours] = {"#00FFFF", "#FF0000", "#8BC53F", "#FFFF00"};
  std::string text;
  for (int i = 0; i < count && i < kColours; ++i) {
    if (i > 0) text += "</color> : ";
    text += std::string("<color=") + kMarkup[i] + ">";
    // A colour without an entry in wins is shown as 0.
    text += std::to_string(i < static_cast<int>(wins.size()) ? wins[i] : 0);
  }
  return text + "</color>";
}

}  // namespace twelve::ludo
