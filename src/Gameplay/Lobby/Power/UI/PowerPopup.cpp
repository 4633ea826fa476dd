/*
 * Draws the power ladder and runs the upgrade the player asks for. PowerPopupView hands the
 * model's services to PowerPathDrawer, which builds path data from the statics, the inventory and
 * the completed locations, binds it to two lists and then animates the cards point by point. A
 * press on an upgrade button either shows what is missing or starts the model's upgrade, which
 * waits for the result popup to close before it refreshes. The lobby button follows the power
 * service's availability value and leads to the profile screen. View references may be empty, so
 * they are tested before use.
 */
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/PowerMessages.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Player::Power::UI {

namespace {

using GameShared::Static::Core::PowerLevelStatic;

// Empty references in the list are passed over, so a layout may leave some of them out.
void SetAllActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

void SetParameter(const std::vector<Engine::Ref<Engine::Localize>>& texts, const std::string& name,
                  const std::string& value) {
    for (const auto& text : texts)
        if (auto* live = text.Get()) live->SetParameterValue(name, value);
}

// The price is unsigned in the statics while the inventory is asked with a signed count, hence the
// cast; prices must stay within the range of int32.
bool HoldsPrice(Inventory::InventoryModel& inventory, const PowerLevelStatic& level) {
    return inventory.ContainsItem(Items::ItemID::CurrencyGloryFragments,
                                  static_cast<std::int32_t>(level.GloryFragmentsForUpgrade));
}

}  // namespace

// ---- bonuses ----

void PowerUpgradedReceivedItemView::SetValue(std::int32_t value) {
    auto* live = text.Get();
    if (live == nullptr) return;
    // A key with no translation is used as the format itself, so the row still gets a text.
    const auto format = Engine::Localize::Translate(localizationKey).value_or(localizationKey);
    live->SetText(Engine::Format(format, value));
}

// Shows what current adds over previous, one row for each field that grew. With StrategyMana going
// from 10 to 15 its row shows 5; a field that stays equal or drops keeps its row hidden. The group
// is shown only if at least one row that exists has a gain.
void PowerUpgradeBonusesView::ShowBonuses(const PowerLevelStatic& previous, const PowerLevelStatic& current) {
    // Pairs each row with the statics field it reports. A new bonus needs an entry here as well as
    // a row in the layout.
    const std::pair<const Engine::Ref<PowerUpgradedReceivedItemView>*, std::uint32_t PowerLevelStatic::*>
        items[] = {
            {&alliances, &PowerLevelStatic::UnionLimit},
            {&strategySlotsPve, &PowerLevelStatic::StrategySlotsPve},
            {&strategySlotsPvp, &PowerLevelStatic::StrategySlotsPvp},
            {&strategySpeed, &PowerLevelStatic::StrategyPriority},
            {&strategyMana, &PowerLevelStatic::StrategyMana},
        };
    bool any = false;
    for (const auto& [view, field] : items) {
        auto* live = view->Get();
        if (live == nullptr) continue;
        // Hidden first, because the same row may still show a gain from an earlier draw.
        live->GetGameObject()->SetActive(false);
        // The fields are unsigned, so a drop wraps around, and the cast turns it back into a
        // negative number: 3 - 5 gives 4294967294, which becomes -2 and is skipped by the test
        // below.
        const auto difference = static_cast<std::int32_t>(current.*field - previous.*field);
        if (difference <= 0) continue;
        live->GetGameObject()->SetActive(true);
        live->SetValue(difference);
        any = true;
    }
    SetAllActive(receivedRewardsGroupObjects, any);
}

// ---- path points ----

void PowerPathLevelDrawer::Draw(const std::shared_ptr<PowerLevelPathData>& data) {
    if (!data) return;
    const std::string level = std::to_string(data->LevelIndex);
    for (const auto& text : levelTexts)
        if (auto* live = text.Get()) live->SetText(level);
    // ComingSoonLocation is a marker and not a real location, so no name is looked up for it.
    const bool comingSoon = data->LocationStoryLimit == IPowerService::ComingSoonLocation;
    if (!comingSoon && data->ShowLocationIncompleted) {
        if (auto* live = locationParamsManager.Get()) {
            auto map = GameplayFlow::TryGameplayService<Lobby::Map::IMapService>();
            const auto key = map ? map->GetLocationNameById(data->LocationStoryLimit) : std::string();
            // A name without a translation is shown as its key.
            live->SetParameterValue("location", Engine::Localize::Translate(key).value_or(key));
        }
    }
    SetParameter(powerParamsManager, "power", level);
    auto* bonuses = bonusesView.Get();
    if (bonuses == nullptr) return;
    // Bonuses belong to levels still ahead of the player. Level 0 is left out because it has no
    // level below to compare with, and LevelIndex - 1 would wrap around.
    const bool show = data->LevelIndex != 0 && data->CompletedState == PowerLevelCompletenessState::Available;
    bonuses->GetGameObject()->SetActive(show);
    if (!show) return;
    auto global = Core::App::GlobalConfig();
    auto statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) return;
    bonuses->ShowBonuses(*statics->Get<PowerLevelStatic>(data->LevelIndex - 1),
                         *statics->Get<PowerLevelStatic>(data->LevelIndex));
}

