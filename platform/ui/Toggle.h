// An on/off switch: a click flips it and fires onValueChanged; its check graphic is shown when on.
#pragma once

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace twelve {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Start() override { ShowState(); }
  void OnPointerClick(PointerEventData& e) override;

 private:
  void ShowState();
  bool isOn_ = true;
};

}  // namespace twelve
