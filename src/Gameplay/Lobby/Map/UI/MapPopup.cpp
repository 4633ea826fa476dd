/*
 * Runs the world map popup and the small widgets that go with it. A draw of the popup starts one
 * cancellable coroutine that fills in the act, loads the event points, binds the story, pinned and
 * event views, and then plays the progress animation, the tutorials and the follow-up popups in
 * that order. A newer draw, a hide, a disable or a destroy cancels the run, so the coroutine
 * checks its token after its awaits. The progress animation is awaited by matching the animator's
 * entered state against an expected name. The alarm mark and the open button look up the same
 * first available story slot as the follow-up popups do, so the three agree on where the player
 * goes next.
 */
#include "Gameplay/Lobby/Map/UI/MapPopup.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Lobby/Map/StoryAct.h"
#include "Gameplay/Lobby/Map/Tutorials/MapTutorials.h"
#include "Gameplay/Lobby/Map/UI/IMapViewsEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/Waits.h"
#include "Utils/Animations/StateEventsTrigger.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Lobby::Map::UI {

namespace {

using MapLocations::DungeonsMapLocation;
using MapLocations::EventMapLocation;
using MapLocations::IMapLocation;
using MapLocations::StoryMapLocation;

// A null slot counts towards no state here, whereas SlotState reports it as LOCKED.
std::int32_t CountSlots(const StoryAct& act, DestinationState state) {
    std::int32_t count = 0;
    for (const auto& slot : act.Locations())
        if (slot && slot->DestinationState() == state) ++count;
    return count;
}

// The index is used as it is, so it must be below the size of the act's slot list.
DestinationState SlotState(const StoryAct& act, std::size_t slot) {
    const auto& location = act.Locations()[slot];
    return location ? location->DestinationState() : DestinationState::LOCKED;
}

// The drawer picks a template by the type a point is bound as.
Core::UI::Drawers::DrawerTarget AsDrawerTarget(const std::shared_ptr<IMapLocation>& location) {
    // Returning the derived pointer is what makes the target carry the derived type.
    // TemplateForTarget compares types exactly, so a point passed on as a plain IMapLocation would
    // match no template and throw.
    if (auto event = std::dynamic_pointer_cast<EventMapLocation>(location)) return event;
    if (auto dungeons = std::dynamic_pointer_cast<DungeonsMapLocation>(location)) return dungeons;
    return location;
}

// The act's first AVAILABLE slot, in slot order; nullptr when none is (or without an act).
std::shared_ptr<StoryMapLocation> FirstAvailable(const std::shared_ptr<StoryAct>& act) {
    if (!act) return nullptr;
    for (const auto& slot : act->Locations())
        if (slot && slot->DestinationState() == DestinationState::AVAILABLE) return slot;
    return nullptr;
}

// The casts are on pointers, so a destination of another kind gives false instead of throwing
// std::bad_cast.
bool IsTravelDestination(const IMapDestination& destination) {
    return dynamic_cast<const Destinations::LocationDestination*>(&destination) != nullptr ||
           dynamic_cast<const Destinations::EventLocationDestination*>(&destination) != nullptr ||
           dynamic_cast<const Destinations::TemporaryLocationDestination*>(&destination) != nullptr ||
           dynamic_cast<const Destinations::DungeonDestination*>(&destination) != nullptr;
}

}  // namespace

