// What the services need of the home screen, which lives in the shell: its button count, whether it is
// showing, and its bottom-space layout. The home screen registers itself when it is created; a later
// copy does not replace a live one, and a destroyed home reads as absent.
//   HomeScreenLink::Set(this, [this] { return int(ListButtonGame.size()); }, [this] { SetBottom(); });
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace twelve {

class HomeScreenLink {
 public:
  static void Set(Component* home, std::function<int()> buttonCount, std::function<void()> setBottom);
  static Component* Home();
  // The home screen's object is active in the scene.
  static bool IsActive();
  // The number of game buttons; -1 without a home screen.
  static int ButtonCount();
  // Lays out the bottom banner space again; nothing without a home screen.
  static void SetBottom();
};

}  // namespace twelve
