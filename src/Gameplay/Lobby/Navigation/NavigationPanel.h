#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Generic/MultitabPopup.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/Lobby/Navigation/LobbyNavigationModel.h"
#include "Gameplay/Lobby/Navigation/LobbyScreenType.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace Core::UI::ViewModel {
class IViewModelProvider;
}

namespace Gameplay::Lobby::Navigation {

class NavigationButton;

// The lobby's bottom tab bar: five full-screen tabs and the settings button. Every feature switches or
// closes the tabs through SetNavigationScreen; the shown tab follows the shared model. Showing it never
// blocks input. Main thread.
class NavigationPanel : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    using TabProvider = Core::UI::Generic::TabViewProvider<LobbyScreenType>;
    using ViewModelProvider = std::shared_ptr<Core::UI::ViewModel::IViewModelProvider>;

    // What Initialize builds the tabs from, handed by the gameplay services each time the bar is brought
    // back: the tabs' view-model providers, the bus that plays the tab sound, whether a 3D location is open
    // behind the lobby, and the settings window's opener.
    struct Dependencies {
        ViewModelProvider map;
        ViewModelProvider mail;
        ViewModelProvider profile;
        ViewModelProvider dungeon;
        ViewModelProvider quests;
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus;
        std::function<bool()> isInLocation;
        std::function<void()> openSettings;
    };

    // Editor data.
    std::vector<Engine::Ref<NavigationButton>> _navigationButtons;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> _settingsButton;

    NavigationPanel();
    ~NavigationPanel() override;

    bool IsBlock() const override { return false; }

    // Builds the tabs in the order Map, Mail, Profile, Dungeon, Quests, starts a new model at None and
    // binds the buttons; again, it first runs Deinitialize.
    void Initialize(Dependencies dependencies);
    // Unbinds the buttons and the settings button and drops the model.
    void Deinitialize();
    // Logs "SetNavigationScreen {0} => {1}" and sets the model; the switch follows from its change.
    void SetNavigationScreen(LobbyScreenType value);
    // Input on the bar on or off, through its canvas group when it has one.
    void SetInteractable(bool value);

    // The tab shown now.
    LobbyScreenType ScreenType() const { return _screenType; }
    // The tab chosen in the model (the shown one once the switch ran).
    LobbyScreenType NavigationScreen() const;
    const std::shared_ptr<LobbyNavigationModel>& NavigationModel() const { return _lobbyNavigationModel; }
    const std::vector<std::shared_ptr<TabProvider>>& Tabs() const { return _tabs; }
    bool Initialized() const { return _initialized; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    void OnChangedScreenType(LobbyScreenType requested);
    TabProvider* FindTab(LobbyScreenType type) const;
    void UnbindModelAndSettings();

    LobbyScreenType _screenType = LobbyScreenType::None;
    std::vector<std::shared_ptr<TabProvider>> _tabs;
    std::shared_ptr<LobbyNavigationModel> _lobbyNavigationModel;
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
    std::function<bool()> _isInLocation;
    std::function<void()> _openSettings;
    Engine::Subscription _modelChanged;
    Engine::Action<> _settingsClicked;
    bool _initialized = false;
};

}  // namespace Gameplay::Lobby::Navigation
