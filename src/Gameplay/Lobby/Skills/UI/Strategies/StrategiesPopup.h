#pragma once

// The strategies popup ("StrategiesPopupView"): one deck-editing screen per tab (PvE, PvP and exploration),
// the first-time strategies tutorial of each deck type, and the guards that keep it open (and on its tab)
// while the shown strategy cannot fight. The skills manager opens it; the first battle waits for its close.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/UI/Generic/MultitabPopup.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Interfaces/IStrategiesPopupView.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategyTutorials.h"
#include "Gameplay/Unions/ServiceBlocker.h"
#include "Tasks/Task.h"

namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::Lobby::Skills::UI::Strategies {

// The tab ids of the strategies popup.
enum class StrategyType : std::int32_t { PvE = 0, PvP = 1, Exploration = 2 };

// A tab's deck-editing screen, made once with the provider.
class DefaultStrategyPopupViewModelProvider
    : public Core::UI::ViewModel::BaseViewModelProvider<SkillsPopupView, SkillsPopupViewModel> {
public:
    explicit DefaultStrategyPopupViewModelProvider(std::shared_ptr<SkillsPopupViewModel> viewModel)
        : _viewModel(std::move(viewModel)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _viewModel; }
    std::string View() override { return SkillsPopupViewModel::ViewId; }
    const std::shared_ptr<SkillsPopupViewModel>& Screen() const { return _viewModel; }

private:
    std::shared_ptr<SkillsPopupViewModel> _viewModel;
};

// The PvE deck screen.
class DefaultStrategyPvePopupViewModelProvider final : public DefaultStrategyPopupViewModelProvider {
public:
    DefaultStrategyPvePopupViewModelProvider(
        std::shared_ptr<ISkillsManager> skillsManager,
        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
        std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config);
};

// The PvP deck screen.
class DefaultStrategyPvpPopupViewModelProvider final : public DefaultStrategyPopupViewModelProvider {
public:
    DefaultStrategyPvpPopupViewModelProvider(
        std::shared_ptr<ISkillsManager> skillsManager,
        std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
        std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config);
};

class StrategiesPopupView;

class StrategiesPopupViewModel
    : public Core::UI::Generic::BaseMultitabPopupViewModel<StrategiesPopupView, StrategiesPopupViewModel,
                                                           StrategyType> {
public:
    static constexpr const char* ViewId = "StrategiesPopupView";
    static constexpr const char* IntroTutorialId = "tutor_strategies_open_intro";
    static constexpr const char* TutorialId = "tutor_strategies_open";
    static constexpr const char* PveMadeVariable = "tutor_made_strategy_pve";
    static constexpr const char* PvpMadeVariable = "tutor_made_strategy_pvp";

    // std::invalid_argument without the managers or the configuration.
    StrategiesPopupViewModel(StrategyType defaultTabId, std::shared_ptr<ISkillsManager> skillsManager,
                             std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
                             std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config);

    // The deck type whose tutorial a tab plays: Pve for the PvE tab, Pvp for the others.
    static Battle::Skills::DeckType TutorialDeckType(StrategyType tab);
    static const char* MadeVariable(Battle::Skills::DeckType deckType);

    // The close callback (replaces the previous one).
    void SubscribeOnClose(std::function<void()> onClose) { _onPopupClose = std::move(onClose); }
    // The popup's close buttons: refused while the shown strategy cannot fight.
    void ProcessClickClose() override;
    // Closes without any test.
    void ClosePopup();
    bool CanSelect(const StrategyType& tabId) override;
    void ClearCallbacks() override;

    // The active tab's screen; nullptr before a tab is shown.
    std::shared_ptr<SkillsPopupViewModel> ActiveScreen() const;
    void ShowPopupFullTutorial(std::function<void()> onFinish);
    void ShowPopupRepeatTutorial(std::function<void()> onFinish);

    Tasks::Task<void> PlayFullTutorialSequence(Battle::Skills::DeckType deckType, bool force);
    Tasks::Task<void> PlayRepeatTutorialSequence(Battle::Skills::DeckType deckType);
    bool IsTutorialActive() const { return _isTutorialActive; }
    const std::optional<Battle::Skills::DeckType>& TutorialPlayingDeckType() const {
        return _tutorialPlayingDeckType;
    }

    void CheckForSkillsInTutorialAndClose();
    void CheckForDamageSkillsAndClose();
    bool CheckForStrategyHasDamage();

private:
    Tasks::Task<void> PlaySequence(Battle::Skills::DeckType deckType, bool force, bool repeat);
    // Runs a screen tutorial and completes when its onFinish has been called.
    Tasks::Task<void> IntroAction();
    static Tasks::Task<void> UntilFinished(std::function<void(std::function<void()>)> show);
    void CloseThroughBase();

    std::function<void()> _onPopupClose;
    std::optional<Battle::Skills::DeckType> _tutorialPlayingDeckType;
    std::shared_ptr<Tutorial::ITutorialManager> _tutorialManager;
    std::shared_ptr<ISkillsManager> _skillsManager;
    bool _isTutorialActive = false;
    // Expires with the model: the tutorial queue may reach a sequence's steps after the popup is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

class StrategiesPopupView final
    : public Core::UI::Generic::BaseMultitabPopupView<StrategiesPopupView, StrategiesPopupViewModel,
                                                      StrategyType>,
      public IStrategiesPopupView {
public:
    Engine::Ref<Engine::Button> tutorialButton;
    Engine::Ref<Engine::GameObject> dialogOverlay;
    // The last panel of a deck type's first-time tour: the close button.
    Engine::Ref<StrategiesPopupTutorial> closeButtonTutorial;

    void ShowFullTutorial(std::function<void()> onFinish);
    void ShowRepeatTutorial(std::function<void()> onFinish);
    void SubscribeOnClose(std::function<void()> onClose) override;
    void SetDialogOverlayActive(bool active);
    void PlayTutorialSequence(GameShared::Config::DeckType deckType, bool force) override;
    // The PvP tab for any deck type but Pve, else the PvE tab.
    void SwitchTo(GameShared::Config::DeckType deckType);

    // Whose popups are held back while this one shows; the gameplay services' when none is set.
    void SetUnionManager(std::shared_ptr<Unions::IUnionManager> unionManager) {
        _unionManager = std::move(unionManager);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnBind(const std::shared_ptr<StrategiesPopupViewModel>& target) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    std::shared_ptr<Unions::IUnionManager> UnionManager();

    Unions::ServiceBlocker _serviceBlocker;
    std::shared_ptr<Unions::IUnionManager> _unionManager;
    Engine::Subscription _tabSelected;
};

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
