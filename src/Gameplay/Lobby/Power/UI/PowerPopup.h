#pragma once

// The power popup "PowerPopupView": the path of three levels around the current one with the steps
// between them (animated step by step the first time a level is seen), the next level's price, the
// bonuses of the coming levels and the upgrade; the result popup "PowerUpgradedPopupView"; and the lobby's
// upgrade button. Every drawing reads the power service afresh. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Buttons.h"
#include "UI/UIElements/Widgets.h"

namespace Core::MessageSystem {
class IMessageBus;
}
namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class PowerLevelStatic;
}
namespace Gameplay::Inventory {
class InventoryModel;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Player::Power {
class IPowerService;
}

namespace Gameplay::Player::Power::UI {

using PowerLevelRecord = std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic>;

enum class PowerLevelCompletenessState : std::int32_t { Completed = 0, Available = 1 };
enum class PowerPathSegmentState : std::int32_t { Completed = 0, Available = 1, Unavailable = 2, Final = 3 };

// One level point of the path.
struct PowerLevelPathData {
    std::uint32_t LevelIndex = 0;
    PowerLevelCompletenessState CompletedState = PowerLevelCompletenessState::Completed;
    bool ShowLocationIncompleted = false;  // the mark that asks to complete a location first
    std::string LocationStoryLimit;        // the location the next level adds as a condition, or empty
};

// The step from one level to the next.
struct PowerPathSegmentData {
    PowerPathSegmentState State = PowerPathSegmentState::Final;
};

// The levels and steps of one drawing of the path.
struct PowerPath {
    std::vector<std::shared_ptr<PowerLevelPathData>> levels;
    std::vector<std::shared_ptr<PowerPathSegmentData>> segments;
};

// One bonus of a level: its format text key with one placeholder for the amount.
class PowerUpgradedReceivedItemView : public Engine::Component {
public:
    std::string localizationKey;
    Engine::Ref<Engine::Text> text;

    // The translated key (the key itself without a translation) with value in its placeholder.
    void SetValue(std::int32_t value);
};

// What a level raises over the one before it.
class PowerUpgradeBonusesView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> receivedRewardsGroupObjects;
    Engine::Ref<PowerUpgradedReceivedItemView> alliances;
    Engine::Ref<PowerUpgradedReceivedItemView> strategySlotsPve;
    Engine::Ref<PowerUpgradedReceivedItemView> strategySlotsPvp;
    Engine::Ref<PowerUpgradedReceivedItemView> strategySpeed;
    Engine::Ref<PowerUpgradedReceivedItemView> strategyMana;

    // Shows each item whose field grew (taken as a signed 32-bit difference) with the growth, and the
    // group exactly when one is shown.
    void ShowBonuses(const GameShared::Static::Core::PowerLevelStatic& previous,
                     const GameShared::Static::Core::PowerLevelStatic& current);
};

class PowerPathLevelDrawer : public Core::UI::Drawers::UIDrawer<PowerLevelPathData> {
public:
    std::vector<Engine::Ref<Engine::Text>> levelTexts;
    Engine::Ref<Engine::Localize> locationParamsManager;
    std::vector<Engine::Ref<Engine::Localize>> powerParamsManager;
    Engine::Ref<PowerUpgradeBonusesView> bonusesView;
    Engine::Ref<Engine::Animator> animator;

    void ShowAnimation(bool force);

protected:
    // The location's name comes from the gameplay services' map service, the bonuses from the global
    // configuration's level records.
    void Draw(const std::shared_ptr<PowerLevelPathData>& data) override;
};

class PowerPathSegmentView : public Core::UI::Drawers::UIDrawer<PowerPathSegmentData> {
public:
    Engine::Ref<Engine::Animator> animator;

    void ShowAnimation(bool force);

protected:
    void Draw(const std::shared_ptr<PowerPathSegmentData>&) override {}
};

// The three levels around the current one.
class PowerPathDrawer : public Engine::Component {
public:
    static constexpr std::uint32_t PathPointsCount = 3;
    static constexpr float PathAnimationDuration = 1.0f;

    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> pathSegmentsDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> pathLevelsDrawer;

    // What the path reads; the popup gives it before drawing.
    void SetServices(std::shared_ptr<IPowerService> powerService, std::shared_ptr<PlayerInfo> playerInfo,
                     std::shared_ptr<const GameShared::Static::Statics> statics);

    // From the level below the current one (0 at level 0).
    void DrawPath();
    void DrawPathFromPoint(std::uint32_t startPoint, std::uint32_t currentLevel);
    void CancelAnimation();

    // The path from startPoint with currentLevel as the player's level: up to PathPointsCount levels and
    // one segment more; only the first upgradable step after the current level is Available, and only
    // the first level whose story limit is not done shows the location mark.
    static PowerPath BuildPath(std::uint32_t startPoint, std::uint32_t currentLevel,
                               const GameShared::Static::Statics& statics, const IPowerService& powerService,
                               Inventory::InventoryModel& inventory);

protected:
    void OnDestroy() override;

private:
    static Tasks::Task<void> AnimatePath(Engine::Ref<PowerPathDrawer> self,
                                         std::shared_ptr<IPowerService> powerService,
                                         std::uint32_t currentLevel, Tasks::CancellationToken token);

