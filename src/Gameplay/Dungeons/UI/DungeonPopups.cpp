/*
 * Fills and drives three dungeon popups. Each view model gathers its data from the service, the
 * scenario statics or the screens environment, and its view reads that data in Draw through
 * references that may be empty. On the destination popup a press goes through the view to the
 * model, which either offers to restore health or hides the popup and starts the battle. The
 * completed popup binds its enemy columns in Draw and then plays timed steps from AfterShow, which
 * hiding cancels. Its rewards are settled by the model on hide.
 */
#include "Gameplay/Dungeons/UI/DungeonPopups.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Core/App.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/UI/IDungeonScreensEnvironment.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::Dungeons::UI {

namespace {

using GameShared::Config::DungeonEntryRole;

// The item whose count decides which variant of the restore-health popup is shown.
constexpr const char* BloodDropId = "currency_blooddrop";

}  // namespace

// ---- the destination popup ----

DungeonDestinationPopupViewModel::DungeonDestinationPopupViewModel(
    std::shared_ptr<DungeonStationClientConfig> stationConfig, std::shared_ptr<DungeonService> service,
    std::shared_ptr<IDungeonScreensEnvironment> environment, StartBattle startBattleCallback)
    : BasePopupViewModel(nullptr, nullptr, -1),
      _stationConfig(std::move(stationConfig)),
      _service(std::move(service)),
      _environment(std::move(environment)),
      _startBattleCallback(std::move(startBattleCallback)) {
    // The members are tested, not the parameters, because the initialiser list has already moved
    // the parameters out. The start callback may be empty: ProcessStartBattle then only closes the
    // popup.
    if (!_stationConfig || !_service || !_environment)
        throw std::invalid_argument("DungeonDestinationPopupViewModel: station, service and environment");
    // Availability is read once here; nothing in the model refreshes it if the station's state
    // changes while the popup is open.
    IsAvailable = _service->IsStationAvailable(_stationConfig->StaticId);
    _scenarioEntryStatic = _service->GetScenarioEntry(_stationConfig->StaticId);
}

std::vector<std::shared_ptr<DungeonEnemyItem>> DungeonDestinationPopupViewModel::GetEnemies() const {
    std::vector<std::shared_ptr<DungeonEnemyItem>> enemies;
    if (!_scenarioEntryStatic) return enemies;
    // Equal ids are not merged: two enemies with one id give two icons. The id is first turned
    // into a visual id, which is what the icon lookup takes.
    for (const auto& enemy : _scenarioEntryStatic->Enemies)
        enemies.push_back(std::make_shared<DungeonEnemyItem>(
            DungeonEnemyItem{_environment->CharacterIcon(_environment->EnemyVisualId(enemy.StaticId))}));
    return enemies;
}

std::vector<Items::InventoryItemPair> DungeonDestinationPopupViewModel::GetRewards() const {
    return _scenarioEntryStatic
               ? Items::ItemPairArrayExtensions::ToInventoryItemPairs(_scenarioEntryStatic->Reward.Items)
               : std::vector<Items::InventoryItemPair>{};
}

std::string DungeonDestinationPopupViewModel::GetStationNameLocalized() const {
    return _environment->Translate("dungeons/" + _stationConfig->Name, "English");
}

