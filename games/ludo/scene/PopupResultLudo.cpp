/*
 * Shows who won a ludo match, then replays it or goes back to the menu. CheckGameOver calls Show,
 * which fills in the winner and fades the popup in; a button calls HideFx, which fades it out and
 * ends in Hide. Both fades go through ChangeAlphaBackground and share ColorChange, while TypeHide
 * and WhoWin carry the choice and the winner over to Hide.
 */
#include "games/ludo/scene/PopupResultLudo.h"

#include <algorithm>
#include <cctype>

#include "games/ludo/rules/LudoTypes.h"
#include "games/ludo/scene/HomeLudo.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Motions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SoundController.h"

namespace twelve::ludo {

void PopupResultLudo::CheckGameOver(int i1, const std::string&) {
  // A result whose match has been left meanwhile (back to the menu) is dropped.
  HomeLudo* menu = HomeLudo::Instance.get();
  if (!menu || !menu->CurrentGamePlay.get()) return;
  Show(i1);
}

void PopupResultLudo::Show(int typeWin) {
  gameObject()->SetActive(true);
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundVictory();
  // An index outside the colours leaves picture, text and WhoWin as they were, though the popup
  // still opens.
  if (typeWin >= 0 && typeWin < kColours) {
    if (Image* img = ImageWinner.get()) img->sprite = ListLudo[typeWin];
    std::string name = ColourName(static_cast<TokenType>(typeWin));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (Text* t = TextWinner.get()) t->text = name + " WIN";
    WhoWin = typeWin;
  }
  if (GameObject* board = Board.get()) {
    board->transform()->localScale = {0.7f, 0.7f, 0.7f};
    Motions::Scale(board->transform(), 1.0f, 0.3f);
  }
  if (Image* bg = Background.get()) {
    ColorChange = bg->color;
    ColorChange.a = 0;
    bg->color = ColorChange;
  }
  Ref<PopupResultLudo> self(this);
  // Stops a fade-out still running, which would otherwise write the same alpha as the new fade-in.
  Motions::StopAll(gameObject());
  Motions::Number(0, kBackdropAlpha, 0.3f, [self](float v) {
    if (PopupResultLudo* p = self.get()) p->ChangeAlphaBackground(v);
  }).OwnedBy(gameObject());
}

void PopupResultLudo::ChangeAlphaBackground(float v) {
  ColorChange.a = v;
  if (Image* bg = Background.get()) bg->color = ColorChange;
  // The backdrop stops at kBackdropAlpha while the group goes on to full: v = 0.3515625 is half
  // way and gives the group 0.5.
  if (CanvasGroup* g = Group.get()) g->alpha = v / kBackdropAlpha;
}

void PopupResultLudo::HideFx(int type) {
  if (SoundController* s = SoundController::Instance.get()) s->PlaySoundClick();
  // Stored now because Hide reads it only when the fade has ended.
  TypeHide = type;
  if (Image* bg = Background.get()) ColorChange = bg->color;
  Ref<PopupResultLudo> self(this);
  Motions::StopAll(gameObject());
  Motions::Number(kBackdropAlpha, 0, 0.3f, [self](float v) {
    if (PopupResultLudo* p = self.get()) p->ChangeAlphaBackground(v);
  }).OwnedBy(gameObject()).WhenDone([self] {
    if (PopupResultLudo* p = self.get()) p->Hide();
  });
}

void PopupResultLudo::Hide() {
  if (HomeLudo* menu = HomeLudo::Instance.get()) {
    if (TypeHide != 0)
      menu->OnButtonBack();
    else
      menu->RestartGame(WhoWin);
  }
  gameObject()->SetActive(false);
}

}  // namespace twelve::ludo
