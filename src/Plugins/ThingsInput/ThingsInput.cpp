/*
 * Turns pointer events on slots into drag events and shows a ghost of the slot being dragged.
 * ThingInput forwards hover and drag to the ThingsInputController instance, which remembers one
 * hovered and one dragged slot and raises a begin, then a finish or a cancel.
 * ThingDragGhostController listens to these events, copies the slot's view and moves the copy with
 * the pointer until the drag ends. Both controllers are found through static pointers set in
 * Awake, so the input controller must be awake before the ghost controller's Start, or no
 * subscription is made.
 */
#include "Plugins/ThingsInput/ThingsInput.h"

#include "Engine/Input.h"
#include "Engine/Object.h"
#include "Engine/Prefab.h"
#include "Engine/Screen.h"
#include "Engine/UI/Text.h"

namespace Plugins::ThingsInput {

namespace {
ThingsInputController*& TheController() {
    static ThingsInputController* controller = nullptr;
    return controller;
}
ThingDragGhostController*& TheGhosts() {
    static ThingDragGhostController* controller = nullptr;
    return controller;
}
// A copy is built afresh by its prefab's builder: the texts the source shows now are carried over, so that
// the ghost shows what the slot showed.
void CopyTexts(const Engine::GameObject& source, Engine::GameObject& copy) {
    // Texts are paired by position in the two hierarchies, inactive ones included; a surplus on
    // either side is left alone.
    const auto from = source.GetComponentsInChildren<Engine::Text>(true);
    const auto to = copy.GetComponentsInChildren<Engine::Text>(true);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) to[i]->SetText(from[i]->GetText());
}

}  // namespace

ThingsInputController* ThingsInputController::Instance() {
    return TheController();
}

void ThingsInputController::Awake() {
    TheController() = this;
}

void ThingsInputController::OnDestroy() {
    // Clears the pointer only if it still names this object, so a controller that woke later stays
    // registered.
    if (TheController() == this) TheController() = nullptr;
}

void ThingsInputController::OnDisable() {
    _hoveredThing = nullptr;
    _draggingThing = nullptr;
}

void ThingsInputController::OnSlotBeginDrag(IThingInfo* thing) {
    // The first drag wins: a second one is ignored until the first has ended.
    if (_draggingThing != nullptr) return;
    _draggingThing = thing;
    SlotBeginDrag.Invoke(thing);
}

void ThingsInputController::OnSlotEndDrag(IThingInfo* thing) {
    // Only the slot that began the drag can end it; the end of an ignored second drag stops here.
    if (thing == nullptr || thing != _draggingThing) return;
    // The hovered slot may be the dragged one itself, so a finish can carry the same thing twice.
    if (_hoveredThing != nullptr)
        SlotFinishDrag.Invoke(thing, _hoveredThing);
    else
        SlotCancelDrag.Invoke(thing);
    // Cleared after the events, so that their handlers can still read DraggingThing().
    _draggingThing = nullptr;
}

void ThingsInputController::OnSlotExit(IThingInfo* thing) {
    const auto& touches = Engine::Input::Touches();
    // Looks at the first touch alone. If the exit comes before the end of the drag, clearing the
    // hover on a lifted finger would turn a finish into a cancel. With no touches, as with a
    // mouse, an exit clears it.
    const bool lifted = !touches.empty() && touches.front().phase == Engine::TouchPhase::Ended;
    _hoveredThing = lifted ? thing : nullptr;
}

void ThingInput::Awake() {
    // Stays null when the object has no IThingInfo; the drag handlers test for that, and a null
    // hover simply means no target.
    thingInfo = GetGameObject()->GetComponent<IThingInfo>();
}

void ThingInput::OnPointerEnter(const Engine::PointerEventData&) {
    if (!hover) return;
    if (auto* controller = ThingsInputController::Instance()) controller->OnSlotEnter(thingInfo);
}

void ThingInput::OnPointerExit(const Engine::PointerEventData&) {
    if (!hover) return;
    if (auto* controller = ThingsInputController::Instance()) controller->OnSlotExit(thingInfo);
}

void ThingInput::OnBeginDrag(const Engine::PointerEventData&) {
    if (thingInfo == nullptr || !thingInfo->draggable() || !drag) return;
    if (auto* controller = ThingsInputController::Instance()) controller->OnSlotBeginDrag(thingInfo);
}

