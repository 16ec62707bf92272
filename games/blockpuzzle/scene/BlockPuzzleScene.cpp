// The block-puzzle scene and all of its scene data: layout, colours, sprites, piece templates, texts.
#include "games/blockpuzzle/scene/BlockPuzzleScene.h"

#include <string>

#include "games/blockpuzzle/rules/CellName.h"
#include "games/blockpuzzle/rules/PieceCatalog.h"
#include "games/blockpuzzle/scene/BlockInBlockPuzzle.h"
#include "games/blockpuzzle/scene/BlockManager.h"
#include "games/blockpuzzle/scene/BlockTrayManager.h"
#include "games/blockpuzzle/scene/ClassicHelp_Gameplay.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/GameDataManager.h"
#include "games/blockpuzzle/scene/ResultBlockPuzzle.h"
#include "games/common/scene/BurstEffect.h"
#include "games/common/scene/PopupFrame.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Placement.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"

namespace twelve {

namespace blockpuzzle {
// Read twice while the scene is built, for the keeper's isHelpRunning and for MakeHelp, so it has
// to be set before BuildBlockPuzzleScene runs.
bool gHelpModeInScene = false;
}

using namespace blockpuzzle;

namespace {

constexpr Color kAccent = Style::Rgb(0x8B5CF6);
constexpr Color kAccentDark = Style::Rgb(0x6D28D9);
constexpr Color kCard = Style::Rgb(0x312E81);
constexpr Color kBoardFill = Style::Rgb(0x1E1B4B);
// Ten cells make a board 640 wide. Board cells and piece cells share this pitch, so a piece at
// full scale lines up with the slots.
constexpr float kCell = 64;             // cell pitch of the board and of a held piece
constexpr float kBoardY = 30;           // the board's centre, from the play area's centre
// The board frame ends at 30 - 332 = -302 and the slots begin at -420 + 100 = -320, which leaves
// 18 between them. Changing kCell, kBoardY or kSlotSize moves these edges.
constexpr float kTrayY = -420;          // the tray's centre
constexpr float kSlotSize = 200;        // the touch area of a tray slot
// The scene loads block0.svg up to block7.svg, so a higher count needs more art files.
constexpr int kSpriteCount = 8;
// Empty cells show the slot art behind them: their own image is fully transparent.
constexpr Color kEmptyTint{1, 1, 1, 0};
// White at full alpha shows a sprite in its own colours.
constexpr Color kFillTint{1, 1, 1, 1};
constexpr Color kHintTint = Style::Rgb(0x64748B);  // pieces that fit nowhere, and the single-fit cells
constexpr Color kScoreGold = Style::Rgb(0xFACC15);

SpritePtr Art(const std::string& file, float size = 64) { return UI::Icon("blockpuzzle/" + file, size); }

Text* Label(GameObject* parent, const std::string& text, Vec2 at, Vec2 size, float fontSize, Color colour,
            bool bold = false) {
  return UI::MakeLabel(parent, text, at, size, fontSize, colour, bold);
}


// ---- pieces ----

Prefab PieceTemplate(const PieceShape& shape, std::vector<SpritePtr> sprites) {
  // The lambda captures the shape and the sprites by value because the prefab outlives this call
  // and builds its objects later.
  return Prefab{shape.name, [shape, sprites](GameObject* root) {
                  auto* piece = root->AddComponent<BlockInBlockPuzzle>();
                  piece->ID = shape.spriteId;
                  piece->ObjectDetails.shape = shape;
                  GameObject* container = UI::CreateObject("blocksContainer", root);
                  UI::RectOf(container)->sizeDelta = {shape.TotalColumns() * kCell, shape.TotalRows() * kCell};
                  // Offsets are relative to the anchor and may be negative; subtracting the
                  // top-left offset turns them into positions inside the container.
                  const CellOffset tl = shape.TopLeft();
                  const float w = shape.TotalColumns() * kCell, h = shape.TotalRows() * kCell;
                  // The id wraps around the list, so with eight sprites id 9 shows sprite 1. The
                  // list must not be empty, or the remainder divides by zero.
                  SpritePtr sprite = sprites[static_cast<size_t>(shape.spriteId) % sprites.size()];
                  for (const CellOffset& o : shape.objectBlocksids) {
                    // Gives cell centres around the container's middle, with y negated because
                    // rows count downwards. For three columns with tl.columnId -1, w is 192 and
                    // column 0 lands at -96 + 1.5 x 64 = 0.
                    const Vec2 at{-w / 2 + (o.columnId - tl.columnId + 0.5f) * kCell,
                                  h / 2 - (o.rowID - tl.rowID + 0.5f) * kCell};
                    Image* img = UI::MakeImage(container, "Cell_" + std::to_string(o.rowID) + "x" +
                                                                   std::to_string(o.columnId),
                                                   sprite, at, {kCell, kCell}, kFillTint);
                    // The cells let presses through, so the tray slot, which is a raycast target,
                    // can take them.
                    img->raycastTarget = false;
                    // Each cell shrinks about its own place, so the pitch between cells stays
                    // kCell while the piece rests.
                    img->transform()->localScale = {GameBlockPuzzle::kRestCellScale, GameBlockPuzzle::kRestCellScale, 1};
                    // The (0, 0) offset is the anchor. A shape without it would leave
                    // ColliderObject null, and the piece's Awake would then read no colour.
                    if (o.rowID == 0 && o.columnId == 0) piece->ObjectDetails.ColliderObject = img;
                  }
                }};
}

// ---- the board ----

BlockManager* MakeBoard(GameObject* play, std::vector<SpritePtr>& sprites) {
  // The extra 24 leaves a border of 12 on each side of the 640 cell area.
  GameObject* frame = UI::MakePanel(play, {kBoardSide * kCell + 24, kBoardSide * kCell + 24}, kBoardFill);
  frame->name = "BoardFrame";
  UI::RectOf(frame)->anchoredPosition = {0, kBoardY};
  // The empty slots in one picture behind the cells.
  UI::MakeImage(frame, "BoardBack", Art("board_grid.svg", kBoardSide * kCell), {}, {kBoardSide * kCell, kBoardSide * kCell})
      ->raycastTarget = false;
  // The manager sits on the direct parent of the cell images, because ReInitializeBlocks finds
  // them by name from its own transform.
  GameObject* cells = UI::MakeObject(frame, "Board", {}, {kBoardSide * kCell, kBoardSide * kCell});
  auto* board = cells->AddComponent<BlockManager>();
  board->TotalRows = kBoardSide;
  board->TotalColumns = kBoardSide;
  board->blockColor = kEmptyTint;
  board->ListSprite = sprites;
  // Sized by the stride, not by the column count, because ListIndex addresses it; the loop below
  // then fills the entries.
  board->ListBlock.resize(kBoardSide * kListStride);
  for (int r = 0; r < kBoardSide; ++r)
    for (int c = 0; c < kBoardSide; ++c) {
      // Row 0, column 0 sits at (-288, 288), the top left. The tutorial's gap, row 5 and column 4,
      // sits at (-32, -32).
      const Vec2 at{(c - kBoardSide / 2.0f + 0.5f) * kCell, (kBoardSide / 2.0f - r - 0.5f) * kCell};
      // Two units less than the pitch leaves a thin gap between neighbours. The first sprite is a
      // stand-by picture that the transparent tint hides.
      Image* cell = UI::MakeImage(cells, CellName(r, c), sprites[0], at, {kCell - 2, kCell - 2}, kEmptyTint);
      // Drops find their cell through BlockManager::CellUnder, which tests the rectangles itself
      // and needs no raycast target.
      cell->raycastTarget = false;
      board->ListBlock[static_cast<size_t>(ListIndex(r, c))] = cell;
    }
  return board;
}

// ---- the tray ----

BlockTrayManager* MakeTray(GameObject* play, const std::vector<SpritePtr>& sprites) {
  GameObject* tray = UI::MakeObject(play, "NextBlockContrainer", {0, kTrayY}, {720, kSlotSize});
  auto* manager = tray->AddComponent<BlockTrayManager>();
  manager->blockContainer = tray;
  const float xs[3] = {-BlockTrayManager::kSlotX, 0, BlockTrayManager::kSlotX};
  for (int k = 0; k < 3; ++k) {
    // The slot is invisible but still a raycast target, which makes the whole 200 by 200 square a
    // touch area, however small the piece in it.
    Image* slot = UI::MakeImage(tray, "Slot" + std::to_string(k) + "_objcontainer", nullptr, {xs[k], 0},
                                    {kSlotSize, kSlotSize}, Color::Clear());
    slot->raycastTarget = true;
  }
  const PieceCatalog& catalog = PieceCatalog::Default();
  // The manager keeps only a pointer, so the catalog has to outlive it.
  manager->catalog = &catalog;
  manager->blockList.resize(kCategoryCount);
  // Walking the catalog in All() order keeps the two lists aligned with it: blockList follows
  // category and index, and BlockListTransform follows All() itself. Skipping or reordering a
  // template here would make a PieceRef point at another prefab.
  for (const PieceRef& ref : catalog.All()) {
    Prefab p = PieceTemplate(catalog.Get(ref), sprites);
    manager->blockList[static_cast<size_t>(ref.category)].push_back(p);
    manager->BlockListTransform.push_back(p);
  }
  return manager;
}

// ---- the top bar and the bomb ----

void MakeTopBar(GameObject* play, GameBlockPuzzle* game) {
  // The listeners hold a bare pointer to the controller. It stays valid because these buttons are
  // children of the object that carries it.
  UI::MakeRoundButton(play, "ButtonBack", UI::Icon("tictactoe/back.svg", 48), kAccent, {70, -70}, UI::Anchor::TopLeft)->onClick.AddListener([game] {
    game->OnButtonBack();
  });
  UI::MakeRoundButton(play, "ButtonSetting", UI::Icon("common/icons/settings.svg", 64), kAccent, {-70, -70}, UI::Anchor::TopRight)
      ->onClick.AddListener([game] { game->OnButtonSetting(); });
  UI::MakeRoundButton(play, "ButtonPause", Art("pause.svg", 48), kAccent, {-180, -70}, UI::Anchor::TopRight)->onClick.AddListener([game] {
    game->OnButtonPause();
  });

  GameObject* best = UI::MakeObject(play, "Best", {}, {320, 48});
  UI::Pin(best, UI::Anchor::Top, {-20, -70});
  UI::MakeImage(best, "Crown", Art("crown.svg", 48), {-140, 2}, {44, 33});
  Text* bestText = Label(best, "BEST SCORE: 0", {20, 0}, {280, 44}, Style::BodySize, kScoreGold, true);
  bestText->gameObject()->name = "txtBestScore";
  game->txtBestScore = bestText;

  Text* score = Label(play, "0", {}, {360, 90}, 80, Style::TextOnDark, true);
  score->gameObject()->name = "txtScore";
  UI::Pin(score, UI::Anchor::Top, {0, -165});
  game->txtScore = score;

  // The bomb button: a gauge of ten diamonds under it; at ten a tap empties the board.
  GameObject* bombButton = UI::MakeObject(play, "btnUndo", {-80, -185}, {120, 150}, UI::Anchor::TopRight);
  Button* press = UI::MakeRoundButton(bombButton, "ButtonBomb", Art("bomb.svg", 64), kAccentDark, {0, 20},
                                      UI::Anchor::Centre, 96);
  press->onClick.AddListener([game] { game->OnButtonBomb(); });
  GameObject* gauge = UI::MakeObject(bombButton, "Bomb", {0, -44}, {104, 14});
  Image* track = UI::MakeImage(gauge, "Track", Style::PillSprite(14), {}, {104, 14}, Color(1, 1, 1, 0.2f));
  track->type = Image::Type::Sliced;
  // The bar is 2 units smaller than its track on each side, and it grows sideways through
  // fillAmount, which starts at 0.
  Image* fill = UI::MakeImage(gauge, "Background", nullptr, {}, {100, 10}, Style::Rgb(0x22D3EE));
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillAmount = 0;
  UI::MakeImage(bombButton, "Diamond", Art("diamond.svg", 32), {-34, -66}, {24, 24});
  Text* count = Label(bombButton, "0/10", {12, -66}, {80, 28}, Style::SmallSize, Style::TextOnDark, true);
  count->gameObject()->name = "CountDiamond";
  Image* effect = UI::MakeImage(bombButton, "EffectBomb", Art("bomb.svg", 64), {-342, 0}, {64, 64});
  effect->raycastTarget = false;
  effect->gameObject()->SetActive(false);
  // Both popups get the same panel and text and differ only in name.
  for (const char* name : {"PopupBomb1", "PopupBomb2"}) {
    GameObject* popup = UI::MakePanel(bombButton, {300, 70}, kCard);
    popup->name = name;
    Label(popup, "Clear lines to fill the gauge", {}, {280, 60}, Style::SmallSize, Style::TextOnDark);
    popup->SetActive(false);
  }
  // Switched off after its children are built. Hiding this parent also hides the gauge, the count
  // and the popups, whatever their own state.
  bombButton->SetActive(false);
  game->btnUndo = bombButton;

  GameObject* diamond = UI::MakeObject(play, "addDiamond", {}, {120, 48});
  Image* gem = UI::MakeImage(diamond, "imgDiamond", Art("diamond.svg", 48), {-24, 0}, {40, 40});
  gem->raycastTarget = false;
  Label(diamond, "+1", {24, 0}, {60, 40}, Style::BodySize, Style::TextOnDark, true);
  diamond->SetActive(false);
  game->addDiamond = diamond;
}

// ---- the tutorial ----

void MakeTutorial(GameObject* play, GameBlockPuzzle* game) {
  // The root is shifted 42 to the left and the panels 42 to the right, so the texts end up centred
  // on the play area. Moving one without the other puts them off centre.
  GameObject* tutorial = UI::MakeObject(play, "ObjectTutorial", {-42, 0}, {720, 1280});
  const char* texts[2] = {"Drag the block into the gap to complete the row", "Now complete the column the same way"};
  for (int k = 0; k < 2; ++k) {
    GameObject* panel = UI::MakePanel(tutorial, {600, 56}, Style::Rgb(0x000000, 0.45f));
    panel->name = "Tutorial" + std::to_string(k);
    // The panel is 56 high, so its lower edge is at 404 - 28 = 376, just above the board frame's
    // top at 30 + 332 = 362.
    UI::RectOf(panel)->anchoredPosition = {42, 404};
    Label(panel, texts[k], {}, {580, 48}, Style::BodySize - 2, Style::TextOnDark, true);
    panel->SetActive(false);
    // Pushed in step order, so the list index is the tutorial step: 0 for the row, 1 for the
    // column.
    game->ListTutorial.emplace_back(panel);
  }
  // Hangs under the shifted root, so its x of 0 is -42 in the play area, and y -450 puts it over
  // the tray.
  Image* hand = UI::MakeImage(tutorial, "HandTutorial", Art("hand.svg", 96), {0, -450}, {96, 96});
  hand->raycastTarget = false;
  game->HandTutorial = hand->gameObject();
  tutorial->SetActive(false);
  game->ObjectTutorial = tutorial;
}

// ---- the help mode (a scene setting) ----

void MakeHelp(GameObject* play) {
  play->AddComponent<ClassicHelp_Gameplay>();
  GameObject* content = UI::MakeObject(play, "GamePlay-Content", {}, {720, 1280});
  GameObject* texts = UI::MakeObject(content, "Content", {0, 402}, {640, 56});
  const char* lines[5] = {"Drop a piece on the lit row", "Row complete!", "Well done",
                          "Now drop a piece on the lit column", "Column complete: you are ready!"};
  for (int k = 0; k < 5; ++k) {
    Text* t = Label(texts, lines[k], {}, {640, 48}, Style::BodySize, Style::TextOnDark, true);
    // The names count from 1 while the array counts from 0: lines[0] becomes txt-help1 and
    // lines[4] becomes txt-help5.
    t->gameObject()->name = "txt-help" + std::to_string(k + 1);
    t->gameObject()->SetActive(false);
  }
  Image* frame = UI::MakeImage(content, "img-rect", Style::RoundedSprite(), {0, kBoardY + 3 * kCell},
                                   {kBoardSide * kCell + 8, kCell + 8}, Color(1, 1, 1, 0.25f));
  frame->type = Image::Type::Sliced;
  frame->raycastTarget = false;
  Image* hand = UI::MakeImage(content, "img-hand", Art("hand.svg", 96), {}, {96, 96});
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
}

// ---- popups ----

GameObject* MakePause(GameObject* canvas, GameBlockPuzzle* game) {
  PopupFrame::Parts parts = PopupFrame::Make(canvas, "PopupPause");
  GameObject* panel = UI::MakePanel(parts.root, {560, 600}, kCard);
  Label(panel, "PAUSED", {0, 200}, {500, 70}, Style::TitleSize, Style::TextOnDark, true);
  // This popup hangs on another canvas than the controller its buttons call, so the controller
  // must live as long as the popup can be pressed.
  UI::MakePillButton(panel, "ButtonResume", "RESUME", Style::Success, {0, 60}, {400, 96})->onClick.AddListener([game] {
    game->OnButtonResume();
  });
  UI::MakePillButton(panel, "ButtonRestart", "RESTART", kAccent, {0, -60}, {400, 96})->onClick.AddListener([game] {
    game->OnButtonReset();
  });
  UI::MakePillButton(panel, "ButtonHome", "HOME", kAccentDark, {0, -180}, {400, 96})->onClick.AddListener([game] {
    game->OnButtonPauseHome();
  });
  PopupFrame::RaiseBlocker(parts.che);
  // The two are switched off separately, so activating the root alone does not bring this part
  // back.
  parts.che->SetActive(false);
  parts.root->SetActive(false);
  return parts.root;
}

ResultBlockPuzzle* MakeResult(GameObject* canvas) {
  // Unlike the pause popup, this one carries its own component, and its buttons call that instead
  // of the game controller.
  auto* popup = PopupFrame::MakePopup<ResultBlockPuzzle>(canvas, "PopupResult");
  GameObject* panel = UI::MakePanel(popup->gameObject(), {600, 700}, kCard);
  Label(panel, "GAME OVER", {0, 260}, {540, 70}, Style::TitleSize, Style::TextOnDark, true);
  Label(panel, "SCORE", {0, 170}, {400, 40}, Style::BodySize, Style::TextOnDarkSoft, true);
  Text* score = Label(panel, "0", {0, 100}, {500, 100}, 88, Style::TextOnDark, true);
  score->gameObject()->name = "TextScore";
  popup->TextScore = score;
  UI::MakeImage(panel, "Crown", Art("crown.svg", 64), {-110, 10}, {52, 39});
  Label(panel, "BEST", {-30, 10}, {100, 40}, Style::BodySize, kScoreGold, true);
  Text* best = Label(panel, "0", {80, 10}, {160, 48}, Style::HeaderSize, kScoreGold, true);
  best->gameObject()->name = "TextBestScore";
  popup->TextBestScore = best;
  UI::MakePillButton(panel, "ButtonReplay", "REPLAY", kAccent, {0, -120}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonReplay();
  });
  UI::MakePillButton(panel, "ButtonHome", "HOME", kAccentDark, {0, -240}, {400, 96})->onClick.AddListener([popup] {
    popup->OnButtonHome();
  });
  PopupFrame::RaiseBlocker(popup->Che.get());
  popup->gameObject()->SetActive(false);
  return popup;
}

// The explosion and the result confetti share the colours, count, distance, size and scatter set
// here; callers choose just the parent, name, place and number of bursts.
common::BurstEffect* MakeBurst(GameObject* parent, const std::string& name, Vec2 at, int bursts) {
  GameObject* go = UI::MakeObject(parent, name, at, {10, 10});
  auto* fx = go->AddComponent<common::BurstEffect>();
  fx->sprite = Style::RoundedSprite();
  fx->colors = {kScoreGold, Style::Rgb(0xF472B6)};
  fx->count = 24;
  fx->distance = 300;
  fx->size = 20;
  fx->bursts = bursts;
  fx->scatter = 260;
  return fx;
}

}  // namespace

