#pragma once

// The popups around one skill: the skill-required question before an interaction that needs a skill
// ("SkillRequiredPopupView"), the granted-skill popup ("SkillRewardPopupView"), the skills FAQ
// ("SkillsFAQPopupView"), the skills database list ("SkillsDatabasePopupView") and the merge logic of the
// skill info popup with its merge panel. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillTags.h"
#include "Tasks/Task.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/UIElements/Widgets.h"

namespace GameShared::Static {
class Statics;
}
namespace Gameplay::Battle::Skills {
class SkillCountPair;
}
namespace Gameplay::Inventory {
class InventoryModel;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}

namespace Gameplay::Lobby::Skills::UI {

using SkillPtr = std::shared_ptr<const Battle::Skills::ISkillData>;
// Where a screen shows a skill card: the battle presentation's card in the shipped layouts.
using SkillCardDrawer = Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData>;

// Shows or hides every live object of a group.
inline void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

class SkillRequiredPopupView;
class SkillRewardPopupView;
class SkillsFAQPopupView;

// Asked before an interaction that needs a skill; the caller waits for the one answer: true for a
// confirm, false for a close, whatever the state.
class SkillRequiredPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillRequiredPopupView, SkillRequiredPopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillRequiredPopupView";

    // The player model keeps the choice not to be asked again.
    SkillRequiredPopupViewModel(SkillPtr skillData, bool hasSkill, std::function<void(bool)> onConfirm,
                                std::shared_ptr<Player::PlayerInfo> playerInfo);

    const SkillPtr SkillData;
    const bool HasSkill;

    // Stores dontShowAgain as the automatic confirmation, answers true and closes.
    void ClickConfirm(bool dontShowAgain);
    // Closes; answers false unless an answer was given.
    void ProcessClickClose() override;

private:
    void Answer(bool confirmed);

    std::function<void(bool)> _onConfirm;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
};

class SkillRequiredPopupView
    : public Core::UI::ViewModel::BasePopupView<SkillRequiredPopupView, SkillRequiredPopupViewModel> {
public:
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    std::vector<Engine::Ref<Engine::GameObject>> hasNoSkillStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> hasSkillStateObjects;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Toggle> showAgainToggle;

protected:
    void OnEnable() override;
    void Draw(const std::shared_ptr<SkillRequiredPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
};

// A granted skill; afterHide (may be empty) runs once after the popup has hidden, which chains the next.
class SkillRewardPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillRewardPopupView, SkillRewardPopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillRewardPopupView";

    SkillRewardPopupViewModel(SkillPtr skillReward, std::function<void()> afterHide);

    const SkillPtr SkillReward;
};

class SkillRewardPopupView
    : public Core::UI::ViewModel::BasePopupView<SkillRewardPopupView, SkillRewardPopupViewModel> {
public:
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    Engine::Ref<Engine::Animator> animator;

protected:
    void Draw(const std::shared_ptr<SkillRewardPopupViewModel>& viewModel) override;
    void OnShow() override;
};

class SkillsFAQPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillsFAQPopupView, SkillsFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillsFAQPopupView";
    SkillsFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

// Its content is editor data: it draws nothing.
class SkillsFAQPopupView
    : public Core::UI::ViewModel::BasePopupView<SkillsFAQPopupView, SkillsFAQPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<SkillsFAQPopupViewModel>&) override {}
};

// Every skill of the static data but the equipment's battle perks, in registry order.
class SkillsDatabaseList {
public:
    explicit SkillsDatabaseList(const GameShared::Static::Statics& statics);

    const std::vector<SkillPtr>& Skills() const { return _skills; }
    // All for an empty text, otherwise those whose static id contains it (ordinal, case-sensitive), in list
    // order.
    std::vector<SkillPtr> Filter(const std::string& text) const;

private:
    std::vector<SkillPtr> _skills;
};

class SkillsDatabasePopupView;

// A skill of a list; its button opens the skill's info popup through the gameplay services' skills
// manager.
class DeckSkillDrawer : public Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData> {
public:
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    Engine::Ref<Engine::Button> selectButton;

protected:
    void Draw(const std::shared_ptr<const Battle::Skills::ISkillData>& skill) override;
    void Subscribe(const std::shared_ptr<const Battle::Skills::ISkillData>& skill) override;
    void Unsubscribe(const std::shared_ptr<const Battle::Skills::ISkillData>& skill) override;

private:
    Engine::Action<> _select{[this] { Select(); }};
    void Select();
};