void ThingInput::OnEndDrag(const Engine::PointerEventData&) {
    if (thingInfo == nullptr || !thingInfo->draggable() || !drag) return;
    if (auto* controller = ThingsInputController::Instance()) controller->OnSlotEndDrag(thingInfo);
}

ThingDragGhostController* ThingDragGhostController::Instance() {
    return TheGhosts();
}

void ThingDragGhostController::Awake() {
    TheGhosts() = this;
}

void ThingDragGhostController::Start() {
    if (auto* input = ThingsInputController::Instance()) {
        _begin = input->SlotBeginDrag.Subscribe([this](IThingInfo* thing) { OnThingBeginDrag(thing); });
        _cancel = input->SlotCancelDrag.Subscribe([this](IThingInfo* thing) { OnThingCancelDrag(thing); });
        _finish = input->SlotFinishDrag.Subscribe(
            [this](IThingInfo* thing, IThingInfo* target) { OnThingFinishDrag(thing, target); });
    }
}

void ThingDragGhostController::OnDestroy() {
    if (TheGhosts() == this) TheGhosts() = nullptr;
}

void ThingDragGhostController::OnThingBeginDrag(IThingInfo* thing) {
    // IThingInfo is not a Component, so this casts across to the object's other base; it gives
    // null for a null thing or one that is no component.
    auto* component = dynamic_cast<Engine::Component*>(thing);
    auto* ghost = component ? component->GetGameObject()->GetComponent<ThingDragGhost>() : nullptr;
    // Leaving before hasCurrentThing is set makes the later EndGhost do nothing for this drag.
    if (ghost == nullptr) return;
    auto* source = ghost->GetViewClone();
    if (source == nullptr) return;
    currentThing = ghost;
    ghost->SetHidden(true);
    hasCurrentThing = true;
    auto* copy = Engine::Instantiate(*source, fxCanvasContainer.Get());
    CopyTexts(*source, *copy);
    dragFxView = copy;
    auto* rect = dynamic_cast<Engine::RectTransform*>(copy->GetTransform());
    dragFxViewRectTransform = rect;
    if (rect != nullptr) {
        rect->SetAnchoredPosition(PointerToCanvasPosition());
        // Anchors and pivot in the middle make the position count from the container's centre, as
        // PointerToCanvasPosition does.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        if (auto* sourceRect = dynamic_cast<Engine::RectTransform*>(source->GetTransform())) {
            const auto size = sourceRect->GetRect();
            // Axis 0 is the width and axis 1 the height; the copy takes the size of the slot's
            // view.
            rect->SetSizeWithCurrentAnchors(0, size.width);
            rect->SetSizeWithCurrentAnchors(1, size.height);
        }
        // Placed again because the anchors, pivot and size have changed since the first placement.
        rect->SetAnchoredPosition(PointerToCanvasPosition());
    }
    // The source was deactivated above, so the copy is switched on explicitly.
    copy->SetActive(true);
}

void ThingDragGhostController::Update() {
    if (!hasCurrentThing) return;
    if (auto* rect = dragFxViewRectTransform.Get()) rect->SetAnchoredPosition(PointerToCanvasPosition());
}

void ThingDragGhostController::EndGhost() {
    // Cancel and finish both end up here; the flag makes a call without a ghost harmless.
    if (!hasCurrentThing) return;
    if (auto* ghost = currentThing.Get()) ghost->SetHidden(false);
    hasCurrentThing = false;
    if (auto* view = dragFxView.Get()) Engine::Object::Destroy(view);
    dragFxView.Reset();
    dragFxViewRectTransform.Reset();
}

Engine::Vector2 ThingDragGhostController::PointerToCanvasPosition() const {
    const auto pointer = Engine::Input::MousePosition();
    auto* container = fxCanvasContainer.Get();
    const auto size = container ? container->GetRect() : Engine::Rect{};
    const float sw = Engine::Screen::Width(), sh = Engine::Screen::Height();
    // Scales screen pixels to container units, then moves the origin to the centre. With a
    // 1920x1080 container on a 960x540 screen, pointer (240, 270) gives 480 - 960 = -480 and 540 -
    // 540 = 0. Without a container the size is zero and so is the result.
    return {pointer.x * size.width / sw - size.width / 2.0f,
            pointer.y * size.height / sh - size.height / 2.0f};
}

}  // namespace Plugins::ThingsInput
