/*
 * Draws the current dungeon scenario as a map and turns a tap on a station into a walk of the
 * player mark followed by a battle, a reward claim or an exit. Draw rebuilds the markers, the
 * lines and the set of reached stations from the service, and the station routines then read those
 * same members. OnStationClicked picks one of the routines, and their walks all go through
 * WalkFromCurrentStation. One cancellation source stands for the action in progress: a redraw, a
 * tap on an available station and hiding the window each cancel it first. Routines therefore check
 * their token after a wait before they change the service or the screen.
 */
#include "Gameplay/Dungeons/UI/DungeonPopup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Prefab.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Dungeons::UI {

namespace {

using GameShared::Config::DungeonEntryRole;

// A reference that resolves to nothing is skipped, so callers need no check of their own for an
// object the layout lacks.
void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}

// Completes when a transition's callback runs.
Tasks::Task<void> AwaitTransition(Core::Transition::MonoTransition* transition, bool show, bool smooth,
                                  Tasks::CancellationToken token) {
    // A missing transition counts as finished at once, so a window without that animator goes
    // straight on instead of waiting forever.
    if (!transition) co_return;
    // The flag is shared, not a local of the frame: after a cancelled wait the frame is gone while
    // the transition may still hold the callback and run it later.
    auto done = std::make_shared<bool>(false);
    const auto callback = [done] { *done = true; };
    if (show)
        transition->Show(smooth, callback);
    else
        transition->Hide(smooth, callback);
    // Named before the co_await: GCC 12 mishandles the temporaries of a co_await operand.
    std::function<bool()> finished = [done] { return *done; };
    // The flag keeps its value, so a callback that already ran inside Show or Hide is not missed
    // by a wait that starts afterwards.
    co_await Tasks::WaitUntil(std::move(finished), token);
}

}  // namespace

// ---- the input blocker ----

std::shared_ptr<DungeonInputBlocker> DungeonInputBlocker::Show() {
    auto manager = Core::App::UIManager();
    if (!manager) return nullptr;
    auto blocker = std::shared_ptr<DungeonInputBlocker>(new DungeonInputBlocker());
    // This fresh view model doubles as the identity of the showing: Hide compares it with what the
    // overlay shows at that time.
    blocker->_showing = std::make_shared<Tutorial::UI::TutorialPopupViewModel>();
    manager->ViewShow<Tutorial::UI::TutorialPopupView, Tutorial::UI::TutorialPopupViewModel>(
        ViewId, blocker->_showing);
    return blocker;
}

