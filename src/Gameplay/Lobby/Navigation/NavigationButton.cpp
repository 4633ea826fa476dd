/*
 * Ties one tab button to the model it shares with the rest of the bar. A click only writes the
 * model; the look changes when the model reports its new value, so a tab chosen elsewhere updates
 * this button as well. Initialize may be called again with another model.
 */
#include "Gameplay/Lobby/Navigation/NavigationButton.h"

#include <exception>

#include "Engine/Debug.h"

namespace Gameplay::Lobby::Navigation {

void NavigationButton::Initialize(std::shared_ptr<LobbyNavigationModel> model,
                                  std::function<bool()> isInLocation) {
    // Drops the earlier subscription first, so a button moved to a new model no longer reacts to
    // the old one.
    Unsubscribe();
    _lobbyNavigationModel = std::move(model);
    _isInLocation = std::move(isInLocation);
    if (!_lobbyNavigationModel) return;
    _changed = _lobbyNavigationModel->CurrentScreenType.OnValueChanged.Subscribe(
        [this](const LobbyScreenType& value) { OnChangedScreenType(value); });
    OnChangedScreenType(_lobbyNavigationModel->CurrentScreenType.Value());
    // The flag keeps a repeated Initialize from adding a second listener, which would run
    // SwitchScreen twice per click and, in a location, open and close the tab at once.
    if (auto* live = button.Get(); live && !_listening) {
        live->OnClick().AddListener(_clicked);
        _listening = true;
    }
}

void NavigationButton::Deinitialize() {
    if (auto* live = button.Get(); live && _listening) live->OnClick().RemoveListener(_clicked);
    _listening = false;
    Unsubscribe();
}

void NavigationButton::Unsubscribe() {
    _changed.Unsubscribe();
    _lobbyNavigationModel = nullptr;
}

void NavigationButton::SwitchScreen() {
    if (!_lobbyNavigationModel) return;
    auto& current = _lobbyNavigationModel->CurrentScreenType;
    const bool inLocation = _isInLocation && _isInLocation();
    if (inLocation) {
        // With Map open, a click on Map gives None, while a click on Mail gives Mail.
        current.SetValue(current.Value() == screenType ? LobbyScreenType::None : screenType);
        return;
    }
    // In the lobby a tab is only left for another tab.
    if (current.Value() == screenType) return;
    current.SetValue(screenType);
}

void NavigationButton::OnChangedScreenType(LobbyScreenType value) {
    // An exception is logged here and does not reach the code that set the model's value.
    try {
        if (auto* object = dimmed.Get()) object->SetActive(value != screenType);
        if (auto* object = active.Get()) object->SetActive(value == screenType);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("BaseNavigationButton OnChangedScreenType catch exception ") +
                                exception.what() + "\n" + Engine::StackTrace());
    }
}

void NavigationButton::OnDestroy() {
    Unsubscribe();
    Engine::Component::OnDestroy();
}

}  // namespace Gameplay::Lobby::Navigation
