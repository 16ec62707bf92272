// Clips what its subtree draws, and where the pointer can hit it, to this object's rect.
// Mask does the same and can hide its own graphic (the clip shape) while clipping.
#pragma once

#include "platform/core/Component.h"

namespace twelve {

class RectMask2D : public Component {};

class Mask : public RectMask2D {
 public:
  bool showMaskGraphic = true;
};

}  // namespace twelve
