#pragma once

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/Lobby/Navigation/LobbyScreenType.h"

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

    // Raised when another tab is chosen, with that tab.
    Engine::Event<LobbyScreenType> OnNavigationScreenChanged;
    LobbyScreenType NavigationScreen() const { return _screen; }
    // Chooses the tab; choosing the chosen one again does nothing.
    void SetNavigationScreen(LobbyScreenType screen) {
        if (screen == _screen) return;
        _screen = screen;
        OnNavigationScreenChanged.Invoke(screen);
    }

private:
    LobbyScreenType _screen = LobbyScreenType::None;
};

}  // namespace Gameplay::Lobby::Navigation
