/*
 * Pairs each popup's model with its view and adds the drawers for the defeated enemies. A model
 * receives its data and callbacks at construction, while the view holds the scene references and
 * reads the model in Draw. The completed view depends on order: Draw binds the two column drawers,
 * and the steps started by AfterShow then reveal and collect what was bound. Callbacks and rewards
 * are the models' business; the views only forward presses and play animations.
 */
#pragma once

// The dungeon's popups: a station's destination popup with its enemies, rewards and battle button (behind
// the health gate), the completed popup after a finish station with the boss and the tally of the defeated
// enemies in two columns, and the lose splash. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Animator.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Dungeons/UI/DungeonStationView.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Dungeon {
// Forward declarations are enough here, as the header holds these types only through pointers.
class DungeonScenarioStatic;
class DungeonScenarioEntryStatic;
}  // namespace GameShared::Static::Dungeon

namespace Gameplay::Dungeons::UI {

// Named ahead because the model's base class takes both the view and the model as template
// arguments.
class DungeonDestinationPopupView;

class DungeonDestinationPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<DungeonDestinationPopupView,
                                                     DungeonDestinationPopupViewModel> {
public:
    static constexpr const char* ViewId = "DungeonDestinationPopupView";
    using StartBattle = std::function<void(const std::shared_ptr<DungeonStationClientConfig>&)>;

    DungeonDestinationPopupViewModel(std::shared_ptr<DungeonStationClientConfig> stationConfig,
                                     std::shared_ptr<DungeonService> service,
                                     std::shared_ptr<IDungeonScreensEnvironment> environment,
                                     StartBattle startBattleCallback);

    // Set once by the constructor; the view shows the battle button only when it is true.
    bool IsAvailable = false;

    // Builds new items on each call; empty when the station has no scenario entry.
    std::vector<std::shared_ptr<DungeonEnemyItem>> GetEnemies() const;
    std::vector<Items::InventoryItemPair> GetRewards() const;
    // "dungeons/" + the station's name, always in English.
    std::string GetStationNameLocalized() const;
    // Behind the health gate: a player at or below the dungeons' minimum health gets the restore-health
    // popup; otherwise the popup closes and the start action runs once with the station.
    void ProcessStartBattle();
    // Drops the start action along with the base callbacks, so a press after this can still hide
    // the popup but starts no battle.
    void ClearCallbacks() override;

private:
    // The constructor throws if this, the service or the environment is null, so the methods use
    // them unchecked.
    std::shared_ptr<DungeonStationClientConfig> _stationConfig;
    std::shared_ptr<DungeonService> _service;
    std::shared_ptr<IDungeonScreensEnvironment> _environment;
    // May be empty. It is emptied before it is run, so one model starts at most one battle.
    StartBattle _startBattleCallback;
    // Not owned, and null for a station without an entry. The entry must outlive the model's use,
    // because the getters read it on each draw.
    const GameShared::Static::Dungeon::DungeonScenarioEntryStatic* _scenarioEntryStatic = nullptr;
};

class DungeonDestinationPopupView final
    : public Core::UI::ViewModel::BasePopupView<DungeonDestinationPopupView,
                                                DungeonDestinationPopupViewModel> {
public:
    // Any of these references may be unset; its part of the popup is then left undrawn.
    Engine::Ref<Engine::Text> stationName;
    Engine::Ref<Engine::Button> battleButton;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> enemiesDrawer;
    Engine::Ref<Items::View::RewardsView> rewardsView;

    void StartBattle();

protected:
    void Draw(const std::shared_ptr<DungeonDestinationPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // Kept as a member so that OnSubscribe and OnUnsubscribe pass the same action. It captures
    // this, so it must be removed before the view goes away.
    Engine::Action<> _startBattle{[this] { StartBattle(); }};
};

// One tallied enemy of the completed popup.
struct DungeonCompleteEnemyData {
    // Null when the completed model has no environment; visualId is then empty too.
    std::shared_ptr<Engine::Sprite> icon;
    std::string visualId;
    // Starts at 1 for a tallied enemy and grows with each repeat of its id.
    int count = 0;
};

// One row with an icon and a count. Its animation methods only set animator parameters; the
// collection drawer moves the row.
class DungeonCompleteEnemyDrawer : public Core::UI::Drawers::UIDrawer<DungeonCompleteEnemyData> {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> count;
    // The count takes the place of {0}, so 3 is shown as x3.
    std::string countFormat = "x{0}";

    void ShowAnimation();
    void AnimateCollectLeft();
    void AnimateCollectRight();

protected:
    void Draw(const std::shared_ptr<DungeonCompleteEnemyData>& data) override;
};

// One column of defeated enemies. Draw enables the grid, the show animation reveals the items in
// place, and the collect animation disables the grid and moves them to the target, so a column
// needs a new Draw before it is shown again.
class DungeonCompleteEnemiesCollectionDrawer : public Core::UI::Drawers::UICollectionDrawer {
public:
    // Picks the collect trigger and must match the side this column stands on.
    bool isLeft = false;
    Engine::Ref<Engine::LayoutGroup> gridLayout;
    // When unset, the items still play their collect trigger but stay where they are.
    Engine::Ref<Engine::RectTransform> collectTarget;
    int showDelayMilliseconds = 50;
    // The wait between an item's collect trigger and the start of its movement.
    int collectDelayMilliseconds = 250;
    // In seconds, unlike the millisecond delays above, because it is compared with summed frame
    // times.
    float collectDuration = 0.15f;

    Tasks::Task<void> PlayShowAnimationAsync();
    Tasks::Task<void> PlayCollectAnimationAsync();
    // The drawer must not be null, as its token is read before the first wait.
    Tasks::Task<void> AnimateMoveToTargetAsync(DungeonCompleteEnemyDrawer* drawer);

protected:
    void Draw(const Core::UI::Drawers::DrawerTarget& target) override;
};

class DungeonCompletedPopupView;

// Carries the result of a dungeon to its popup. The display data is const, so a redraw sees the
// same values. A missing environment is tolerated, but then there are no icons and the rewards are
// neither given nor announced.
class DungeonCompletedPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<DungeonCompletedPopupView,
                                                     DungeonCompletedPopupViewModel> {
public:
    static constexpr const char* ViewId = "DungeonCompletedPopupView";

    // completedStations holds station static ids, matched against each entry's Station.StaticId.
    // With giveRewardsOnClose the rewards are granted on hide; without it only a notification is
    // shown.
    DungeonCompletedPopupViewModel(
        Callback closeCallback, std::vector<Items::InventoryItemPair> rewards, bool giveRewardsOnClose,
        std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> scenario,
        std::vector<std::string> completedStations, std::shared_ptr<IDungeonScreensEnvironment> environment);

    const std::vector<Items::InventoryItemPair> Rewards;
    const std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> Scenario;
    const std::vector<std::string> CompletedStations;
    // May hold null, so callers test it before use.
    const std::shared_ptr<IDungeonScreensEnvironment>& Environment() const { return _environment; }

    // The enemies of the completed intermediate entries, counted by id in the order they first appear.
    std::vector<DungeonCompleteEnemyData> TallyEnemies() const;
    void OnHide() override;
    void GetRewards();

private:
    bool _giveRewardsOnClose;
    std::shared_ptr<IDungeonScreensEnvironment> _environment;
};

class DungeonCompletedPopupView final
    : public Core::UI::ViewModel::BasePopupView<DungeonCompletedPopupView, DungeonCompletedPopupViewModel> {
public:
    Engine::Ref<Engine::Image> bossIcon;
    // Hidden by Draw and shown again by the last step.
    Engine::Ref<Core::Transition::MonoTransition> buttonsGroup;
    Engine::Ref<Items::View::RewardsView> rewardsView;
    Engine::Ref<DungeonCompleteEnemiesCollectionDrawer> leftDungeonCompleteEnemiesCollectionDrawer;
    Engine::Ref<DungeonCompleteEnemiesCollectionDrawer> rightDungeonCompleteEnemiesCollectionDrawer;
    // The win splash's reward count-up with a count (the battle presentation's animation).
    std::function<void(int)> showRewardCount;

    // The steps of the popup's show, played from AfterShow at these times after it (docs/dungeons.md).
    static constexpr int ShowEnemiesAtMilliseconds = 0;
    // Times count from AfterShow, not from the previous step, and must not decrease down the list.
    static constexpr int ShowBloodRewardAtMilliseconds = 600;
    static constexpr int CollectEnemiesAtMilliseconds = 1400;
    static constexpr int ShowButtonsAtMilliseconds = 2000;
    void ShowEnemies();
    void ShowBloodReward();
    void CollectEnemies();
    void ShowButtons();

    // The reference holds only until the next Draw, which replaces the vector.
    const std::vector<DungeonCompleteEnemyData>& LeftColumn() const { return *_left; }
    const std::vector<DungeonCompleteEnemyData>& RightColumn() const { return *_right; }

protected:
    void Draw(const std::shared_ptr<DungeonCompletedPopupViewModel>& model) override;
    void AfterShow() override;
    void OnHide() override;

private:
    Tasks::Task<void> PlayShowSteps(Tasks::CancellationToken token);

    // Belongs to the latest show and is null before the first one, so it is tested before each
    // cancel.
    std::unique_ptr<Tasks::CancellationTokenSource> _showSteps;
    // Created up front so that the column getters can dereference it before the first Draw.
    std::shared_ptr<std::vector<DungeonCompleteEnemyData>> _left =
        std::make_shared<std::vector<DungeonCompleteEnemyData>>();
    std::shared_ptr<std::vector<DungeonCompleteEnemyData>> _right =
        std::make_shared<std::vector<DungeonCompleteEnemyData>>();
};

class DungeonSplashLosePopupView;

// "DungeonSplashEndLose".
class DungeonSplashLosePopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<DungeonSplashLosePopupView,
                                                     DungeonSplashLosePopupViewModel> {
public:
    static constexpr const char* ViewId = "DungeonSplashEndLose";

    // The hide callback goes to the base class; the show callback is kept here for AfterShow.
    DungeonSplashLosePopupViewModel(Callback afterShowCallback, Callback afterHideCallback,
                                    bool isDungeonTutorial)
        : BasePopupViewModel(nullptr, std::move(afterHideCallback), -1),
          _afterShowCallback(std::move(afterShowCallback)),
          _isDungeonTutorial(isDungeonTutorial) {}

    bool IsDungeonTutorial() const { return _isDungeonTutorial; }
    void AfterShow() override;
    void ClearCallbacks() override;

private:
    Callback _afterShowCallback;
    bool _isDungeonTutorial;
};

// One flag of the model picks both texts, so the body and the close button change together.
class DungeonSplashLosePopupView final
    : public Core::UI::ViewModel::BasePopupView<DungeonSplashLosePopupView, DungeonSplashLosePopupViewModel> {
public:
    Engine::Ref<Engine::Localize> bodyText;
    Engine::Ref<Engine::Localize> closeButtonText;

protected:
    void Draw(const std::shared_ptr<DungeonSplashLosePopupViewModel>& model) override;
};

}  // namespace Gameplay::Dungeons::UI
