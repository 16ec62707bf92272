// A choice among text options: a press opens a list of the options over everything on its canvas;
// picking one sets the value and closes the list, and a press outside closes it unchanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace twelve {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<std::string> options;
  Ref<Text> captionText;  // shows the chosen option
  float itemHeight = 88;
  UIEvent<int> onValueChanged;
  // Called for each list item as the list is built, with its index and label.
  std::function<void(int, Text*)> onItemCreated;

  int value() const { return value_; }
  // Clamped to the options there are (0 with none).
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  GameObject* listObject() const { return list_.get(); }

  void Start() override { RefreshShownValue(); }
  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override { Hide(); }

 private:
  int Clamp(int v) const;
  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace twelve
