// The home scene's objects and their data: layout, colours, goals, fade times and links.
#include "shell/HomeScene.h"

#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Style.h"
#include "shell/Controller.h"
#include "shell/GameScenes.h"
#include "shell/HomeController.h"
#include "shell/ItemAchievement.h"
#include "shell/SettingController.h"
#include "shell/ShellServices.h"
#include "shell/SoundController.h"
#include "platform/ui/Placement.h"

namespace twelve {
namespace {

using UI::Icon;
using UI::MakeImage;

// Layout of the list, in reference pixels.
constexpr float kHeaderHeight = 176;
// Leaves 24 at each side of the 720-wide reference screen.
constexpr float kCardWidth = 672;
constexpr float kCardHeight = 164;
constexpr float kCardGap = 20;
constexpr float kListPadTop = 8;
// The bottom fade is 130 high and is lifted by the same offset as the list's lower edge, so at the
// end of the scroll the last card stops 20 above it.
constexpr float kListPadBottom = 150;  // the last card clears the bottom fade
constexpr float kMedalSize = 34;
// The medals sit one touch unit apart (the touch divides the screen width by 750 in 40ths).
constexpr float kMedalSpacing = 720.0f * 40 / 750;

constexpr Color kCardTitle = Style::TextOnLight;
constexpr Color kCardTagline = Style::Rgb(0x6B7280);
constexpr Color kSettingsAccent = Style::Rgb(0x7C3AED);

// One medal row: five medal slots with the medal images over them, an invisible hit area for touches.
ItemAchievement* MakeMedalRow(GameObject* card, Vec2 centre) {
  // The row is 192 wide (five steps of 38.4) and 44 high, so the touch area reaches 5 beyond the
  // medals above and below.
  GameObject* row = UI::MakeObject(card, "Medals", centre, {kMedalSpacing * 5, kMedalSize + 10});
  Image* hit = row->AddComponent<Image>();
  hit->color = Color::Clear();
  auto* item = row->AddComponent<ItemAchievement>();
  for (int m = 0; m < 5; ++m) {
    // Counting from the middle slot centres the five: x runs -76.8, -38.4, 0, 38.4, 76.8.
    Vec2 at{(m - 2) * kMedalSpacing, 0};
    MakeImage(row, "Slot", Icon("common/icons/medal_slot.svg", kMedalSize), at, {kMedalSize, kMedalSize});
    Image* medal = MakeImage(row, "Medal" + std::to_string(m + 1),
                             Icon("common/icons/medal" + std::to_string(m + 1) + ".svg", kMedalSize), at,
                             {kMedalSize, kMedalSize});
    item->ImageMedel[m] = medal;
  }
  return item;
}

// Builds one card and appends its text block to ListTextGame. The position in that list serves as
// the game id, so cards must be built in id order, once each.
GameObject* MakeGameCard(GameObject* content, HomeController* home, int id) {
  const GameScene& game = GameScenes()[id];
  Color accent = Style::GameAccent(id);
  GameObject* card = UI::MakePanel(content, {kCardWidth, kCardHeight}, Style::PanelFill);
  card->name = std::string("Button") + game.scene;
  RectTransform* rt = UI::RectOf(card);
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  auto* button = card->AddComponent<Button>();
  // Relies on MakePanel giving the card a child named "Body" that carries a Graphic; a rename
  // there has to be followed here.
  button->targetGraphic = Ref<Graphic>(card->transform()->Find("Body")->gameObject()->GetComponent<Graphic>());
  Ref<HomeController> homeRef(home);
  // The handler holds a Ref and tests it before the call instead of keeping the raw pointer, and
  // copies the id because the caller's loop goes on changing its own.
  button->onClick.AddListener([homeRef, id] {
    if (homeRef) homeRef->OnButtonGame(id);
  });

  const float left = -kCardWidth / 2;
  MakeImage(card, "Icon", Icon(game.icon, 128), {left + 24 + 62, 0}, {124, 124});
  // Across the card, whose edges are at -336 and 336, the icon covers -312 to -188, the texts -164
  // to 196 and the play mark 232 to 312.
  float textLeft = left + 24 + 124 + 24;
  float textWidth = 360;
  GameObject* texts = UI::CreateObject("Texts", card);
  // Both labels hang under one object so that HomeController::Start can move them together.
  // Without medals it drops by 20, which takes the title from 40 to 20 and the tagline from 2 to
  // -18, around the card's middle.
  UI::RectOf(texts)->sizeDelta = {kCardWidth, kCardHeight};
  UI::MakeLabel(texts, game.title, {textLeft + textWidth / 2, 40}, {textWidth, 44}, 34, kCardTitle, true,
            TextAlign::MiddleLeft);
  UI::MakeLabel(texts, game.tagline, {textLeft + textWidth / 2, 2}, {textWidth, 30}, 21, kCardTagline, false,
            TextAlign::MiddleLeft);
  home->ListTextGame.push_back(UI::RectOf(texts));
  // Parented to the card rather than to the text block, so the drop of the texts does not move it.
  // Its centre comes to x -72, which puts the first medal's left edge at -165.8, almost in line
  // with the texts at -164.
  MakeMedalRow(card, {textLeft + kMedalSpacing * 2.5f - 4, -44});

  // The play mark on the right: a round accent button look (the whole card takes the press).
  Image* play = MakeImage(card, "Play", Style::CircleSprite(), {kCardWidth / 2 - 24 - 40, 0}, {80, 80}, accent);
  play->preserveAspect = false;
  MakeImage(play->gameObject(), "Arrow", Icon("common/icons/play.svg", 40), {4, 0}, {40, 40});
  return card;
}

// The drifting layer behind the list: soft glows and small sparks, spread over the screen and the drift
// range around it. Small separate pieces, so little of the screen is blended twice each frame.
GameObject* BuildDriftLayer(GameObject* canvasHome) {
  GameObject* layer = UI::CreateObject("Drift", canvasHome);
  UI::RectOf(layer)->sizeDelta = {720, 1280};
  // A fixed starting value gives the same picture on each build. The pieces draw from one sequence
  // in order, so an added or removed draw shifts every piece after it.
  Rng rng(12);
  const Color glows[] = {Style::Rgb(0x8B5CF6, 0.12f), Style::Rgb(0x6366F1, 0.12f), Style::Rgb(0xEC4899, 0.10f),
                         Style::Rgb(0x22D3EE, 0.08f)};
  for (int i = 0; i < 9; ++i) {
    float d = rng.Range(110.0f, 260.0f);
    // The limits are half the 720 by 1280 screen plus the 100 that HomeController lets the layer
    // drift: 360 + 100 and 640 + 100. A larger kDriftLimit needs wider ranges here, or bare edges
    // can come into view.
    Vec2 at{rng.Range(-460.0f, 460.0f), rng.Range(-740.0f, 740.0f)};
    MakeImage(layer, "Glow", Style::CircleSprite(), at, {d, d}, glows[i % 4]);
  }
  for (int i = 0; i < 36; ++i) {
    float d = rng.Range(4.0f, 10.0f);
    Vec2 at{rng.Range(-460.0f, 460.0f), rng.Range(-740.0f, 740.0f)};
    MakeImage(layer, "Spark", Style::CircleSprite(), at, {d, d}, Color(1, 1, 1, rng.Range(0.2f, 0.45f)));
  }
  return layer;
}

void BuildHomeCanvas(GameObject* root, Controller* controller) {
  GameObject* canvasHome = UI::MakeCanvas(root, "CanvasHome", 0);
  controller->CanvasHome = canvasHome;
  auto* home = canvasHome->AddComponent<HomeController>();

  UI::MakeGradientBackground(canvasHome, Style::BackgroundTop, Style::BackgroundBottom);
  // Only the drift layer becomes Background. HomeController moves it and Controller switches it
  // with the home scene, while the gradient behind it stays still.
  home->Background = BuildDriftLayer(canvasHome)->transform();

  // The gradient and the drift layer stay outside this object and cover the whole screen; the
  // header, the list and the bottom fade go inside it.
  GameObject* safe = UI::MakeStretched(canvasHome, "SafeArea");
  safe->AddComponent<SafeArea>();

  // Header: the app's name and the settings button.
  GameObject* header = UI::CreateObject("Header", safe);
  UI::PinTop(UI::RectOf(header), 0, kHeaderHeight);
  UI::MakeLabel(header, "Twelve", {-110, 22}, {420, 72}, Style::TitleSize, Style::TextOnDark, true, TextAlign::MiddleLeft);
  UI::MakeLabel(header, "Twelve games, one tap away", {-110, -36}, {420, 34}, 24, Style::TextOnDarkSoft, false,
            TextAlign::MiddleLeft);
  Button* settings = UI::MakeIconButton(header, Icon("common/icons/settings.svg", 64), kSettingsAccent, 88);
  settings->gameObject()->name = "ButtonSetting";
  // Gives x 280, so the 88-wide button ends at 324 and keeps 36 to the screen edge at 360.
  UI::RectOf(settings)->anchoredPosition = {360 - 36 - 44, 0};
  Ref<HomeController> homeRef(home);
  settings->onClick.AddListener([homeRef] {
    if (homeRef) homeRef->OnButtonSetting();
  });

  // The scrolling list of games.
  GameObject* scroll = UI::CreateObject("ScrollGame", safe);
  RectTransform* scrollRt = UI::RectOf(scroll);
  scrollRt->StretchToParent();
  // Only the top edge is fixed here, below the header. The lower edge belongs to
  // HomeController::SetBottom, which rewrites it for the banner.
  scrollRt->SetUpperRightInset({0, -kHeaderHeight});
  // A transparent image makes the whole list area touchable, so a drag can also begin in the gaps
  // between cards.
  Image* scrollHit = scroll->AddComponent<Image>();
  scrollHit->color = Color::Clear();
  scroll->AddComponent<RectMask2D>();
  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  scrollRect->horizontal = false;
  home->ScrollGame = scrollRt;

  GameObject* content = UI::CreateObject("Content", scroll);
  RectTransform* contentRt = UI::RectOf(content);
  // The height is worked out here and not taken from the layout group: 8 + 12 * 164 + 11 * 20 +
  // 150 = 2346. The bottom padding exists only in this sum, so leaving it out would put the last
  // card under the fade.
  UI::PinTop(contentRt, 0,
                 kListPadTop + kGameCount * kCardHeight + (kGameCount - 1) * kCardGap + kListPadBottom);
  // OrderButtons sorts the list by changing sibling indexes, and this group turns that order into
  // positions. With expansion off the cards keep their own size.
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->spacing = kCardGap;
  layout->padding.top = kListPadTop;
  layout->childAlignment = TextAlign::UpperCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  scrollRect->content = contentRt;

  auto goals = DefaultAchievements();
  // Appends to the parallel lists in id order, because HomeController reads the button, medal row
  // and goals of a game at the same index. The goal list must have an entry for each id.
  for (int id = 0; id < kGameCount; ++id) {
    GameObject* card = MakeGameCard(content, home, id);
    home->ListButtonGame.push_back(card->transform());
    // MakeGameCard does not return the medal row, so it is looked up on the card; the true
    // argument asks for inactive objects as well.
    home->ListItemAchievement.push_back(card->GetComponentInChildren<ItemAchievement>(true));
    home->DataAchievement.push_back(goals[id]);
  }

  // The bottom fade over the list's end; it rises above the banner when the home banner is on.
  GameObject* bottom = UI::CreateObject("ImageBottom", safe);
  UI::PinBottom(UI::RectOf(bottom), 130);
  Image* fade = bottom->AddComponent<Image>();
  fade->sprite = Sprite::FromFile("common/bottom_fade.svg", {64, 128});
  // The fade lies over the lower cards; as a raycast target it would take the presses meant for
  // them.
  fade->raycastTarget = false;
  home->ImageBottom = UI::RectOf(bottom);

  // The medal goal popup, above everything else on the home screen.
  GameObject* popup = UI::CreateObject("PopupAchievement", canvasHome);
  UI::RectOf(popup)->sizeDelta = {380, 104};
  // The bubble sits above the arrow's fixed place at -40, so the arrow points down out of it.
  GameObject* bubble = UI::MakePanel(popup, {380, 88}, Style::Rgb(0x111827, 0.94f));
  // The 88-high bubble then spans -31 to 57, and the 18-high arrow at -40 spans -49 to -31, so the
  // two meet without a gap. ShowPanelAchievement sets the arrow's y to -40 again, so both places
  // must change together.
  UI::RectOf(bubble)->anchoredPosition = {0, 13};
  Image* arrow = MakeImage(popup, "Arrow", Icon("common/icons/popup_arrow.svg", 28), {0, -40}, {28, 18});
  arrow->preserveAspect = false;
  home->TargetArrow = arrow->transform();
  // Stays empty until ShowPanelAchievement writes the goal text for the touched medal.
  Text* text = UI::MakeLabel(bubble, "", {0, 0}, {350, 80}, 24, Style::TextOnDark, true);
  text->lineSpacing = 1.1f;
  home->TextContentAchievement = text;
  home->PopupAchievement = popup;
  popup->SetActive(false);
  home->OtherAppUrl = ShellServices::Get().OtherAppUrl();
}

// One switch row of the settings popup.
CanvasGroup* MakeToggleRow(GameObject* panel, const std::string& name, const std::string& label, const char* icon,
                           float y, Ref<GameObject>& on, Ref<GameObject>& off, std::function<void()> onClick) {
  // The 500-wide row keeps 20 free at both ends: the icon circle starts at -230 and the switch
  // ends at 230, with the label between them from -142 to 98.
  GameObject* row = UI::MakeObject(panel, name, {0, y}, {500, 100});
  Image* bg = row->AddComponent<Image>();
  bg->sprite = Style::RoundedSprite();
  bg->type = Image::Type::Sliced;
  bg->color = Style::Rgb(0xEEF2FF);
  auto* group = row->AddComponent<CanvasGroup>();
  auto* button = row->AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(bg);
  button->onClick.AddListener(std::move(onClick));
  Image* circle = MakeImage(row, "IconBack", Style::CircleSprite(), {-250 + 20 + 34, 0}, {68, 68}, kSettingsAccent);
  circle->preserveAspect = false;
  MakeImage(circle->gameObject(), "Icon", Icon(icon, 40), {0, 0}, {40, 40});
  UI::MakeLabel(row, label, {-250 + 108 + 120, 0}, {240, 44}, Style::ButtonSize, Style::TextOnLight, true,
            TextAlign::MiddleLeft);
  // Both switch images take the same place, so only one should be active at a time. Their objects
  // go back through the reference parameters for the settings controller to use.
  on = MakeImage(row, "On", Icon("common/icons/switch_on.svg", 104), {250 - 20 - 50, 0}, {100, 56})->gameObject();
  off = MakeImage(row, "Off", Icon("common/icons/switch_off.svg", 104), {250 - 20 - 50, 0}, {100, 56})->gameObject();
  return group;
}

}  // namespace

void HomeScene::BuildSettingsPopup(GameObject* root) {
  // Order 500 puts the popup over the home canvas at 0 and under the curtain at 1000, so a scene
  // switch covers it too.
  GameObject* canvas = UI::MakeCanvas(root, "CanvasPopup", 500);
  GameObject* popup = UI::MakeStretched(canvas, "SettingPopup");
  auto* group = popup->AddComponent<CanvasGroup>();
  group->alpha = 0;
  auto* settings = popup->AddComponent<SettingController>();
  settings->TimeShowPopup = HomeScene::kPopupFadeSeconds;
  settings->PrivacyPolicyUrl = ShellServices::Get().PrivacyPolicyUrl();
  settings->CanvasGroupPopup = group;
  // Made before the panel, so that it lies behind the panel and its buttons.
  UI::MakeModalBackdrop(popup);

  GameObject* panel = UI::MakePanel(popup, {580, 720});
  panel->name = "PanelSetting";
  UI::MakeLabel(panel, "Settings", {0, 300}, {400, 60}, Style::HeaderSize, Style::TextOnLight, true);
  Button* close = UI::MakeIconButton(panel, Icon("common/icons/close.svg", 48), Style::Rgb(0x94A3B8), 72);
  close->gameObject()->name = "ButtonClose";
  // Puts the 72-wide button at {238, 308}, which leaves 16 to the panel's right and top edges.
  UI::RectOf(close)->anchoredPosition = {290 - 52, 360 - 52};
  Ref<SettingController> s(settings);
  close->onClick.AddListener([s] {
    if (s) s->OnButtonBack();
  });
  // The three rows are 100 high and 120 apart (170, 50, -70), which leaves gaps of 20. Each call
  // also fills the controller's own on and off fields, passed by reference.
  settings->ObjectSound = MakeToggleRow(panel, "RowSound", "Sound", "common/icons/sound.svg", 170, settings->SoundOn,
                                        settings->SoundOff, [s] {
                                          if (s) s->OnButtonSound();
                                        });
  settings->ObjectMusic = MakeToggleRow(panel, "RowMusic", "Music", "common/icons/music.svg", 50, settings->MusicOn,
                                        settings->MusicOff, [s] {
                                          if (s) s->OnButtonMusic();
                                        });
  settings->ObjectVibration =
      MakeToggleRow(panel, "RowVibration", "Vibration", "common/icons/vibration.svg", -70, settings->VibrationOn,
                    settings->VibrationOff, [s] {
                      if (s) s->OnButtonVibration();
                    });

  Button* privacy = UI::MakeButton(panel, "Privacy Policy", Style::Rgb(0xE0E7FF), {300, 72});
  privacy->gameObject()->name = "ButtonPrivacy";
  UI::RectOf(privacy)->anchoredPosition = {0, -180};
  // The pale button needs dark text, so its label is found by name and recoloured; if there is no
  // such child, the button keeps the label as MakeButton made it.
  if (auto* label = privacy->gameObject()->transform()->Find("Label"))
    if (auto* t = label->gameObject()->GetComponent<Text>()) {
      t->color = Style::Rgb(0x4338CA);
      t->maxSize = 26;
    }
  privacy->onClick.AddListener([s] {
    if (s) s->OnButtonChinhSach();
  });
  Button* done = UI::MakeButton(panel, "Done", kSettingsAccent, {320, 96});
  done->gameObject()->name = "ButtonDone";
  // Below the last row, which ends at -120, the gaps are all 24: the privacy button spans -144 to
  // -216, this one -240 to -336, and the panel ends at -360.
  UI::RectOf(done)->anchoredPosition = {0, -288};
  done->onClick.AddListener([s] {
    if (s) s->OnButtonBack();
  });
}

namespace {

void BuildCurtain(GameObject* root, Controller* controller) {
  // Above the home and popup canvases, but below the ad panel (2000) and the rating dialog (2100),
  // which therefore stay visible over a closed curtain.
  GameObject* canvas = UI::MakeCanvas(root, "CanvasCurtain", 1000);
  GameObject* curtain = UI::MakeGradientBackground(canvas, Style::BackgroundTop, Style::Rgb(0x2E1065));
  curtain->name = "SceneTrans";
  auto* group = curtain->AddComponent<CanvasGroup>();
  group->alpha = 0;
  controller->SceneTrans = group;
  // Starts inactive and transparent; Controller::LoadScene activates it and Controller::Update
  // drives its alpha from there.
  curtain->SetActive(false);

  GameObject* che = UI::MakeStretched(canvas, "Che");
  Image* blocker = che->AddComponent<Image>();
  // Invisible, yet still a raycast target, so it takes touches from the first frame of a switch,
  // when the curtain is still almost clear.
  blocker->color = Color::Clear();
  blocker->raycastTarget = true;
  controller->Che = che;
  che->SetActive(false);
}

}  // namespace

void HomeScene::Build(Scene&) {
  // Everything below hangs under this one root, because Controller::Awake either keeps the whole
  // tree across scene loads or destroys it as a second copy. An object created outside the root
  // would escape both.
  GameObject* root = GameObject::Create("Controller");
  auto* controller = root->AddComponent<Controller>();
  controller->TimeShow = kCurtainSeconds;
  BuildHomeCanvas(root, controller);
  GameObject* sound = GameObject::Create("SoundController", root);
  sound->AddComponent<SoundController>();
  // Creation order does not decide what covers what between canvases; their sorting orders do, so
  // the service overlays at 600 appear over the settings popup that is built after them.
  ShellServices::Get().AddServiceObjects(root);
  BuildSettingsPopup(root);
  BuildCurtain(root, controller);
}

}  // namespace twelve