// Passes the bound data's state to the animator and leaves the motion to it. AnimatePath calls
// this for one point after another, so it has to run after the list is bound; without data it does
// nothing.
void PowerPathLevelDrawer::ShowAnimation(bool force) {
    auto* live = animator.Get();
    auto data = Target();
    if (live == nullptr || !data) return;
    const bool comingSoon = data->LocationStoryLimit == IPowerService::ComingSoonLocation;
    // Set ahead of the state flags, so that it is already in place when they change.
    live->SetBool("force", force);
    live->SetBool("isAvailable", data->CompletedState == PowerLevelCompletenessState::Available);
    live->SetBool("isCompleted", data->CompletedState == PowerLevelCompletenessState::Completed);
    // A level that is coming soon is not marked as incomplete too, so at most one of these last
    // two flags is on.
    live->SetBool("isIncompleted", !comingSoon && data->ShowLocationIncompleted);
    live->SetBool("isComingSoon", comingSoon);
}

// Exactly one of the four state flags matches the bound state; the others are cleared, which
// matters when a card is bound again to different data.
void PowerPathSegmentView::ShowAnimation(bool force) {
    auto* live = animator.Get();
    auto data = Target();
    if (live == nullptr || !data) return;
    live->SetBool("force", force);
    live->SetBool("isAvailable", data->State == PowerPathSegmentState::Available);
    live->SetBool("isLocked", data->State == PowerPathSegmentState::Unavailable);
    live->SetBool("isCompleted", data->State == PowerPathSegmentState::Completed);
    live->SetBool("isEnd", data->State == PowerPathSegmentState::Final);
}

// ---- the path ----

void PowerPathDrawer::SetServices(std::shared_ptr<IPowerService> powerService,
                                  std::shared_ptr<PlayerInfo> playerInfo,
                                  std::shared_ptr<const GameShared::Static::Statics> statics) {
    _powerService = std::move(powerService);
    _playerInfo = std::move(playerInfo);
    _statics = std::move(statics);
}

