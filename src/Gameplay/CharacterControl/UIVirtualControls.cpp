/*
 * Turns pointer events, mouse axes and user settings into move, look and button values, which
 * leave through output events or go straight into the linked character input. The joystick sends
 * its vector directly from the drag handler, while the touch zone only records positions there and
 * sends one look delta per frame from Update. Receivers keep no timeout here, so joystick, touch
 * zone and mouse look each send a zero vector when they are released or switched off.
 * Subscriptions to settings and messages are taken in OnEnable and given back in OnDisable.
 */
#include "Gameplay/CharacterControl/UIVirtualControls.h"

#include <algorithm>
#include <cmath>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Settings/SettingsManager.h"
#include "Core/Transition/MonoTransition.h"
#include "Engine/GameObject.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::CharacterControl {

using Engine::Vector2;

namespace {

// Uses the camera of the press, so every point of one drag is measured in the same local space of
// the rectangle.
Vector2 LocalPoint(const Engine::RectTransform* rect, const Engine::PointerEventData& eventData) {
    Vector2 local{};
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position,
                                                                     eventData.pressEventCamera, local);
    return local;
}

}  // namespace

// ---- the canvas sink ----

void UICanvasControllerInput::VirtualMoveInput(Vector2 virtualMoveDirection) {
    if (characterInputs) characterInputs->MoveInput(virtualMoveDirection);
}

// With the default sensitivity of 8 and 4, a direction of (2, -1) reaches the input as (16, -4).
void UICanvasControllerInput::VirtualLookInput(Vector2 virtualLookDirection) {
    if (characterInputs)
        characterInputs->LookInput(
            {virtualLookDirection.x * _sensitivity.x, virtualLookDirection.y * _sensitivity.y});
}

void UICanvasControllerInput::VirtualJumpInput(bool virtualJumpState) {
    if (characterInputs) characterInputs->JumpInput(virtualJumpState);
}

// The kept pointers refer to values inside the settings object, which must therefore stay alive
// until OnDisable. Without settings the sensitivity stays as it was.
void UICanvasControllerInput::OnEnable() {
    const auto settings = Core::App::SettingsManager();
    if (!settings) return;
    _sensitivityXvalue = &settings->sensivityX.value;
    _sensitivityYvalue = &settings->sensivityY.value;
    _sensitivityXchanged = _sensitivityXvalue->OnValueChanged.Subscribe([this](float) { CopySensitivity(); });
    _sensitivityYchanged = _sensitivityYvalue->OnValueChanged.Subscribe([this](float) { CopySensitivity(); });
    // The subscriptions report later changes; this takes over the values as they stand now.
    CopySensitivity();
}

void UICanvasControllerInput::OnDisable() {
    _sensitivityXchanged.Unsubscribe();
    _sensitivityYchanged.Unsubscribe();
    _sensitivityXvalue = nullptr;
    _sensitivityYvalue = nullptr;
}

// Either change copies both axes; the null checks cover calls outside the enabled time.
void UICanvasControllerInput::CopySensitivity() {
    if (_sensitivityXvalue) _sensitivity.x = _sensitivityXvalue->Value();
    if (_sensitivityYvalue) _sensitivity.y = _sensitivityYvalue->Value();
}

// ---- the joystick ----

UIVirtualJoystick::UIVirtualJoystick() = default;

UIVirtualJoystick::~UIVirtualJoystick() = default;

// Example: half size (100, 100) and offset (150, 200) have length 250, so the offset is cut to
// (60, 80) and the output with multiplier 1 is (0.6, 0.8).
Vector2 UIVirtualJoystick::Output(Vector2 offset, Vector2 halfSize, float multiplier, bool invertX,
                                  bool invertY, Vector2* clamped) {
    // Only the half width is the radius, also for a base that is not square.
    const float radius = halfSize.x;
    // The strict comparison also keeps a zero offset out of the division by its length.
    if (offset.x * offset.x + offset.y * offset.y > radius * radius) {
        const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        offset = {offset.x / length * radius, offset.y / length * radius};
    }
    // Stored before inversion and multiplier, so the handle stays under the finger even when an
    // output axis is inverted.
    if (clamped) *clamped = offset;
    // Each axis is divided by its own half size; a zero size yields 0 instead of a division by
    // zero.
    const float x = halfSize.x != 0.0f ? (invertX ? -offset.x : offset.x) * multiplier / halfSize.x : 0.0f;
    const float y = halfSize.y != 0.0f ? (invertY ? -offset.y : offset.y) * multiplier / halfSize.y : 0.0f;
    return {x, y};
}

// A magnitude of 0.5 gives 400; below 0.25 the width stays at 200, above 0.75 at 600.
float UIVirtualJoystick::GlowWidth(Vector2 output) {
    return std::clamp(GlowWidthPerOutput * output.Magnitude(), MinGlowWidth, MaxGlowWidth);
}

// The arrow's zero rotation stands for up: output (0, 1) gives 0 degrees, (1, 0) gives -90 and
// (-1, 0) gives 90.
float UIVirtualJoystick::ArrowAngle(Vector2 output) {
    return std::atan2(output.y, output.x) * 57.29578f - 90.0f;
}

