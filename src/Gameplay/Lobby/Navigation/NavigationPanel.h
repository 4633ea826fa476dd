#pragma once

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"
#include "Engine/UI/Canvas.h"

namespace Gameplay::Lobby::Navigation {

// The lobby tab bar. Built out by the lobby subsystem; it never blocks input.
class NavigationPanel : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    bool IsBlock() const override { return false; }
    // Called each time the bar is brought back; the lobby subsystem fills it.
    void Initialize() {}
    // Enables or disables input on the tab bar through its canvas group.
    void SetInteractable(bool interactable) {
        if (auto* group = canvasGroup.Get()) group->SetInteractable(interactable);
    }
};

}  // namespace Gameplay::Lobby::Navigation