std::vector<std::shared_ptr<IMapLocation>> SortMapLocations(
    std::vector<std::shared_ptr<IMapLocation>> locations) {
    // 0: available event points, 1: the available dungeons point, 2 and 3 the same of the others.
    const auto rank = [](const std::shared_ptr<IMapLocation>& location) {
        const bool available = location->DestinationState() == DestinationState::AVAILABLE;
        const bool event = dynamic_cast<const EventMapLocation*>(location.get()) != nullptr;
        // Availability outweighs kind: an available dungeons point gets 0 + 1 = 1 and so comes
        // before a locked event point with 2 + 0 = 2.
        return (available ? 0 : 2) + (event ? 0 : 1);
    };
    // The sort is stable, so points of equal rank keep the order in which they were passed in.
    std::stable_sort(locations.begin(), locations.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
    return locations;
}

// ---- view-model ----

MapPopupViewModel::MapPopupViewModel(std::shared_ptr<IMapViewsEnvironment> environment)
    : BasePopupViewModel(nullptr), _environment(std::move(environment)) {
    // Refusing a null environment here is what lets the other methods use _environment without a
    // check.
    if (!_environment) throw std::invalid_argument("MapPopupViewModel needs its environment");
}

// The delay is in milliseconds, and a value below 1 skips the wait. The view is looked up only
// after the wait, because it may have been unbound or given to another model in the meantime.
Tasks::Task<void> MapPopupViewModel::RedrawWithDelayAsync(std::int32_t delay) {
    // Kept alive across the wait: an opening that ends meanwhile drops its model.
    auto self = weak_from_this().lock();
    if (delay >= 1) co_await Tasks::Delay(std::chrono::milliseconds(delay), Tasks::DelayType::DeltaTime);
    auto* view = View();
    // A view bound to another opening's model meanwhile is that model's to draw.
    if (view != nullptr && view->Target().get() == this) view->Redraw();
}

void MapPopupViewModel::FocusChanged(bool hasFocus) {
    if (hasFocus) RedrawWithDelayAsync(100).Forget();
}

void MapPopupViewModel::PauseChanged(bool pauseStatus) {
    if (!pauseStatus) RedrawWithDelayAsync(100).Forget();
}

// Offers at most one follow-up, in falling priority: open the unvisited story slot, let the
// environment autocomplete a location, show the share popup, show the thank-you. Each step that
// applies ends the method, so the order of the blocks is the priority.
void MapPopupViewModel::AfterShowMapDestinations(Tasks::CancellationToken token) {
    if (_additionalPopupsWasShown) return;
    // Set before any work, so a redraw with the same model does not offer the follow-ups again. It
    // stays set even when there is no map service and nothing was shown.
    _additionalPopupsWasShown = true;
    auto mapService = _environment->MapService();
    if (!mapService) return;
    if (auto first = FirstAvailable(mapService->GetCurrentStoryAct()); first && !first->IsVisited()) {
        first->TryOpen(std::move(token));
        return;
    }
    if (_environment->CheckLocationAutocomplete()) return;
    for (const auto& destination : mapService->Destinations()) {
        // One available travel destination is enough, so the loop returns at the first. The
        // thank-you below is reached only when none of them is AVAILABLE.
        if (destination && IsTravelDestination(*destination) &&
            destination->State() == DestinationState::AVAILABLE) {
            _environment->TryShowShareBloodPopup();
            return;
        }
    }
    // Nothing left to do on the map.
    _environment->TryShowThanksForPlaying();
}

// ---- act progress animations ----

Tasks::Task<void> MapPopupAnimationsView::ShowStage(std::int32_t stage, bool force, bool resetComingSoon) {
    // With force the method finishes once the parameters are set. Without it, the task ends when
    // the animator enters the state named after the stage, or when EndWait is called by a later
    // ShowStage or by OnDisable. A normal end therefore does not prove that the stage was shown.
    if (auto* live = animator.Get()) {
        live->SetInteger(StageShow, stage);
        live->SetBool(ForceShown, force);
        if (resetComingSoon) live->SetBool(ComingSoon, false);
    }
    // The earlier wait ends rather than leave its caller waiting for a state that will not come.
    EndWait();
    if (force) co_return;
    _awaitedState = Engine::Format(StageShownAnimationName, stage);
    _completionSource = std::make_unique<Tasks::TaskCompletionSource<void>>();
    // The task is moved into a local before suspending, since EndWait takes the source out of its
    // member while this coroutine is still waiting.
    auto reached = _completionSource->Task();
    co_await std::move(reached);
}

void MapPopupAnimationsView::ShowComingSoon(bool force) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    // A forced jump also resets the stage number to 0, while an unforced one leaves the last stage
    // in place.
    if (force) live->SetInteger(StageShow, 0);
    live->SetBool(ForceShown, force);
    live->SetBool(ComingSoon, true);
}

void MapPopupAnimationsView::SetComingSoon(bool value) {
    if (auto* live = animator.Get()) live->SetBool(ComingSoon, value);
}

// Gives nullptr when the environment, the map service or the act is absent, so callers need only
// one check.
std::shared_ptr<StoryAct> MapPopupAnimationsView::CurrentAct() const {
    auto mapService = _environment ? _environment->MapService() : nullptr;
    return mapService ? mapService->GetCurrentStoryAct() : nullptr;
}

void MapPopupAnimationsView::UpdateCurrentActTitle() {
    auto act = CurrentAct();
    if (auto* title = actTitle.Get(); title != nullptr && act) title->SetTerm(act->LocalizationKey());
}