void DungeonDestinationPopupViewModel::ProcessStartBattle() {
    // The limit itself is refused: with a minimum of 20, a player at 20 gets the restore popup and
    // one at 21 goes on. The refusal leaves the callback untouched, so the button still works
    // after healing.
    if (_environment->PlayerHealth() <= _environment->MinHealthForDungeonsBattle()) {
        // With 0 drops the first flag is true, the third false and the "dont_have" text is used;
        // with 3 drops both flags flip and the "have" text is used.
        const auto count = _environment->ItemCount(BloodDropId);
        _environment->ShowRestoreHealthPopup(
            count<1, false, count> 0, true,
            count > 0 ? "game/dungeon_have_blood_description" : "game/dungeon_dont_have_blood_description");
        return;
    }
    // Taken into a local first, because ClearCallbacks empties the member and the action would be
    // lost. A moved-from std::function has an unspecified state, hence the explicit null. A second
    // press finds no action and starts nothing.
    auto start = std::move(_startBattleCallback);
    _startBattleCallback = nullptr;
    ClearCallbacks();
    // The popup is hidden before the battle starts; a missing UI manager skips only the hiding.
    if (auto manager = Core::App::UIManager())
        manager->ViewHide(Core::UI::ViewModel::BaseViewModel<>::View());
    if (start) start(_stationConfig);
}

void DungeonDestinationPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _startBattleCallback = nullptr;
}

void DungeonDestinationPopupView::StartBattle() {
    if (const auto model = Target()) model->ProcessStartBattle();
}

// An unavailable station still shows its enemies, rewards and name; only the battle button is
// hidden.
void DungeonDestinationPopupView::Draw(const std::shared_ptr<DungeonDestinationPopupViewModel>& model) {
    if (!model) return;
    if (auto* button = battleButton.Get()) button->GetGameObject()->SetActive(model->IsAvailable);
    if (auto* enemies = enemiesDrawer.Get())
        enemies->Bind(std::make_shared<std::vector<std::shared_ptr<DungeonEnemyItem>>>(model->GetEnemies()));
    if (auto* rewards = rewardsView.Get()) rewards->ShowRewards(model->GetRewards());
    if (auto* name = stationName.Get()) name->SetText(model->GetStationNameLocalized());
}

void DungeonDestinationPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = battleButton.Get()) button->OnClick().AddListener(_startBattle);
}

void DungeonDestinationPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = battleButton.Get()) button->OnClick().RemoveListener(_startBattle);
}

// ---- the completed popup ----

DungeonCompletedPopupViewModel::DungeonCompletedPopupViewModel(
    Callback closeCallback, std::vector<Items::InventoryItemPair> rewards, bool giveRewardsOnClose,
    std::shared_ptr<const GameShared::Static::Dungeon::DungeonScenarioStatic> scenario,
    std::vector<std::string> completedStations, std::shared_ptr<IDungeonScreensEnvironment> environment)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
      Rewards(std::move(rewards)),
      Scenario(std::move(scenario)),
      CompletedStations(std::move(completedStations)),
      _giveRewardsOnClose(giveRewardsOnClose),
      _environment(std::move(environment)) {}

// Walks the scenario's entries, not the completed list, so the order follows the scenario and a
// station id listed twice in CompletedStations is not counted twice.
std::vector<DungeonCompleteEnemyData> DungeonCompletedPopupViewModel::TallyEnemies() const {
    std::vector<DungeonCompleteEnemyData> tally;
    if (!Scenario) return tally;
    // Runs parallel to tally: ids[i] is the enemy id behind tally[i], so both must grow together.
    // Enemies wolf, bat, wolf give ids wolf and bat with counts 2 and 1. Two ids that share a
    // visual stay separate rows.
    std::vector<std::string> ids;
    for (const auto& entry : Scenario->Entries) {
        if (entry.Role != DungeonEntryRole::Intermediate ||
            std::find(CompletedStations.begin(), CompletedStations.end(), entry.Station.StaticId) ==
                CompletedStations.end())
            continue;
        for (const auto& enemy : entry.Enemies) {
            const auto found = std::find(ids.begin(), ids.end(), enemy.StaticId);
            if (found != ids.end()) {
                ++tally[static_cast<std::size_t>(found - ids.begin())].count;
                continue;
            }
            ids.push_back(enemy.StaticId);
            // Without an environment the enemy is still counted, with a null icon and an empty
            // visual id.
            const auto visual = _environment ? _environment->EnemyVisualId(enemy.StaticId) : std::string();
            tally.push_back({_environment ? _environment->CharacterIcon(visual) : nullptr, visual, 1});
        }
    }
    return tally;
}

