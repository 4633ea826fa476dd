#pragma once

// A pointer event of the UI: where the pointer is on the screen and the camera that pressed (nullptr for
// a canvas drawn over the screen). Headless: whoever stands for the event system fills and delivers it.

#include "Engine/Math.h"
#include "Engine/UI/EventTrigger.h"

namespace Engine {

class Camera;

class PointerEventData : public BaseEventData {
public:
    Vector2 position;
    const Camera* pressEventCamera = nullptr;
};

// A component that is told of clicks on its object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
