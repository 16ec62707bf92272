// The ludo menu: against the computer or other players, two to four colours and the player's own, the
// match made from its template, the running tally of wins, and back.
#pragma once

#include <array>
#include <vector>

#include "games/ludo/rules/LudoTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/UIEvent.h"

namespace twelve {
class Text;
class Toggle;
}  // namespace twelve

namespace twelve::ludo {

class TokensRadioGroup : public Component {
 public:
  UIEvent<TokenType> onTokenTypeSelected;
  std::array<Ref<Toggle>, kColours> toggles;  // blue, red, green, yellow
  void Start() override;
  void CallTokenSelected(TokenType type) { onTokenTypeSelected.Invoke(type); }
};

class PlayerCountRadioGroup : public Component {
 public:
  UIEvent<int> onPlayerCountSelected;
  std::array<Ref<Toggle>, 3> toggles;  // two, three, four
  void Start() override;
  void CallPlayerCountSelected(int count) { onPlayerCountSelected.Invoke(count); }
};

class HomeLudo : public Component {
 public:
  static Ref<HomeLudo> Instance;
  Ref<GameObject> gamePlayPreference;
  Ref<TokensRadioGroup> tokensRadioGroup;
  Ref<PlayerCountRadioGroup> playerCountRadioGroup;
  Prefab GamePlay;
  Ref<GameObject> CurrentGamePlay;
  Ref<GameObject> Menu;  // the menu's own screen
  std::vector<int> CountResults = {0, 0, 0, 0};
  Ref<Text> TextCountResults;
  bool IsBot = true;
  int playerCount = 2;
  TokenType selectedToken = TokenType::Blue;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnVSComputer();
  void OnVSPlayer();
  void HidePopupSelect();
  void OnPlay();
  void OnButtonSetting();
  void OnButtonBack();
  void RestartGame(int whoWin);

 private:
  void TearDownMatch();
  Routine PlayNextFrame();
};

}  // namespace twelve::ludo
