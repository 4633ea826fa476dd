#pragma once

// The dungeon window "DungeonWindow", the lobby's dungeon tab: the current scenario as a map of station
// markers joined by lines coloured by progress, with labels, the player's marker, the time left and the
// exit button of a station that leads into a location scenario. A tap on a playable station walks the
// marker there along the lines and then starts its battle, claims its free reward or opens its location
// scenario. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/AnimationCurve.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Dungeons/UI/DungeonStationView.h"
#include "Gameplay/Dungeons/UI/DungeonStationsConnection.h"
#include "Gameplay/Dungeons/UI/IDungeonScreensEnvironment.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}
namespace Gameplay::Tutorial::UI {
class TutorialPopupViewModel;
}
namespace Gameplay::Dungeons {
class ScenarioPathNode;
}

namespace Gameplay::Dungeons::UI {

class DungeonPopupView;

// The window's input blocker: the tutorial overlay "TutorialPopupView" shown by one routine. Taking it down
// hides the overlay only while it still shows this showing, so a newer routine's blocker or a real tutorial
// popup stays; dropping the last reference takes it down too (a cancelled or failing routine).
class DungeonInputBlocker {
public:
    static constexpr const char* ViewId = "TutorialPopupView";

    // Shows the overlay; nullptr when the app has no screen manager.
    static std::shared_ptr<DungeonInputBlocker> Show();
    ~DungeonInputBlocker();
    void Hide();

private:
    std::shared_ptr<Tutorial::UI::TutorialPopupViewModel> _showing;
};

class DungeonPopupViewModel final
    : public Core::UI::ViewModel::BaseViewModel<DungeonPopupView, DungeonPopupViewModel> {
public:
    static constexpr const char* ViewId = "DungeonWindow";

    struct Context {
        std::shared_ptr<DungeonService> service;                  // required
        std::shared_ptr<IDungeonScreensEnvironment> environment;  // required
        std::shared_ptr<::Core::UI::IScreenOperations> screens;   // required
    };

    // std::invalid_argument naming a missing part.
    explicit DungeonPopupViewModel(Context context);

    const std::shared_ptr<DungeonService>& Service() const { return _context.service; }
    const std::shared_ptr<IDungeonScreensEnvironment>& Environment() const { return _context.environment; }

    void OnShow() override;
    void OnHide() override;
    void ProcessClickClose() override;
    void ProcessClickTimer();
    // The info popup of a station that no reached station links to.
    void ShowStationUnavailable();
    // The location scenario of the current station when it is an exit station and the location layer
    // knows it.
    std::optional<DungeonExitScenario> TryGetCurrentStationLocationScenario() const;
    void ExitAtCurrentStation();
    // The tutorial's station dialog while its variable is still 0.
    void AfterShowTransition();

private:
    Context _context;
    Engine::Subscription _locationScenarioComplete;
};

// A text label of the map.
class DungeonStationLabelView : public Engine::Component {
public:
    Engine::Ref<Engine::Localize> _localize;
    Engine::Ref<Engine::Text> _text;
};

// The map: its containers, the label template and the lines' drawer and template. The labels are made once,
// from the client configuration of the moment the map is first drawn.
class DungeonView : public Engine::Component {
public:
    static constexpr const char* LabelsTab = "dungeons";

    Engine::Ref<Engine::Transform> _stationPointsContainer;
    Engine::Ref<Engine::Transform> _lablesContainer;
    Engine::Ref<DungeonStationLabelView> _labelPrefab;
    Engine::Ref<DungeonStationConnectionsDrawer> _connections;
    Engine::Ref<DungeonStationsConnection> _connectionPrefab;

    DungeonStationConnectionsDrawer* Connections() const { return _connections.Get(); }
    DungeonStationsConnection* ConnectionPrefab() const { return _connectionPrefab.Get(); }
    const std::vector<Engine::Ref<DungeonStationLabelView>>& CreatedLabels() const { return _createdLabels; }
    void CreateLabels(const DungeonService& service);

private:
    bool _labelsMade = false;
    std::vector<Engine::Ref<DungeonStationLabelView>> _createdLabels;
};

// Walks the player's marker along the lines and colours them in.
class StationTransitionAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> playerAvatar;
    Engine::AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float movementDuration = 1.2f;
    float colorFillDuration = 1.4f;

    // Each leg of the path along its line, colouring a line that is not complete yet.
    Tasks::Task<void> AnimatePathMovementAsync(const DungeonStationConnectionsDrawer& drawer,
                                               std::vector<ScenarioStationClientConfig> path,
                                               std::function<void()> onMove, Tasks::CancellationToken token);
    // Every line at the reached station one step up, the colour spreading out from the station.
    Tasks::Task<void> AnimateUnlockConnectionsAsync(const DungeonStationConnectionsDrawer& drawer,
                                                    ScenarioStationClientConfig toStation,
                                                    Tasks::CancellationToken token);
    void MovePlayerAvatar(const Engine::SplineContainer* container, float progress);
    static void FillConnection(DungeonStationsConnection& connection, float progress);
    static void SetGradient(DungeonStationsConnection& connection, bool reversed, Engine::Color colorA,
                            Engine::Color colorB);
};

