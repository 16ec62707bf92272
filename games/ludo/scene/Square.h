// A square of the board: whether it is safe, and the tokens standing on it, laid out side by side.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve::ludo {

class Token;

class Square : public Component {
 public:
  bool isSafe = false;
  std::vector<Ref<Token>> tokens;

  void Start() override { tokens.clear(); }
  void AddToken(Token* token);
  void RemoveToken(Token* token);
  void ResizeTokens();
  // Whether a token of another colour than `type` stands here.
  bool HoldsOtherThan(int type) const;
};

}  // namespace twelve::ludo