// For the first act, which has no previous one, the current act's own title is used.
void MapPopupAnimationsView::UpdatePreviousActTitle() {
    auto act = CurrentAct();
    auto* title = actTitle.Get();
    if (title == nullptr || !act) return;
    const auto& previous = act->PreviousAct();
    title->SetTerm(previous ? previous->LocalizationKey() : act->LocalizationKey());
}

void MapPopupAnimationsView::TestPlayStage(std::int32_t stage, bool force) {
    ShowStage(stage, force, true).Forget();
}

// The old subscriptions are dropped first, so enabling again cannot make one state entry arrive
// twice. The triggers are fetched anew from the animator each time.
void MapPopupAnimationsView::OnEnable() {
    _triggers.clear();
    if (auto* live = animator.Get())
        for (auto* trigger : live->GetBehaviours<Utils::Animations::StateEventsTrigger>())
            _triggers.push_back(
                trigger->OnStateEnterHandler.Subscribe([this](int hash) { OnStateEntered(hash); }));
}

// With the subscriptions gone no state entry can complete a pending ShowStage, so its wait is
// ended here to let the caller go on.
void MapPopupAnimationsView::OnDisable() {
    _triggers.clear();
    EndWait();
}

void MapPopupAnimationsView::OnStateEntered(int stateHash) {
    // An empty name means no wait is pending. Otherwise the name is hashed and compared, as the
    // animator reports states by hash only.
    if (_awaitedState.empty() || Engine::Animator::StringToHash(_awaitedState) != stateHash) return;
    EndWait();
}

// Both members are reset before the result is set. Completing the source may resume the waiting
// code at once, and if that starts another ShowStage, its new name and source must not be wiped by
// this call. Calling it with no wait pending does nothing.
void MapPopupAnimationsView::EndWait() {
    _awaitedState.clear();
    if (auto source = std::move(_completionSource)) source->TrySetResult();
}

// ---- event points drawer ----

void EventLocationsCollectionDrawer::Init(TimeCompletedCallback onTimeCompleted,
                                          std::shared_ptr<IMapViewsEnvironment> environment) {
    // Only stored here and handed to each point view in OnDrawerCreate, so Init has to run before
    // the list is bound.
    _onTimeCompleted = std::move(onTimeCompleted);
    _environment = std::move(environment);
}

Core::UI::Drawers::UIDrawer<>* EventLocationsCollectionDrawer::TemplateForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    // An exact type match, not an "is a" test: a class derived from one of these two would be
    // refused as well.
    if (target.Type() == typeid(EventMapLocation)) return eventMapLocationView.Get();
    if (target.Type() == typeid(DungeonsMapLocation)) return dungeonsMapLocationView.Get();
    throw std::invalid_argument(Engine::Format("Failed to find drawer for event {0}", target.ToString()));
}

void EventLocationsCollectionDrawer::OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int /*index*/,
                                                    int /*total*/) {
    if (auto* event = dynamic_cast<EventMapLocationView*>(drawer))
        event->Init(_onTimeCompleted, _environment);
    if (auto* dungeons = dynamic_cast<DungeonsMapLocationView*>(drawer))
        dungeons->Init(_onTimeCompleted, _environment);
}

// ---- the popup ----

void MapPopupView::Draw(const std::shared_ptr<MapPopupViewModel>& viewModel) {
    // Comes before the null check, so drawing without a model also ends the run of the previous
    // one.
    StopShow();
    if (!viewModel) return;
    // Linked to the view's destruction, so the run ends on whichever comes first, StopShow or the
    // destroy.
    _showSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    ShowPopupAsync(viewModel, _showSource->Token()).Forget();
}

void MapPopupView::StopShow() {
    if (!_showSource) return;
    // The member is emptied before cancelling, so code that runs on the cancellation and calls
    // StopShow again finds nothing to stop.
    auto source = std::move(_showSource);
    source->Cancel();
}

void MapPopupView::ShowCurrentStage(const StoryAct& act) {
    auto* animations = animationsView.Get();
    if (animations == nullptr) return;
    // A locked first slot is taken as an act that has not opened yet. Otherwise the stage is one
    // past the completed slots: with 2 COMPLETE slots, stage 3 is shown. Both calls are forced, so
    // ShowStage returns without waiting and its task can be dropped.
    if (SlotState(act, 0) == DestinationState::LOCKED) {
        animations->ShowComingSoon(true);
    } else {
        animations->ShowStage(CountSlots(act, DestinationState::COMPLETE) + 1, true, true).Forget();
    }
}