void UIVirtualJoystick::Start() {
    // The resting place has to be read before a press moves the base, as Release returns the base
    // to it.
    if (auto* joystick = joystickRect.Get()) _initialJoystickPosition = joystick->LocalPosition();
    SetHandle({});
    if (joystickTransition) joystickTransition->Hide(false, nullptr);
}

void UIVirtualJoystick::OnEnable() {
    Subscribe();
}

void UIVirtualJoystick::OnDisable() {
    if (joystickTransition) joystickTransition->Hide(false, nullptr);
    _isDragging = false;
    // Without this zero the receiver would be left with the last drag's direction.
    joystickOutputEvent.Invoke(Vector2{});
    Unsubscribe();
}

void UIVirtualJoystick::OnDestroy() {
    Unsubscribe();
}

// The flag pairs the calls, so OnDestroy after OnDisable does nothing more. A missing message bus
// or settings object just skips its part.
void UIVirtualJoystick::Subscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    if (auto bus = Core::App::MessageBus()) bus->Subscribe(this);
    if (const auto settings = Core::App::SettingsManager()) {
        auto& enabled = settings->joystickEnabled.value;
        _joystickEnabledChanged =
            enabled.OnValueChanged.Subscribe([this](float value) { ApplyVisibility(value); });
        ApplyVisibility(enabled.Value());
    }
}

void UIVirtualJoystick::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto bus = Core::App::MessageBus()) bus->Unsubscribe(this);
    _joystickEnabledChanged.Unsubscribe();
}

// The setting is a float used as a switch: above 0 shows the base, 0 or less hides it.
void UIVirtualJoystick::ApplyVisibility(float joystickEnabled) {
    if (auto* joystick = joystickRect.Get()) joystick->GetGameObject()->SetActive(joystickEnabled > 0.0f);
}

void UIVirtualJoystick::SetHandle(Vector2 position) {
    if (auto* handle = handleRect.Get()) handle->SetAnchoredPosition(position);
}

void UIVirtualJoystick::OnPointerDown(const Engine::PointerEventData& eventData) {
    const Vector2 local = LocalPoint(containerRect.Get(), eventData);
    // The container's local point becomes the base's local position unchanged, so both must share
    // one local space.
    if (auto* joystick = joystickRect.Get()) joystick->SetLocalPosition({local.x, local.y, 0.0f});
    if (joystickTransition) joystickTransition->Show();
    SetHandle({});
    // Must be set before the OnDrag call, which otherwise returns at once. The base already sits
    // at the touch, so that first drag yields a zero offset.
    _isDragging = true;
    OnDrag(eventData);
}

void UIVirtualJoystick::OnDrag(const Engine::PointerEventData& eventData) {
    // After a Release caused by a message the finger may still be down; its further drags are
    // ignored until a new press.
    if (!_isDragging) return;
    auto* joystick = joystickRect.Get();
    if (!joystick) return;
    // The base stays put during a drag, so the offset is always measured from where the press
    // placed it.
    const Vector2 local = LocalPoint(containerRect.Get(), eventData);
    const Engine::Vector3 base = joystick->LocalPosition();
    const Engine::Rect rect = joystick->GetRect();
    Vector2 clamped;
    const Vector2 output =
        Output({local.x - base.x, local.y - base.y}, {rect.width * 0.5f, rect.height * 0.5f},
               magnitudeMultiplier, invertXOutputValue, invertYOutputValue, &clamped);
    // Arrow and glow follow the output, with inversion and multiplier, whereas the handle follows
    // the clamped offset.
    if (auto* arrow = joystickTargetPoint.Get()) arrow->SetLocalEulerAngles({0.0f, 0.0f, ArrowAngle(output)});
    if (auto* glow = joystickTargetGlow.Get()) glow->SetSizeDelta({GlowWidth(output), glow->SizeDelta().y});
    joystickOutputEvent.Invoke(output);
    SetHandle(clamped);
}

void UIVirtualJoystick::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    Release();
}

// Ends a running drag just as lifting the finger does.
void UIVirtualJoystick::OnMessage(const ResetMovementInputMessage& /*message*/) {
    Release();
}

void UIVirtualJoystick::Release() {
    _isDragging = false;
    joystickOutputEvent.Invoke(Vector2{});
    SetHandle({});
    if (!joystickTransition) {
        if (auto* joystick = joystickRect.Get()) joystick->SetLocalPosition(_initialJoystickPosition);
        return;
    }
    // The callback may run later, so it holds a Ref it can test instead of a bare this. The base
    // moves back only in that callback, not while hiding is still under way.
    const Engine::Ref<UIVirtualJoystick> self(this);
    joystickTransition->Hide(true, [self] {
        if (auto* joystick = self ? self->joystickRect.Get() : nullptr)
            joystick->SetLocalPosition(self->_initialJoystickPosition);
    });
}

// ---- the touch zone ----

Vector2 UIVirtualTouchZone::Local(const Engine::PointerEventData& eventData) const {
    return LocalPoint(containerRect.Get(), eventData);
}