// Computes the path's data without touching any view. Each of the PathPointsCount points gives one
// segment, and a last one is added after the loop; a point past the end of the ladder gives no
// level, so levels may be shorter than segments. With startPoint 2, currentLevel 3 and every
// condition met on a longer ladder, levels 2 and 3 are Completed and 4 is Available, while the
// segments after 2, 3 and 4 are Completed, Available and Unavailable.
PowerPath PowerPathDrawer::BuildPath(std::uint32_t startPoint, std::uint32_t currentLevel,
                                     const GameShared::Static::Statics& statics,
                                     const IPowerService& powerService,
                                     Inventory::InventoryModel& inventory) {
    PowerPath path;
    const auto count = statics.GetAll<PowerLevelStatic>().size();
    auto segment = [&path](PowerPathSegmentState state) {
        path.segments.push_back(std::make_shared<PowerPathSegmentData>(PowerPathSegmentData{state}));
    };
    bool seenAvailable = false;
    bool seenIncomplete = false;
    for (std::uint32_t i = startPoint; i < startPoint + PathPointsCount; ++i) {
        // Levels are looked up by index, so an index equal to the number of records is already
        // past the top. The segment list still gets its entry and keeps its length.
        if (i >= count) {
            segment(PowerPathSegmentState::Final);
            continue;
        }
        const auto level = statics.Get<PowerLevelStatic>(i);
        // Null for the topmost level, which has nothing above it.
        const auto next = statics.TryGet<PowerLevelStatic>(i + 1);
        // The limit is the location needed to leave this level, given only where the requirement
        // changes. If levels 4 and 5 need the same location and 6 needs another, the limit is set
        // on 5 and is empty on 4.
        const std::string limit = next && next->LocationRequired != level->LocationRequired
                                      ? next->LocationRequired
                                      : std::string();
        const bool done = powerService.IsLocationCompleted(limit);
        auto data = std::make_shared<PowerLevelPathData>();
        data->LevelIndex = i;
        // The level the player is on counts as completed.
        data->CompletedState = i > currentLevel ? PowerLevelCompletenessState::Available
                                                : PowerLevelCompletenessState::Completed;
        // Only the first unfinished location on the path is pointed out; later ones stay unmarked
        // until it is done.
        data->ShowLocationIncompleted = !done && !seenIncomplete;
        data->LocationStoryLimit = limit;
        path.levels.push_back(std::move(data));

        PowerPathSegmentState state = PowerPathSegmentState::Final;
        // The segment leads from level i to i + 1, so it is completed once the player has reached
        // i + 1. At level 3 this holds for i = 2 but not for i = 3.
        if (currentLevel >= i + 1) {
            state = PowerPathSegmentState::Completed;
        } else if (next) {
            const bool open =
                HoldsPrice(inventory, *next) && powerService.IsLocationCompleted(next->LocationRequired);
            // At most one segment is Available, even if the inventory holds enough for several
            // prices, because levels are bought one at a time.
            state = open && !seenAvailable ? PowerPathSegmentState::Available
                                           : PowerPathSegmentState::Unavailable;
        }
        segment(state);
        // Both flags are updated after this point's data is made, so that they hold back later
        // points and not the one that set them.
        seenAvailable = seenAvailable || state == PowerPathSegmentState::Available;
        seenIncomplete = seenIncomplete || !done;
    }
    segment(PowerPathSegmentState::Final);
    return path;
}

void PowerPathDrawer::DrawPath() {
    if (!_powerService) return;
    const std::uint32_t current = _powerService->PowerLevelObservable().Value();
    // Starts one level below the current one, so the path opens with a step already made: level 5
    // starts at 4. Level 0 starts at 0, since the unsigned subtraction would wrap around.
    DrawPathFromPoint(current == 0 ? 0 : current - 1, current);
}

