/*
 * Picks the computer's token for a roll. Choose sorts the tokens into locked, unlocked and
 * movable, tries the forced rules in order and scores only when none applies. The scoring helpers
 * answer 0 or 1 from the board, and the weights turn those answers into points. Nothing here moves
 * a token; only lastBest is written.
 */
#include "games/ludo/rules/Opponent.h"

#include <cstdlib>
#include <map>

namespace twelve::ludo {

int Opponent::IsToFinishPoint(const OpponentToken& t, int n) const {
  int i = std::abs(t.index + n);
  return Exists(i) && board_.IsFinish(i) ? 1 : 0;
}

int Opponent::IsToSafeSquare(const OpponentToken& t, int n) const {
  int i = std::abs(t.index + n);
  return Exists(i) && board_.IsSafe(i) ? 1 : 0;
}

int Opponent::IsNoTokenBehind(const OpponentToken& t, int n) const {
  int d = t.index + n;
  for (int k = 1; k <= kBackRadius; ++k) {
    // For a landing square of 10 this looks at squares 9 down to 4; those before the path's start
    // are skipped.
    int i = d - k;
    if (i < 0) continue;
    if (Exists(i) && board_.HoldsOtherColour(i)) return 0;
  }
  return 1;
}

int Opponent::IsBeatsOther(const OpponentToken& t, int n) const {
  int i = std::abs(t.index + n);
  return Exists(i) && !board_.IsSafe(i) && board_.HoldsOtherColour(i) ? 1 : 0;
}

// An index off the path counts as safe, so such a token adds no stay risk.
bool Opponent::IsInSafeSquare(const OpponentToken& t) const { return !Exists(t.index) || board_.IsSafe(t.index); }

int Opponent::IsInBeatRange(const OpponentToken& t) const {
  if (!Exists(t.index)) return 0;
  for (int k = 1; k <= kBackRadius; ++k) {
    int i = t.index - k;
    if (i >= 0 && board_.HoldsOtherColour(i)) return 1;
  }
  return 0;
}

int Opponent::GetMoveScore(const OpponentToken& t, int n) const {
  return IsToFinishPoint(t, n) * moveWeights.ToFinishPoint + IsToSafeSquare(t, n) * moveWeights.ToSafeSquare +
         IsNoTokenBehind(t, n) * moveWeights.NoTokenBehind + IsBeatsOther(t, n) * moveWeights.BeatsOther;
}

int Opponent::GetStayRiskScore(const OpponentToken& t) const {
  return IsInSafeSquare(t) ? 0 : IsInBeatRange(t) * riskWeights.AnyTokenBehind;
}

int Opponent::GetFinalScore(int token, const std::vector<OpponentToken>& tokens, const std::vector<int>& others,
                            int n) const {
  // With the default weights, landing on a safe square with no rival behind gives 25 + 20 = 45;
  // one other movable token left in beat range brings that down to 20.
  int score = GetMoveScore(tokens[token], n);
  for (int o : others)
    if (o != token) score -= GetStayRiskScore(tokens[o]);
  return score;
}

int Opponent::Choose(const std::vector<OpponentToken>& tokens, int dice) const {
  std::vector<int> unlocked, locked, movable;
  for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
    (tokens[i].locked ? locked : unlocked).push_back(i);
    if (tokens[i].movable) movable.push_back(i);
  }
  if (dice == 6 && unlocked.empty()) return locked.empty() ? -1 : locked.front();
  if (dice != 6 && unlocked.size() == 1) return unlocked.front();
  // A six brings out the first locked token before any scoring, even if an unlocked one could
  // reach the finish.
  if (dice == 6 && !locked.empty()) return locked.front();
  // The starting floor is -100 with the default weights. Three other tokens at risk cost 75 at
  // most, so each candidate can pass it.
  int best = -moveWeights.GetSum();
  std::map<int, std::vector<int>> byScore;
  for (int t : movable) {
    int score = GetFinalScore(t, tokens, movable, dice);
    if (score < best) continue;
    // Equal scores share a list in token order, and the front one is played, so a tie goes to the
    // earliest token.
    byScore[score].push_back(t);
    best = score;
  }
  lastBest = best;
  auto it = byScore.find(best);
  return it == byScore.end() || it->second.empty() ? -1 : it->second.front();
}

}  // namespace twelve::ludo
