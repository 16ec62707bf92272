// Pointer messages for world objects with a collider, sent when the pointer hits no UI: press,
// release (to the object pressed), drag (each frame while held), enter, exit, and release over the
// same object that was pressed (a tap on it).
#pragma once

namespace twelve {

class IMouseDownHandler { public: virtual ~IMouseDownHandler() = default; virtual void OnMouseDown() = 0; };
class IMouseUpHandler { public: virtual ~IMouseUpHandler() = default; virtual void OnMouseUp() = 0; };
class IMouseDragHandler { public: virtual ~IMouseDragHandler() = default; virtual void OnMouseDrag() = 0; };
class IMouseEnterHandler { public: virtual ~IMouseEnterHandler() = default; virtual void OnMouseEnter() = 0; };
class IMouseExitHandler { public: virtual ~IMouseExitHandler() = default; virtual void OnMouseExit() = 0; };
class IMouseUpAsButtonHandler { public: virtual ~IMouseUpAsButtonHandler() = default; virtual void OnMouseUpAsButton() = 0; };

}  // namespace twelve