// Every skill for reference, opened from the deck-editing popup.
class SkillsDatabasePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillsDatabasePopupView, SkillsDatabasePopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillsDatabasePopupView";

    explicit SkillsDatabasePopupViewModel(const GameShared::Static::Statics& statics)
        : BasePopupViewModel(nullptr), _list(statics) {}

    const std::vector<SkillPtr>& Skills() const { return _list.Skills(); }
    std::vector<SkillPtr> Filter(const std::string& text) const { return _list.Filter(text); }

private:
    SkillsDatabaseList _list;
};

class SkillsDatabasePopupView
    : public Core::UI::ViewModel::BasePopupView<SkillsDatabasePopupView, SkillsDatabasePopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> skillCollectionDrawer;
    Engine::Ref<Engine::InputField> inputField;

    // The skills whose id holds the input's text, all for an empty one.
    void RefreshList();

protected:
    void Draw(const std::shared_ptr<SkillsDatabasePopupViewModel>&) override { RefreshList(); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<const std::string&> _textChanged{[this](const std::string&) { RefreshList(); }};
};

// The info popup's merge logic over one inventory entry; the price and whether it is held are read once.
class SkillInfoMerge {
public:
    // Shows the popup of the merged skill's entry (the screen manager's "SkillInfoPopupView") and the FAQ.
    struct Screens {
        std::function<void(std::shared_ptr<Battle::Skills::SkillCountPair>, bool)> showSkillInfo;
        std::function<void()> closeThis;
        std::function<void()> showFaq;
    };
    // The screens through the screen manager; closeThis closes the popup that merges.
    static Screens ScreenManagerScreens(std::function<void()> closeThis,
                                        std::shared_ptr<ISkillsManager> manager,
                                        std::shared_ptr<Player::PlayerInfo> player);

    SkillInfoMerge(std::shared_ptr<Battle::Skills::SkillCountPair> skillCountPair, bool canInteract,
                   std::shared_ptr<ISkillsManager> skillsManager, Inventory::InventoryModel& inventory,
                   Screens screens);

    const std::shared_ptr<Battle::Skills::SkillCountPair> SkillCountPair;
    const bool CanInteract;
    const std::vector<Items::InventoryItemPair> UpgradePrice;
    const bool HasPrice;

    bool IsMaxLevel() const;
    // held: the level-1 copies; need: those the merge takes (0 at the top, 2147483647 without a record).
    bool CanMerge(std::int32_t& firstLevelSkillsCount, std::int32_t& firstLevelSkillsToMerge) const;
    // Nothing unless CanMerge; merges under the loading overlay and on success replaces this popup by the
    // merged skill's. A failure of the merge reaches the caller; the popup stays.
    Tasks::Task<void> ProcessMergeButtonClicked();
    void ProcessFAQButtonClicked();

private:
    std::shared_ptr<ISkillsManager> _skillsManager;
    Screens _screens;
};

// The merge confirmation of one source level into its target (no screen opens it yet): the price of the
// source's level, read once.
class SkillsMerge {
public:
    SkillsMerge(SkillPtr fromSkillData, SkillPtr toSkillData, std::shared_ptr<ISkillsManager> skillsManager,
                Inventory::InventoryModel& inventory, SkillInfoMerge::Screens screens);

    const SkillPtr FromSkillData;
    const SkillPtr ToSkillData;
    const std::vector<Items::InventoryItemPair> UpgradePrice;
    const bool HasPrice;

    // Merges under the loading overlay; then, accepted or not, closes and shows the target's info popup.
    // A failure of the merge reaches the caller before anything closes.
    Tasks::Task<void> ProcessClickMerge();

private:
    std::shared_ptr<ISkillsManager> _skillsManager;
    SkillInfoMerge::Screens _screens;
};

class CannotUpgradeSkillNotification : public ::UI::UIElements::AnimatedNotificationView {
public:
    std::vector<Engine::Ref<Engine::GameObject>> notEnoughGloryFragments;
    std::vector<Engine::Ref<Engine::GameObject>> notEnoughSkills;

    void Show(bool isNotEnoughGlory);
};

