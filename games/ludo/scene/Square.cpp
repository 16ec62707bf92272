/*
 * Keeps the list of tokens standing on one board square and, after each arrival or departure,
 * scales and places them again so that they share the space.
 */
#include "games/ludo/scene/Square.h"

#include <algorithm>

#include "games/ludo/rules/PathRules.h"
#include "games/ludo/scene/Token.h"
#include "platform/core/GameObject.h"

namespace twelve::ludo {

void Square::AddToken(Token* token) {
  if (!token) return;
  tokens.emplace_back(token);
  ResizeTokens();
}

void Square::RemoveToken(Token* token) {
  tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                              [token](const Ref<Token>& t) { return !t.get() || t.get() == token; }),
               tokens.end());
  // Those left behind spread out again first; the leaver is no longer in the list, so its full
  // size has to be restored separately.
  ResizeTokens();
  if (token) token->transform()->localScale = {1, 1, 1};
}

void Square::ResizeTokens() {
  std::vector<Token*> live;
  for (auto& t : tokens)
    if (Token* token = t.get()) live.push_back(token);
  // One placement per live token is expected, in list order; dead references do not count.
  std::vector<Placement> layout = SquareLayout(static_cast<int>(live.size()));
  Vec3 p = transform()->position();
  for (size_t i = 0; i < live.size(); ++i) {
    const Placement& at = layout[i];
    live[i]->transform()->localScale = {at.scale, at.scale, 0};
    if (!at.stays) live[i]->transform()->SetPosition({p.x + at.dx, p.y + at.dy, p.z});
  }
}

bool Square::HoldsOtherThan(int type) const {
  for (auto& t : tokens)
    if (Token* token = t.get(); token && static_cast<int>(token->type) != type) return true;
  return false;
}

}  // namespace twelve::ludo