class DungeonPopupView final : public Core::UI::ViewModel::BaseView<DungeonPopupView, DungeonPopupViewModel> {
public:
    using Stations = std::vector<std::shared_ptr<ScenarioStationClientConfig>>;

    // Editor data.
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<DungeonStationCollection> mapPoints;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> contentPanel;
    Engine::Ref<Engine::Text> timer;
    Engine::Ref<Engine::GameObject> timerGroup;
    Engine::Ref<Engine::Transform> playerMark;
    Engine::Ref<Core::Transition::MonoTransition> playerMarkAnimator;
    Engine::Ref<Core::Transition::MonoTransition> playerMarkGlow;
    Engine::Ref<Engine::Button> timerButton;
    Engine::Ref<Engine::Button> exitButton;
    Engine::Ref<Engine::GameObject> exitButtonGroup;
    Engine::Ref<DungeonView> dungeonView;
    Engine::Ref<StationTransitionAnimation> stationTransitionAnimation;
    Engine::Ref<Core::Transition::MonoTransition> resourcesAnimator;
    Engine::Ref<Items::View::RewardsView> resourcesRewardsView;
    float resourceAnimationDelay = 1.0f;

    void StopStationTransition();
    void BuildConnectionsForScenario(const DungeonScenarioClientConfig* scenarioConfig);
    void RefreshExitButton();
    void ForcePlayerToStation(const std::string& stationId);
    void AfterShowTransition();
    void AnchorMap();
    DungeonStationView* StationViewById(const std::string& stationId) const;
    void OnStationClicked(const std::shared_ptr<DungeonStationClientConfig>& station);
    void ProcessClickClose();
    void ProcessClickTimer();
    void ProcessClickExit();

    Tasks::Task<void> GetToExitStation(std::shared_ptr<DungeonStationClientConfig> station,
                                       Tasks::CancellationToken token);
    Tasks::Task<void> ClaimResourceStationReward(std::shared_ptr<DungeonStationClientConfig> station,
                                                 Tasks::CancellationToken token);
    Tasks::Task<void> PlayResourceClaimAnimation(std::shared_ptr<DungeonStationClientConfig> station,
                                                 Tasks::CancellationToken token);
    Tasks::Task<void> StartBattleOnStation(std::shared_ptr<DungeonStationClientConfig> station,
                                           Tasks::CancellationToken token);

    // The move from one station to another over the reached stations (none when from equals to), then,
    // with animateUnlock, the colouring of the lines that open at the destination. Cancelled: ends at the
    // next wait without afterMove.
    Tasks::Task<void> PlayStationTransition(Stations scenarioStations,
                                            std::unordered_set<std::string> availableStations,
                                            bool animateUnlock, std::string from, std::string to,
                                            std::function<void()> onMove, std::function<void()> afterMove,
                                            bool isBlocker, Tasks::CancellationToken token);
    // The neighbours of the destination that only the move to it opens.
    std::vector<DungeonStationView*> GetNewStations(const Stations& scenarioStations,
                                                    const ScenarioStationClientConfig& toStation) const;
    static float NodesDistance(const ScenarioPathNode* node1, const ScenarioPathNode* node2);

    const std::unordered_set<std::string>& AvailableStations() const { return _availableStations; }
    const DungeonScenarioClientConfig* CurrentScenarioConfig() const { return _currentScenarioConfig.get(); }

protected:
    void Draw(const std::shared_ptr<DungeonPopupViewModel>& model) override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Tasks::CancellationToken NewActionToken();
    // Runs a station routine without awaiting it; a cancellation ends it silently, a failure is logged.
    void Run(Tasks::Task<void> routine, const char* name);
    // The walk from the service's current station to another, the map following the marker, no unlock.
    Tasks::Task<void> WalkFromCurrentStation(std::string to, std::function<void()> afterMove, bool isBlocker,
                                             Tasks::CancellationToken token);
    Stations ScenarioStations() const;
    DungeonStationConnectionsDrawer* ConnectionsDrawer() const;

    std::shared_ptr<DungeonService> _dungeonService;
    std::shared_ptr<const DungeonModuleConfig> _moduleConfig;
    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
    std::shared_ptr<DungeonScenarioClientConfig> _currentScenarioConfig;
    std::shared_ptr<std::vector<std::shared_ptr<DungeonStationClientConfig>>> _currentStations;
    std::unordered_set<std::string> _availableStations;
    Engine::Subscription _timerUpdated;
    Engine::Action<> _close{[this] { ProcessClickClose(); }};
};

// The lobby navigation's dungeon tab.
class DefaultDungeonPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<DungeonPopupView, DungeonPopupViewModel> {
public:
    static constexpr const char* ViewId = DungeonPopupViewModel::ViewId;

    explicit DefaultDungeonPopupViewModelProvider(DungeonPopupViewModel::Context context);

    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;
    std::string View() override { return ViewId; }

private:
    DungeonPopupViewModel::Context _context;
};

}  // namespace Gameplay::Dungeons::UI
