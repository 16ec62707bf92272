// The computer's choice of a token for a roll: three forced rules, then the best weighted score of each
// movable token's move less the danger it leaves the colour's other movable tokens in.
#pragma once

#include <vector>

namespace twelve::ludo {

// The board from one colour's side: squares by index on that colour's own path.
class OpponentBoard {
 public:
  virtual ~OpponentBoard() = default;
  virtual int PathLength() const = 0;
  virtual bool IsSafe(int pathIndex) const = 0;
  // The colour's final square (tagged "FinishPoint").
  virtual bool IsFinish(int pathIndex) const = 0;
  // A token of another colour stands on the square.
  virtual bool HoldsOtherColour(int pathIndex) const = 0;
};

struct OpponentToken {
  int index = 0;         // on the colour's path
  bool locked = true;    // waiting at home
  bool movable = false;  // can move with this roll
};

struct MoveScoreWeights {
  int ToFinishPoint = 35, ToSafeSquare = 25, NoTokenBehind = 20, BeatsOther = 20;
  int GetSum() const { return ToFinishPoint + ToSafeSquare + NoTokenBehind + BeatsOther; }
};
struct StayRiskWeights {
  int AnyTokenBehind = 25;
};
inline constexpr int kBackRadius = 6;

class Opponent {
 public:
  explicit Opponent(const OpponentBoard& board) : board_(board) {}

  // The index in `tokens` (home-point order) of the token to play, or -1 when none can.
  int Choose(const std::vector<OpponentToken>& tokens, int dice) const;
  // The highest score seen by the last Choose that got as far as scoring.
  mutable int lastBest = 0;

  int IsToFinishPoint(const OpponentToken& t, int n) const;
  int IsToSafeSquare(const OpponentToken& t, int n) const;
  int IsNoTokenBehind(const OpponentToken& t, int n) const;
  int IsBeatsOther(const OpponentToken& t, int n) const;
  int IsInBeatRange(const OpponentToken& t) const;
  bool IsInSafeSquare(const OpponentToken& t) const;
  int GetMoveScore(const OpponentToken& t, int n) const;
  int GetStayRiskScore(const OpponentToken& t) const;
  int GetFinalScore(int token, const std::vector<OpponentToken>& tokens, const std::vector<int>& others, int n) const;

  MoveScoreWeights moveWeights;
  StayRiskWeights riskWeights;

 private:
  bool Exists(int index) const { return index >= 0 && index < board_.PathLength(); }
  const OpponentBoard& board_;
};

}  // namespace twelve::ludo
