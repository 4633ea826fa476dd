/*
 * Opens the complete or incomplete popup for the current location and turns the player's click
 * into a task that a caller can await. ShowLocationCompletePopup gathers the main missions, picks
 * a popup by whether they are all completed, and suspends until one of the callbacks it gave the
 * popup model answers. The static Show methods build or prepare a model and hand it to one shared
 * template that finds the screen. The navigation panel is made non-interactable for the whole
 * wait.
 */
#include "Gameplay/Location/UI/LocationUIService.h"

#include <algorithm>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::UI {

namespace {

// Does nothing when there is no gameplay session or the session has no navigation panel.
void SetNavigationInteractable(bool interactable) {
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (auto* panel = instance ? instance->NavigationPanel() : nullptr) panel->SetInteractable(interactable);
}

// Reports a screen that throws during lookup and one that comes back null the same way: an error
// log and false. The model is then dropped, so none of its callbacks will run and the caller must
// settle any wait itself. ViewShow sits outside the try block, so what it throws reaches the
// caller.
template <class TView, class TViewModel>
bool Show(const std::string& screenId, std::shared_ptr<TViewModel> model) {
    auto ui = Core::App::UIManager();
    TView* view = nullptr;
    try {
        view = ui ? ui->GetUiElement<TView>(screenId, true) : nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError("LocationUIService no screen " + screenId + ": " + error.what());
        return false;
    }
    if (view == nullptr) {
        Engine::Debug::LogError("LocationUIService no screen " + screenId);
        return false;
    }
    ui->ViewShow<TView, TViewModel>(view, std::move(model));
    return true;
}

}  // namespace

LocationUIService::LocationUIService(std::shared_ptr<LocationManager> locationManager)
    : _locationManager(std::move(locationManager)) {}

// Order matters: a given manager wins, then the owner, then the session's services, which may
// yield null. The owner's handle has no control block, so a weak_ptr made from it is expired from
// the start; it suits direct calls but not the expiry check in ShowIncompletePopup.
std::shared_ptr<LocationManager> LocationUIService::Manager() const {
    if (_locationManager) return _locationManager;
    // The owner outlives its service: a handle that does not own it.
    if (_owner) return std::shared_ptr<LocationManager>(std::shared_ptr<void>(), _owner);
    auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return instance ? instance->Services().TryGetService<LocationManager>() : nullptr;
}

bool LocationUIService::ShowIncompletePopup(const std::string& screenId,
                                            std::shared_ptr<LocationIncompletePopupViewModel> model,
                                            const std::shared_ptr<LocationManager>& expiryManager) {
    if (model && expiryManager) {
        // The model holds the manager weakly, so an open popup does not prolong its life; once it
        // is gone the check does nothing.
        std::weak_ptr<LocationManager> weak = expiryManager;
        model->SetExpiredCheck([weak] {
            if (auto live = weak.lock()) live->CheckCurrentLocationExpired();
        });
    }
    return Show<LocationIncompletePopupView, LocationIncompletePopupViewModel>(screenId, std::move(model));
}

bool LocationUIService::ShowCompletePopup(const std::string& screenId, const std::string& locationId,
                                          std::shared_ptr<LocationData::LocationScenario> scenario,
                                          std::shared_ptr<TemporaryLocationState> temporaryState,
                                          std::vector<LocationQuestInfo> missions, Action completeCallback,
                                          Action closeCallback) {
    auto model = std::make_shared<LocationCompletePopupViewModel>(
        locationId, std::move(scenario), std::move(temporaryState), std::move(missions),
        std::move(completeCallback), std::move(closeCallback));
    return Show<LocationCompletePopupView, LocationCompletePopupViewModel>(screenId, std::move(model));
}

Tasks::Task<void> LocationUIService::ShowLocationCompletePopup(Action onClickCompleted, Action onClickClose,
                                                               Action onCompletedShow,
                                                               Action onIncompletedShow) {
    auto manager = Manager();
    if (!manager) throw std::logic_error("LocationUIService: there is no location manager");
    SetNavigationInteractable(false);
    // The callbacks hold copies of this source and of the shared flag, and all copies settle the
    // one task awaited below.
    Tasks::TaskCompletionSource<void> answered;
    auto result = std::make_shared<bool>(false);

    std::string locationId;
    std::vector<LocationQuestInfo> missions;
    // The id goes in empty and is used for the config lookup afterwards, so this call has to come
    // first. A quest must be visible, a quest and main to count; hidden or side ones neither
    // appear nor block completion.
    for (auto& quest : manager->CurrentLocationMissions(locationId, true))
        if (quest.IsVisible && quest.IsQuest && quest.IsMain) missions.push_back(std::move(quest));
    auto scenario = manager->CurrentLocationScenario();
    // Without a config the popup still opens, with a null temporary state and the default screen
    // ids.
    const auto config = manager->LocationConfigById(locationId, true);
    auto state = config ? manager->GetTemporaryLocationState(*config) : nullptr;
    const std::string completeId =
        config ? config->LocationCompleteScreenId() : std::string(LocationCompletePopupView::DefaultId);
    const std::string incompleteId =
        config ? config->LocationIncompleteScreenId() : std::string(LocationIncompletePopupView::DefaultId);

    auto close = [answered]() mutable { answered.TrySetResult(); };
    bool shown = false;
    // An empty list also passes, so a location with no visible main quest gets the complete popup.
    // With three missions and one unfinished, the incomplete popup is chosen.
    if (std::all_of(missions.begin(), missions.end(),
                    [](const auto& mission) { return mission.Completed; })) {
        shown = ShowCompletePopup(
            completeId, locationId, scenario, state, std::move(missions),
            [answered, result]() mutable {
                *result = true;
                // The flag is set before this because settling the task may resume the coroutine
                // at once; in the reverse order it could read false and take the close path.
                answered.TrySetResult();
            },
            close);
        if (shown && onCompletedShow) onCompletedShow();
    } else {
        auto model = std::make_shared<LocationIncompletePopupViewModel>(
            locationId, scenario, state, std::move(missions), close, "", "", "");
        // An owner's popup finds its manager through the gameplay services when its timer ends.
        shown = ShowIncompletePopup(incompleteId, model, _locationManager);
        if (shown && onIncompletedShow) onIncompletedShow();
    }
    // Without a screen there is nothing to answer: as if it were closed.
    if (!shown) answered.TrySetResult();

    co_await answered.Task();
    // A completed answer returns with navigation still non-interactable; only the close path, also
    // taken when no screen could be shown, enables it again here, after onClickClose has run.
    if (*result) {
        if (onClickCompleted) onClickCompleted();
        co_return;
    }
    if (onClickClose) onClickClose();
    SetNavigationInteractable(true);
}

}  // namespace Gameplay::Location::UI
