/*
 * Turns clicks on a tab's button into OnSelect and shows the tab's state through four object
 * lists. A click changes no looks by itself: the owner handles OnSelect and calls RefreshState.
 */
#pragma once

#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Core::UI::Generic {

// One tab button with its selected/passive and available/unavailable looks. The button stays clickable
// for an unavailable tab; the popup refuses the selection.
class TabSelector : public Engine::Component {
public:
    Engine::Event<> OnSelect;

    Engine::Ref<Engine::Button> _button;
    std::vector<Engine::Ref<Engine::GameObject>> _activeState;
    std::vector<Engine::Ref<Engine::GameObject>> _passiveState;
    std::vector<Engine::Ref<Engine::GameObject>> _availableState;
    std::vector<Engine::Ref<Engine::GameObject>> _unavailableState;

    // The two flags are independent, each driving a pair of opposite lists: RefreshState(true,
    // false) shows _activeState and _unavailableState and hides the other two. An object in
    // several lists keeps the last value written.
    void RefreshState(bool isActive, bool isAvailable) {
        SetAll(_activeState, isActive);
        SetAll(_passiveState, !isActive);
        SetAll(_availableState, isAvailable);
        SetAll(_unavailableState, !isAvailable);
    }

protected:
    void OnEnable() override {
        if (auto* button = _button.Get()) button->OnClick().AddListener(_click);
    }
    void OnDisable() override {
        if (auto* button = _button.Get()) button->OnClick().RemoveListener(_click);
    }

private:
    static void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
        for (const auto& object : objects)
            if (auto* live = object.Get()) live->SetActive(active);
    }

    // Kept as a member so that OnDisable removes the same action OnEnable added.
    Engine::Action<> _click{[this] { OnSelect.Invoke(); }};
};

}  // namespace Core::UI::Generic
