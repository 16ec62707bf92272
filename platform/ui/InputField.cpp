// Text entry: filtering typed characters, editing and end of edit.
#include "platform/ui/InputField.h"

namespace twelve {

namespace {
// Splits UTF-8 into characters; a broken byte becomes a character of its own so it can be dropped.
std::vector<std::string> Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

std::string InputField::Filter(const std::string& current, const std::string& added) const {
  std::string out = current;
  int count = static_cast<int>(Chars(current).size());
  for (const std::string& ch : Chars(added)) {
    if (characterLimit > 0 && count >= characterLimit) break;
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a one-line field
    if (ch.size() == 1 && c >= 0x80) continue;  // a stray byte of broken UTF-8
    if (contentType == ContentType::IntegerNumber) {
      bool digit = ch.size() == 1 && c >= '0' && c <= '9';
      bool minus = ch == "-" && out.empty();
      if (!digit && !minus) continue;
    }
    out += ch;
    ++count;
  }
  return out;
}

void InputField::SetText(const std::string& t) { Change(Filter("", t)); }

void InputField::SetTextWithoutNotify(const std::string& t) {
  text_ = Filter("", t);
  Show();
}

void InputField::Change(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* tc = textComponent.get()) tc->text = text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::OnSelect() { focused_ = IsInteractable(); }

void InputField::OnDeselect() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (focused_ && IsInteractable()) Change(Filter(text_, utf8));
}

void InputField::OnBackspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  auto chars = Chars(text_);
  chars.pop_back();
  std::string t;
  for (auto& c : chars) t += c;
  Change(t);
}

void InputField::OnSubmit() { OnDeselect(); }

}  // namespace twelve
