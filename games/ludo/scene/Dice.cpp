/*
 * Takes a roll from the tap to the listeners. Tap or other code calls RollDice, the Roll coroutine
 * shakes, asks the rule for a value and raises onDiceRolled, and DiceManager passes that on with
 * the colour. A roll switches taps off and does not switch them on again; that is left to
 * SetEnableUserInteraction. DiceManager::Start must find the holders and dice before Init or
 * ShowDice can show them.
 */
#include "games/ludo/scene/Dice.h"

#include <string>

#include "games/common/scene/PlatformRandom.h"
#include "games/ludo/scene/LudoSoundManager.h"
#include "games/ludo/scene/LudoSounds.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/gfx/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/Physics2DQuery.h"
#include "services/AdjustTracking.h"

namespace twelve::ludo {

namespace {
common::PlatformRandom sharedRandom;
}

void Dice::Start() { enableUserInteraction_ = true; }

void Dice::ShowFace(int value) {
  SpriteRenderer* r = face.get();
  // A value without a matching sprite leaves the present face in place.
  if (r && value >= 1 && value <= static_cast<int>(faces.size())) r->sprite = faces[value - 1];
}

void Dice::Tap() {
  if (!enableUserInteraction_ || rolling) return;
  // The first tap on each colour's dice in the device's first ludo match gives a six.
  AdjustTracking* tracker = AdjustTracking::Instance.get();
  if (count6 == 0 && tracker && tracker->CountLogLudo <= 1) {
    count6 = 1;
    // Roll puts this back to -1 once it is used, while count6 stays at 1 and keeps later taps from
    // presetting again.
    controlDice = 6;
  }
  RollDice(controlDice);
}

void Dice::Update() {
  if (rolling) {
    // A shaking face while the roll is under way.
    shake_ += Time::deltaTime();
    if (shake_ >= 0.05f) {
      shake_ = 0;
      // The name before :: is looked up only among types and namespaces, so the Random member does
      // not hide the platform's generator here.
      ShowFace(Random::Range(1, 7));
      transform()->localEulerAngles.z = Random::Range(-25.0f, 25.0f);
    }
    return;
  }
  if (!enableUserInteraction_ || !Input::GetMouseButtonDown(0)) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  Vec3 s = Input::mousePosition();
  // The pointer is in screen units, while the collider test needs a world position.
  Vec3 w = cam->ScreenToWorldPoint({s.x, s.y, 0});
  Collider2D* hit = Physics2DQuery::OverlapPoint({w.x, w.y});
  if (hit && hit->gameObject() == gameObject()) Tap();
}

void Dice::RollDice(int control) {
  // Checks only for a running roll, not for user interaction, so code can roll the dice while taps
  // are off.
  if (rolling) return;
  StartCoroutine(Roll(control));
}

Routine Dice::Roll(int control) {
  rolling = true;
  enableUserInteraction_ = false;  // one roll per turn: a second tap waits for the next turn
  LudoSoundManager::Play(LudoSounds::kRollDice);
  co_await WaitForSeconds{kRollSeconds};
  // Cleared before the event is raised, so a listener that calls RollDice straight away is not
  // refused.
  rolling = false;
  transform()->localEulerAngles.z = 0;
  int value = rule.Roll(Random ? *Random : static_cast<common::RandomSource&>(sharedRandom), control);
  // A preset serves one roll. It is dropped before the event, so one that a listener sets for the
  // next roll survives.
  if (control >= 0) controlDice = -1;
  lastResult = value;
  ShowFace(value);
  onDiceRolled.Invoke(value);
}

// ---- DiceManager ----

void DiceManager::Start() {
  static const char* const kTags[kColours] = {"BlueDicePlaceHolder", "RedDicePlaceHolder", "GreenDicePlaceHolder",
                                              "YellowDicePlaceHolder"};
  Ref<DiceManager> self(this);
  for (int c = 0; c < kColours; ++c) {
    // Emptied before the search, so a colour without a holder stays null and later calls pass over
    // it.
    placeHolders[c] = nullptr;
    dices[c] = nullptr;
    // Only this match's holders: a match being torn down may still have its own in the scene.
    for (GameObject* holder : GameObject::FindGameObjectsWithTag(kTags[c]))
      if (holder->transform()->IsChildOf(transform())) placeHolders[c] = holder;
    GameObject* holder = placeHolders[c].get();
    if (!holder) continue;
    std::string child = "Dice" + ColourName(static_cast<TokenType>(c));
    for (const auto& ch : holder->children())
      if (ch->name == child) {
        dices[c] = ch->GetComponent<Dice>();
        break;
      }
    if (Dice* d = dices[c].get()) {
      TokenType colour = static_cast<TokenType>(c);
      // The colour is captured by value for each dice, because the dice itself reports only a
      // number.
      d->onDiceRolled.AddListener([self, colour](int value) {
        if (DiceManager* m = self.get()) m->onDiceRolled.Invoke(value, colour);
      });
    }
  }
  HideAll();
}

void DiceManager::HideAll() {
  for (int c = 0; c < kColours; ++c) {
    if (GameObject* h = placeHolders[c].get()) h->SetActive(false);
    if (Dice* d = dices[c].get()) d->gameObject()->SetActive(false);
  }
}

void DiceManager::Init(const std::vector<TokenType>& selected) {
  // Shows the holders of the seated colours only; each dice stays hidden until ShowDice picks it.
  HideAll();
  for (size_t i = 0; i < selected.size() && i < kColours; ++i)
    if (GameObject* h = placeHolders[static_cast<int>(selected[i])].get()) h->SetActive(true);
}

void DiceManager::ShowDice(TokenType type) {
  // Hiding comes before showing, so asking for the dice that is already active leaves it visible.
  if (Dice* d = dices[static_cast<int>(activeDice)].get()) d->gameObject()->SetActive(false);
  if (Dice* d = dices[static_cast<int>(type)].get()) d->gameObject()->SetActive(true);
  activeDice = type;
}

}  // namespace twelve::ludo