// "current of total", as two numbers or one formatted text, with an optional bar.
class CurrentOfTotalCounterView : public Engine::Component {
public:
    bool separate = true;
    Engine::Ref<Engine::Text> currentText;
    Engine::Ref<Engine::Text> totalText;
    Engine::Ref<Engine::Text> singleText;
    std::string format = "{0}/{1}";
    Engine::Ref<::UI::UIElements::ProgressBar> progressBar;

    void Show(std::int32_t current, std::int32_t total);
};

// The merge area of the skill info popup.
class MergePanelView : public Core::UI::Drawers::UIDrawer<SkillInfoMerge> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> availableMergeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> unavailableMergeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> enoughSkillsObjects;
    std::vector<Engine::Ref<Engine::GameObject>> notEnoughSkillsObjects;
    std::vector<Engine::Ref<Engine::GameObject>> maxLevelState;
    std::vector<Engine::Ref<CurrentOfTotalCounterView>> progressViews;
    std::vector<Engine::Ref<Engine::Button>> mergeButtons;
    std::vector<Engine::Ref<Engine::Text>> mergePrices;
    std::vector<Engine::Ref<Engine::Localize>> localizationParamsManagers;
    Engine::Ref<CannotUpgradeSkillNotification> cannotUpgradeSkillNotification;

    // With the copies: the merge (not awaited) when the price is held, else the price notice; without
    // them the copies notice.
    void MergeClick();

protected:
    void Draw(const std::shared_ptr<SkillInfoMerge>& merge) override;
    void Subscribe(const std::shared_ptr<SkillInfoMerge>& merge) override;
    void Unsubscribe(const std::shared_ptr<SkillInfoMerge>& merge) override;

private:
    Engine::Action<> _click{[this] { MergeClick(); }};
};

class SkillInfoPopupView;

// The skill info popup of one inventory entry: its merge logic, opened by the skills manager.
class SkillInfoPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillInfoPopupView, SkillInfoPopupViewModel>,
      public std::enable_shared_from_this<SkillInfoPopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillInfoPopupView";

    SkillInfoPopupViewModel(std::shared_ptr<Battle::Skills::SkillCountPair> skillCountPair, bool canInteract,
                            std::shared_ptr<ISkillsManager> skillsManager,
                            std::shared_ptr<Player::PlayerInfo> playerInfo);

    const std::shared_ptr<Battle::Skills::SkillCountPair>& SkillCountPair() const { return _entry; }
    const std::shared_ptr<ISkillsManager>& SkillsManager() const { return _skillsManager; }
    // Made on the first call (the popup's screens need this model shared).
    const std::shared_ptr<SkillInfoMerge>& Merge();

private:
    std::shared_ptr<ISkillsManager> _skillsManager;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Battle::Skills::SkillCountPair> _entry;
    bool _canInteract;
    std::shared_ptr<SkillInfoMerge> _merge;
};

class SkillInfoPopupView
    : public Core::UI::ViewModel::BasePopupView<SkillInfoPopupView, SkillInfoPopupViewModel> {
public:
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    Engine::Ref<Engine::Localize> nameLocalization;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> technicalInfoLocalization;
    Engine::Ref<Engine::Localize> narrativeLocalizations;
    Engine::Ref<Engine::Button> faqButton;
    Engine::Ref<MergePanelView> mergePanelView;
    Engine::Ref<SkillRarityTagView> rarityTag;
    Engine::Ref<SkillTypeTagView> typeTag;
#if RV_DEVELOPER_COMMANDS
    Engine::Ref<Engine::Button> debugButton;

    // The developer popup of the shown skill's data.
    void OnDebugButtonInfoClicked();
#endif

protected:
    void Draw(const std::shared_ptr<SkillInfoPopupViewModel>& viewModel) override;
    // Follows the manager's changes and the level-1 count of the skill while bound.
    void Subscribe(const std::shared_ptr<SkillInfoPopupViewModel>& viewModel) override;
    void Unsubscribe(const std::shared_ptr<SkillInfoPopupViewModel>& viewModel) override;
    void OnSubscribe() override;

private:
    std::shared_ptr<Battle::Skills::SkillCountPair> _firstLevetSkillCountPair;
    Engine::Subscription _decksUpdated;
    Engine::Subscription _firstLevelCount;
};

}  // namespace Gameplay::Lobby::Skills::UI
