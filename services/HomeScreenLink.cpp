// The home-screen link (see HomeScreenLink.h).
#include "services/HomeScreenLink.h"

#include "platform/core/GameObject.h"

namespace twelve {

namespace {
// Holds the one registered home screen and its two callbacks in a static made on first use. Every
// query checks the reference before using a callback, because the callbacks may capture a home
// that has since been destroyed.
struct Link {
  Ref<Component> home;
  std::function<int()> buttonCount;
  std::function<void()> setBottom;
};
Link& L() {
  static Link l;
  return l;
}
}  // namespace

void HomeScreenLink::Set(Component* home, std::function<int()> buttonCount, std::function<void()> setBottom) {
  // The same home may register again, which replaces its callbacks.
  if (L().home && L().home.get() != home) return;
  L() = {Ref<Component>(home), std::move(buttonCount), std::move(setBottom)};
}

Component* HomeScreenLink::Home() { return L().home.get(); }

bool HomeScreenLink::IsActive() {
  Component* h = Home();
  return h && h->gameObject() && h->gameObject()->activeInHierarchy();
}

int HomeScreenLink::ButtonCount() { return Home() && L().buttonCount ? L().buttonCount() : -1; }

void HomeScreenLink::SetBottom() {
  if (Home() && L().setBottom) L().setBottom();
}

}  // namespace twelve
