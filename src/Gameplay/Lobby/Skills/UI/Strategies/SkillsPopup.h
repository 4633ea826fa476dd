#pragma once

// The deck-editing screen ("SkillsPopupView"): the strategy slots of one deck type, the selected
// strategy's skills, the inventory filtered for it, the speed and mana counters against the power level's
// limits and the sort filter. Every edit goes to the skills manager. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/Tutorial/UI/TutorialPanel.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Dropdown.h"
#include "UI/UIElements/Widgets.h"

namespace Engine {
class Camera;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}

namespace Gameplay::Lobby::Skills::UI::Strategies {

using StrategyPtr = std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>;

// A strategy slot of a deck type; a slot without a strategy is locked.
struct BattleStrategySlot {
    StrategyPtr Strategy;
    std::uint32_t Index = 0;
};

// A place of a strategy's row; an empty place has no skill.
struct StrategySkillSlot {
    std::int32_t Index = 0;
    SkillPtr Skill;
};

// The tutorial mark of a deck type's first strategy.
const char* MadeStrategyVariable(Battle::Skills::DeckType deckType);

class SkillsPopupView;

class SkillsPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillsPopupView, SkillsPopupViewModel>,
      public Core::UI::Selector::ISelectController<BattleStrategySlot> {
public:
    static constexpr const char* ViewId = "SkillsPopupView";
    static constexpr const char* StrategyNameFormat = "Strategy {0}";
    static constexpr const char* PveStrategyName = "PvE";
    static constexpr const char* PvpStrategyName = "PvP";

    using SlotPtr = std::shared_ptr<BattleStrategySlot>;
    using DeckTypePtr = std::shared_ptr<const Battle::Skills::SkillsDeckType>;

    // std::invalid_argument without the manager, the tutorials or the configuration.
    SkillsPopupViewModel(Battle::Skills::DeckType selectedDeckType,
                         std::shared_ptr<ISkillsManager> skillsManager,
                         std::shared_ptr<Tutorial::ITutorialManager> tutorialManager,
                         std::shared_ptr<const Battle::Skills::SkillsModuleConfig> config);
    ~SkillsPopupViewModel() override;

    bool IsControlsEnabled() const { return _isControlsEnabled; }
    std::int32_t SelectedSortIndex() const { return _selectedSortIndex; }
    const std::vector<SlotPtr>& StrategySlots() const { return _strategySlots; }
    // The strategy of the selected slot; nullptr without a selection.
    StrategyPtr SelectedStrategy() const {
        return _selectedStrategySlot ? _selectedStrategySlot->Strategy : nullptr;
    }
    const DeckTypePtr& SelectedDeckType() const { return _selectedDeckType; }
    const std::vector<Battle::Skills::SkillSortTypeData>& SkillSortTypes() const {
        return _config->skillSortTypes;
    }
    const std::shared_ptr<ISkillsManager>& SkillsManager() const { return _skillsManager; }

    // ---- the strategy slot selection ----
    Engine::Event<SlotPtr>& OnSelect() override { return _onSelectStrategy; }
    SlotPtr Selected() const override { return _selectedStrategySlot; }
    // Ignored while the controls are off, for the selection itself, and while the selection does not
    // qualify for battle (the manager then says why).
    void Select(SlotPtr slot) override;
    // The selection itself again clears it; a locked slot changes nothing.
    void ForceSelect(SlotPtr slot);
    bool IsAvailable(const SlotPtr& slot) const override { return !slot || slot->Strategy != nullptr; }

    // ---- the deck type selection (the slots are not rebuilt) ----
    Engine::Event<DeckTypePtr> onSelectDeckType;
    void SelectDeckType(Battle::Skills::DeckType deckType);
    void ForceSelectDeckType(Battle::Skills::DeckType deckType);

    void SelectSortType(std::int32_t sortTypeIndex);
    void SetControlsEnabled(bool enabled) { _isControlsEnabled = enabled; }

    // ---- queries over the selected strategy ----
    bool IsSkillLockedByLimits(const Battle::Skills::ISkillData& skill) const;
    bool IsSkillLockedByCustomization(const Battle::Skills::ISkillData& skill) const;
    bool CanShowInventorySkill(const Battle::Skills::SkillCountPair& entry) const;
    // std::out_of_range for a sort type the filter does not know.
    bool IsCorrectBySortType(const Battle::Skills::ISkillData& skill) const;
    bool CanAddSkillToStrategy(const Battle::Skills::ISkillData& skill) const;
    bool CanRemoveSkillFromStrategy(const Battle::Skills::ISkillData& skill) const;
    // The notice an inventory add gets instead of the add: true for speed (checked first), false for
    // mana; none when the skill fits the limits.
    std::optional<bool> LimitNotice(const Battle::Skills::ISkillData& skill) const;
    // The inventory entries listed, in the manager's order.
    std::vector<std::shared_ptr<Battle::Skills::SkillCountPair>> ShownInventory() const;

    // ---- edits (sent without waiting; the screen redraws at once) ----
    void AddSkillToStrategySlot(const SkillPtr& skill);
    // Keeps the last skill of the strategy.
    void RemoveSkillFromStrategy(const SkillPtr& skill);
    void RearrangeSkills(std::int32_t fromSlotIndex, std::int32_t toSlotIndex);
    // Sends each strategy's deck in turn.
    Tasks::Task<void> UpdateStrategies(std::vector<StrategyPtr> strategies);
    // UpdateStrategies, not awaited.
    void OnStrategiesUpdated(std::vector<StrategyPtr> strategies);

    bool IsTutorialCompleted() const;
    // The screen's tutorials, when it is drawn; onFinish runs when they end.
    void ShowFullTutorial(std::function<void()> onFinish);
    void ShowRepeatTutorial(std::function<void()> onFinish);

    void ProcessOnSkillDatabaseButtonClicked();
    void OnDecksUpdated() { Refresh(); }
    void ClearCallbacks() override;

private:
    void BuildStrategySlots();
    std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData> TutorialCopy(
        const StrategyPtr& stored) const;

    bool _isControlsEnabled = true;
    std::int32_t _selectedSortIndex = 0;
    std::vector<SlotPtr> _strategySlots;
    std::shared_ptr<ISkillsManager> _skillsManager;
    std::shared_ptr<Tutorial::ITutorialManager> _tutorialManager;
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> _config;
    Engine::Event<SlotPtr> _onSelectStrategy;
    SlotPtr _selectedStrategySlot;
    DeckTypePtr _selectedDeckType;
    Engine::Subscription _decksUpdated;
};

// One place of a strategy's row: the skill card, the neighbour marks and the select, details and remove
// buttons.
class StrategySkillSlotDrawer : public Core::UI::Drawers::UIDrawer<StrategySkillSlot> {
public:
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    std::vector<Engine::Ref<Engine::GameObject>> filledStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> emptyStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> previousAvailableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> previousUnavailableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> nextAvailableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> nextUnavailableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> selectedStateObjects;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<Engine::Button> detailsButton;
    Engine::Ref<Engine::Button> removeButton;
    Engine::Ref<Engine::Button> closeSelectedButton;

