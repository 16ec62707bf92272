// The difficulty chooser (see PopupSelectDiffiCulty.h).
#include "games/common/scene/PopupSelectDiffiCulty.h"

#include "games/common/scene/DifficultyTargets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AlphaFade.h"

namespace twelve {

const char* PopupSelectDiffiCulty::Caption(int index) {
  switch (index) {
    case 0: return "EASY";
    case 1: return "MEDIUM";
    case 2: return "HARD";
    default: return "";
  }
}

// FadeAlpha is given its end step by name, so the strings passed in Show and Hide must match the
// ones registered here.
void PopupSelectDiffiCulty::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &PopupSelectDiffiCulty::ChangeAlpha);
  ops.Add("DoneShow", &PopupSelectDiffiCulty::DoneShow);
  ops.Add("DoneHide", &PopupSelectDiffiCulty::DoneHide);
}

// The first activation starts every scene's chooser at MEDIUM, which reaches the game even if the
// player then closes the popup.
void PopupSelectDiffiCulty::Start() { SelectDifficult(DifficultyLevel::Medium); }

void PopupSelectDiffiCulty::Show() {
  gameObject()->SetActive(true);
  // Set at once, so the popup does not appear at its old alpha before the fade's first step.
  ChangeAlpha(0);
  FadeAlpha(fade_, gameObject(), gameObject(), 0, 1, kFadeSeconds, "DoneShow");
}

void PopupSelectDiffiCulty::SelectDifficult(int index) {
  const char* caption = Caption(index);
  // An index without a caption leaves the previous text in place.
  if (TextDifficult && *caption) TextDifficult->text = caption;
  if (ImageSelect) {
    RectTransform* knob = UI::RectOf(ImageSelect.get());
    // The slider's middle is x = 0: index 0 gives -280, 1 gives 0 and 2 gives 280.
    knob->anchoredPosition = {index * kKnobStep - kKnobStep, 0};
  }
  if (index >= 0 && index < static_cast<int>(Colors.size())) {
    const Color c = Colors[index];
    // The casts bring images and text to their shared base so one loop can tint them all; parts
    // that are not set come through as null and are skipped.
    for (Graphic* g : {static_cast<Graphic*>(ImageDifficult.get()), static_cast<Graphic*>(TextDifficult.get()),
                       static_cast<Graphic*>(ImageSelect.get()), static_cast<Graphic*>(Dot1.get()),
                       static_cast<Graphic*>(Dot2.get()), static_cast<Graphic*>(Dot3.get()),
                       static_cast<Graphic*>(ImageFill.get())})
      if (g) g->color = c;
  }
  // Fills the bar to the knob's stop: 0, 0.5 or 1 for levels 0, 1 and 2.
  if (ImageFill) ImageFill->fillAmount = index * 0.5f;
  selected_ = index;
  DifficultyTargets::SetLevel(TypeDifficult, index);
}

void PopupSelectDiffiCulty::Hide(int type) {
  // Kept in a field because the fade ends later, and DoneHide reads it then to tell OK from close.
  TypeHide = type;
  if (Che) Che->SetActive(true);
  ChangeAlpha(1);
  FadeAlpha(fade_, gameObject(), gameObject(), 1, 0, kFadeSeconds, "DoneHide");
}

void PopupSelectDiffiCulty::ChangeAlpha(float alpha) {
  if (Group) Group->alpha = alpha;
}

void PopupSelectDiffiCulty::DoneHide() {
  // The result is ignored on purpose of closing: with no live target no match starts, but the
  // popup still goes away below.
  if (TypeHide == 1) DifficultyTargets::StartComputerMatch(TypeDifficult);
  if (Che) Che->SetActive(false);
  gameObject()->SetActive(false);
}

}  // namespace twelve
