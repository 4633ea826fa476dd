#pragma once

#include <memory>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseGroupVisibilityToggle.h"
#include "UI/UIElements/UITimer.h"

namespace Engine {
class Camera;
}

namespace Gameplay::Location::UI {

// A rectangle on the screen with its origin at the top left.
struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The location HUD's "SensePanel": the button that switches the vampire sense on, its four looks (paid or
// VIP-free, on or off), the countdown, the attention animation and the group toggles. It follows the sense
// from its show to its hide. Main thread.
class SenseButtonPanel : public Core::UI::UIElement {
public:
    static constexpr const char* Id = "SensePanel";

    // Screen data.
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<::UI::UIElements::UITimer> timer;
    std::vector<Engine::Ref<Engine::GameObject>> stateActiveObjects;
    std::vector<Engine::Ref<Engine::GameObject>> statePassiveObjects;
    std::vector<Engine::Ref<Engine::GameObject>> stateVipActive;
    std::vector<Engine::Ref<Engine::GameObject>> stateVipPassive;
    Engine::Ref<Core::Transition::MonoTransition> activeTransition;
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<SenseGroupVisibilityToggle>> settingToggles;

    // Plays the attention animation now, only while the sense is off.
    void ForceTriggerAnimation();
    // The button's corners projected through the camera, as a rectangle from the screen's top left.
    ScreenRect GetSenseButtonRect(const Engine::Camera& camera) const;
    // The same from the two projected corners and the screen height.
    static ScreenRect ButtonRect(Engine::Vector3 bottomLeft, Engine::Vector3 topRight, float screenHeight);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void RefreshState();
    void RefreshAvailability();

    std::shared_ptr<RivuruvSense::IRivuruvSenseManager> _rivuruvSenseManager;
    RivuruvSense::SenseState _lastState = RivuruvSense::SenseState::Passive;
    bool _lastAvailable = false;
    bool _forceTriggerAnimation = false;
    Engine::Subscription _stateChanged;
    Engine::Subscription _pauseChanged;
    Engine::Subscription _questUpdated;
    Engine::Action<> _click{[this] {
        if (_rivuruvSenseManager) _rivuruvSenseManager->Activate();
    }};
};

}  // namespace Gameplay::Location::UI