    void Init(bool hasPrevious, bool isPreviousAvailable, bool hasNext, bool isNextAvailable,
              std::uint32_t index, std::function<void(std::uint32_t)> onRemove);
    void SetHasSkill(bool hasSkill);
    void RefreshHasSkill(bool hasSkill);
    void SetSelected(bool selected);
    void SetCanSelect(bool canSelect) { _canSelect = canSelect; }
    bool IsSelected() const { return _selected; }
    // Where the details button leads; the skills manager's info popup by default.
    std::function<void(const Battle::Skills::ISkillData&)> openDetails;

protected:
    void Awake() override;
    void Draw(const std::shared_ptr<StrategySkillSlot>& slot) override;
    void Subscribe(const std::shared_ptr<StrategySkillSlot>& slot) override;
    void Unsubscribe(const std::shared_ptr<StrategySkillSlot>& slot) override;

private:
    bool _canSelect = true;
    bool _selected = false;
    std::uint32_t _index = 0;
    std::function<void(std::uint32_t)> _onRemove;
    Engine::Action<> _select{[this] { OnSelectClicked(); }};
    Engine::Action<> _details{[this] { OnDetailsClicked(); }};
    Engine::Action<> _remove{[this] { OnRemoveClicked(); }};
    Engine::Action<> _closeSelected{[this] { SetSelected(false); }};
    void OnSelectClicked();
    void OnDetailsClicked();
    void OnRemoveClicked();
};

// A strategy's row of skills.
class BattleStrategyDrawer
    : public Core::UI::Drawers::UIDrawer<NewBattle::Core::Strategies::BattleStrategyData> {
public:
    static constexpr const char* NameLocalizationKey = "skills/skill_strategy_name";

    std::vector<Engine::Ref<Engine::Text>> nameLabels;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> strategySkillsDrawer;
    bool drawEmptySlots = false;

    void Initialize(std::function<void(const SkillPtr&)> onRemoveSkillFromStrategy) {
        _onRemoveSkillFromStrategy = std::move(onRemoveSkillFromStrategy);
    }
    // The translated "skills/skill_strategy_name" with index + 1.
    static std::string ToStrategyName(std::uint32_t index);
    void SetCanSelect(bool canSelect);
    void OnStrategySkillRemoved(std::uint32_t strategySkillIndex);
    std::vector<StrategySkillSlotDrawer*> SlotDrawers() const;

protected:
    void Draw(const std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>& strategy) override;

private:
    std::function<void(const SkillPtr&)> _onRemoveSkillFromStrategy;
};

// A strategy slot: its name, its strategy row, and the locked look without a strategy.
class BattleStrategySlotDrawer : public Core::UI::Drawers::UIDrawer<BattleStrategySlot> {
public:
    std::vector<Engine::Ref<Engine::Text>> nameLabels;
    Engine::Ref<BattleStrategyDrawer> strategyDrawer;
    std::vector<Engine::Ref<Engine::GameObject>> unlockedStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> lockedStateObjects;

protected:
    void Draw(const std::shared_ptr<BattleStrategySlot>& slot) override;
};

using BattleSlotSelectorDrawer =
    Core::UI::Selector::UISelector<BattleStrategySlot,
                                   Core::UI::Selector::ISelectController<BattleStrategySlot>>;

class NotEnoughPointsNoticeView : public ::UI::UIElements::AnimatedNotificationView {
public:
    std::vector<Engine::Ref<Engine::GameObject>> notEnoughSpeedObjects;
    std::vector<Engine::Ref<Engine::GameObject>> notEnoughManaObjects;

