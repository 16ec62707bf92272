// What the event system tells UI components about a pointer, and the handler interfaces a component
// implements to hear it. An event goes to the first object, from the hit graphic up through its parents,
// that has an enabled component implementing the handler.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace twelve {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;        // scene pixels, origin bottom-left
  Vec2 delta;           // movement since the last event of this pointer
  Vec2 pressPosition;   // where the press began
  GameObject* pointerPress = nullptr;  // object that took the press (valid during the call)
  GameObject* pointerDrag = nullptr;   // object that takes the drag
  GameObject* hit = nullptr;           // topmost raycast target under the pointer now
  bool dragging = false;
  bool eligibleForClick = false;  // still within the click threshold of the press position
  // A down handler can clear this to get drag events from the first movement (sliders).
  bool useDragThreshold = true;
  // A wheel's turn, in notches: y positive away from the user (up the page), x positive to the right.
  Vec2 scrollDelta;
  bool used = false;
  void Use() { used = true; }
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };

// A component that takes keyboard text while selected (a press on it selects it; a press elsewhere
// deselects it).
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnBackspace() = 0;
  virtual void OnSubmit() = 0;
};

}  // namespace twelve
