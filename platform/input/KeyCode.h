// The keys the app reads. The phone's back button arrives as Back and also counts as Escape.
#pragma once

namespace twelve {

enum class KeyCode {
  None, Escape, Back, Space, Return, Backspace, Tab, Delete,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, LeftAlt,
  Count
};

}  // namespace twelve
