#pragma once

// The widgets of the world map screen that draw one map point each: a story slot with its roman numeral,
// a pinned place, the dungeon point with the dungeon's countdown and an event point with its name and
// scenario countdown. Each drives the point's animator from its display state and turns a tap into the
// destination's TryOpen (or an information popup). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Map/DestinationState.h"
#include "Gameplay/Lobby/Map/MapLocations/MapLocations.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"
#include "Tasks/Cancellation.h"
#include "UI/UIElements/UITimer.h"
#include "Utils/TimerTool.h"

namespace Gameplay::Lobby::Map {
class IMapDestination;
}

namespace Gameplay::Lobby::Map::UI {

class IMapViewsEnvironment;

// Called when a point's timer ran out or its state changed, with the point's destination.
using TimeCompletedCallback = std::function<void(std::shared_ptr<IMapDestination>)>;

// The animator of one map point: four state bools and the force flag.
class MapLocationAnimationsView : public Engine::Component {
public:
    static constexpr int IsAvailable = Engine::Animator::StringToHash("IsAvailable");
    static constexpr int IsComplete = Engine::Animator::StringToHash("IsComplete");
    static constexpr int IsHidden = Engine::Animator::StringToHash("IsHidden");
    static constexpr int IsLocked = Engine::Animator::StringToHash("IsLocked");
    static constexpr int Force = Engine::Animator::StringToHash("Force");

    Engine::Ref<Engine::Animator> animator;

    // NONE clears the four state bools.
    void UpdateVisibleState(DestinationState destinationState, bool force);
};

// The common part of a point's view over its map location T: drawing jumps to the state (force), a tap
// on button runs ProcessClick.
template <class T>
class MapLocationView : public Core::UI::Drawers::UIDrawer<T> {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<MapLocationAnimationsView> animationsView;

    MapLocationAnimationsView* AnimationsView() const { return animationsView.Get(); }

    virtual void ProcessClick() = 0;
    virtual void PlayAnimations() = 0;

protected:
    void Draw(const std::shared_ptr<T>& target) override {
        if (auto* view = animationsView.Get(); view != nullptr && target)
            view->UpdateVisibleState(target->DestinationState(), true);
    }
    void Subscribe(const std::shared_ptr<T>& /*target*/) override {
        if (auto* live = button.Get()) live->OnClick().AddListener(_click);
    }
    void Unsubscribe(const std::shared_ptr<T>& /*target*/) override {
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
    }

private:
    Engine::Action<> _click{[this] { ProcessClick(); }};
};

// A tap's pending open: the next tap (or the view's end) cancels the previous one.
class OpenRequest {
public:
    ~OpenRequest() { Close(); }
    // Cancels the previous request and gives a token of a new one, linked with lifetime.
    Tasks::CancellationToken Renew(Tasks::CancellationToken lifetime);
    void Close();

private:
    std::unique_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
};

class StoryMapLocationView : public MapLocationView<MapLocations::StoryMapLocation> {
public:
    std::vector<Engine::Ref<Engine::Text>> indexTexts;

    // A COMPLETE slot ignores taps.
    void ProcessClick() override;
    void PlayAnimations() override {}
    void CloseRequestForOpen() { _request.Close(); }

protected:
    void Draw(const std::shared_ptr<MapLocations::StoryMapLocation>& target) override;

private:
    OpenRequest _request;
};

class PinnedMapLocationView : public MapLocationView<MapLocations::PinnedMapLocation> {
public:
    Map::PinnedLocationType pinnedLocationType = Map::PinnedLocationType::Arena;
    std::string unavailablePopupTitle;
    std::string unavailablePopupText;
    std::string unavailableButtonText;
    std::string conditionPopupTitle;
    std::string conditionPopupText;
    std::string conditionButtonText;

    Map::PinnedLocationType PinnedLocationType() const { return pinnedLocationType; }
    void Init(std::shared_ptr<IMapViewsEnvironment> environment) { _environment = std::move(environment); }

