// A one-line text entry: pressing it selects it, keyboard text then arrives through the input layer.
// Enforces a character limit and, for integer fields, digits with an optional leading minus.
#pragma once

#include <string>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace twelve {

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // in characters (not bytes); 0 = no limit
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text through the same filter as typing (limit, content type).
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }

  void Start() override { Show(); }
  void OnPointerClick(PointerEventData&) override {}
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnBackspace() override;
  void OnSubmit() override;

 private:
  std::string Filter(const std::string& current, const std::string& added) const;
  void Change(const std::string& t);
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace twelve
