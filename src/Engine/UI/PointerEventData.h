#pragma once

// A pointer event of the UI and the handler interfaces that the event system (Engine/UI/EventSystem.h)
// delivers it to: the components of the element under the pointer, or of the element being pressed or
// dragged. Positions are screen pixels with the origin at the bottom left.

#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/EventTrigger.h"

namespace Engine {

class Camera;

class PointerEventData : public BaseEventData {
public:
    enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

    // -1, -2, -3 for the mouse's left, right and middle button; a finger's id for a touch.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{};
    // Movement since the last frame.
    Vector2 delta{};
    // Where the pointer went down.
    Vector2 pressPosition{};
    // The camera that draws the canvas of the pressed element (nullptr for a canvas drawn over the screen).
    const Camera* pressEventCamera = nullptr;
    // The topmost raycast target under the pointer this frame.
    Ref<GameObject> pointerCurrentRaycast;
    // The element that took the press (pointer down or click handler), the element hit at the press, the
    // element that takes the drag, and the element the pointer is over (the one told of the enter).
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    bool dragging = false;
    // A release over the pressed element clicks it; cleared when a drag takes the pointer elsewhere.
    bool eligibleForClick = false;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