void PowerPathDrawer::DrawPathFromPoint(std::uint32_t startPoint, std::uint32_t currentLevel) {
    if (!_powerService || !_playerInfo || !_statics) return;
    auto path = BuildPath(startPoint, currentLevel, *_statics, *_powerService, _playerInfo->Inventory());
    if (auto* segments = pathSegmentsDrawer.Get())
        segments->Bind(std::make_shared<std::vector<std::shared_ptr<PowerPathSegmentData>>>(path.segments));
    if (auto* levels = pathLevelsDrawer.Get())
        levels->Bind(std::make_shared<std::vector<std::shared_ptr<PowerLevelPathData>>>(path.levels));
    // An earlier run is stopped before the new one starts; otherwise both would drive the same
    // cards, and the old one could record its level as seen.
    CancelAnimation();
    // Linked to the drawer's destroy token, so that either CancelAnimation or the drawer's
    // destruction ends the run.
    _cancellationToken.emplace(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    AnimatePath(Engine::Ref<PowerPathDrawer>(this), _powerService, currentLevel, _cancellationToken->Token())
        .Forget();
}

// May be called repeatedly: without a running source it does nothing. The source is dropped after
// cancelling, and the next draw makes a new one.
void PowerPathDrawer::CancelAnimation() {
    if (!_cancellationToken) return;
    _cancellationToken->Cancel();
    _cancellationToken.reset();
}

void PowerPathDrawer::OnDestroy() {
    CancelAnimation();
}

// Reveals the path point by point, with a delay of PathAnimationDuration after each. It works
// through a reference to the drawer and not through this, because the drawer can be destroyed
// during a delay; the service is held by a shared pointer for the same reason.
Tasks::Task<void> PowerPathDrawer::AnimatePath(Engine::Ref<PowerPathDrawer> self,
                                               std::shared_ptr<IPowerService> powerService,
                                               std::uint32_t currentLevel, Tasks::CancellationToken token) {
    const auto lastSeen = powerService->GetLastSeenPowerLevelAnimation();
    // When this level's animation was already seen, the cards are set in one pass without delays.
    // With no stored value the animation plays.
    const bool force = lastSeen && *lastSeen == currentLevel;
    for (std::uint32_t index = 0; index < PathPointsCount; ++index) {
        // Fetched anew for every point, since the drawer may have gone while the last delay ran.
        auto* drawer = self.Get();
        if (drawer == nullptr || token.IsCancellationRequested()) co_return;
        // Near the top of the ladder fewer levels are drawn: the missing points are skipped.
        if (auto* levels = drawer->pathLevelsDrawer.Get()) {
            const auto items = levels->Items();
            if (index < items.size())
                if (auto* level = dynamic_cast<PowerPathLevelDrawer*>(items[index]))
                    level->ShowAnimation(force);
        }
        if (auto* segments = drawer->pathSegmentsDrawer.Get()) {
            const auto items = segments->Items();
            if (index < items.size())
                if (auto* segment = dynamic_cast<PowerPathSegmentView*>(items[index]))
                    segment->ShowAnimation(force);
        }
        if (!force) {
            try {
                co_await Tasks::Delay(std::chrono::duration<float>(PathAnimationDuration),
                                      Tasks::DelayType::DeltaTime, token);
            } catch (const Tasks::OperationCanceledException&) {
                // A cancelled run ends quietly and skips the record below, so an animation cut
                // short plays again at the next draw.
                co_return;
            }
        }
        if (token.IsCancellationRequested()) co_return;
    }
    // Reached only when all points have been gone through; from then on drawing at the same level
    // is immediate.
    powerService->SetLastSeenPowerAnimation(currentLevel);
}

// ---- notice ----

void CannotUpgradeNotification::Show(bool isNotEnoughGlory) {
    // Exactly one reason is shown. The objects are switched before the base class shows the
    // notice, so it appears with the right text.
    SetAllActive(notEnoughGloryObjects, isNotEnoughGlory);
    SetAllActive(notCompletedLocationObjects, !isNotEnoughGlory);
    AnimatedNotificationView::Show();
}

// ---- the power popup ----

PowerPopupViewModel::PowerPopupViewModel(std::shared_ptr<IPowerService> powerService,
                                         std::shared_ptr<PlayerInfo> playerInfo,
                                         std::shared_ptr<const GameShared::Static::Statics> statics,
                                         std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus)
    : BasePopupViewModel(nullptr, nullptr, -1),
      _powerService(std::move(powerService)),
      _playerInfo(std::move(playerInfo)),
      _statics(std::move(statics)),
      _messageBus(std::move(messageBus)) {}

PowerLevelRecord PowerPopupViewModel::NextLevel() const {
    return _powerService->NextPowerLevelStatic();
}

// False at the top of the ladder too, where there is no next level to pay for.
bool PowerPopupViewModel::HasGloryForUpgrade() const {
    const auto next = NextLevel();
    return next && HoldsPrice(_playerInfo->Inventory(), *next);
}

bool PowerPopupViewModel::CompletedLocationForUpgrade() const {
    const auto next = NextLevel();
    return next && _powerService->IsLocationCompleted(next->LocationRequired);
}

bool PowerPopupViewModel::CanUpgrade() const {
    return NextLevel() && HasGloryForUpgrade() && CompletedLocationForUpgrade();
}

Tasks::Task<void> PowerPopupViewModel::UpgradePowerClicked() {
    // The popup may be closed while the upgrade runs: this model stays alive until it ends.
    auto self = shared_from_this();
    // Read before the upgrade, because the service's level may have changed by the time the call
    // returns. From level 4 the target is 5, and the result popup compares records 4 and 5.
    const std::uint32_t target = _powerService->PowerLevelObservable().Value() + 1;
    const bool upgraded =
        co_await Utils::Extensions::ShowLoadingWhileExecuting(_powerService->UpgradePowerLevel());
    if (upgraded && _statics) {
        // Completed by the result popup's close callback. The await below holds this method until
        // then, so the refresh does not redraw the power popup while the result is still open.
        Tasks::TaskCompletionSource<bool> closed;
        auto ui = Core::App::RequireUIManager();
        ui->ViewShow<PowerUpgradedPopupView, PowerUpgradedPopupViewModel>(
            PowerUpgradedPopupViewModel::ViewId,
            std::make_shared<PowerUpgradedPopupViewModel>(
                _statics->Get<PowerLevelStatic>(target - 1), _statics->Get<PowerLevelStatic>(target),
                [closed]() mutable { closed.TrySetResult(true); }, _messageBus));
        co_await closed.Task();
    }
    // Runs on a true and on a false result alike; a false one only skips the result popup.
    Refresh();
}

void PowerPopupView::Draw(const std::shared_ptr<PowerPopupViewModel>& viewModel) {
    if (!viewModel) return;
    if (auto* path = powerPathDrawer.Get()) {
        // The services have to be set before DrawPath, which does nothing without them.
        path->SetServices(viewModel->PowerService(), viewModel->Player(), viewModel->Statics());
        path->DrawPath();
    }
    const auto level = viewModel->PowerService()->PowerLevelObservable().Value();
    SetParameter(upgradeToPowerLocalizationParams, "power", std::to_string(level + 1));
    // False at the top of the ladder as well, so the objects for a blocked upgrade are shown
    // there.
    const bool canUpgrade = viewModel->CanUpgrade();
    SetAllActive(canUpgradeObjects, canUpgrade);
    SetAllActive(cannotUpgradeObjects, !canUpgrade);
    const auto next = viewModel->NextLevel();
    if (next) {
        const auto price = std::to_string(next->GloryFragmentsForUpgrade);
        for (const auto& text : gloryFragmentsToUpgradeTexts)
            if (auto* live = text.Get()) live->SetText(price);
    }
    // At the top of the ladder there is nothing to buy.
    for (const auto& button : upgradeButtons)
        if (auto* live = button.Get()) live->SetInteractable(next != nullptr);
}

void PowerPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The buttons of both states are subscribed, since a press in the blocked state has to explain
    // what is missing.
    for (const auto& button : upgradeButtons) SubscribeButton(button.Get(), [this] { UpgradePress(); });
}