// The tutorial system being off needs nothing here: the tutorial manager then refuses the map tutorials
// and the thank-you tutorial, and the map is drawn as always.
Tasks::Task<void> MapPopupView::ShowPopupAsync(std::shared_ptr<MapPopupViewModel> viewModel,
                                               Tasks::CancellationToken token) {
    // The model and the token are taken by value, because they must outlive the Draw call that
    // started this coroutine. A cancellation exception ends the run quietly; other exceptions are
    // logged below.
    try {
        const auto environment = viewModel->Environment();
        auto mapService = environment->MapService();
        if (!mapService) co_return;
        auto* animations = animationsView.Get();
        // The animations view finds the current act through this environment, so it is set before
        // any progress animation is started.
        if (animations != nullptr) animations->Init(environment);
        if (auto* open = openCurrentDestinationButton.Get()) open->Init(environment);

        auto act = mapService->GetCurrentStoryAct();
        if (act) {
            if (auto* title = actTitle.Get()) title->SetTerm(act->LocalizationKey());
            const bool lastAvailable =
                SlotState(*act, StoryAct::ActLocationsCount - 1) == DestinationState::AVAILABLE;
            for (const auto& object : lastLocationAvailableObjects)
                if (auto* live = object.Get()) live->SetActive(lastAvailable);
            // The last AVAILABLE slot decides, as each later one overwrites the value. Progress is
            // its index over the number of gaps between slots: the first slot gives 0, the last
            // gives 1, and with n slots slot i gives i / (n - 1). With no AVAILABLE slot the bar
            // stays at 0.
            float progress = 0.0f;
            for (std::size_t i = 0; i < StoryAct::ActLocationsCount; ++i)
                if (SlotState(*act, i) == DestinationState::AVAILABLE)
                    progress =
                        (1.0f / static_cast<float>(StoryAct::ActLocationsCount - 1)) * static_cast<float>(i);
            if (auto* bar = actProgressBar.Get()) bar->SetProgress(progress);
            // True only when every slot of the act exists and is LOCKED.
            const bool comingSoon = CountSlots(*act, DestinationState::LOCKED) == StoryAct::ActLocationsCount;
            for (const auto& object : comingSoonObjects)
                if (auto* live = object.Get()) live->SetActive(comingSoon);
            // The progress animation has run before: show where it ended at once.
            if (mapService->LastShownAnimationStage().has_value()) ShowCurrentStage(*act);
        }

        auto events =
            co_await Utils::Extensions::ShowLoadingWhileExecuting(mapService->GetCurrentEventLocations());
        // The view may have been redrawn, hidden or destroyed during the load. Going on would let
        // an old run bind its points over those of a newer one.
        if (token.IsCancellationRequested()) co_return;

        // The unlock button is a matter of the whole set: one AVAILABLE event destination turns it
        // off for all event points. That takes a full pass before the flags are written, and the
        // flags are written before the points are bound below.
        bool anyAvailable = false;
        for (const auto& event : events)
            if (event && event->EventLocationDestination() &&
                event->EventLocationDestination()->State() == DestinationState::AVAILABLE)
                anyAvailable = true;
        for (const auto& event : events)
            if (event) event->SetShowUnlockButton(!anyAvailable);

        // View i shows slot i, so the views must be listed in slot order and must not outnumber
        // the act's slots.
        if (act)
            for (std::size_t i = 0; i < storyMapLocationViews.size(); ++i)
                if (auto* view = storyMapLocationViews[i].Get()) view->Bind(act->Locations()[i]);
        for (const auto& ref : pinnedMapLocationViews) {
            if (auto* view = ref.Get()) {
                // Init goes before Bind, so the view already has its environment when it is drawn.
                view->Init(environment);
                view->Bind(mapService->GetPinnedMapLocation(view->PinnedLocationType()));
            }
        }

        std::vector<std::shared_ptr<IMapLocation>> locations(events.begin(), events.end());
        // A HIDDEN dungeons point is left out of the list altogether, while event points are
        // passed on whatever their state.
        if (auto dungeons = mapService->GetDungeonsMapLocation();
            dungeons && dungeons->DestinationState() != DestinationState::HIDDEN)
            locations.push_back(dungeons);
        auto list = std::make_shared<Core::UI::Drawers::ObjectList>();
        for (const auto& location : SortMapLocations(std::move(locations)))
            list->push_back(AsDrawerTarget(location));
        if (auto* drawer = eventLocationsDrawer.Get()) {
            // Must precede Bind, which creates the point views that receive this callback and
            // environment.
            drawer->Init(
                [this](const std::shared_ptr<IMapDestination>& destination) {
                    OnEventLocationTimeCompleted(destination);
                },
                environment);
            drawer->Bind(list);
            // Bind has made each point jump to its state, so the animations are played afterwards,
            // on top of a settled view.
            for (auto* item : drawer->Items()) {
                if (auto* event = dynamic_cast<EventMapLocationView*>(item)) event->PlayAnimations();
                if (auto* dungeons = dynamic_cast<DungeonsMapLocationView*>(item)) dungeons->PlayAnimations();
            }
        }

        // The last three steps run strictly one after another, so that a tutorial does not start
        // over the progress animation and a follow-up popup does not open over a tutorial. A
        // cancelled run stops between them.
        if (animations != nullptr) {
            co_await mapService->TryShowLocationProgressAnimation(*animations, token);
            if (token.IsCancellationRequested()) co_return;
        }
        co_await mapService->TryShowMapTutorials(false, token);
        if (token.IsCancellationRequested()) co_return;
        viewModel->AfterShowMapDestinations(token);
    } catch (const Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // Errors of a cancelled run are dropped, since its result is no longer wanted.
        if (!token.IsCancellationRequested())
            Engine::Debug::LogError(std::string(ShowErrorLog) + error.what() + "\n" + Engine::StackTrace());
    }
}