void DungeonCompletedPopupViewModel::OnHide() {
    BasePopupViewModel::OnHide();
    GetRewards();
}

// Nothing records that this ran, so a direct call besides the one from OnHide repeats the grant or
// the notification.
void DungeonCompletedPopupViewModel::GetRewards() {
    if (!_environment) return;
    if (_giveRewardsOnClose)
        _environment->GiveReward(Rewards);
    else
        _environment->ShowRewardNotification(Rewards);
}

void DungeonCompletedPopupView::Draw(const std::shared_ptr<DungeonCompletedPopupViewModel>& model) {
    if (!model) return;
    if (auto* buttons = buttonsGroup.Get()) buttons->Hide(false, nullptr);
    if (auto* rewards = rewardsView.Get()) rewards->ShowRewards(model->Rewards);
    // The columns are renewed before the early return below, so a popup without a scenario or
    // finish entry reports empty columns and not those of the last draw.
    _left = std::make_shared<std::vector<DungeonCompleteEnemyData>>();
    _right = std::make_shared<std::vector<DungeonCompleteEnemyData>>();
    const auto& scenario = model->Scenario;
    // Without a scenario this is a default iterator that must not be compared or read; the test
    // below checks scenario first and stops there.
    const auto finish = scenario
                            ? std::find_if(scenario->Entries.begin(), scenario->Entries.end(),
                                           [](const auto& e) { return e.Role == DungeonEntryRole::Finish; })
                            : decltype(scenario->Entries.begin()){};
    if (!scenario || finish == scenario->Entries.end()) return;
    // The last enemy of the finish entry is taken as the boss.
    if (auto* boss = bossIcon.Get(); boss && !finish->Enemies.empty() && model->Environment())
        boss->SetSprite(model->Environment()->CharacterIcon(
            model->Environment()->EnemyVisualId(finish->Enemies.back().StaticId)));
    const auto tally = model->TallyEnemies();
    // Even indexes go left and odd ones right: five rows put 0, 2, 4 on the left and 1, 3 on the
    // right, so the left column is at most one longer and never shorter.
    for (std::size_t i = 0; i < tally.size(); ++i) (i % 2 == 0 ? _left : _right)->push_back(tally[i]);
    const auto bind = [](const Engine::Ref<DungeonCompleteEnemiesCollectionDrawer>& column,
                         const std::shared_ptr<std::vector<DungeonCompleteEnemyData>>& items) {
        // The drawer is given shared items, so each row is copied and the column vectors keep
        // their own values.
        auto shared = std::make_shared<std::vector<std::shared_ptr<DungeonCompleteEnemyData>>>();
        for (const auto& item : *items) shared->push_back(std::make_shared<DungeonCompleteEnemyData>(item));
        if (auto* live = column.Get()) live->Bind(shared);
    };
    bind(leftDungeonCompleteEnemiesCollectionDrawer, _left);
    bind(rightDungeonCompleteEnemiesCollectionDrawer, _right);
}

void DungeonCompletedPopupView::AfterShow() {
    BasePopupView::AfterShow();
    // A run still waiting from an earlier show is cancelled first, so two sequences cannot
    // overlap. The new source is linked to the destroy token, so hiding or destroying the view
    // stops the steps.
    if (_showSteps) _showSteps->Cancel();
    _showSteps = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    PlayShowSteps(_showSteps->Token()).Forget();
}

void DungeonCompletedPopupView::OnHide() {
    // A popup closed before its steps ended plays none of the rest.
    if (_showSteps) _showSteps->Cancel();
    BasePopupView::OnHide();
}

