/*
 * Runs the lobby's tab bar: one model holds the requested tab, and the panel and its buttons
 * follow it. A request from a button or from SetNavigationScreen sets the model, whose change
 * hides the old tab's view, shows the new one and plays a sound. The panel separately remembers
 * the tab it last applied, which lets OnShow catch up with the model or bring back a view that was
 * hidden with the panel. Initialize must run before requests have an effect.
 */
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"

#include <exception>

#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Lobby/Navigation/NavigationButton.h"

namespace Gameplay::Lobby::Navigation {

NavigationPanel::NavigationPanel() : _lobbyNavigationModel(std::make_shared<LobbyNavigationModel>()) {
    // Reads the callback at click time, so a later Initialize can replace it without rebuilding
    // this action.
    _settingsClicked = Engine::Action<>([this] {
        if (_openSettings) _openSettings();
    });
}

NavigationPanel::~NavigationPanel() = default;

void NavigationPanel::Initialize(Dependencies dependencies) {
    // A second call first detaches the buttons, the settings listener and the old model, so
    // nothing is bound twice.
    if (_initialized) Deinitialize();
    _tabs.clear();
    const std::pair<LobbyScreenType, ViewModelProvider*> table[] = {
        {LobbyScreenType::Map, &dependencies.map},         {LobbyScreenType::Mail, &dependencies.mail},
        {LobbyScreenType::Profile, &dependencies.profile}, {LobbyScreenType::Dungeon, &dependencies.dungeon},
        {LobbyScreenType::Quests, &dependencies.quests},
    };
    // Only tabs with a provider are kept. Choosing one of the others still changes the model and
    // hides the old tab, but shows no view.
    for (auto& [id, provider] : table)
        if (*provider) _tabs.push_back(std::make_shared<TabProvider>(id, std::move(*provider)));
    _messageBus = std::move(dependencies.messageBus);
    _isInLocation = std::move(dependencies.isInLocation);
    _openSettings = std::move(dependencies.openSettings);

    _lobbyNavigationModel = std::make_shared<LobbyNavigationModel>();
    _modelChanged = _lobbyNavigationModel->CurrentScreenType.OnValueChanged.Subscribe(
        [this](const LobbyScreenType& value) { OnChangedScreenType(value); });
    // The buttons get the same model instance the panel has just subscribed to; with separate
    // ones, their clicks would not reach the panel.
    for (auto& ref : _navigationButtons)
        if (auto* button = ref.Get()) button->Initialize(_lobbyNavigationModel, _isInLocation);
    _lobbyNavigationModel->CurrentScreenType.SetValue(LobbyScreenType::None);
    if (auto* settings = _settingsButton.Get()) settings->OnClick().AddListener(_settingsClicked);
    _initialized = true;
}

void NavigationPanel::UnbindModelAndSettings() {
    if (auto* settings = _settingsButton.Get()) settings->OnClick().RemoveListener(_settingsClicked);
    _modelChanged.Unsubscribe();
}

void NavigationPanel::Deinitialize() {
    for (auto& ref : _navigationButtons)
        if (auto* button = ref.Get()) button->Deinitialize();
    UnbindModelAndSettings();
    _lobbyNavigationModel = nullptr;
    _initialized = false;
}

LobbyScreenType NavigationPanel::NavigationScreen() const {
    // After Deinitialize there is no model, so the answer is the last tab applied.
    return _lobbyNavigationModel ? _lobbyNavigationModel->CurrentScreenType.Value() : _screenType;
}

void NavigationPanel::SetNavigationScreen(LobbyScreenType value) {
    Engine::Debug::Log(
        Engine::Format("SetNavigationScreen {0} => {1}", ToString(NavigationScreen()), ToString(value)));
    // Without a model the request is logged and dropped.
    if (_lobbyNavigationModel) _lobbyNavigationModel->CurrentScreenType.SetValue(value);
}

void NavigationPanel::SetInteractable(bool value) {
    if (auto* group = canvasGroup.Get()) group->SetInteractable(value);
}

NavigationPanel::TabProvider* NavigationPanel::FindTab(LobbyScreenType type) const {
    for (const auto& tab : _tabs)
        if (tab && tab->Id() == type) return tab.get();
    return nullptr;
}

// From Map to Mail: Map's view hides, _screenType becomes Mail, Mail's view shows, then the sound
// plays. A change to None only hides, since None has no provider and plays no sound.
void NavigationPanel::OnChangedScreenType(LobbyScreenType requested) {
    if (requested == _screenType) return;
    try {
        if (auto* shown = FindTab(_screenType)) shown->Hide(nullptr);
        // Set between the two calls: if Hide throws, the panel still counts the old tab as
        // applied, and if Show throws, it already counts the new one.
        _screenType = requested;
        if (auto* next = FindTab(requested)) next->Show(nullptr);
        if (requested != LobbyScreenType::None && _messageBus)
            _messageBus->SendMessage(
                Core::Media::PlaySoundMessage(Core::Media::SoundId::MainUiTabSwitched, nullptr));
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format("NavigationPanel OnChangedScreenType exception {0}\n{1}",
                                               exception.what(), Engine::StackTrace()));
    }
}

void NavigationPanel::OnShow() {
    Engine::Debug::Log(Engine::Format("{0} OnShow", Name()));
    Core::UI::UIElement::OnShow();
    const auto before = _screenType;
    // Applies a tab that the model holds but the panel has not yet applied. If that changes
    // _screenType, the tab has just been shown and the rest is skipped.
    OnChangedScreenType(NavigationScreen());
    if (_screenType != before) return;
    // Brought back with the same tab: show its view again unless it is still on screen.
    auto* tab = FindTab(_screenType);
    auto* view = tab ? tab->ActiveView() : nullptr;
    // With None there is no tab to restore. A view counts as still on screen only if it exists,
    // has an active view model and is visible.
    if (!tab || (view && tab->ActiveViewModel() && view->IsVisible())) return;
    try {
        tab->Show(nullptr);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(Engine::Format("NavigationPanel OnChangedScreenType exception {0}\n{1}",
                                               exception.what(), Engine::StackTrace()));
    }
}

void NavigationPanel::OnHide() {
    Engine::Debug::Log(Engine::Format("{0} OnHide", Name()));
    Core::UI::UIElement::OnHide();
    // Hides the view but leaves _screenType and the model as they are, so the next OnShow restores
    // the same tab.
    if (auto* tab = FindTab(_screenType)) {
        try {
            tab->Hide(nullptr);
        } catch (const std::exception& exception) {
            Engine::Debug::LogError(Engine::Format("NavigationPanel OnChangedScreenType exception {0}\n{1}",
                                                   exception.what(), Engine::StackTrace()));
        }
    }
}

void NavigationPanel::OnDestroy() {
    // Buttons are not deinitialized here; each one leaves the model in its own OnDestroy.
    UnbindModelAndSettings();
    Core::UI::UIElement::OnDestroy();
}

}  // namespace Gameplay::Lobby::Navigation
