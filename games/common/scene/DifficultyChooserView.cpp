// The chooser's look (see DifficultyChooserView.h).
#include "games/common/scene/DifficultyChooserView.h"

#include <string>

#include "games/common/scene/PopupFrame.h"
#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "games/common/scene/TouchDifficult.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Placement.h"

namespace twelve {
namespace {

// Builds the difficulty popup under the canvas: a panel with a title, picture and caption, a
// three-stop slider, and buttons to confirm or close. MakeDifficultyChooser stores the widgets the
// popup works with in its fields and leaves the behaviour to PopupSelectDiffiCulty and
// TouchDifficult. The popup is returned inactive, so it must be activated before it can be seen.
constexpr Color kSoftGrey = Style::Rgb(0x6B7280);
constexpr Color kTrack = Style::Rgb(0xE2E8F0);
constexpr float kStep = PopupSelectDiffiCulty::kKnobStep;

Image* Shape(GameObject* parent, const std::string& name, SpritePtr sprite, Vec2 at, Vec2 size) {
  Image* img = UI::MakeImage(parent, name, std::move(sprite), at, size);
  // Lets the sprite stretch to the exact size asked for, such as the 560 by 20 track.
  img->preserveAspect = false;
  return img;
}

}  // namespace

PopupSelectDiffiCulty* MakeDifficultyChooser(GameObject* canvas, int typeDifficult) {
  auto* popup = PopupFrame::MakePopup<PopupSelectDiffiCulty>(canvas, "PopupSelectDiffiCulty");
  popup->TypeDifficult = typeDifficult;
  popup->Colors = {Style::Success, Style::Warning, Style::Danger};

  GameObject* panel = UI::MakePanel(popup->gameObject(), {640, 660});
  PopupFrame::RaiseBlocker(popup->Che.get());
  UI::MakeLabel(panel, "DIFFICULTY", {0, 262}, {420, 56}, Style::HeaderSize, Style::TextOnLight, true);
  popup->ImageDifficult = UI::MakeImage(panel, "ImageDifficult", UI::Icon("tictactoe/robot.svg", 160),
                                            {0, 130}, {160, 160});
  Text* caption = UI::MakeLabel(panel, "MEDIUM", {0, 10}, {400, 64}, Style::TitleSize, Style::Warning, true);
  caption->gameObject()->name = "TextDifficult";
  popup->TextDifficult = caption;

  GameObject* slider = UI::CreateObject("Slider", panel);
  UI::RectOf(slider)->anchoredPosition = {0, -90};
  UI::RectOf(slider)->sizeDelta = {600, 80};
  Image* track = Shape(slider, "Track", Style::PillSprite(20), {}, {560, 20});
  track->type = Image::Type::Sliced;
  track->color = kTrack;
  Image* fill = Shape(slider, "ImageFill", nullptr, {}, {560, 20});
  // The fill has the track's full size, and the Filled type shows a horizontal share of it, so the
  // coloured length can change without resizing the object.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  popup->ImageFill = fill;
  // Pointers to the popup's own fields, so the loop below assigns Dot1 to Dot3 directly.
  Ref<Image>* dots[3] = {&popup->Dot1, &popup->Dot2, &popup->Dot3};
  for (int i = 0; i < 3; ++i) {
    // Gives -kStep, 0 and kStep. The captions hang from the panel rather than the slider, but
    // still line up with the dots because the slider sits at x = 0; moving it sideways would
    // separate them.
    const float x = i * kStep - kStep;
    *dots[i] = Shape(slider, "Dot" + std::to_string(i + 1), Style::CircleSprite(), {x, 0}, {40, 40});
    UI::MakeLabel(panel, PopupSelectDiffiCulty::Caption(i), {x, -150}, {180, 32}, Style::SmallSize, kSoftGrey,
                      true);
  }
  Image* knob = Shape(slider, "ImageSelect", Style::CircleSprite(), {}, {72, 72});
  Shape(knob->gameObject(), "Core", Style::CircleSprite(), {}, {40, 40});
  popup->ImageSelect = knob;
  GameObject* strip = UI::CreateObject("TouchDifficult", slider);
  // Larger than the 560 by 20 track, so a touch slightly off the line or past its ends still lands
  // on the strip.
  UI::RectOf(strip)->sizeDelta = {640, 120};
  // The clear image shows nothing but gives the strip a graphic for touches to hit.
  strip->AddComponent<Image>()->color = Color::Clear();
  auto* touch = strip->AddComponent<TouchDifficult>();
  // The strip and the popup refer to each other, so both links have to be set.
  touch->PopupSelect = popup;
  popup->Touch = touch;

  Button* ok = UI::MakeButton(panel, "PLAY", Style::Success, {360, 96});
  ok->gameObject()->name = "ButtonOk";
  UI::RectOf(ok)->anchoredPosition = {0, -250};
  // The handler keeps a raw popup pointer, which relies on the button living inside the popup's
  // own tree; the close handler does the same.
  ok->onClick.AddListener([popup] { popup->OnButtonOk(); });
  Button* close = UI::MakeIconButton(panel, UI::Icon("common/icons/close.svg", 64), kSoftGrey, 72);
  close->gameObject()->name = "ButtonClose";
  // Measured from the panel's centre: 272 + 36 is 308 of 320 and 282 + 36 is 318 of 330, leaving
  // 12 units to the right and top edges.
  UI::RectOf(close)->anchoredPosition = {272, 282};
  close->onClick.AddListener([popup] { popup->OnButtonClose(); });
  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace twelve