// Turns times measured from the start into waits between steps: 0, 600, 1400 and 2000 become no
// wait, then 600, 800 and 600 ms. The table must stay sorted, since an entry earlier than the one
// before it would run at once and set "at" back for the next.
Tasks::Task<void> DungeonCompletedPopupView::PlayShowSteps(Tasks::CancellationToken token) {
    const std::pair<int, void (DungeonCompletedPopupView::*)()> steps[] = {
        {ShowEnemiesAtMilliseconds, &DungeonCompletedPopupView::ShowEnemies},
        {ShowBloodRewardAtMilliseconds, &DungeonCompletedPopupView::ShowBloodReward},
        {CollectEnemiesAtMilliseconds, &DungeonCompletedPopupView::CollectEnemies},
        {ShowButtonsAtMilliseconds, &DungeonCompletedPopupView::ShowButtons}};
    int at = 0;
    // A cancelled wait throws; for a popup closed early that is an ordinary end, so the exception
    // is swallowed.
    try {
        for (const auto& [time, step] : steps) {
            if (time > at) co_await Tasks::Delay(std::chrono::milliseconds(time - at), token);
            at = time;
            // The first step has no wait that could notice a cancel, so the token is also tested
            // directly before each step.
            if (token.IsCancellationRequested()) co_return;
            (this->*step)();
        }
    } catch (const Tasks::OperationCanceledException&) {
    }
}

// The column animations are started and not awaited, so a long column does not push back the later
// steps.
void DungeonCompletedPopupView::ShowEnemies() {
    if (auto* left = leftDungeonCompleteEnemiesCollectionDrawer.Get())
        left->PlayShowAnimationAsync().Forget();
    if (auto* right = rightDungeonCompleteEnemiesCollectionDrawer.Get())
        right->PlayShowAnimationAsync().Forget();
}

void DungeonCompletedPopupView::ShowBloodReward() {
    const auto model = Target();
    // Only the first reward is counted up. Skipping it leaves the timing of the later steps
    // unchanged.
    if (!model || model->Rewards.empty() || model->Rewards.front().Count() == 0) return;
    if (showRewardCount) showRewardCount(model->Rewards.front().Count());
}

// With the drawers' default settings a collect takes about 250 + 150 = 400 ms, so the icons arrive
// near 1800 ms, ahead of the buttons at 2000.
void DungeonCompletedPopupView::CollectEnemies() {
    if (auto* left = leftDungeonCompleteEnemiesCollectionDrawer.Get())
        left->PlayCollectAnimationAsync().Forget();
    if (auto* right = rightDungeonCompleteEnemiesCollectionDrawer.Get())
        right->PlayCollectAnimationAsync().Forget();
}

void DungeonCompletedPopupView::ShowButtons() {
    if (auto* buttons = buttonsGroup.Get()) buttons->Show();
}

void DungeonCompleteEnemiesCollectionDrawer::Draw(const Core::UI::Drawers::DrawerTarget& target) {
    UICollectionDrawer::Draw(target);
    // An earlier collect leaves the grid off, and newly drawn items need it for their layout.
    if (auto* grid = gridLayout.Get()) grid->SetEnabled(true);
}

Tasks::Task<void> DungeonCompleteEnemiesCollectionDrawer::PlayShowAnimationAsync() {
    const auto token = DestroyCancellationToken();
    for (auto* item : Items()) {
        if (auto* drawer = dynamic_cast<DungeonCompleteEnemyDrawer*>(item)) drawer->ShowAnimation();
        // The wait staggers the items: at the default 50 ms the third starts about 100 ms after
        // the first. It also follows an item that is not an enemy drawer.
        co_await Tasks::Delay(std::chrono::milliseconds(showDelayMilliseconds), token);
    }
}