// Builds the objects from back to front and wires them together through the controller's fields.
// The keeper comes first, then the play area with its controller, which the later builders fill in
// and their buttons capture, and last the popups.
void BuildBlockPuzzleScene(Scene&) {
  std::vector<SpritePtr> sprites;
  // Loaded once and passed to both the board and the piece templates, so a sprite id means the
  // same picture in a tray piece and in a saved cell. The order of the list therefore matters to
  // saved games.
  for (int i = 0; i < kSpriteCount; ++i) sprites.push_back(Art("block" + std::to_string(i) + ".svg"));

  GameObject* keeperObject = UI::CreateObject("GameDataManager");
  keeperObject->AddComponent<GameDataManager>()->isHelpRunning = gHelpModeInScene ? 1 : 0;
  keeperObject->AddComponent<DateTimeManager>();

  GameObject* canvas = UI::MakeCanvas(nullptr, "Canvas");
  UI::MakeGradientBackground(canvas, Style::Rgb(0x1E1B4B), Style::Rgb(0x4C1D95));
  GameObject* safe = UI::MakeStretched(canvas, "Safe");
  safe->AddComponent<SafeArea>();
  GameObject* play = UI::MakeStretched(safe, "GamePlay");
  // The play area takes every press, drag and release that no button takes.
  play->AddComponent<Image>()->color = Color::Clear();
  // Created before the builders below, since they store objects in it and bind their buttons to
  // it.
  auto* game = play->AddComponent<GameBlockPuzzle>();
  game->blockColor = kEmptyTint;
  game->blockColorFill = kFillTint;
  game->blockColorHint = kHintTint;
  game->BlockHint = Art("hint.svg");
  game->blockImage = sprites[0];
  game->dynamiteImage = Art("dynamite.svg");
  game->greyBlock = Art("block_grey.svg");

  // Siblings made later draw over earlier ones, as the board's back and its cells do. Creation
  // order thus puts the effects above the board, and the tray and the tutorial above the effects.
  MakeTopBar(play, game);
  BlockManager* board = MakeBoard(play, sprites);
  GameObject* effects = UI::MakeObject(play, "EffectLayer", {}, {720, 1280});
  // As large as a board cell's image, 62 by 62, and kept inactive.
  GameObject* sample = UI::MakeObject(effects, "sampleBlock", {}, {kCell - 2, kCell - 2});
  sample->SetActive(false);
  game->sampleBlock = sample;
  // The effect layer is centred on the play area like the board frame, so kBoardY puts the burst
  // at the board's middle.
  game->explosionEffect = MakeBurst(effects, "Explosion", {0, kBoardY}, 1);
  BlockTrayManager* tray = MakeTray(play, sprites);
  game->NextBlockContrainer = tray->gameObject();
  (void)board;

  // Starts empty and hidden, and is made after the board and tray so that it draws over them.
  Text* gain = Label(play, "", {}, {200, 60}, Style::TitleSize, kScoreGold, true);
  gain->gameObject()->name = "txtScoreAdd";
  gain->gameObject()->SetActive(false);
  game->txtScoreAdd = gain;
  MakeTutorial(play, game);
  // Without the help mode none of these objects exist, so code that looks for them must allow for
  // that.
  if (gHelpModeInScene) MakeHelp(play);

  // The popups have a canvas of their own, outside the Safe object, so the safe area does not
  // confine them.
  GameObject* popups = UI::MakeCanvas(nullptr, "CanvasPopup", 100);
  game->PopupPause = MakePause(popups, game);
  game->PopupResult = MakeResult(popups);
  // Made after both popups on the same canvas, so it draws over them. It runs five bursts where
  // the board's explosion runs one.
  common::BurstEffect* confetti = MakeBurst(popups, "ParticleResult", {0, 200}, 5);
  confetti->gameObject()->SetActive(false);
  game->ParticleResult = confetti;
}

}  // namespace twelve