// Without an ignore rectangle no touch is refused.
bool UIVirtualTouchZone::Ignored(const Engine::PointerEventData& eventData) const {
    const auto* ignore = ignoreRect.Get();
    return ignore && Engine::RectTransformUtility::RectangleContainsScreenPoint(ignore, eventData.position,
                                                                                eventData.pressEventCamera);
}

void UIVirtualTouchZone::SetMarker(bool visible, Vector2 position) {
    auto* handle = handleRect.Get();
    if (!handle) return;
    handle->GetGameObject()->SetActive(visible);
    handle->SetAnchoredPosition(position);
}

void UIVirtualTouchZone::Start() {
    if (auto* handle = handleRect.Get()) handle->GetGameObject()->SetActive(false);
}

void UIVirtualTouchZone::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (Ignored(eventData)) return;
    // Both positions start at the touch, so a press alone causes no look movement. The newest
    // accepted press also takes over the pointer id, and drags of an earlier finger no longer
    // count.
    lastPointerPosition = Local(eventData);
    currentPointerPosition = lastPointerPosition;
    SetMarker(true, lastPointerPosition);
    currentPointerId = eventData.pointerId;
}

// Only records the position; several drags within one frame merge into a single delta in Update.
void UIVirtualTouchZone::OnDrag(const Engine::PointerEventData& eventData) {
    if (eventData.pointerId != currentPointerId || Ignored(eventData)) return;
    currentPointerPosition = Local(eventData);
    wasDragged = true;
}

void UIVirtualTouchZone::OnPointerUp(const Engine::PointerEventData& eventData) {
    if (eventData.pointerId != currentPointerId) return;
    Release();
}

void UIVirtualTouchZone::Update() {
    // A finger that rests sends zero each frame, so the look stops although the touch goes on.
    if (!wasDragged) {
        touchZoneOutputEvent.Invoke(Vector2{});
        return;
    }
    // Example: from (100, 50) to (110, 45) with both multipliers 2 sends (20, -10), or (20, 10)
    // with Y inverted.
    const Vector2 delta{currentPointerPosition.x - lastPointerPosition.x,
                        currentPointerPosition.y - lastPointerPosition.y};
    touchZoneOutputEvent.Invoke({(invertXOutputValue ? -delta.x : delta.x) * magnitudeMultiplierX,
                                 (invertYOutputValue ? -delta.y : delta.y) * magnitudeMultiplierY});
    // Clearing the flag and moving the start point makes each stretch of movement count once.
    wasDragged = false;
    lastPointerPosition = currentPointerPosition;
}

void UIVirtualTouchZone::OnDisable() {
    Release();
}

// Dropping the flag discards movement not yet sent, so the zero is not followed by a leftover
// delta in the next Update.
void UIVirtualTouchZone::Release() {
    lastPointerPosition = {};
    currentPointerPosition = {};
    wasDragged = false;
    touchZoneOutputEvent.Invoke(Vector2{});
    SetMarker(false, {});
}

// ---- the button ----

void UIVirtualButton::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    buttonStateOutputEvent.Invoke(true);
}

void UIVirtualButton::OnPointerUp(const Engine::PointerEventData& /*eventData*/) {
    buttonStateOutputEvent.Invoke(false);
}

// Clicks have their own event, separate from the pressed state, so a binding can use either.
void UIVirtualButton::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
    buttonClickOutputEvent.Invoke();
}

// ---- the desktop mouse look ----

void MouseLookControl::SetActiveState(bool value) {
    // Makes repeated calls harmless, such as OnDestroy after OnDisable or a press while already
    // active.
    if (_activeControls == value) return;
    _activeControls = value;
    Engine::Cursor::SetLockState(value ? Engine::CursorLockMode::Locked : Engine::CursorLockMode::None);
    outputEvent.Invoke(Vector2{});
}

void MouseLookControl::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    SetActiveState(true);
}

void MouseLookControl::OnEnable() {
    _UIManager = Core::App::UIManager();
    SetActiveState(true);
}

void MouseLookControl::OnDisable() {
    SetActiveState(false);
}

void MouseLookControl::OnDestroy() {
    SetActiveState(false);
}

void MouseLookControl::Update() {
    // Nothing is sent while inactive; the zero from SetActiveState was the last value.
    if (!_activeControls) return;
    // Tested before the UI block, so the key frees the pointer even while a screen blocks input.
    if (Engine::Input::GetKeyDown(exitKey)) {
        SetActiveState(false);
        return;
    }
    // Blocking leaves the control active and the lock state untouched, so the look resumes by
    // itself once the screen is gone.
    if (_UIManager && _UIManager->IsInputBlockedByUI()) {
        outputEvent.Invoke(Vector2{});
        return;
    }
    const float x = Engine::Input::GetAxis(horizontalAxis);
    const float y = Engine::Input::GetAxis(verticalAxis);
    outputEvent.Invoke({(invertXOutputValue ? -x : x) * magnitudeMultiplierX,
                        (invertYOutputValue ? -y : y) * magnitudeMultiplierY});
}

}  // namespace Gameplay::CharacterControl