Tasks::Task<void> DungeonCompleteEnemiesCollectionDrawer::PlayCollectAnimationAsync() {
    // An enabled layout group could put the items back in their cells while they move, so it goes
    // off before any item starts.
    if (auto* grid = gridLayout.Get()) grid->SetEnabled(false);
    for (auto* item : Items())
        if (auto* drawer = dynamic_cast<DungeonCompleteEnemyDrawer*>(item)) {
            // The sides are crossed on purpose of the layout: the left column triggers the
            // rightward collect, the right column the leftward one.
            if (isLeft)
                drawer->AnimateCollectRight();
            else
                drawer->AnimateCollectLeft();
            // Not awaited, so all items of the column move together.
            AnimateMoveToTargetAsync(drawer).Forget();
        }
    co_return;
}

Tasks::Task<void> DungeonCompleteEnemiesCollectionDrawer::AnimateMoveToTargetAsync(
    DungeonCompleteEnemyDrawer* drawer) {
    // The waits use the item's own destroy token, because the raw drawer pointer and its transform
    // are used after them.
    const auto token = drawer->DestroyCancellationToken();
    co_await Tasks::Delay(std::chrono::milliseconds(collectDelayMilliseconds), token);
    auto* target = collectTarget.Get();
    if (!target) co_return;
    auto* moved = drawer->GetTransform();
    // Both ends are read once, after the delay, so a target that moves later is not followed.
    const auto from = moved->Position();
    const auto to = target->Position();
    float time = 0.0f;
    while (time < collectDuration) {
        time += Engine::Time::DeltaTime();
        // A long frame can carry time past the end: 0.2 s of a 0.15 s move would give 1.33, which
        // the clamp holds at 1.
        const float t = std::clamp(time / collectDuration, 0.0f, 1.0f);
        // Starts slowly and speeds up: t = 0.5 covers about 0.29 of the way, t = 1 all of it.
        const float eased = 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
        moved->SetPosition(from + (to - from) * eased);
        co_await Tasks::NextFrame(token);
    }
    // Lands exactly on the target, and also covers a duration of zero, for which the loop and its
    // division never run.
    moved->SetPosition(to);
}

void DungeonCompleteEnemyDrawer::Draw(const std::shared_ptr<DungeonCompleteEnemyData>& data) {
    // Reset even for null data, so that ShowAnimation can raise the flag anew on a redrawn item.
    if (auto* live = animator.Get()) live->SetBool(Utils::AnimatorHashes::IsCompleteAnimatorHash, false);
    if (!data) return;
    if (auto* image = icon.Get()) image->SetSprite(data->icon);
    if (auto* text = count.Get()) text->SetText(Engine::Format(countFormat, data->count));
}

void DungeonCompleteEnemyDrawer::ShowAnimation() {
    if (auto* live = animator.Get()) live->SetBool(Utils::AnimatorHashes::IsCompleteAnimatorHash, true);
}

void DungeonCompleteEnemyDrawer::AnimateCollectLeft() {
    if (auto* live = animator.Get()) live->SetTrigger(Utils::AnimatorHashes::CollectLeftAnimatorHash);
}

void DungeonCompleteEnemyDrawer::AnimateCollectRight() {
    if (auto* live = animator.Get()) live->SetTrigger(Utils::AnimatorHashes::CollectRightAnimatorHash);
}

// ---- the lose splash ----

void DungeonSplashLosePopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    // The callback is kept after the call, so another show runs it again unless ClearCallbacks
    // came between.
    if (_afterShowCallback) _afterShowCallback();
}

void DungeonSplashLosePopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _afterShowCallback = nullptr;
}

void DungeonSplashLosePopupView::Draw(const std::shared_ptr<DungeonSplashLosePopupViewModel>& model) {
    if (!model) return;
    const bool tutorial = model->IsDungeonTutorial();
    if (auto* body = bodyText.Get())
        body->SetTerm(tutorial ? "dungeons/dungeon_tutorial_lose_description"
                               : "dungeons/dungeon_lose_description");
    if (auto* close = closeButtonText.Get())
        close->SetTerm(tutorial ? "dungeons/dungeon_tutorial_leave" : "dungeons/dungeon_leave");
}

}  // namespace Gameplay::Dungeons::UI
