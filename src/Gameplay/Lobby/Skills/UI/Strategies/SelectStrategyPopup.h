#pragma once

// The strategy choice before a battle ("SelectStrategyPopupView"): the strategies of one deck type, the
// fight button that reports the chosen one, and a report of no choice when the popup closes without one.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/Unions/ServiceBlocker.h"

namespace Gameplay::Unions {
class IUnionManager;
}

namespace Gameplay::Lobby::Skills::UI::Strategies {

class SelectStrategyPopupView;

class SelectStrategyPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SelectStrategyPopupView, SelectStrategyPopupViewModel>,
      public Core::UI::Selector::ISelectController<BattleStrategySlot> {
public:
    static constexpr const char* ViewId = "SelectStrategyPopupView";
    using SlotPtr = std::shared_ptr<BattleStrategySlot>;
    // The index of the chosen strategy among the stored strategies of the deck type; none when the popup
    // closed without a choice. Called once.
    using OnStrategySelected = std::function<void(std::optional<std::uint32_t>)>;

    // std::invalid_argument without the manager.
    SelectStrategyPopupViewModel(Battle::Skills::DeckType deckType, OnStrategySelected onStrategySelected,
                                 std::shared_ptr<ISkillsManager> skillsManager);
    ~SelectStrategyPopupViewModel() override;

    const std::vector<SlotPtr>& Slots() const { return _slots; }
    bool IsSingleStrategy() const { return _slots.size() == 1; }
    // One strategy that qualifies for battle: it is taken without asking.
    bool IsAutoSelect() const;

    Engine::Event<SlotPtr>& OnSelect() override { return _onSelect; }
    SlotPtr Selected() const override { return _selected; }
    void Select(SlotPtr slot) override;
    bool IsAvailable(const SlotPtr&) const override { return true; }

    // Rebuilds the slots from the manager's strategies (the selection stays).
    void OnDecksUpdated();
    // A qualifying strategy is reported and the popup closes; another opens the strategies popup at it.
    void OnFightButtonClicked();
    // Closing without a choice reports none.
    void ProcessClickClose() override;
    void AfterHide() override;
    void ClearCallbacks() override;

private:
    void Report(std::optional<std::uint32_t> index);
    StrategyPtr SelectedStoredStrategy() const;

    std::vector<SlotPtr> _slots;
    std::shared_ptr<ISkillsManager> _skillsManager;
    std::vector<StrategyPtr> _strategies;
    OnStrategySelected _onStrategySelected;
    Battle::Skills::DeckType _deckType;
    Engine::Event<SlotPtr> _onSelect;
    SlotPtr _selected;
    std::uint32_t _selectedIndex = 0;
    Engine::Subscription _decksUpdated;
};

class SelectStrategyPopupView
    : public Core::UI::ViewModel::BasePopupView<SelectStrategyPopupView, SelectStrategyPopupViewModel> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> singleStrategyObjects;
    std::vector<Engine::Ref<Engine::GameObject>> severalStrategiesObjects;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> strategiesCollectionDrawer;
    std::vector<Engine::Ref<BattleStrategyDrawer>> selectedStrategyDrawers;
    std::vector<Engine::Ref<Engine::Button>> fightButtons;

    // Whose popups are held back while this one shows; the gameplay services' when none is set.
    void SetUnionManager(std::shared_ptr<Unions::IUnionManager> unionManager) {
        _unionManager = std::move(unionManager);
    }
    const Unions::ServiceBlocker& ServiceBlocker() const { return _serviceBlocker; }

protected:
    void OnShow() override;
    void OnHide() override;
    void Draw(const std::shared_ptr<SelectStrategyPopupViewModel>& viewModel) override;
    void OnSubscribe() override;

private:
    std::shared_ptr<Unions::IUnionManager> UnionManager();

    Unions::ServiceBlocker _serviceBlocker;
    std::shared_ptr<Unions::IUnionManager> _unionManager;
};

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