// A destructor must not let an exception out, least of all while a failing routine unwinds, since
// that would end the program. Errors from the screen manager are logged here instead.
DungeonInputBlocker::~DungeonInputBlocker() {
    try {
        Hide();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
}

void DungeonInputBlocker::Hide() {
    // The showing is taken out of the member first, so a second call does nothing. That is the
    // usual course: a routine hides its blocker at the end and the destructor calls Hide again.
    auto showing = std::move(_showing);
    _showing = nullptr;
    auto manager = showing ? Core::App::UIManager() : nullptr;
    if (!manager) return;
    auto* view = manager->GetUiElement<Tutorial::UI::TutorialPopupView>(ViewId, false);
    if (view && view->IsVisible() && view->Target() == showing) manager->ViewHide(view);
}

// ---- the view model ----

DungeonPopupViewModel::DungeonPopupViewModel(Context context)
    : BaseViewModel(nullptr, nullptr, -1), _context(std::move(context)) {
    // The checks read the member because the parameter has been moved from by now and its pointers
    // are empty.
    if (!_context.service) throw std::invalid_argument("DungeonPopupViewModel: service");
    if (!_context.environment) throw std::invalid_argument("DungeonPopupViewModel: environment");
    if (!_context.screens) throw std::invalid_argument("DungeonPopupViewModel: screens");
}

void DungeonPopupViewModel::OnShow() {
    BaseViewModel::OnShow();
    // The handler captures this, so the subscription must end with the showing; OnHide drops it.
    _locationScenarioComplete = _context.service->OnLocationScenarioComplete.Subscribe([this] { Refresh(); });
}

void DungeonPopupViewModel::OnHide() {
    BaseViewModel::OnHide();
    _locationScenarioComplete.Unsubscribe();
}

void DungeonPopupViewModel::ProcessClickClose() {
    _context.service->HideDungeon(false);
}

void DungeonPopupViewModel::ProcessClickTimer() {
    _context.screens->ShowInfoPopup("dungeons/info_dungeon_timer_title",
                                    "dungeons/info_dungeon_timer_description",
                                    "dungeons/info_dungeon_timer_ok", nullptr);
}

void DungeonPopupViewModel::ShowStationUnavailable() {
    _context.screens->ShowInfoPopup("dungeons/info_station_unavailable_title",
                                    "dungeons/info_station_unavailable_text",
                                    "dungeons/info_station_unavailable_ok", nullptr);
}

std::optional<DungeonExitScenario> DungeonPopupViewModel::TryGetCurrentStationLocationScenario() const {
    const auto* entry = _context.service->CurrentDungeonScenarioEntry();
    // IsExitStation has to answer false for a null entry, because the second test dereferences it.
    // The order of the two tests therefore matters.
    if (!DungeonService::IsExitStation(entry) || !entry->LocationScenario) return std::nullopt;
    return _context.environment->FindLocationScenario(entry->LocationScenario->StaticId);
}

void DungeonPopupViewModel::ExitAtCurrentStation() {
    const auto scenario = TryGetCurrentStationLocationScenario();
    // The scenario is looked up again at the click because the button's state dates from its last
    // refresh, and GetToExitStation calls this method without a lookup of its own.
    if (!scenario) {
        Engine::Debug::LogError("[DungeonPopupViewModel] ProcessClickExit but scenario not found");
        return;
    }
    _context.environment->OpenMapDestination(scenario->scenarioId);
}

// Draw calls this directly when nothing is animated and otherwise passes it as the step after the
// transition, so the dialog does not open over a running animation.
void DungeonPopupViewModel::AfterShowTransition() {
    const auto dialog = _context.service->CurrentStationDialogClientConfig();
    if (!dialog) return;
    const auto& location = _context.service->TutorialLocation();
    if (_context.environment->CompareDialogVariable(location, false, dialog->Variable, 0))
        _context.environment->ShowDialog(dialog->DialogGroup, dialog->Dialog, location, nullptr);
}

// ---- the map ----

void DungeonView::CreateLabels(const DungeonService& service) {
    if (_labelsMade) return;
    // Set before the references are checked, so a map without a label prefab or container is tried
    // once and later draws return at the top.
    _labelsMade = true;
    auto* prefab = _labelPrefab.Get();
    auto* container = _lablesContainer.Get();
    if (!prefab || !container) return;
    for (const auto& label : service.Labels()) {
        if (!label) continue;
        const auto station = service.GetStationById(label->Id);
        auto* object = Engine::Instantiate(*prefab->GetGameObject(), container);
        object->SetName(label->Id);
        object->SetActive(true);
        object->GetTransform()->SetLocalPosition({label->PositionX, label->PositionY, 0.0f});
        auto* view = object->GetComponent<DungeonStationLabelView>();
        if (!view) continue;
        // The label's id is also its localization key: an id of "gate" gives the term
        // "dungeons/gate".
        if (auto* localize = view->_localize.Get())
            localize->SetTerm(std::string(LabelsTab) + "/" + label->Id);
        // The text runs away from its station's marker. With the station at x 100, a label at 120
        // is left-aligned and one at 80 right-aligned; an equal x counts as right, and a label
        // without a station is left-aligned.
        if (auto* text = view->_text.Get())
            text->SetAlignment(!station || label->PositionX > station->PositionX
                                   ? Engine::HorizontalAlignment::Left
                                   : Engine::HorizontalAlignment::Right);
        _createdLabels.emplace_back(view);
    }
}

// ---- the window ----

DungeonPopupView::Stations DungeonPopupView::ScenarioStations() const {
    // Returned by value, so a routine that is still walking keeps its own list when a redraw
    // replaces the scenario config.
    return _currentScenarioConfig ? _currentScenarioConfig->Stations : Stations{};
}

DungeonStationConnectionsDrawer* DungeonPopupView::ConnectionsDrawer() const {
    auto* map = dungeonView.Get();
    return map ? map->Connections() : nullptr;
}

// The token fires when the action is stopped or when the view is destroyed. Assigning the new
// source does not cancel the old one, so callers run StopStationTransition first.
Tasks::CancellationToken DungeonPopupView::NewActionToken() {
    _tokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    return _tokenSource->Token();
}

void DungeonPopupView::StopStationTransition() {
    if (!_tokenSource) return;
    // The member is emptied before Cancel, so code that runs because of the cancellation and comes
    // back here finds nothing left to stop.
    auto source = std::move(_tokenSource);
    source->Cancel();
}

void DungeonPopupView::Run(Tasks::Task<void> routine, const char* name) {
    // The lambda captures nothing on purpose: the closure object dies at the end of this statement
    // while the coroutine may still be suspended. The task and the name are parameters, which live
    // in the coroutine frame.
    [](Tasks::Task<void> running, std::string what) -> Tasks::Task<void> {
        try {
            co_await std::move(running);
        } catch (const Tasks::OperationCanceledException&) {
        } catch (const std::exception& error) {
            Engine::Debug::LogError(
                Engine::Format("DungeonPopupView {0} catch exception {1}", what, std::string(error.what())));
        }
    }(std::move(routine), name)
                                                           .Forget();
}

void DungeonPopupView::Draw(const std::shared_ptr<DungeonPopupViewModel>& model) {
    // Comes before the null check, so drawing without a model still ends the routine in progress.
    StopStationTransition();
    if (!model) return;
    const auto token = NewActionToken();
    _dungeonService = model->Service();
    auto& service = *_dungeonService;
    // Refreshed before anything below reads the current station, the previous one or the current
    // entry.
    service.RefreshCurrentStation();
    ShowObject(timerGroup, !service.IsDungeonTutorial());
    if (auto* glow = playerMarkGlow.Get()) glow->BlinkLoop();
    _moduleConfig = service.ModuleConfig();

    _currentStations = std::make_shared<std::vector<std::shared_ptr<DungeonStationClientConfig>>>();
    for (const auto& station : service.Stations())
        if (station && service.IsStationInScenario(station->StaticId)) _currentStations->push_back(station);
    if (auto* points = mapPoints.Get()) {
        points->Init([this](const auto& station) { OnStationClicked(station); },
                     {_dungeonService, model->Environment()});
        // The markers have to exist before the mark is placed, because ForcePlayerToStation
        // searches the items bound here.
        points->Bind(_currentStations);
    }
    if (auto* map = dungeonView.Get()) map->CreateLabels(service);

    const auto scenario = service.CurrentScenario();
    // Cleared first, so a scenario without a matching config leaves no lines or stations from the
    // one drawn before.
    _currentScenarioConfig = nullptr;
    for (const auto& config : service.Scenarios())
        if (config && scenario && config->ScenarioId == scenario->StaticId) {
            _currentScenarioConfig = config;
            break;
        }
    // Reached stations are the completed ones plus the scenario's first Start entry. With B
    // completed and A as the start the set is B and A; before any station is completed it holds
    // just A, which gives the first walk somewhere to begin.
    _availableStations = {service.CompletedStations().begin(), service.CompletedStations().end()};
    if (scenario)
        for (const auto& entry : scenario->Entries)
            if (entry.Role == DungeonEntryRole::Start) {
                _availableStations.insert(entry.Station.StaticId);
                break;
            }

    // The lines must be built before either DrawConnections call below, which works on the list
    // handed to the drawer here.
    BuildConnectionsForScenario(_currentScenarioConfig.get());
    RefreshExitButton();
    const auto* current = service.CurrentStationConfig();
    const std::string currentId = current ? current->StaticId : std::string();
    auto* drawer = ConnectionsDrawer();
    // The flag is read and then cleared, so a further redraw of the same progress does not replay
    // the animation. Without a previous station there was no move to show, and the map is drawn in
    // its final state.
    const bool animate = service.HaveToAnimateTransition() && service.PreviousStationConfig() != nullptr;
    service.SetHaveToAnimateTransition(false);
    if (animate) {
        if (drawer) drawer->DrawConnections(ScenarioStations(), _availableStations, currentId);
        // Both ends are the current station, so there is no walk; animateUnlock is what colours
        // the lines that open there.
        Run(PlayStationTransition(
                ScenarioStations(), _availableStations, true, currentId, currentId, [this] { AnchorMap(); },
                [this] { AfterShowTransition(); }, true, token),
            "PlayStationTransition");
    } else {
        if (drawer) drawer->DrawConnections(ScenarioStations(), _availableStations, std::string());
        if (const auto* entry = service.CurrentDungeonScenarioEntry())
            ForcePlayerToStation(entry->Station.StaticId);
        if (auto* animator = playerMarkAnimator.Get()) animator->Hide(false, nullptr);
        AfterShowTransition();
    }
    // Runs after the mark has been placed, since the scroll offset is worked out from the mark's
    // position.
    AnchorMap();
}

void DungeonPopupView::BuildConnectionsForScenario(const DungeonScenarioClientConfig* scenarioConfig) {
    auto* map = dungeonView.Get();
    auto* drawer = map ? map->Connections() : nullptr;
    if (!drawer) return;
    // The old lines are destroyed at once, not later in the frame, so they never share the drawer
    // with the new ones created below.
    for (auto* line : drawer->GetGameObject()->GetComponentsInChildren<DungeonStationsConnection>(true))
        Engine::Object::DestroyImmediate(line->GetGameObject());
    // A line is made only when both its ends belong to the scenario: with stations A and B, the
    // connection A to B is built and B to C is left out. A null config gives no ids and so no
    // lines.
    std::unordered_set<std::string> ids;
    if (scenarioConfig)
        for (const auto& station : scenarioConfig->Stations)
            if (station) ids.insert(station->StationId);
    std::vector<Engine::Ref<DungeonStationsConnection>> lines;
    auto* prefab = map->ConnectionPrefab();
    if (prefab && _dungeonService)
        for (const auto& config : _dungeonService->Connections()) {
            if (!ids.contains(config.FirstStation()) || !ids.contains(config.SecondStation())) continue;
            auto* object = Engine::Instantiate(*prefab->GetGameObject(), drawer->GetTransform());
            object->SetName(config.FirstStation() + " - " + config.SecondStation());
            auto* line = object->GetComponent<DungeonStationsConnection>();
            if (!line) continue;
            line->SetStations(config.FirstStation(), config.SecondStation());
            if (auto* container = line->SplineContainer()) {
                auto& spline = container->Spline();
                // Knots that came with the prefab are removed, so the line follows the configured
                // points alone.
                spline.Clear();
                for (const auto& knot : config.Knots())
                    spline.Add({knot.position, knot.tangentIn, knot.tangentOut, {}});
            }
            // Has to follow the loop above, because it works on the knots just added.
            DungeonConnectionHelper::FixStraightLineSegments(line);
            lines.emplace_back(line);
        }
    // Handed over even when empty, so the drawer does not keep references to the lines destroyed
    // above.
    drawer->SetConnections(std::move(lines));
}

// The button needs a known location scenario at the current station whose reward is not yet taken
// and whose location is not closed. Without a model it is hidden.
void DungeonPopupView::RefreshExitButton() {
    const auto model = Target();
    const auto scenario = model ? model->TryGetCurrentStationLocationScenario() : std::nullopt;
    ShowObject(exitButtonGroup, scenario && !scenario->rewardTaken && !scenario->locationClosed);
}

DungeonStationView* DungeonPopupView::StationViewById(const std::string& stationId) const {
    auto* points = mapPoints.Get();
    if (!points) return nullptr;
    // The collection hands out items of a more general type, so each is cast and those that are
    // not station views or have no target are passed over.
    for (auto* item : points->Items())
        if (auto* view = dynamic_cast<DungeonStationView*>(item);
            view && view->Target() && view->Target()->StaticId == stationId)
            return view;
    return nullptr;
}

void DungeonPopupView::ForcePlayerToStation(const std::string& stationId) {
    auto* marker = StationViewById(stationId);
    auto* mark = playerMark.Get();
    // World positions are used, so the marker and the mark may have different parents. If either
    // is missing, the mark stays where it is.
    if (marker && mark) mark->SetPosition(marker->GetTransform()->Position());
}

void DungeonPopupView::AfterShowTransition() {
    if (const auto model = Target()) model->AfterShowTransition();
}

// Both points are measured in the scroll view's space, and their difference is how far the content
// must shift to bring the mark to its anchor point. With the content at x -100 and the mark at 200
// the new offset is -300. When the mark sits inside the content both points move together, so
// repeated calls during a walk do not drift.
void DungeonPopupView::AnchorMap() {
    auto* scroll = scrollRect.Get();
    auto* content = contentPanel.Get();
    auto* mark = playerMark.Get();
    if (!scroll || !content || !mark) return;
    const auto* space = scroll->GetTransform();
    const auto contentPoint = space->InverseTransformPoint(content->Position());
    const auto markPoint = space->InverseTransformPoint(mark->Position());
    content->SetAnchoredPosition({contentPoint.x - markPoint.x, contentPoint.y - markPoint.y});
}

void DungeonPopupView::OnStationClicked(const std::shared_ptr<DungeonStationClientConfig>& station) {
    if (!station || !_dungeonService) return;
    const auto model = Target();
    auto& service = *_dungeonService;
    if (service.IsStationAvailable(station->StaticId)) {
        // Done only for an available station, so a tap on a closed one leaves a running walk
        // alone.
        StopStationTransition();
        const auto* entry = service.GetScenarioEntry(station->StaticId);
        const auto token = NewActionToken();
        if (DungeonService::IsExitStation(entry)) {
            Run(GetToExitStation(station, token), "GetToExitStation");
            return;
        }
        // An enemy list that is present but empty marks a station with a free reward. An entry
        // without a list, or no entry at all, goes on to the destination popup.
        if (entry && entry->HasEnemiesList && entry->Enemies.empty()) {
            Run(ClaimResourceStationReward(station, token), "ClaimResourceStationReward");
            return;
        }
        auto manager = Core::App::UIManager();
        if (!manager || !model) return;
        // The token is made at the tap and kept by the popup's callback. If another action or a
        // redraw cancels it while the popup is open, a late choice ends in StartBattleOnStation
        // before the walk.
        auto popup = std::make_shared<DungeonDestinationPopupViewModel>(
            station, _dungeonService, model->Environment(),
            [this, token](const std::shared_ptr<DungeonStationClientConfig>& chosen) {
                Run(StartBattleOnStation(chosen, token), "StartBattleOnStation");
            });
        manager->ViewShow<DungeonDestinationPopupView, DungeonDestinationPopupViewModel>(
            DungeonDestinationPopupViewModel::ViewId, std::move(popup));
        return;
    }
    // A closed station that is linked to a completed one gets no reaction; the info popup is kept
    // for those with no such link.
    if (!service.IsStationConnectedToCompleted(station->StaticId) && model) model->ShowStationUnavailable();
}

Tasks::Task<void> DungeonPopupView::ClaimResourceStationReward(
    std::shared_ptr<DungeonStationClientConfig> station, Tasks::CancellationToken token) {
    // The blocker is a local of the coroutine, so a cancellation or an error at any later step
    // also takes the overlay down through its destructor.
    auto blocker = DungeonInputBlocker::Show();
    ShowObject(exitButtonGroup, false);
    // The routine holds its own reference, because a redraw during a wait may assign the member
    // again.
    auto service = _dungeonService;
    auto walk = WalkFromCurrentStation(station->StaticId, nullptr, false, token);
    co_await std::move(walk);
    token.ThrowIfCancellationRequested();
    // Set only after the walk, which takes its starting point from the service's current station.
    // Set earlier, start and end would be the same and the mark would not move.
    service->SetStation(station);
    co_await service->ClaimResourceStationReward(station);
    token.ThrowIfCancellationRequested();
    // The claim is already finished here, so a cancellation during the animation cuts short only
    // what is shown, not the reward.
    co_await PlayResourceClaimAnimation(station, token);
    token.ThrowIfCancellationRequested();
    // Draw cancels the action in progress, this one included, so nothing that waits on the token
    // can follow the redraw.
    Redraw();
    if (blocker) blocker->Hide();
}

Tasks::Task<void> DungeonPopupView::PlayResourceClaimAnimation(
    std::shared_ptr<DungeonStationClientConfig> station, Tasks::CancellationToken token) {
    if (auto* rewards = resourcesRewardsView.Get()) {
        const auto* entry = _dungeonService->GetScenarioEntry(station->StaticId);
        // A station without an entry shows an empty reward list, so rewards from an earlier claim
        // do not stay in the view.
        rewards->ShowRewards(entry ? Items::ItemPairArrayExtensions::ToInventoryItemPairs(entry->Reward.Items)
                                   : std::vector<Items::InventoryItemPair>{});
    }
    auto* animator = resourcesAnimator.Get();
    co_await AwaitTransition(animator, true, false, token);
    // The delay is given in seconds and fractions of a millisecond are cut off: 1.0 waits 1000 ms
    // and 0.25 waits 250. It starts once the show transition has finished.
    co_await Tasks::Delay(std::chrono::milliseconds(static_cast<int>(resourceAnimationDelay * 1000.0f)),
                          token);
    co_await AwaitTransition(animator, false, false, token);
}

Tasks::Task<void> DungeonPopupView::GetToExitStation(std::shared_ptr<DungeonStationClientConfig> station,
                                                     Tasks::CancellationToken token) {
    const auto model = Target();
    if (!model) co_return;
    // Leaving the room comes first because it can be refused; at that point no blocker is up and
    // the mark has not moved.
    const bool left = co_await model->Environment()->TryLeaveCurrentRoom(true);
    if (!left || token.IsCancellationRequested()) co_return;
    auto blocker = DungeonInputBlocker::Show();
    auto service = _dungeonService;
    auto walk = WalkFromCurrentStation(station->StaticId, nullptr, false, token);
    co_await std::move(walk);
    token.ThrowIfCancellationRequested();
    ShowObject(exitButtonGroup, true);
    // Must precede ExitAtCurrentStation, which looks up the location scenario of the service's
    // current station.
    service->SetStation(station);
    model->ExitAtCurrentStation();
    if (blocker) blocker->Hide();
}

Tasks::Task<void> DungeonPopupView::StartBattleOnStation(std::shared_ptr<DungeonStationClientConfig> station,
                                                         Tasks::CancellationToken token) {
    const auto model = Target();
    if (!model || !station) co_return;
    const bool left = co_await model->Environment()->TryLeaveCurrentRoom(true);
    if (!left || token.IsCancellationRequested()) co_return;
    ShowObject(exitButtonGroup, false);
    auto service = _dungeonService;
    // The walk is started, not awaited, so this routine ends while the mark still moves. The
    // battle hangs on the step after the move, so a cancelled walk starts none. Unlike the claim
    // and exit routines, this one holds no blocker and passes true for isBlocker instead.
    Run(WalkFromCurrentStation(
            station->StaticId, [service, station] { service->StartStationBattle(station, false); }, true,
            token),
        "PlayStationTransition");
}

// A plain function that returns the transition's task: the current station and the reached set are
// read at the call, not when the task is awaited.
Tasks::Task<void> DungeonPopupView::WalkFromCurrentStation(std::string to, std::function<void()> afterMove,
                                                           bool isBlocker, Tasks::CancellationToken token) {
    const auto* current = _dungeonService->CurrentStationConfig();
    return PlayStationTransition(
        ScenarioStations(), _availableStations, false, current ? current->StaticId : std::string(),
        std::move(to), [this] { AnchorMap(); }, std::move(afterMove), isBlocker, std::move(token));
}

void DungeonPopupView::ProcessClickClose() {
    if (const auto model = Target()) model->ProcessClickClose();
}

void DungeonPopupView::ProcessClickTimer() {
    if (const auto model = Target()) model->ProcessClickTimer();
}

void DungeonPopupView::ProcessClickExit() {
    if (const auto model = Target()) model->ExitAtCurrentStation();
}

void DungeonPopupView::OnSubscribe() {
    BaseView::OnSubscribe();
    // The buttons get the stored _close action and not a new lambda, so that OnUnsubscribe can
    // remove the very same listener.
    for (const auto& button : closeButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_close);
    SubscribeButton(timerButton.Get(), [this] { ProcessClickTimer(); });
    SubscribeButton(exitButton.Get(), [this] { ProcessClickExit(); });
    const auto model = Target();
    if (const auto& countdown = model ? model->Service()->Timer() : nullptr) {
        _timerUpdated = countdown->OnUpdated.Subscribe([this](DungeonTimer::TimeSpan left) {
            if (auto* text = timer.Get()) text->SetText(DungeonTimer::GetTimeFormatted(left));
        });
        // Filled in at once, or the label would keep its old text until the timer's next update.
        if (auto* text = timer.Get())
            text->SetText(DungeonTimer::GetTimeFormatted(countdown->RemainingTime()));
    }
}

void DungeonPopupView::OnUnsubscribe() {
    BaseView::OnUnsubscribe();
    for (const auto& button : closeButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_close);
    // The handler captures this view, so it must be gone before the view is.
    _timerUpdated.Unsubscribe();
}

void DungeonPopupView::OnHide() {
    BaseView::OnHide();
    // Cancelled before the markers are cleared, so no routine goes on walking over a map that is
    // being emptied.
    StopStationTransition();
    ShowObject(exitButtonGroup, false);
    if (auto* points = mapPoints.Get()) points->Clear();
    // The destination popup's callback points back into this view, so the popup is closed together
    // with the window.
    if (auto manager = Core::App::UIManager())
        manager->ViewHide<DungeonDestinationPopupView>(DungeonDestinationPopupViewModel::ViewId);
}

// ---- the tab ----

DefaultDungeonPopupViewModelProvider::DefaultDungeonPopupViewModelProvider(
    DungeonPopupViewModel::Context context)
    : _context(std::move(context)) {
    // The view model makes the same checks, but testing here makes a missing part fail when the
    // tab is set up and not when it is first opened.
    if (!_context.service) throw std::invalid_argument("DefaultDungeonPopupViewModelProvider: service");
    if (!_context.environment)
        throw std::invalid_argument("DefaultDungeonPopupViewModelProvider: environment");
    if (!_context.screens) throw std::invalid_argument("DefaultDungeonPopupViewModelProvider: screens");
}

std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> DefaultDungeonPopupViewModelProvider::ViewModel() {
    // Each call gives a new view model with its own copy of the context; the service, environment
    // and screens behind it are shared.
    return std::make_shared<DungeonPopupViewModel>(_context);
}

}  // namespace Gameplay::Dungeons::UI