    void Show(bool isSpeed);
};

// Reordering a strategy's skills: a press on a filled card of the strategy row that moves at least
// dragThreshold pixels inside the row drags a ghost of the card under the pointer; the release on another
// card of the row asks the screen to rearrange.
// On every card of the strategy row: the UI hit test finds the card through it.
class StrategySlotRaycastReceiver : public Engine::Component {
public:
    Engine::Ref<StrategySkillSlotDrawer> Drawer;
};

class SkillsDragAndDropView : public Engine::Component {
public:
    Engine::Ref<SkillCardDrawer> selectedSkillDrawer;  // the ghost
    Engine::Ref<Engine::RectTransform> activeSkillsRect;
    Engine::Ref<Engine::RectTransform> mainRect;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    float dragThreshold = 5.0f;

    void Init(std::shared_ptr<SkillsPopupViewModel> viewModel) { _viewModel = std::move(viewModel); }
    // The gesture steps, at a screen position.
    void TryStartDrag(Engine::Vector3 position);
    void TryUpdateDrag(Engine::Vector3 position);
    void TryEndDrag(Engine::Vector3 position);
    void TryUpdateDragBetweenStrategySlots(Engine::Vector3 position);

    bool IsDragging() const { return _isDraggingFromStrategy; }
    bool DragFailed() const { return _dragFailed; }
    StrategySkillSlotDrawer* PressedCard() const { return _currentStrategySlotDrawer.Get(); }

protected:
    void Awake() override;
    // Touches in order, then the primary mouse button.
    void Update() override;

private:
    const Engine::Camera* UiCamera() const;
    // The first card under the point, nullptr when none.
    StrategySlotRaycastReceiver* CardAt(Engine::Vector3 position) const;