Tasks::Task<void> MapPopupView::ForceShowTutorial() {
    auto model = Target();
    if (!model) co_return;
    auto mapService = model->Environment()->MapService();
    if (!mapService) co_return;
    // The act is read before the tutorials, so the stage restored afterwards belongs to the act
    // that was current when they began.
    auto act = mapService->GetCurrentStoryAct();
    // Tied to the view's destruction and not to _showSource, so a redraw does not cancel tutorials
    // started from here.
    auto token = DestroyCancellationToken();
    co_await mapService->TryShowMapTutorials(true, token);
    if (token.IsCancellationRequested() || !act) co_return;
    // The tutorials may have played other stages: show the current one again.
    ShowCurrentStage(*act);
}

// The whole map is redrawn whichever point ran out, because the order of the points and their
// unlock buttons depend on the states of the others too.
void MapPopupView::OnEventLocationTimeCompleted(const std::shared_ptr<IMapDestination>& /*destination*/) {
    Redraw();
}

// Each listener added here is removed in OnUnsubscribe; keep the two in step, or a tap or message
// would be handled twice after the next subscribe.
void MapPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = tutorialButton.Get()) button->OnClick().AddListener(_tutorialClick);
    if (auto bus = Core::App::MessageBus()) bus->Subscribe(this);
}

void MapPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = tutorialButton.Get()) button->OnClick().RemoveListener(_tutorialClick);
    if (auto bus = Core::App::MessageBus()) bus->Unsubscribe(this);
}

// Entries may be nullptr, so callers check each one.
std::vector<MapTutorialPanel*> MapPopupView::TutorialPanels() const {
    return {FirstLocationAvailableTutorial(),
            FirstLocationCompletedTutorial(),
            BasilicaTutorial(),
            ArenaTutorial(),
            CovenTutorial(),
            DungeonsTutorial(),
            LairTutorial(),
            EventsUnlockedTutorial(),
            EventsLockedTutorial()};
}

void MapPopupView::OnHide() {
    BasePopupView::OnHide();
    // The run is cancelled before the panels are closed. If it is waiting on a tutorial, closing
    // the panel then resumes a run that already sees its token cancelled and does not move on to
    // the next step.
    StopShow();
    for (auto* panel : TutorialPanels())
        if (panel != nullptr) panel->ForceCloseTutorial();
}

void MapPopupView::OnDisable() {
    BasePopupView::OnDisable();
    StopShow();
}

void MapPopupView::OnDestroy() {
    BasePopupView::OnDestroy();
    StopShow();
}

void MapPopupView::OnMessage(const Core::ApplicationFocusMessage& message) {
    // Only regaining focus matters, as the map may be out of date after time away; losing it is
    // ignored. The pause message below is treated the same way, with only the resume passed on.
    if (!message.hasFocus) return;
    if (auto model = Target()) model->FocusChanged(true);
}