    // The popup of a blocked or closed place, then the service's open in every case.
    void ProcessClick() override;
    void PlayAnimations() override {}

private:
    std::shared_ptr<IMapViewsEnvironment> _environment;
};

class DungeonsMapLocationView : public MapLocationView<MapLocations::DungeonsMapLocation> {
public:
    std::vector<Engine::Ref<Engine::Text>> timerTexts;
    Engine::Ref<Engine::Button> _unlockButton;

    // Stores the callback; listens to the dungeon service while enabled.
    void Init(TimeCompletedCallback onTimeCompleted, std::shared_ptr<IMapViewsEnvironment> environment);
    void UpdateView();
    void CloseRequestForOpen() { _request.Close(); }
    void ProcessUnlockClick();
    void ProcessClick() override;
    // A point that was open and closed again plays its completion.
    void PlayAnimations() override;

protected:
    void Draw(const std::shared_ptr<MapLocations::DungeonsMapLocation>& target) override;
    void Subscribe(const std::shared_ptr<MapLocations::DungeonsMapLocation>& target) override;
    void Unsubscribe(const std::shared_ptr<MapLocations::DungeonsMapLocation>& target) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartListening();
    void StopListening();
    void WriteTimer(Utils::TimeSpan time);

    TimeCompletedCallback _onTimeCompleted;
    std::shared_ptr<IMapViewsEnvironment> _environment;
    OpenRequest _request;
    Engine::Subscription _timerUpdated;
    Engine::Subscription _stateChanged;
    Engine::Action<> _unlockClick{[this] { ProcessUnlockClick(); }};
};

class EventMapLocationView : public MapLocationView<MapLocations::EventMapLocation> {
public:
    Engine::Ref<::UI::UIElements::UITimer> timer;
    Engine::Ref<Engine::Localize> eventName;
    Engine::Ref<Engine::Button> _unlockButton;

    void Init(TimeCompletedCallback onTimeCompleted, std::shared_ptr<IMapViewsEnvironment> environment);
    void UpdateView();
    void CloseRequestForOpen() { _request.Close(); }
    void ProcessUnlockClick();
    // A HIDDEN point ignores taps.
    void ProcessClick() override;
    void PlayAnimations() override;
    // Restarts the countdown from the point's state; std::out_of_range "Unknown target state {0}" for a
    // state outside AVAILABLE, COMPLETE, LOCKED and HIDDEN.
    void RefreshTimer();

protected:
    void Draw(const std::shared_ptr<MapLocations::EventMapLocation>& target) override;
    void Subscribe(const std::shared_ptr<MapLocations::EventMapLocation>& target) override;
    void Unsubscribe(const std::shared_ptr<MapLocations::EventMapLocation>& target) override;

private:
    void RunTimer(Utils::TimeSpan time, Utils::TimeSpan totalTime, Utils::TimeSpan checkTime,
                  bool progressVisible);
    void Notify();

    TimeCompletedCallback _onTimeCompleted;
    std::shared_ptr<IMapViewsEnvironment> _environment;
    bool _isWaitCheck = false;
    OpenRequest _request;
    Engine::Action<> _unlockClick{[this] { ProcessUnlockClick(); }};
};

// The event and dungeons points, each from its own template.
class EventLocationsCollectionDrawer : public Core::UI::Drawers::UICollectionDrawer {
public:
    Engine::Ref<Core::UI::Drawers::UIDrawer<>> eventMapLocationView;
    Engine::Ref<Core::UI::Drawers::UIDrawer<>> dungeonsMapLocationView;

    void Init(TimeCompletedCallback onTimeCompleted, std::shared_ptr<IMapViewsEnvironment> environment);

protected:
    // std::invalid_argument "Failed to find drawer for event {0}" for another kind of object.
    Core::UI::Drawers::UIDrawer<>* TemplateForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
    void OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index, int total) override;

private:
    TimeCompletedCallback _onTimeCompleted;
    std::shared_ptr<IMapViewsEnvironment> _environment;
};

}  // namespace Gameplay::Lobby::Map::UI
