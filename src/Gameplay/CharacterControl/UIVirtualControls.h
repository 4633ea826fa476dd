#pragma once

// The on-screen controls of the gameplay canvas: the floating joystick placed under the finger, the touch
// zone that turns finger drags into per-frame look deltas, a button's press and click, the desktop mouse
// look, and the canvas sink that scales the look by the user's sensitivity and writes both into the linked
// character input. Driven by the UI's pointer events; their outputs go through events that the panel's
// asset binds. Main thread.

#include <memory>
#include <string>

#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Input.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"

namespace Core::Transition {
class MonoTransition;
}
namespace UI::uGUIManager {
class UIManager;
}
namespace Utils::ObservableVars {
template <class T>
class Observable;
}

namespace Gameplay::CharacterControl {

class CharacterInputs;
class ResetMovementInputMessage;

class UICanvasControllerInput : public Engine::Component {
public:
    // The input of the current player character; nullptr: the controls write nowhere.
    CharacterInputs* characterInputs = nullptr;

    void VirtualMoveInput(Engine::Vector2 virtualMoveDirection);
    // look = direction times the sensitivity, component-wise.
    void VirtualLookInput(Engine::Vector2 virtualLookDirection);
    void VirtualJumpInput(bool virtualJumpState);
    Engine::Vector2 Sensitivity() const { return _sensitivity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CopySensitivity();

    // "sensivity_x" and "sensivity_y" (8 and 4 by default).
    Engine::Vector2 _sensitivity{8.0f, 4.0f};
    Utils::ObservableVars::Observable<float>* _sensitivityXvalue = nullptr;
    Utils::ObservableVars::Observable<float>* _sensitivityYvalue = nullptr;
    Engine::Subscription _sensitivityXchanged;
    Engine::Subscription _sensitivityYchanged;
};

class UIVirtualJoystick : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IDragHandler,
                          public Engine::IPointerUpHandler,
                          public Core::MessageSystem::IMessageListener<ResetMovementInputMessage> {
public:
    static constexpr float GlowWidthPerOutput = 800.0f;
    static constexpr float MinGlowWidth = 200.0f;
    static constexpr float MaxGlowWidth = 600.0f;

    Engine::Ref<Engine::RectTransform> containerRect;
    // The base that moves to the touch; its half width is the travel's radius.
    Engine::Ref<Engine::RectTransform> joystickRect;
    Engine::Ref<Engine::RectTransform> handleRect;
    Core::Transition::MonoTransition* joystickTransition = nullptr;
    Engine::Ref<Engine::RectTransform> joystickTargetPoint;
    Engine::Ref<Engine::RectTransform> joystickTargetGlow;
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    Engine::Event<Engine::Vector2> joystickOutputEvent;

    UIVirtualJoystick();
    ~UIVirtualJoystick() override;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnMessage(const ResetMovementInputMessage& message) override;

    bool IsDragging() const { return _isDragging; }
    // The output of a drag offset (local units from the base's centre) for a base of that half size, with
    // the offset clamped to the circle of the half width.
    static Engine::Vector2 Output(Engine::Vector2 offset, Engine::Vector2 halfSize, float multiplier,
                                  bool invertX, bool invertY, Engine::Vector2* clamped = nullptr);
    // 800 x |output|, kept within 200 to 600.
    static float GlowWidth(Engine::Vector2 output);
    // The arrow's angle about the screen axis, degrees.
    static float ArrowAngle(Engine::Vector2 output);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();
    void Subscribe();
    void Unsubscribe();
    void ApplyVisibility(float joystickEnabled);
    void SetHandle(Engine::Vector2 position);

    bool _isDragging = false;
    bool _isSubscribed = false;
    Engine::Vector3 _initialJoystickPosition;
    Engine::Subscription _joystickEnabledChanged;
};

class UIVirtualTouchZone : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler,
                           public Engine::IPointerUpHandler {
public:
    Engine::Ref<Engine::RectTransform> containerRect;
    // Touches over it are not taken (buttons inside the zone).
    Engine::Ref<Engine::RectTransform> ignoreRect;
    Engine::Ref<Engine::RectTransform> handleRect;
    float magnitudeMultiplierX = 1.0f;
    float magnitudeMultiplierY = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    Engine::Event<Engine::Vector2> touchZoneOutputEvent;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    Engine::Vector2 lastPointerPosition;
    Engine::Vector2 currentPointerPosition;
    bool wasDragged = false;
    int currentPointerId = 0;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Ignored(const Engine::PointerEventData& eventData) const;
    Engine::Vector2 Local(const Engine::PointerEventData& eventData) const;
    void Release();
    void SetMarker(bool visible, Engine::Vector2 position);
};

// An on-screen button: its state (true while a touch presses it) and its clicks.
class UIVirtualButton : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler {
public:
    Engine::Event<bool> buttonStateOutputEvent;
    Engine::Event<> buttonClickOutputEvent;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
};

// The desktop mouse look: while active the pointer is locked and each frame the two mouse axes go out
// (zero while a screen blocks the game's input); the exit key frees the pointer. A press on the control or
// enabling it activates it.
class MouseLookControl : public Engine::Component, public Engine::IPointerDownHandler {
public:
    float magnitudeMultiplierX = 1.0f;
    float magnitudeMultiplierY = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    Engine::KeyCode exitKey = Engine::KeyCode::Q;
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    Engine::Event<Engine::Vector2> outputEvent;

    // Unchanged: nothing; else locks (true) or frees the pointer and sends the zero vector.
    void SetActiveState(bool value);
    bool ActiveControls() const { return _activeControls; }
    void OnPointerDown(const Engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool _activeControls = false;
    std::shared_ptr<::UI::uGUIManager::UIManager> _UIManager;
};

}  // namespace Gameplay::CharacterControl