void MapPopupView::OnMessage(const Core::ApplicationPauseMessage& message) {
    if (message.pauseStatus) return;
    if (auto model = Target()) model->PauseChanged(false);
}

// ---- alarm mark ----

void MapAlarmMark::Init(std::shared_ptr<IMapViewsEnvironment> environment) {
    _environment = std::move(environment);
    // StartObserving does nothing while a subscription exists, so the old one must go first or the
    // mark would keep following the previous environment's player.
    _currentLocation.Unsubscribe();
    // When the mark is inactive, OnEnable starts the observing later.
    if (IsActiveAndEnabled()) StartObserving();
}

void MapAlarmMark::OnEnable() {
    StartObserving();
}

void MapAlarmMark::OnDisable() {
    _currentLocation.Unsubscribe();
}

void MapAlarmMark::OnDestroy() {
    _currentLocation.Unsubscribe();
}

void MapAlarmMark::StartObserving() {
    // Init and OnEnable may come in either order: the first finds something missing and returns,
    // the second subscribes. An existing subscription is kept, so there is never more than one.
    if (_currentLocation || !_environment) return;
    auto player = _environment->PlayerInfo();
    if (!player) return;
    _currentLocation = player->CurrentLocationObservable.OnValueChanged.Subscribe(
        [this](const std::string& locationId) { Evaluate(locationId); });
    // Evaluated once by hand, so the mark is right from the start and not only after the next
    // change of location.
    Evaluate(player->CurrentLocationObservable.Value());
}

// The mark shows only while the player is in no location and the first AVAILABLE story slot has
// not been visited. In all other cases, including no service or no act, it is switched off.
void MapAlarmMark::Evaluate(const std::string& locationId) {
    bool needed = false;
    if (locationId.empty() && _environment) {
        auto mapService = _environment->MapService();
        auto first = mapService ? FirstAvailable(mapService->GetCurrentStoryAct()) : nullptr;
        needed = first && !first->IsVisited();
    }
    if (auto* live = openMapNeeded.Get()) live->SetActive(needed);
}

// ---- marker view ----

void MapItemView::Draw(const std::shared_ptr<MapItem>& item) {
    if (!item) return;
    // A unique item is shown with its real icon even while it is unknown.
    const bool hidden = !item->IsUnique() && item->IsUnknown();
    if (auto* icon = image.Get()) {
        if (hidden) {
            icon->SetSprite(unknownIcon);
        } else {
            const std::string id = item->Config() ? item->Config()->Icon() : std::string();
            // The id is the fallback name: it stays in use when there is no asset manager, no
            // sprite or a sprite without a name, and also when the lookup throws. The error is
            // logged and the rest of the marker is still drawn.
            std::string name = id;
            try {
                auto assets = Core::App::AssetsManager();
                const auto* sprite = assets && !id.empty() ? assets->GetSprite(id) : nullptr;
                if (sprite && !sprite->Name().empty()) name = sprite->Name();
            } catch (const std::exception& error) {
                Engine::Debug::LogError("MapItemView icon " + id + " " + error.what());
            }
            icon->SetSprite(Items::View::NamedSprite(name));
        }
    }
    if (auto* live = counter.Get()) live->SetActive(!item->IsUnique());
    if (auto* text = counterText.Get()) {
        // The unknown text wins over the count, so an undiscovered item does not reveal how many
        // are left. Otherwise a count of 3 goes through countFormat, and 0 or less shows
        // zeroFormat as it is.
        if (hidden) {
            text->SetText(unknownFormat);
        } else if (item->Current() < 1) {
            text->SetText(zeroFormat);
        } else {
            text->SetText(Engine::Format(countFormat, item->Current()));
        }
    }
    // Needs a count of exactly 0 on an item that is not hidden, so the mark does not give away an
    // unknown item either.
    if (auto* live = collectedMark.Get()) live->SetActive(!hidden && item->Current() == 0);
}

// ---- open-current-destination button ----

void OpenCurrentMapDestinationButton::Execute() {
    if (!_environment) return;
    auto mapService = _environment->MapService();
    // Opens the slot whether or not it was visited before, unlike the automatic opening in
    // AfterShowMapDestinations. Without an AVAILABLE slot the tap does nothing.
    if (auto first = mapService ? FirstAvailable(mapService->GetCurrentStoryAct()) : nullptr)
        first->TryOpen(DestroyCancellationToken());
}

}  // namespace Gameplay::Lobby::Map::UI
