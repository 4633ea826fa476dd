#pragma once

// The window of one creation stage: an ordered list of panels, each opening one popup and answering with
// next, finish or close. The position is kept in the player's customization step as
// (stage - 1) x 100 + panel, so an interrupted creation resumes at the same panel. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/UIElement.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Player {
class PlayerInfo;
class ICustomizationInfo;
}  // namespace Gameplay::Player
namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::Customization {
struct ClanEquipment;
struct CustomizationStepConfig;
}  // namespace Gameplay::Customization

namespace Gameplay::Customization::Window {

class INameEnterEnvironment;
class ICharacterCreatedEnvironment;
class IClanSelectEnvironment;

// A popup a panel asks for: its view id, its model and how the screen manager shows that pair.
struct PopupRequest {
    std::string viewId;
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> model;
    std::function<void(::UI::uGUIManager::UIManager&)> show;
};

// What the window and its panels need of the running client: the player, the creation's end and break,
// the stage's configuration and the screens. The customization controller's environment hands it over.
class ICreationWindowHost {
public:
    virtual ~ICreationWindowHost() = default;
    virtual std::shared_ptr<Player::PlayerInfo> PlayerInfo() = 0;
    // Started, not awaited; the window is hidden when it is done.
    virtual void FinishCreation(CustomizationStage stage) = 0;
    virtual void BreakCustomization() = 0;
    virtual const ClanEquipment& ClanEquipmentOf(int clanId) = 0;
    virtual const CustomizationStepConfig* StepConfig(CustomizationStage stage) = 0;
    // The furthest saved step that the server's record of the character backs (a name, then clan and body,
    // then a stored look), counting what this session stored too.
    virtual int ProvenCreationStep() = 0;
    virtual void ShowPopup(PopupRequest request) = 0;
    // The server calls of the name and result popups.
    virtual std::shared_ptr<INameEnterEnvironment> NameCalls() = 0;
    virtual std::shared_ptr<ICharacterCreatedEnvironment> ResultCalls() = 0;
    virtual std::shared_ptr<IClanSelectEnvironment> ClanCalls() = 0;
    // The shop product that unlocks the paid clans (none without a shop configuration).
    virtual std::shared_ptr<const Shop::Configs::IProductConfig> PaidClanProduct() = 0;
};

class CharacterCreationPanel : public Core::UI::UIElement {
public:
    // Reaching this panel leaves the stored step as it is.
    bool dontSaveIndex = false;

    Engine::Event<> OnNext;
    Engine::Event<> OnFinish;
    Engine::Event<> OnClose;

    void SetHost(std::shared_ptr<ICreationWindowHost> host) { _host = std::move(host); }
    // Opens the panel's popup; the base opens none.
    virtual void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage);

protected:
    const std::shared_ptr<ICreationWindowHost>& Host() const { return _host; }
    // Callbacks for a popup: each raises its signal while the panel lives.
    std::function<void()> NextCallback();
    std::function<void()> FinishCallback();
    std::function<void()> CloseCallback();
    template <class TView, class TViewModel>
    void ShowPopup(std::string viewId, std::shared_ptr<TViewModel> model) {
        if (!_host) return;
        PopupRequest request;
        request.viewId = viewId;
        request.model = model;
        request.show = [viewId, model](::UI::uGUIManager::UIManager& ui) {
            ui.template ViewShow<TView, TViewModel>(viewId, model);
        };
        _host->ShowPopup(std::move(request));
    }

private:
    std::function<void()> Raise(Engine::Event<> CharacterCreationPanel::*signal);

    std::shared_ptr<ICreationWindowHost> _host;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class CharacterCreationWindow final : public Core::UI::UIElement {
public:
    std::vector<Engine::Ref<CharacterCreationPanel>> characterCreationPanels;
    CustomizationStage customizationStage = CustomizationStage::Clan;

    void Initialize(std::shared_ptr<ICreationWindowHost> host) { _host = std::move(host); }
    // Blocks input to the world while visible.
    bool IsBlock() const { return IsVisible(); }
    int CurrentIndex() const { return _currentIndex.Value(); }
    CharacterCreationPanel* CurrentPanel() const { return _currentPanel.Get(); }

    void OnNextButtonClicked();
    void OnFinishButtonClicked();
    void OnCloseButtonClicked();
    void OnPrevButtonClicked();

protected:
    void OnShow() override;
    void OnHide() override;

private:
    // Where a shown window starts: the saved panel of its stage, unless the server does not back it (a
    // clan-stage step past the proven one starts over) or a panel before it asks for a choice the look
    // lacks (a sect stage resumed without a sect opens its sect panel).
    int FirstPanel(int savedIndex);
    void OnPanelIndexChanged(int value);
    void LeaveCurrentPanel();
    int PanelCount() const { return static_cast<int>(characterCreationPanels.size()); }

    std::shared_ptr<ICreationWindowHost> _host;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    Engine::Ref<CharacterCreationPanel> _currentPanel;
    Utils::ObservableVars::Observable<int> _currentIndex{"_currentIndex", 0};
    Engine::Subscription _indexChanged;
    Engine::Subscription _next;
    Engine::Subscription _finish;
    Engine::Subscription _close;
};

}  // namespace Gameplay::Customization::Window