    std::shared_ptr<IPowerService> _powerService;
    std::shared_ptr<PlayerInfo> _playerInfo;
    std::shared_ptr<const GameShared::Static::Statics> _statics;
    std::optional<Tasks::CancellationTokenSource> _cancellationToken;
};

// The notice of an upgrade that cannot be bought now.
class CannotUpgradeNotification : public ::UI::UIElements::AnimatedNotificationView {
public:
    std::vector<Engine::Ref<Engine::GameObject>> notEnoughGloryObjects;
    std::vector<Engine::Ref<Engine::GameObject>> notCompletedLocationObjects;

    void Show(bool isNotEnoughGlory);
};

class PowerPopupView;
class PowerUpgradedPopupView;

class PowerPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PowerPopupView, PowerPopupViewModel>,
      public std::enable_shared_from_this<PowerPopupViewModel> {
public:
    static constexpr const char* ViewId = "PowerPopupView";

    PowerPopupViewModel(std::shared_ptr<IPowerService> powerService, std::shared_ptr<PlayerInfo> playerInfo,
                        std::shared_ptr<const GameShared::Static::Statics> statics,
                        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);

    const std::shared_ptr<IPowerService>& PowerService() const { return _powerService; }
    const std::shared_ptr<PlayerInfo>& Player() const { return _playerInfo; }
    const std::shared_ptr<const GameShared::Static::Statics>& Statics() const { return _statics; }

    PowerLevelRecord NextLevel() const;
    bool HasGloryForUpgrade() const;
    bool CompletedLocationForUpgrade() const;
    bool CanUpgrade() const;
    // Runs the upgrade under the loading overlay; after a success shows the result popup and waits for
    // its close; then redraws. At the top level nothing happens.
    Tasks::Task<void> UpgradePowerClicked();

private:
    std::shared_ptr<IPowerService> _powerService;
    std::shared_ptr<PlayerInfo> _playerInfo;
    std::shared_ptr<const GameShared::Static::Statics> _statics;
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
};

class PowerPopupView : public Core::UI::ViewModel::BasePopupView<PowerPopupView, PowerPopupViewModel> {
public:
    Engine::Ref<PowerPathDrawer> powerPathDrawer;
    std::vector<Engine::Ref<Engine::Localize>> upgradeToPowerLocalizationParams;
    std::vector<Engine::Ref<Engine::GameObject>> canUpgradeObjects;
    std::vector<Engine::Ref<Engine::GameObject>> cannotUpgradeObjects;
    std::vector<Engine::Ref<Engine::Text>> gloryFragmentsToUpgradeTexts;
    std::vector<Engine::Ref<Engine::Button>> upgradeButtons;
    Engine::Ref<CannotUpgradeNotification> cannotUpgradeNotification;

    // The notice when the location or the price is missing, else the upgrade (not awaited).
    void UpgradePress();

protected:
    void Draw(const std::shared_ptr<PowerPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void OnHide() override;
};

class PowerUpgradedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<PowerUpgradedPopupView, PowerUpgradedPopupViewModel> {
public:
    static constexpr const char* ViewId = "PowerUpgradedPopupView";

    PowerUpgradedPopupViewModel(PowerLevelRecord previous, PowerLevelRecord current, Callback onClose,
                                std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus = nullptr);

    const PowerLevelRecord PreviousLevel;
    const PowerLevelRecord CurrentLevel;

    // Then sends PowerUpgradeWindowClosedMessage.
    void AfterHide() override;

private:
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;
};

class PowerUpgradedPopupView
    : public Core::UI::ViewModel::BasePopupView<PowerUpgradedPopupView, PowerUpgradedPopupViewModel> {
public:
    std::vector<Engine::Ref<Engine::Localize>> powerParamsManagers;
    Engine::Ref<PowerUpgradeBonusesView> powerUpgradeBonusesView;

protected:
    void Draw(const std::shared_ptr<PowerUpgradedPopupViewModel>& viewModel) override;
};

// The lobby's button that shows whether an upgrade is possible; its press switches the lobby to the
// profile screen.
class PowerUpgradeButton : public ::UI::UIElements::ActionButton {
public:
    std::vector<Engine::Ref<Engine::GameObject>> canUpgradeStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> cannotUpgradeStateObjects;

protected:
    // Follows the gameplay services' power service while enabled; shows the cannot look without one.
    void OnEnable() override;
    void OnDisable() override;
    void Execute() override;

private:
    void ShowState(bool canUpgrade);

    std::shared_ptr<IPowerService> _powerService;
    Engine::Subscription _availability;
};

}  // namespace Gameplay::Player::Power::UI
