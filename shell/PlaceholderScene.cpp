// A plain game screen: gradient in the game's accent, a card with its icon and name, and the way home.
#include "shell/PlaceholderScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Style.h"
#include "shell/ShellHooks.h"
#include "shell/GameScenes.h"
#include "shell/SoundController.h"
#include "platform/ui/Placement.h"

namespace twelve {
namespace {

// Build turns a game id into a table entry and an accent, hangs the gradient and card on one
// canvas, and gives the card a button that leaves through ShellHooks. Shade scales the colour
// channels but keeps alpha, so a single accent supplies both ends of the gradient.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

void PlaceholderScene::Build(Scene&, int gameId) {
  // The id indexes the game table below, so one outside 0..kGameCount-1 returns before a canvas
  // exists.
  if (gameId < 0 || gameId >= kGameCount) return;
  const GameScene& game = GameScenes()[gameId];
  Color accent = Style::GameAccent(gameId);

  GameObject* canvas = UI::CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  UI::MakeGradientBackground(canvas, Shade(accent, 0.75f), Shade(accent, 0.3f));

  GameObject* panel = UI::MakePanel(canvas, {560, 640});
  UI::MakeImage(panel, "Icon", UI::Icon(game.icon, 200), {0, 150}, {200, 200});
  UI::MakeLabel(panel, game.title, {0, -10}, {500, 70}, 48, Style::TextOnLight, true);
  UI::MakeLabel(panel, "This game is on its way", {0, -70}, {500, 40}, Style::BodySize, Style::Rgb(0x6B7280));

  Button* home = UI::MakeButton(panel, "Home", accent, {320, 96});
  home->gameObject()->name = "ButtonHome";
  UI::RectOf(home)->anchoredPosition = {0, -210};
  home->onClick.AddListener([] {
    // The click is optional: with no sound controller the button still goes home.
    if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
    ShellHooks::GoHome(false);
  });
}

}  // namespace twelve
