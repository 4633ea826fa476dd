/*
 * Runs the map's own part of a tutorial step and the introductory dialog. Showing a step starts a
 * search that waits one frame, walks the drawer's items for a matching event or dungeons point,
 * moves the tooltip there and binds the panel's copy of the point to the same location. Animations
 * the step asks for directly do not wait for that search. The dialog action stands apart and waits
 * for its dialog to complete.
 */
#include "Gameplay/Lobby/Map/Tutorials/MapTutorials.h"

#include <utility>

#include "Core/App.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Map::Tutorials {

namespace {

// Moves the tooltip and the panel's copy of the point over the point found.
template <class TView>
void PlaceOver(const MapTutorialViewStepConfig& step, TView* copy, Engine::Component& found) {
    const auto position = found.GetTransform()->Position();
    if (auto* tooltip = step.TutorialTooltip.Get()) tooltip->GetTransform()->SetPosition(position);
    if (copy != nullptr) copy->GetTransform()->SetPosition(position);
}

}  // namespace

void MapTutorialPanel::OnShowTutorialStep(MapTutorialViewStepConfig& step) {
    TutorialPanel::OnShowTutorialStep(step);
    // The search keeps this pointer across a frame, so the step must stay at its address
    // meanwhile; resizing the container that holds it would leave the pointer dangling.
    SearchLocationAsync(&step, DestroyCancellationToken()).Forget();
    if (step.animateLocationView)
        if (auto* view = step.mapLocationAnimationsView.Get())
            view->UpdateVisibleState(step.destinationStateToShow, step.force);
    // A manager set on the panel wins over the app's. Without a manager, popup or animations view
    // the stage animation is left out and the step still shows.
    if (step.showStageAnimation) {
        auto ui = uiManager ? uiManager : Core::App::UIManager();
        auto* popup = ui ? ui->GetUiElement<UI::MapPopupView>(UI::MapPopupViewModel::ViewId, true) : nullptr;
        if (auto* animations = popup ? popup->AnimationsView() : nullptr)
            animations->ShowStage(step.stageAnimationToShow, false, true).Forget();
    }
}

Tasks::Task<void> MapTutorialPanel::SearchLocationAsync(MapTutorialViewStepConfig* step,
                                                        Tasks::CancellationToken token) {
    // The drawer draws its items in this frame.
    co_await Tasks::NextFrame();
    // Tested before the first member is read, because the panel may have been destroyed during the
    // wait.
    if (token.IsCancellationRequested()) co_return;
    auto* drawer = eventsCollectionDrawer.Get();
    if (drawer == nullptr) co_return;
    if (step->showAvailableEvent || step->showLockedEvent) {
        for (auto* item : drawer->Items()) {
            auto* view = dynamic_cast<UI::EventMapLocationView*>(item);
            auto location = view ? view->Target() : nullptr;
            if (!location || !location->EventLocationDestination()) continue;
            const auto state = location->EventLocationDestination()->State();
            // A state counts only together with its own flag. With just showLockedEvent set and
            // items in the states AVAILABLE, LOCKED, LOCKED, the first is passed over, the second
            // is taken and the loop ends.
            const bool wanted = (state == DestinationState::AVAILABLE && step->showAvailableEvent) ||
                                (state == DestinationState::LOCKED && step->showLockedEvent);
            if (!wanted) continue;
            auto* copy = step->eventViewToBind.Get();
            PlaceOver(*step, copy, *view);
            if (copy != nullptr) {
                copy->Bind(location);
                if (auto* animations = copy->AnimationsView()) {
                    if (step->showAvailableEvent)
                        animations->UpdateVisibleState(DestinationState::AVAILABLE, false);
                    if (step->showLockedEvent)
                        animations->UpdateVisibleState(DestinationState::LOCKED, false);
                }
            }
            break;
        }
    }
    // Independent of the event search above; when a step asks for both and both find a point, the
    // tooltip ends over the dungeons point.
    if (step->showDungeon) {
        for (auto* item : drawer->Items()) {
            auto* view = dynamic_cast<UI::DungeonsMapLocationView*>(item);
            auto location = view ? view->Target() : nullptr;
            if (!location || location->DestinationState() != DestinationState::AVAILABLE) continue;
            auto* copy = step->dungeonsViewToBind.Get();
            PlaceOver(*step, copy, *view);
            if (copy != nullptr) {
                copy->Bind(location);
                if (auto* animations = copy->AnimationsView())
                    animations->UpdateVisibleState(DestinationState::AVAILABLE, false);
            }
            break;
        }
    }
}

Tasks::Task<void> ShowMapPopupDialogTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    if (!_dialogManager) co_return;
    // Lives in the coroutine frame, so it outlasts the ShowDialog call and exists until the await
    // below resumes.
    Tasks::TaskCompletionSource<bool> completed;
    _dialogManager->ShowDialog(GroupId, DialogId, LocationId, completed, nullptr);
    co_await completed.Task();
}

}  // namespace Gameplay::Lobby::Map::Tutorials
