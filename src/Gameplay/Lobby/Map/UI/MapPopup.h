#pragma once

// The world map popup "MapWindow", the content of the lobby's Map tab: the current act (title, six story
// slots, progress bar, the coming-soon and last-slot decorations), the four pinned places, the event and
// dungeons points sorted by availability, the act progress animation and the map tutorials, and once per
// opening the next thing to do. Also the map's small widgets: the alarm mark, the marker view of the
// destination popups and the open-current-destination button. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Map/IMapProgressAnimations.h"
#include "Gameplay/Lobby/Map/Tutorials/MapTutorialPanel.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/UIElements/Buttons.h"
#include "UI/UIElements/ProgressBar.h"

namespace Gameplay::Lobby::Map {
class MapItem;
class StoryAct;
}  // namespace Gameplay::Lobby::Map
namespace Gameplay::Lobby::Map::UI {

class MapPopupView;
using Tutorials::MapTutorialPanel;

// The event and dungeons points in the order the map draws them: the AVAILABLE ones first, then the
// others; within each group the event points keep their order and the dungeons point comes after them.
// A stable sort on that key, so equal points never swap.
std::vector<std::shared_ptr<MapLocations::IMapLocation>> SortMapLocations(
    std::vector<std::shared_ptr<MapLocations::IMapLocation>> locations);

// Opens the current act's first available story destination; nothing without one.
class OpenCurrentMapDestinationButton : public ::UI::UIElements::ActionButton {
public:
    void Init(std::shared_ptr<IMapViewsEnvironment> environment) { _environment = std::move(environment); }
    void Execute() override;

private:
    std::shared_ptr<IMapViewsEnvironment> _environment;
};

class MapPopupViewModel : public Core::UI::ViewModel::BasePopupViewModel<MapPopupView, MapPopupViewModel>,
                          public std::enable_shared_from_this<MapPopupViewModel> {
public:
    static constexpr const char* ViewId = "MapWindow";

    explicit MapPopupViewModel(std::shared_ptr<IMapViewsEnvironment> environment);

    const std::shared_ptr<IMapViewsEnvironment>& Environment() const { return _environment; }
    bool AdditionalPopupsWasShown() const { return _additionalPopupsWasShown; }

    // Waits delay milliseconds of scaled frame time (none below 1), then redraws the bound view.
    Tasks::Task<void> RedrawWithDelayAsync(std::int32_t delay);
    void FocusChanged(bool hasFocus);
    void PauseChanged(bool pauseStatus);
    // Once per view-model: the next story destination, else nothing while a finished location is shown,
    // else the blood-sharing popup when anything is open, else the thank-you tutorial.
    void AfterShowMapDestinations(Tasks::CancellationToken token);

private:
    std::shared_ptr<IMapViewsEnvironment> _environment;
    bool _additionalPopupsWasShown = false;
};

// The Map tab's provider: a fresh view-model for every read, so per-opening flags reset.
class DefaultMapPopupViewModelProvider
    : public Core::UI::ViewModel::BaseViewModelProvider<MapPopupView, MapPopupViewModel> {
public:
    explicit DefaultMapPopupViewModelProvider(std::shared_ptr<IMapViewsEnvironment> environment)
        : _environment(std::move(environment)) {}

    std::string View() override { return MapPopupViewModel::ViewId; }
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override {
        return std::make_shared<MapPopupViewModel>(_environment);
    }

private:
    std::shared_ptr<IMapViewsEnvironment> _environment;
};

// The act progress animator of the map: "StageShow" (0 to 7), "ForceShown" and "ComingSoon"; the state
// that ends stage n is "StageShown_n".
class MapPopupAnimationsView : public Engine::Component, public IMapProgressAnimations {
public:
    static constexpr int StageShow = Engine::Animator::StringToHash("StageShow");
    static constexpr int ForceShown = Engine::Animator::StringToHash("ForceShown");
    static constexpr int ComingSoon = Engine::Animator::StringToHash("ComingSoon");
    static constexpr const char* StageShownAnimationName = "StageShown_{0}";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Localize> actTitle;

    void Init(std::shared_ptr<IMapViewsEnvironment> environment) { _environment = std::move(environment); }

