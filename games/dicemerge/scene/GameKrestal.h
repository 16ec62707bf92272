// The dice-merge game: the 5x5 board and its 25 die views, the score, the gifts, merges and chains, the
// top-die blast, the end of a game with its one continue offer, the tutorial and the saved game. Every
// change that must survive the app closing is written to the settings store at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/dicemerge/rules/DiceBoard.h"
#include "games/dicemerge/rules/DiceDraw.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/gfx/Sprite.h"
#include "platform/gfx/SpriteRenderer.h"
#include "platform/gfx/TextRenderer.h"

namespace twelve {
class Button;
class Text;
}  // namespace twelve

namespace twelve::dicemerge {

class BlockKrestal;
class BlockKrestalSpawn;
class GrowFade;
class PopupContinue;
class ResultKrestal;
class StarEffect;

class GameKrestal : public Component {
 public:
  static Ref<GameKrestal> Instance;
  // The stored game failed its checks once this run and the scene was reloaded for it.
  static bool RecoveredOnce;

  // Where the game is: a stuck board offers the continue once, then ends; no piece input is taken
  // while the offer is open or after the end.
  enum class Phase { Playing, Offering, Ended };
  Phase phase() const { return phase_; }
  bool AcceptsInput() const { return phase_ == Phase::Playing; }

  // ---- scene data ----
  Ref<Transform> ParentBlock;  // the board's parent; cells, dice, pockets and stars live in its space
  Prefab BlockPrefab, SpritePrefab, SpriteMoPrefab;
  std::vector<SpritePtr> ListDice1, ListDice2;
  Color ColorNenSang, ColorNenToi;
  std::array<Ref<Transform>, 2> Pocket, TrungGian;
  Ref<BlockKrestalSpawn> BlockSpawn;
  Ref<GrowFade> EffectXoay, EffectHighScore;
  Ref<Text> TextScore, TextHighScore;
  Ref<Transform> FakePocket;
  Ref<GameObject> HandCheck;
  Ref<ResultKrestal> Result;
  Ref<PopupContinue> PopupContinueView;
  Ref<TextRenderer> TextCountGift;
  Ref<Transform> FillCountGift;  // scaled along x from its left end
  Ref<GameObject> GiftObject, GiftText, PopupChooseGift;
  Ref<SpriteRenderer> KhungFocusNamCham;
  Ref<Button> ButtonNamCham, ButtonKimCuong;
  Ref<GameObject> ObjectTutorial, HandTutorial, HandRing;
  std::vector<Ref<GameObject>> ListStep;
  Prefab StarPrefab;
  Ref<Transform> FinishStar;

  // ---- state ----
  std::vector<std::vector<SpritePtr>> ListDice;
  std::vector<Ref<BlockKrestal>> ListBlock;
  std::vector<Ref<SpriteRenderer>> ListSpriteRender, ListSpriteRenderMo;
  ShownCounts Dem{};
  int CountStart = 0;
  std::vector<Cell> ListCheckMerge;
  int Score = 0, HighScore = 0;
  bool IsHighScore = false;
  bool IsRate = false;
  int CountFakePocket = 0;
  bool IsShowContinue = false;
  int GiftProcess = 0, GiftNeed = 15, CountGift = 0;
  std::vector<Cell> ListPhatSang;
  int StepTutorial = 0;
  bool Tutorial = false;
  std::vector<Ref<StarEffect>> ListStar;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  const DiceBoard& Board() const { return board_; }
  SpritePtr DiceSprite(int index) const;
  void CountShown(int v);
  Cell CellOfWorldPoint(Vec3 world) const;
  Vec3 CellCentreLocal(Cell c) const;
  bool CheckValid(Cell c) const { return board_.CheckValid(c); }
  BlockKrestal* GetBlockFromVector(Cell c) const;

  void AddToBoard(Vec3 worldPosition, Cell cell, int value);
  void SetAddScore(int add);
  void LoadGame();
  void ResetGame(bool reload);
  void OnButtonSetting();
  void OnButtonBack();
  void Reward();

  bool CheckMerge();
  void UseMergeByNamCham();
  void ShowPopupContinue();
  void ShowResult();
  // Runs the end test and shows the hint hand when it asks for it; true when no move is left.
  bool CheckEnd();

  void ShowTutorial(int step);
  void EndTutorial();

  void LoadGift();
  void AddProcessGift(Vec3 localPosition);
  void DoneMoveStar(StarEffect* star);
  void OnButtonGift();
  void OnButtonNamCham();
  void OnButtonDice7();
  void OnButtonClosePopupGift();
  void ShowCantMergeByNamCham();
  void HideAllMergeByNamCham();
  void FocusNamCham(bool active, Cell a, Cell b);
  void FocusNamCham(bool active);
  bool CheckGiftKimCuong() const { return !board_.EmptyCells().empty(); }
  void HelpGame();

  void PhatSang(const std::vector<Cell>& cells);
  void RemovePhatSang();
  void CountIntoPocket();

 private:
  void SetCell(Cell c, int value);
  // Takes one gift for the piece chosen in the gift popup and closes it; false when none can be spent.
  bool SpendGift();
  void BuildViews();
  void ShowScores();
  void NewBoardSprites();
  BlockKrestal* CloneDie(int value, Vec3 worldPosition);
  void Recover(const std::string& why);
  void SetHandCheck(bool on);
  void StoreGifts();
  Routine MergeRoutine(std::vector<Cell> group, float partnerSlide);
  Routine ReviewRoutine();
  Routine ClearBoardRoutine();
  Routine HelpRoutine();
  void Blast(Cell head);

  DiceBoard board_;
  Phase phase_ = Phase::Playing;
};

}  // namespace twelve::dicemerge
