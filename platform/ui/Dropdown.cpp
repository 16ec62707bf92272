// The dropdown's value and its pop-up list.
#include "platform/ui/Dropdown.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Style.h"

namespace twelve {

namespace {
// The transparent layer under an open list: a press anywhere else closes the list.
class DropdownBlocker : public Component, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  void OnPointerClick(PointerEventData&) override {
    if (Dropdown* d = owner.get()) d->Hide();
  }
};
}  // namespace

int Dropdown::Clamp(int v) const {
  if (options.empty()) return 0;
  int c = Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (c != v) Log::Warning(Log::Cat("Dropdown: option ", v, " out of range, using ", c));
  return c;
}

void Dropdown::SetValue(int v) {
  int old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clamp(v);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.get())
    t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && !isExpanded()) Show();
}

void Dropdown::Show() {
  if (isExpanded()) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  RectTransform* self = UI::RectOf(gameObject());
  if (!canvas || !self) return;
  GameObject* root = canvas->rootCanvas()->gameObject();

  // The list lives at the end of the root canvas so it draws over everything there.
  GameObject* holder = UI::CreateObject("Dropdown List", root);
  UI::RectOf(holder)->StretchToParent();
  list_ = Ref<GameObject>(holder);
  Image* block = holder->AddComponent<Image>();
  block->color = Color::Clear();
  holder->AddComponent<DropdownBlocker>()->owner = Ref<Dropdown>(this);

  Rect r = self->rect();
  int n = static_cast<int>(options.size());
  GameObject* panel = UI::MakePanel(holder, {r.width, itemHeight * static_cast<float>(n) + 16});
  RectTransform* prt = UI::RectOf(panel);
  // Just under the dropdown, in the root canvas's space.
  Vec2 bottomLeft = self->WorldCorners()[0];
  Vec2 local = UI::RectOf(holder)->InverseTransformPoint(bottomLeft);
  prt->pivot = {0, 1};
  prt->anchoredPosition = local;
  // Items sit in their own stretched group above the panel's shadow, rim and body.
  GameObject* items = UI::CreateObject("Items", panel);
  UI::RectOf(items)->StretchToParent();
  auto* itemLayout = items->AddComponent<VerticalLayoutGroup>();
  itemLayout->padding = {8, 8, 8, 8};
  itemLayout->childControlWidth = itemLayout->childControlHeight = true;
  itemLayout->childForceExpandHeight = false;

  for (int i = 0; i < n; ++i) {
    Button* b = UI::MakeButton(items, options[i], i == value_ ? Style::Rgb(0xE0E7FF) : Style::PanelFill,
                               {r.width - 16, itemHeight});
    b->gameObject()->name = "Item " + std::to_string(i);
    UI::RectOf(b)->sizeDelta.y = itemHeight;
    Text* label = b->GetComponentInChildren<Text>();
    if (label) label->color = Style::TextOnLight;
    Ref<Dropdown> self2(this);
    b->onClick.AddListener([self2, i] {
      if (Dropdown* d = self2.get()) {
        d->SetValue(i);
        d->Hide();
      }
    });
    if (onItemCreated) onItemCreated(i, label);
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Destroy(l);
  list_.reset();
}

}  // namespace twelve
