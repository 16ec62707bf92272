// A list of callbacks a widget fires (a click, a changed value). Listeners may add or clear listeners
// while it fires: the call runs over a copy.
#pragma once

#include <functional>
#include <vector>

namespace twelve {

template <class... Args>
class UIEvent {
 public:
  using Fn = std::function<void(Args...)>;
  void AddListener(Fn fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& fn : copy)
      if (fn) fn(args...);
  }

 private:
  std::vector<Fn> listeners_;
};

}  // namespace twelve
