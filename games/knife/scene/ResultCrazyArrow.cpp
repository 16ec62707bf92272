/*
 * Shows the result popup when the game is over; both ways out hide it, play the button sound and
 * hand over to the shell.
 */
#include "games/knife/scene/ResultCrazyArrow.h"

#include "games/knife/scene/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/ShellHooks.h"

namespace twelve::knife {

// Ignores both arguments, so the popup opens the same way for any result.
void ResultCrazyArrow::CheckGameOver(int, const std::string&) { Show(); }

void ResultCrazyArrow::Show() {
  gameObject()->SetActive(true);
  if (CanvasGroup* g = Group.get()) g->alpha = 1;
}

void ResultCrazyArrow::Hide() { gameObject()->SetActive(false); }

void ResultCrazyArrow::RestartGame() {
  Hide();
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  ShellHooks::LoadScene("GameArrow", false);
}

void ResultCrazyArrow::BackToHome() {
  Hide();
  if (SoundManager* s = Sounds()) s->PlaybtnSfx();
  ShellHooks::GoHome(true);
}

}  // namespace twelve::knife
