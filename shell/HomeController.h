// The home screen: the twelve game buttons in a scrolling list ordered once per run by play time, a
// row of medals per game, the drifting background, the banner space and the settings button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Style.h"
#include "shell/Medals.h"

namespace twelve {

class ItemAchievement;
class RectTransform;
class Text;
class Transform;

class HomeController : public Component {
 public:
  static Ref<HomeController> Instance;
  static int ShowID;    // 1 opens the settings on the first frame; nothing sets it
  static int GameType;  // the block puzzle's saved-game slot; nothing sets it

  Ref<Transform> Background;
  float accelerationTime = 2;
  float Speed = 5;
  Vec3 movement;
  float timeLeft = 0;
  std::vector<Ref<Transform>> ListButtonGame;  // by game id
  bool FirstLogin = false;                     // the list has been ordered in this run
  Ref<RectTransform> ImageBottom;
  Ref<RectTransform> ScrollGame;
  std::vector<Ref<ItemAchievement>> ListItemAchievement;  // by game id
  std::vector<AchievementData> DataAchievement;           // by game id
  // The title block of each button: centred on the button when the medal rows are hidden.
  std::vector<Ref<RectTransform>> ListTextGame;
  static constexpr float kTextDropWithoutMedals = 20;
  Ref<GameObject> PopupAchievement;
  Ref<Transform> TargetArrow;
  Ref<Text> TextContentAchievement;
  std::string OtherAppUrl;  // a setting

  // The game buttons.
  void OnButtonXO() { OpenGame("TicTacToe"); }
  void OnButtonWaterSort() { OpenGame("WaterSort"); }
  void OnButtonBlockPuzzle() { OpenGame("BlockPuzzle"); }
  void OnButtonKrestal() { OpenGame("Krestal"); }
  void OnButtonMorvix() { OpenGame("Morvix"); }
  void OnButtonArrow() { OpenGame("GameArrow"); }
  void OnButtonHockey() { OpenGame("Hockey"); }
  void OnButtonHexa() { OpenGame("HexaFall"); }
  void OnButtonChess() { OpenGame("Chess"); }
  void OnButtonPool() { OpenGame("PoolGame"); }
  void OnButtonLudo() { OpenGame("Ludo"); }
  void OnButtonCarrom() { OpenGame("Carrom"); }
  // The button action of a game id (the scene list wires the buttons through this).
  void OnButtonGame(int gameId);
  void OnButtonSetting();
  void OnButtonQuillen();
  void OnButtonLeaderBoard() {}
  void OnButtonRate() {}
  void OnButtonShare() {}

  // Lifts the bottom image and the list's lower edge above the banner when the home banner is on.
  void SetBottom();
  // Fills every medal row from the stored progress.
  void SetAchievement();
  void ShowPanelAchievement(Transform* tranformPanel, int indexArrow);
  void HidePanelAchievement();

  // Orders the buttons by play count (`counts` by game id), then moves the last game to the top.
  // Button 0 keeps the head of the list; a `lastGame` outside 1..buttons-1 moves nothing.
  static void OrderButtons(const std::vector<Transform*>& buttons, const std::vector<int>& counts, int lastGame);

  // Nothing in the app calls these.
  void Show();
  void Hide();
  void SetTimeScale(float scale);

  int ExecutionOrder() const override { return 100; }  // after the play-time list is built
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  // The banner strip is `Style::BannerSpace`; this older name stays for the game code already using it.
  static constexpr float kBannerSpace = Style::BannerSpace;
  static constexpr float kPopupLift = 95;
  static constexpr float kArrowSpacing = 40;
  static constexpr float kDriftLimit = 100;

 private:
  void OpenGame(const std::string& scene);
};

}  // namespace twelve
