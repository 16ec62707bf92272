/*
 * Finds the board's squares and home points, then creates and tracks the tokens that use them. The
 * Start methods of WaypointManager and HomeBaseManager must have filled their tables before
 * TokenManager::Init reads them. After that the tokens report state changes and picks back to
 * TokenManager, which announces when all movement has settled and ends the selection after a pick.
 */
#include "games/ludo/scene/BoardManagers.h"

#include <string>

#include "games/ludo/rules/PathRules.h"
#include "games/ludo/scene/Token.h"
#include "platform/core/Log.h"

namespace twelve::ludo {

void WaypointManager::Start() {
  // Emptied first because the squares are appended below; a second Start would otherwise double
  // each path.
  for (auto& p : paths) p.clear();
  GameObject* root = waypoints.get();
  Transform* ring = root ? root->transform()->Find("PublicWaypoints") : nullptr;
  if (!ring) {
    Log::Error("Ludo: the board has no PublicWaypoints");
    return;
  }
  std::vector<std::string> tags;
  std::vector<GameObject*> squares;
  for (int i = 0; i < ring->childCount(); ++i) {
    squares.push_back(ring->GetChild(i)->gameObject());
    // The tags and squares lists grow together, so an index returned by RingPath for the tags also
    // picks the matching square.
    tags.push_back(squares.back()->tag);
  }
  for (int c = 0; c < kColours; ++c) {
    const std::string& colour = ColourName(static_cast<TokenType>(c));
    for (int i : RingPath(tags, colour + "StartingPoint", colour + "Gateway")) paths[c].emplace_back(squares[i]);
    // The private run is appended after the ring squares, since the position in the list is the
    // order in which a token walks.
    if (Transform* run = root->transform()->Find("PrivateWaypoints/Private" + colour + "Waypoints"))
      for (int i = 0; i < run->childCount(); ++i) paths[c].emplace_back(run->GetChild(i)->gameObject());
  }
}

void HomeBaseManager::Start() {
  GameObject* root = homebases.get();
  for (int c = 0; c < kColours; ++c) {
    // Reset before the lookup, so a colour without home points keeps empty references, which Init
    // logs and skips.
    homes[c] = {};
    Transform* points = root ? root->transform()->Find(ColourName(static_cast<TokenType>(c)) + "HomeBasePoints") : nullptr;
    if (!points) continue;
    for (int i = 0; i < points->childCount() && i < kTokensPerColour; ++i) homes[c][i] = points->GetChild(i)->gameObject();
  }
}

void TokenManager::Init(WaypointManager* wm, HomeBaseManager* hb, const std::vector<TokenType>& selected,
                        const std::vector<TokenPlayer>& playerTypes) {
  // Everything is checked before anything changes, so a refused call leaves the present tokens and
  // managers as they were.
  if (selected.size() > kColours || selected.size() != playerTypes.size() || !wm || !hb) return;
  waypointManager = wm;
  homeBaseManager = hb;
  // Clearing the lists only drops the references; the token objects themselves are removed by
  // DestroyToken.
  tokens.clear();
  tokenComps.clear();
  for (size_t seat = 0; seat < selected.size(); ++seat) {
    int c = static_cast<int>(selected[seat]);
    // Sized in advance so that a missing home or prefab leaves a gap at j, and the other tokens
    // keep their home-point positions.
    std::vector<Ref<Token>> colourTokens(kTokensPerColour);
    for (int j = 0; j < kTokensPerColour; ++j) {
      GameObject* home = hb->homes[c][j].get();
      if (!home || !prefabs[c]) {
        Log::Error("Ludo: the " + ColourName(selected[seat]) + " home point " + std::to_string(j) + " is missing");
        continue;
      }
      GameObject* go = GameObject::Instantiate(prefabs[c], home->transform()->position(), gameObject());
      Token* token = go->GetComponent<Token>();
      if (!token) continue;
      token->type = selected[seat];
      token->waypoints = TokenWaypoints(wm->PathOf(selected[seat]), home);
      token->Player = playerTypes[seat];
      colourTokens[j] = token;
    }
    tokens.emplace_back(selected[seat], std::move(colourTokens));
  }
  // The listeners capture a Ref instead of a bare this, so an event that arrives after the manager
  // is gone does nothing.
  Ref<TokenManager> self(this);
  for (auto& [type, list] : tokens)
    for (auto& ref : list)
      if (Token* t = ref.get()) {
        // tokenComps is a flat list of the tokens that were really created; the animation check
        // and DestroyToken walk it without caring about colour.
        tokenComps.push_back(ref);
        t->onStateChanged.AddListener([self](TokenState a, TokenState b) {
          if (TokenManager* m = self.get()) m->TokenStateChanged(a, b);
        });
        t->onTokenSelected.AddListener([self](Token* picked) {
          if (TokenManager* m = self.get()) m->TokenSelected(picked);
        });
      }
}

std::vector<Token*> TokenManager::GetTokensOfType(TokenType type) const {
  std::vector<Token*> out;
  for (auto& [t, list] : tokens)
    if (t == type)
      for (auto& ref : list)
        if (Token* token = ref.get()) out.push_back(token);
  return out;
}

std::vector<Token*> TokenManager::GetLockedTokens(TokenType type) const {
  std::vector<Token*> out;
  for (Token* t : GetTokensOfType(type))
    if (t->State() == TokenState::Locked) out.push_back(t);
  return out;
}

std::vector<Token*> TokenManager::GetUnlockedTokens(TokenType type) const {
  std::vector<Token*> out;
  for (Token* t : GetTokensOfType(type))
    if (t->State() != TokenState::Locked) out.push_back(t);
  return out;
}

std::vector<Token*> TokenManager::GetMovableTokens(TokenType type, int diceNum) const {
  std::vector<Token*> out;
  for (Token* t : GetTokensOfType(type)) {
    if (t->State() == TokenState::Locked) {
      // A locked token is judged by the six alone; IsValidMove is asked only of tokens already
      // out.
      if (diceNum == 6) out.push_back(t);
    } else if (t->IsValidMove(diceNum)) {
      out.push_back(t);
    }
  }
  return out;
}

void TokenManager::SetSelectionModeEnable(TokenType type, bool enable) {
  for (Token* t : GetTokensOfType(type)) t->SetSelectionMode(enable);
}

bool TokenManager::AnyAnimatingToken() const {
  for (auto& ref : tokenComps)
    if (Token* t = ref.get()) {
      TokenState s = t->State();
      if (s == TokenState::Unlocking || s == TokenState::MovingForward || s == TokenState::ReturningHome) return true;
    }
  return false;
}

void TokenManager::DestroyToken() {
  // The objects are destroyed while the list can still reach them, and the references are dropped
  // afterwards.
  for (auto& ref : tokenComps)
    if (Token* t = ref.get()) Destroy(t->gameObject());
  tokenComps.clear();
  tokens.clear();
}

void TokenManager::TokenStateChanged(TokenState, TokenState now) {
  // Announces only when the last token comes to rest. If one token reaches Idle while another is
  // still ReturningHome, nothing is sent; the later change to Locked sends it. Without listeners
  // the scan over all tokens is skipped.
  if (onTokenAnimationsDone.ListenerCount() > 0 && (now == TokenState::Locked || now == TokenState::Idle) &&
      !AnyAnimatingToken())
    onTokenAnimationsDone.Invoke();
}

void TokenManager::TokenSelected(Token* token) {
  // Turns selection off for all tokens of the colour, the picked one included, so one roll does
  // not leave the others open to a pick.
  if (token) SetSelectionModeEnable(token->type, false);
}

}  // namespace twelve::ludo
