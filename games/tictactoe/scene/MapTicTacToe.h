// The tic-tac-toe menu: four board pages for free games (two players, or against the computer after
// the difficulty chooser) and the 30-level campaign, with the stored campaign level and the run of
// losses that eases the computer.
#pragma once

#include <array>

#include "games/tictactoe/rules/Campaign.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class PagedScroller;
class PopupSelectDiffiCulty;
class Text;
class Image;
}  // namespace twelve

namespace twelve::tictactoe {

class BoardController;

class MapTicTacToe : public Component {
 public:
  static constexpr const char* kLevelKey = "LevelCampain";
  static constexpr const char* kCountLoseKey = "CountLose";

  // The menu of the open tic-tac-toe scene; empty once that scene is gone.
  static Ref<MapTicTacToe> instance;
  // The page of the last free game, kept across scene loads while the app runs.
  static int CountDiff;
  // 1 while the computer plays one step easier (more than four draws or losses in a row).
  static int BonusCountLose;

  // Scene values.
  Ref<PagedScroller> ScrollTicTacToe;
  Ref<BoardController> GameBoard;
  std::array<Ref<GameObject>, 3> EffectButton;  // shine strips on the three menu buttons
  Ref<PopupSelectDiffiCulty> PopupSelect;
  Ref<Text> TextCampain;   // the campaign button's level caption
  Ref<Image> CampainFill;  // the campaign's progress bar

  int LevelCampain() const { return campaign_.LevelCampain(); }
  int CountLose() const { return campaign_.CountLose(); }

  // A free game from the current page.
  void Create(bool IsCom);
  // The campaign's current level against the computer, the player beginning.
  void CreateCampain();
  void IncreaseCountLose();
  void ResetCountLose();
  // A campaign level won: on to the next, stored.
  void AdvanceCampaign();
  void Show();
  void Hide();

  void OnButtonPvE();
  void OnButtonPvP();
  void OnButtonCampain();
  void OnButtonBack();
  void OnButtonSetting();

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void StoreCountLose();
  void ShowCampaignProgress();
  Campaign campaign_;
};

}  // namespace twelve::tictactoe
