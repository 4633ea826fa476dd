#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace UI::UIElements {

// Base of the buttons that run one action, and only while the button's object is active.
class ActionButton : public Engine::Component {
public:
    // The button of the same object when not set.
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override {
        if (button.Get() == nullptr) button = GetComponent<Engine::Button>();
    }
    void OnEnable() override {
        if (auto* live = button.Get()) live->OnClick().AddListener(_execute);
    }
    void OnDisable() override {
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_execute);
    }
    virtual void Execute() = 0;

private:
    Engine::Action<> _execute{[this] { Execute(); }};
};

// Buttons with an available and an unavailable look; the look never blocks the click.
class ButtonWithStates : public Core::UI::UIElement {
public:
    enum class State : std::int32_t { Available = 0, Unavailable = 1 };

    std::function<void()> OnClick;
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    std::vector<Engine::Ref<Engine::GameObject>> _availableStateElements;
    std::vector<Engine::Ref<Engine::GameObject>> _unavailableStateElements;

    void SetState(State state) {
        const bool available = state == State::Available;
        for (const auto& object : _availableStateElements)
            if (auto* live = object.Get()) live->SetActive(available);
        for (const auto& object : _unavailableStateElements)
            if (auto* live = object.Get()) live->SetActive(!available);
    }
    void Execute() {
        if (OnClick) OnClick();
    }

protected:
    void OnEnable() override {
        for (const auto& b : _buttons)
            if (auto* live = b.Get()) live->OnClick().AddListener(_execute);
    }
    void OnDisable() override {
        UIElement::OnDisable();
        for (const auto& b : _buttons)
            if (auto* live = b.Get()) live->OnClick().RemoveListener(_execute);
    }

private:
    Engine::Action<> _execute{[this] { Execute(); }};
};

}  // namespace UI::UIElements