    Engine::Vector3 _startPoint{};
    bool _dragFailed = false;
    bool _isDraggingFromStrategy = false;
    Engine::Ref<StrategySkillSlotDrawer> _currentStrategySlotDrawer;
    std::shared_ptr<StrategySkillSlot> _currentStrategySlot;
    std::shared_ptr<SkillsPopupViewModel> _viewModel;
};

struct SkillPopupTutorialStep : Tutorial::UI::TutorialViewStepConfig {
    // What every inventory card offers while the step shows.
    bool ShowAddButton = false;
    bool ShowInfoButton = false;
    // Lays the highlighted card over the inventory card at SkillIndexToHighlight.
    bool HighlightSkill = false;
    std::uint32_t SkillIndexToHighlight = 0;
};

// A guided tour of the deck-editing screen. While it plays the screen's own controls (drag, slot and deck
// type selection, the strategy row's cards) do nothing: the player follows the steps.
class SkillsPopupTutorial : public Tutorial::UI::TutorialPanel<SkillPopupTutorialStep> {
public:
    // Editor data.
    Engine::Ref<SkillsDragAndDropView> dragAndDropView;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> inventorySkillsDrawer;
    Engine::Ref<BattleStrategyDrawer> battleStrategyDrawer;
    Engine::Ref<Engine::RectTransform> skillsScrollContent;
    Engine::Ref<InventorySkillDrawer> highlightedSkillDrawer;

    // On every draw of the screen.
    void Init(std::shared_ptr<SkillsPopupViewModel> viewModel);
    // The highlighted card's add: the next step while the tour is active.
    void OnAddButtonClicked();

protected:
    void OnPlay() override;
    void OnShowTutorialStep(SkillPopupTutorialStep& step) override;
    void OnHideLastTutorialStep(SkillPopupTutorialStep& step) override;
    void OnCloseTutorial() override;

private:
    void SetControlsEnabled(bool enabled);
    void HideHighlightedSkill();

    std::shared_ptr<SkillsPopupViewModel> _viewModel;
};

class SkillsPopupView : public Core::UI::ViewModel::BasePopupView<SkillsPopupView, SkillsPopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> strategiesDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> inventorySkillsDrawer;
    Engine::Ref<BattleStrategyDrawer> strategyDrawer;
    Engine::Ref<CurrentOfTotalCounterView> strategySpeedCounter;
    Engine::Ref<CurrentOfTotalCounterView> strategyManaCounter;
    Engine::Ref<SkillsDragAndDropView> dragAndDropView;
    Engine::Ref<Engine::Button> skillDatabaseButton;  // optional
    Engine::Ref<::UI::UIElements::DropdownView> sortDropdownView;
    Engine::Ref<NotEnoughPointsNoticeView> notEnoughPointsNoticeView;

    // The inventory's add button: the add, or the notice of the limit it would pass.
    void OnAddSkillClicked(const SkillPtr& skill);
    void OnRemoveSkillClicked(const SkillPtr& skill);

    // The tours of the screen; the add panels play only for the listed cards they point at.
    Engine::Ref<SkillsPopupTutorial> skillsPopupTutorial;
    Engine::Ref<SkillsPopupTutorial> addSkillTutorial;
    Engine::Ref<SkillsPopupTutorial> addSecondSkillTutorial;
    Engine::Ref<SkillsPopupTutorial> addThirdSkillTutorial;

    // The screen's tour, the add panels, then the strategies popup's close panel. A screen that is hidden
    // meanwhile ends the sequence. onFinish (may be empty) runs at the end either way.
    Tasks::Task<void> ShowFullTutorial(std::function<void()> onFinish);
    // The screen's tour alone.
    Tasks::Task<void> ShowRepeatTutorial(std::function<void()> onFinish);

protected:
    void Draw(const std::shared_ptr<SkillsPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    // Closes a playing tour: its panel draws above the screens, outside this one, while it plays.
    void OnHide() override;

private:
    // Plays the panel (none skips it); false once the screen is no longer shown.
    Tasks::Task<bool> PlayWhileShown(SkillsPopupTutorial* panel, std::function<void()> onFinish);
};

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
