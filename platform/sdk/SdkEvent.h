// A callback list an outside service fires: subscribers are added and removed by id, and a subscriber
// may add or remove others while the event is being fired.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace twelve {

template <class... Args>
class SdkEvent {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(Fn fn) {
    subscribers_.push_back({++nextId_, std::move(fn)});
    return nextId_;
  }
  void Remove(int id) {
    for (auto& s : subscribers_)
      if (s.id == id) s.fn = nullptr;
  }
  void Clear() { subscribers_.clear(); }
  int Count() const {
    int n = 0;
    for (auto& s : subscribers_) n += s.fn ? 1 : 0;
    return n;
  }
  // Calls a copy of the list, so changes made by a subscriber take effect at the next fire.
  void Fire(Args... args) const {
    auto copy = subscribers_;
    for (auto& s : copy)
      if (s.fn) s.fn(args...);
  }

 private:
  struct Subscriber {
    int id;
    Fn fn;
  };
  std::vector<Subscriber> subscribers_;
  int nextId_ = 0;
};

}  // namespace twelve