void PowerPopupView::OnHide() {
    // Stops the path animation with the popup, so a run nobody saw to its end isn't recorded as
    // seen.
    if (auto* path = powerPathDrawer.Get()) path->CancelAnimation();
    BasePopupView::OnHide();
}

// Checks the conditions again at the moment of the press instead of relying on what was last
// drawn. The location comes first: a player who lacks both the location and the fragments is told
// about the location.
void PowerPopupView::UpgradePress() {
    auto viewModel = Target();
    if (!viewModel || !viewModel->NextLevel()) return;
    auto* notice = cannotUpgradeNotification.Get();
    if (!viewModel->CompletedLocationForUpgrade()) {
        if (notice) notice->Show(false);
    } else if (!viewModel->HasGloryForUpgrade()) {
        if (notice) notice->Show(true);
    } else {
        // Not awaited, as a button press has nothing to wait for; the model keeps itself alive
        // until the upgrade ends.
        viewModel->UpgradePowerClicked().Forget();
    }
}

// ---- the result popup ----

PowerUpgradedPopupViewModel::PowerUpgradedPopupViewModel(
    PowerLevelRecord previous, PowerLevelRecord current, Callback onClose,
    std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus)
    : BasePopupViewModel(std::move(onClose)),
      PreviousLevel(std::move(previous)),
      CurrentLevel(std::move(current)),
      _messageBus(std::move(messageBus)) {}

