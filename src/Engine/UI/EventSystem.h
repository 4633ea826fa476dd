#pragma once

// The UI event system: a component that, in its Update, reads the frame's pointer input (the mouse's
// three buttons and the touches of Engine::Input), finds the element under each pointer that moved, pressed
// or released in the frame and delivers the pointer events to the handler components
// (Engine/UI/PointerEventData.h). A resting pointer, and a mouse that was never given, is not hit-tested:
// an element that comes under it is met at the pointer's next event. One is current at a time: the one
// enabled last.
//
// Hit test: over every active and enabled root canvas of the loaded scenes, the active and enabled
// graphics with RaycastTarget() whose rectangle holds the point, seen through the canvas's camera for a
// screen-space-camera or world canvas. Graphics under a canvas group that does not block raycasts are
// skipped, and so are those where an active and enabled ICanvasRaycastFilter on the graphic's object or
// above it refuses the point. The topmost is drawn last: canvases drawn over the screen above the others,
// then later canvases (scene and hierarchy order) above earlier ones, then later graphics in the canvas's
// hierarchy above earlier ones.
//
// Delivery, per pointer and frame: a press sends pointer down to the nearest object up from the hit
// that handles it (else the nearest click handler takes the press) and marks the nearest drag handler as
// the drag object. Once the pointer is PixelDragThreshold() pixels away from its press, begin drag goes
// to the drag object and drag follows on every frame the pointer moves; when the drag object is not the
// pressed one, the press is let go (pointer up) and no click follows. A release sends pointer up to the
// pressed object, a click when the release is over the same click handler, drop to the nearest drop
// handler under the pointer and end drag to the drag object. Enter and exit go to every object between
// the old and the new element under the pointer and their common parent; a touch enters on its press and
// exits after its release. A handler gets the event when its component is active and enabled; an
// EventTrigger on the object counts as a handler of every kind and gets the event by its entries.

#include <map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

class Graphic;

// Components told when their object becomes, or stops being, the selected control of the event system.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// A component that narrows the hit test of the graphics on its object and below: a point it refuses
// passes through them to whatever lies underneath.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // eventCamera: the canvas's camera, nullptr for a canvas drawn over the screen.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

struct RaycastResult {
    Ref<GameObject> gameObject;
    const Camera* eventCamera = nullptr;
};

class EventSystem : public Component {
public:
    // The event system that is active and enabled and was enabled last, or nullptr.
    static EventSystem* Current();

    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Every raycast target under the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the pointer (a mouse button's id or a finger's id) is over a UI element now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The selected control (the one that takes typed text), nullptr when none or destroyed.
    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Nothing when selected is already the selection. Otherwise the deselect handlers of the old
    // selection run, then the new one is set and its select handlers run (active and enabled ones only;
    // one that throws is logged). nullptr clears the selection.
    void SetSelectedGameObject(GameObject* selected);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessMouse();
    void ProcessTouches();
    // One pointer's press (when pressed) and release (when released), then its move and its drag.
    void ProcessPointer(PointerEventData& data, const RaycastResult& hit, bool pressed, bool released,
                        bool tracksHover);
    void Press(PointerEventData& data, const RaycastResult& hit);
    void Release(PointerEventData& data, GameObject* over);
    void Drag(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* target);
    // Lets go of every press and drag and exits every hovered element (when disabled).
    void CancelAll();

    int _pixelDragThreshold = 10;
    Ref<GameObject> _selected;
    std::map<int, PointerEventData> _pointers;
    Vector2 _lastMouse{};
    bool _hasLastMouse = false;
};

}  // namespace Engine