    // With force at once (and any earlier wait ends); otherwise when "StageShown_<stage>" is entered. A
    // later call ends an earlier wait that has not been reached.
    Tasks::Task<void> ShowStage(std::int32_t stage, bool force, bool resetComingSoon) override;
    void ShowComingSoon(bool force) override;
    void SetComingSoon(bool value);
    // Animation-event hooks: the current act's title, or the previous act's (the current's without one).
    void UpdateCurrentActTitle();
    void UpdatePreviousActTitle();
    void TestPlayStage(std::int32_t stage, bool force);
    // The awaited state name; empty without a wait.
    const std::string& AwaitedState() const { return _awaitedState; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateEntered(int stateHash);
    void EndWait();
    std::shared_ptr<StoryAct> CurrentAct() const;

    std::shared_ptr<IMapViewsEnvironment> _environment;
    std::vector<Engine::Subscription> _triggers;
    std::unique_ptr<Tasks::TaskCompletionSource<void>> _completionSource;
    std::string _awaitedState;
};

class MapPopupView : public Core::UI::ViewModel::BasePopupView<MapPopupView, MapPopupViewModel>,
                     public Core::MessageSystem::IMessageListener<Core::ApplicationFocusMessage>,
                     public Core::MessageSystem::IMessageListener<Core::ApplicationPauseMessage> {
public:
    static constexpr const char* ShowErrorLog = "ShowPopupAsync catch error ";

    std::array<Engine::Ref<StoryMapLocationView>, 6> storyMapLocationViews;
    std::vector<Engine::Ref<PinnedMapLocationView>> pinnedMapLocationViews;
    Engine::Ref<EventLocationsCollectionDrawer> eventLocationsDrawer;
    Engine::Ref<Engine::Localize> actTitle;
    Engine::Ref<::UI::UIElements::ProgressBar> actProgressBar;
    std::vector<Engine::Ref<Engine::GameObject>> lastLocationAvailableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> comingSoonObjects;
    Engine::Ref<Engine::Button> tutorialButton;
    Engine::Ref<OpenCurrentMapDestinationButton> openCurrentDestinationButton;
    Engine::Ref<MapTutorialPanel> firstLocationAvailableTutorial;
    Engine::Ref<MapTutorialPanel> firstLocationCompletedTutorial;
    Engine::Ref<MapTutorialPanel> basilicaTutorial;
    Engine::Ref<MapTutorialPanel> arenaTutorial;
    Engine::Ref<MapTutorialPanel> covenTutorial;
    Engine::Ref<MapTutorialPanel> dungeonsTutorial;
    Engine::Ref<MapTutorialPanel> lairTutorial;
    Engine::Ref<MapTutorialPanel> eventsUnlockedTutorial;
    Engine::Ref<MapTutorialPanel> eventsLockedTutorial;
    Engine::Ref<MapPopupAnimationsView> animationsView;

    MapTutorialPanel* FirstLocationAvailableTutorial() const { return firstLocationAvailableTutorial.Get(); }
    MapTutorialPanel* FirstLocationCompletedTutorial() const { return firstLocationCompletedTutorial.Get(); }
    MapTutorialPanel* BasilicaTutorial() const { return basilicaTutorial.Get(); }
    MapTutorialPanel* ArenaTutorial() const { return arenaTutorial.Get(); }
    MapTutorialPanel* CovenTutorial() const { return covenTutorial.Get(); }
    MapTutorialPanel* DungeonsTutorial() const { return dungeonsTutorial.Get(); }
    MapTutorialPanel* LairTutorial() const { return lairTutorial.Get(); }
    MapTutorialPanel* EventsUnlockedTutorial() const { return eventsUnlockedTutorial.Get(); }
    MapTutorialPanel* EventsLockedTutorial() const { return eventsLockedTutorial.Get(); }
    MapPopupAnimationsView* AnimationsView() const { return animationsView.Get(); }
    EventLocationsCollectionDrawer* EventLocationsDrawer() const { return eventLocationsDrawer.Get(); }

    // The tutorial button: every applicable map tutorial again, then the current progress state.
    Tasks::Task<void> ForceShowTutorial();
    // The callback of every event and dungeons point: draw the map again.
    void OnEventLocationTimeCompleted(const std::shared_ptr<IMapDestination>& destination);

    void OnMessage(const Core::ApplicationFocusMessage& message) override;
    void OnMessage(const Core::ApplicationPauseMessage& message) override;

protected:
    void Draw(const std::shared_ptr<MapPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnHide() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tasks::Task<void> ShowPopupAsync(std::shared_ptr<MapPopupViewModel> viewModel,
                                     Tasks::CancellationToken token);
    // The current progress state at once: coming soon for an act not yet open, else the stage after the
    // completed slots.
    void ShowCurrentStage(const StoryAct& act);
    void StopShow();
    std::vector<MapTutorialPanel*> TutorialPanels() const;

    std::unique_ptr<Tasks::CancellationTokenSource> _showSource;
    Engine::Action<> _tutorialClick{[this] { ForceShowTutorial().Forget(); }};
};

// The lobby's mark that the map has a next story destination to open while the player stands nowhere.
class MapAlarmMark : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> openMapNeeded;

    void Init(std::shared_ptr<IMapViewsEnvironment> environment);
    void Evaluate(const std::string& locationId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartObserving();

    std::shared_ptr<IMapViewsEnvironment> _environment;
    Engine::Subscription _currentLocation;
};

// One marker of a destination popup: its icon, "x{0}" of the living ones, "x?" while hidden and "0" with
// a collected mark when none is left.
class MapItemView : public Core::UI::Drawers::UIDrawer<MapItem> {
public:
    Engine::Ref<Engine::Image> image;
    std::shared_ptr<Engine::Sprite> unknownIcon;
    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::Text> counterText;
    Engine::Ref<Engine::GameObject> collectedMark;
    std::string countFormat = "x{0}";
    std::string zeroFormat = "0";
    std::string unknownFormat = "x?";

protected:
    void Draw(const std::shared_ptr<MapItem>& item) override;
};

}  // namespace Gameplay::Lobby::Map::UI