void PowerUpgradedPopupViewModel::AfterHide() {
    BasePopupViewModel::AfterHide();
    // Sent after the base class has finished its own work, so receivers hear of the closing once
    // the popup is hidden. Without a bus the popup closes without a message.
    if (_messageBus) _messageBus->SendMessage(PowerUpgradeWindowClosedMessage{});
}

void PowerUpgradedPopupView::Draw(const std::shared_ptr<PowerUpgradedPopupViewModel>& viewModel) {
    if (!viewModel || !viewModel->CurrentLevel) return;
    // The record's id doubles as the level number shown.
    SetParameter(powerParamsManagers, "power", std::to_string(viewModel->CurrentLevel->StaticId));
    // Without a previous record there is nothing to compare with, so the level is shown and the
    // bonuses are left as they are.
    if (auto* bonuses = powerUpgradeBonusesView.Get(); bonuses && viewModel->PreviousLevel)
        bonuses->ShowBonuses(*viewModel->PreviousLevel, *viewModel->CurrentLevel);
}

// ---- the lobby button ----

void PowerUpgradeButton::OnEnable() {
    ActionButton::OnEnable();
    // Looked up each time the button is enabled, because the gameplay service may be absent; the
    // button then shows the blocked look.
    _powerService = GameplayFlow::TryGameplayService<IPowerService>();
    if (!_powerService) {
        ShowState(false);
        return;
    }
    _availability = _powerService->IsUpgradeAvailable().OnValueChanged.Subscribe(
        [this](const bool& available) { ShowState(available); });
    // The subscription reports changes, so the present value is shown here by hand.
    ShowState(_powerService->IsUpgradeAvailable().Value());
}

void PowerUpgradeButton::OnDisable() {
    // The callback holds this, so it must not outlast the enabled state. Enabling the button again
    // subscribes anew.
    _availability.Unsubscribe();
    _powerService = nullptr;
    ActionButton::OnDisable();
}

void PowerUpgradeButton::ShowState(bool canUpgrade) {
    SetAllActive(canUpgradeStateObjects, canUpgrade);
    SetAllActive(cannotUpgradeStateObjects, !canUpgrade);
}

// A press buys nothing and opens no popup; it only switches the lobby to the profile screen.
// Without a UI manager or a navigation panel it logs an error and stays where it is.
void PowerUpgradeButton::Execute() {
    auto ui = Core::App::UIManager();
    auto* navigation =
        ui ? ui->GetUiElement<Lobby::Navigation::NavigationPanel>("NavigationPanel", false) : nullptr;
    if (navigation == nullptr) {
        Engine::Debug::LogError("PowerUpgradeButton no NavigationPanel");
        return;
    }
    navigation->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::Profile);
}

}  // namespace Gameplay::Player::Power::UI
