#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Engine/Ref.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Interfaces/GameplayServiceTypes.h"
#include "Gameplay/Interfaces/IGameplaySession.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Meta {
class ServicesFactory;
}

namespace Gameplay::GameplayFlow {

// The root of one play session, from entering the app's gameplay state until leaving it: the gameplay
// service locator (separate from the app's) and its factory, filled in one fixed order by the initializer
// and torn down in the reverse order; the session's flow and scene references. A service may reach, while
// it is created or initialised, only the services registered before it. Main thread.
class GameplayServices final : public Core::IDisposable,
                               public IGameplaySession,
                               public std::enable_shared_from_this<GameplayServices> {
public:
    // The error popup shown when the initializer fails, before the login restarts.
    static constexpr const char* StartErrorPopupId = "InfoPopup";
    static constexpr const char* StartErrorTitleKey = "popup/gameplay_start_failed_title";
    static constexpr const char* StartErrorTextKey = "popup/gameplay_start_failed_text";
    static constexpr const char* StartErrorButtonKey = "popup/gameplay_start_failed_button";
    // The transition of the gameplay flow that leaves the play session.
    static constexpr const char* ExitGameplayTransitionKey = "ExitGameplay";
    static constexpr const char* NavigationPanelId = "NavigationPanel";
    static constexpr const char* CharacterControllerPanelId = "CharacterControllerPanel";

    GameplayServices();
    ~GameplayServices() override;

    // The current instance, or nullptr.
    static std::shared_ptr<GameplayServices> Instance();

    // An existing instance is reported ("[GameplayServices Initialize] there is initialized already!") and
    // deinitialised first; then a new instance becomes current and its initializer starts (not awaited: this
    // returns at the initializer's first wait that does not complete at once). The initializer ends quietly
    // at the token tests once token is cancelled, and after any step once its instance was disposed. A
    // failing step is logged ("GameplayServices Initialize_InternalAsync catch exception ..."), the error
    // popup is shown and the login restarts; nothing after it runs and no flow starts.
    static void Initialize(Tasks::CancellationToken token);
    // A new current instance with an empty locator and no initializer, for tools and tests that fill the
    // locator themselves (an existing instance is deinitialised first, without a report).
    static void InitializeEmpty();
    // Disposes the current instance, if any, and clears it.
    static void Deinitialize();

    // The service registered under T in the current instance's locator (std::logic_error without an
    // instance, std::out_of_range naming T before its step).
    template <class T>
    static std::shared_ptr<T> GetService() {
        return RequireInstance().Services().GetService<T>();
    }
    Core::Patterns::ServiceLocator& Services() override;
    Core::Patterns::ServiceLocator* TryServices() override { return _services.get(); }

    // The 41 services, in registration order; each valid from the initializer step that registers it.
    static std::shared_ptr<Core::Gameplay::GameplaySystem::IGameplayManager> GameplayManager();
    static std::shared_ptr<Customization::CustomizationController> CustomizationController();
    static std::shared_ptr<Player::PlayerInfo> PlayerInfo();
    static std::shared_ptr<Core::Gameplay::ActorSystem::IActorManager> ActorManager();
    static std::shared_ptr<Taggable::ITagManager> TagManager();
    static std::shared_ptr<Core::Gameplay::ObservationSystem::IObservationManager> ObservationManager();
    static std::shared_ptr<Core::Gameplay::Impact::IImpactManager> ImpactManager();
    static std::shared_ptr<Shop::ISubscriptionsManager> SubscriptionsManager();
    static std::shared_ptr<Lobby::Map::IMapService> MapService();
    static std::shared_ptr<Location::LocationManager> LocationManager();
    static std::shared_ptr<Player::Power::IPowerService> PowerService();
    static std::shared_ptr<Progression::Quest::IQuestService> QuestService();
    static std::shared_ptr<Location::Dialog::DialogManager> DialogManager();
    static std::shared_ptr<Progression::PlayerLocalProgressHandler> PlayerLocalProgressHandler();
    static std::shared_ptr<RivuruvSense::IRivuruvSenseManager> RivuruvSenseManager();
    static std::shared_ptr<Core::Session::SessionController> SessionController();
    static std::shared_ptr<ActivityPoints::ActivityPointsController> ActivityPointsController();
    static std::shared_ptr<Tutorial::ITutorialManager> TutorialManager();
    static std::shared_ptr<Lobby::Skills::ISkillsManager> SkillsManager();
    static std::shared_ptr<Equipment::IEquipmentManager> EquipmentManager();
    static std::shared_ptr<Lobby::Emotes::IEmoteManager> EmoteManager();
    static std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController>
    PlayerPropertiesController();
    static std::shared_ptr<Amulets::PlayerAmuletsController> PlayerAmuletsController();
    static std::shared_ptr<Online::OnlineRoomsManager> OnlineRoomsManager();
    static std::shared_ptr<Dungeons::DungeonService> DungeonService();
    static std::shared_ptr<Unions::IUnionManager> UnionManager();
    static std::shared_ptr<Battle::IChatActionPhrasesManager> ChatActionPhrasesManager();
    static std::shared_ptr<Items::RewardController> RewardController();
    static std::shared_ptr<Lobby::Rating::IRatingManager> RatingManager();
    static std::shared_ptr<NewBattle::NewBattleManager> NewBattleManager();
    static std::shared_ptr<Battle::MedicKitService> MedicKitService();
    static std::shared_ptr<Pursuing::PursuingManager> PursuingManager();
    static std::shared_ptr<Mail::IMailService> MailService();
    static std::shared_ptr<Online::Chat::IChatService> ChatService();
    static std::shared_ptr<Facilities::IFacilitiesManager> FacilitiesManager();
    static std::shared_ptr<Leaderboards::ILeaderboardsManager> LeaderboardsManager();
    static std::shared_ptr<Shop::OffersService> OffersService();
    static std::shared_ptr<Shop::PurchasingManager> PurchasingManager();
    static std::shared_ptr<ArcadeGames::ArcadeGamesService> ArcadeGamesService();
    static std::shared_ptr<DailyCheckIn::IDailyCheckInService> DailyCheckInService();
    static std::shared_ptr<Ads::IAdsService> AdsService();

    // The player model, or nullptr without an instance or before its step.
    static std::shared_ptr<Player::PlayerInfo> TryPlayerInfo();

    // The session's flow (set by the initializer's last step) and scene references; nullptr when unset
    // or destroyed.
    const std::shared_ptr<Core::Flow::BaseFlow>& GameFlow() const override { return _gameFlow; }
    void SetGameFlow(std::shared_ptr<Core::Flow::BaseFlow> flow) { _gameFlow = std::move(flow); }
    // The initializer's last step: creates the gameplay flow and runs it. The flow's token ends with the
    // given token or with this session, whichever ends first.
    void CreateAndRunGameFlow(Tasks::CancellationToken token);
    CharacterControl::PlayerCharacterController* PlayerCharacter() const override {
        return _playerCharacter.Get();
    }
    Engine::VirtualCamera* PlayerCamera() const override { return _playerCamera.Get(); }
    Lobby::Navigation::NavigationPanel* NavigationPanel() const override { return _navigationPanel.Get(); }
    void SetNavigationPanel(Lobby::Navigation::NavigationPanel* panel) { _navigationPanel = panel; }
    CharacterControl::CharacterControllerPanel* CharacterControllerPanel() const override {
        return _characterControllerPanel.Get();
    }
    void SetCharacterControllerPanel(CharacterControl::CharacterControllerPanel* panel) {
        _characterControllerPanel = panel;
    }

    // Leaves the play session from inside: starts the flow's "ExitGameplay" transition and its stop (not
    // awaited), then disposes the flow and clears it. std::logic_error without a flow.
    void ExitGameplay() override;
    // "NavigationPanel" from the screen manager (created when missing), stored and initialised.
    Lobby::Navigation::NavigationPanel* InitNavigationPanel() override;
    // What the navigation bar's tabs are made of in this session.
    Lobby::Navigation::NavigationPanel::Dependencies NavigationDependencies();
    // "CharacterControllerPanel" from the screen manager (created when missing) and stored.
    CharacterControl::CharacterControllerPanel* InitCharacterControllerPanel() override;
    // The controller on the player actor's object, stored; nullptr (PlayerCharacter unchanged) without a
    // player actor.
    CharacterControl::PlayerCharacterController* InitPlayerCharacter() override;
    // The first virtual camera on or under the player character, placed where its parent is and moved
    // under the character's parent so that it no longer moves with the character; stored. std::logic_error
    // without a player character, nullptr when it carries no camera.
    Engine::VirtualCamera* InitPlayerCamera() override;
    // Switches the location character off and clears the character and its camera; disables the controller
    // panel, unlinks its inputs and clears it. The navigation panel stays.
    void DeinitializePlayerCharacterAndControls() override;

    // Stops the initializer, drops the factory, disposes every service once (the last registered first),
    // drops the locator and clears the flow and the scene references. A second call does nothing.
    void Dispose() override;

    // The registration types of the initializer's services in the order they were registered (a service
    // registered under two types is listed twice).
    const std::vector<const std::type_info*>& RegisteredTypes() const { return _registeredTypes; }
    // The objects registered under them, in the same order (nullptr for one registered empty or gone).
    std::vector<std::shared_ptr<Core::IDisposable>> RegisteredServices() const;
    // The initializer's last step has started the flow.
    bool InitializerCompleted() const { return _initializerCompleted; }

    // Test tooling: awaited after each initializer step (1 to 45) has done its work and before its token
    // test; a failure counts as the step's. Empty: none.
    using StepHook = std::function<Tasks::Task<void>(int step)>;
    static void SetStepHook(StepHook hook);
    // Test tooling: the world step 12 gives the location manager; each part left empty is the app's (the
    // game network's location calls, the app's location environment, App::ScreenOperations(), the global
    // configuration's location module or an empty one, the session's quest service). Empty maker: all.
    struct LocationWorld {
        std::shared_ptr<Location::ILocationNetwork> network;
        std::shared_ptr<Location::ILocationConfigurationEnvironment> configuration;
        std::shared_ptr<Location::ILocationScreensEnvironment> screens;
        std::shared_ptr<Location::ILocationScenesEnvironment> scenes;
        std::shared_ptr<Location::ILocationPlayerEnvironment> runtime;
        std::shared_ptr<::Core::UI::IScreenOperations> operations;
        std::shared_ptr<const Location::Configuration::LocationModuleConfig> config;
        std::function<std::shared_ptr<Progression::Quest::IQuestService>()> quests;
    };
    using LocationWorldMaker = std::function<LocationWorld()>;
    static void SetLocationWorldMaker(LocationWorldMaker maker);

private:
    // The tokens a step may use: the entry token, and the one the factory's creations end with (the
    // entry token or this session's end).
    struct StepTokens {
        Tasks::CancellationToken entry;
        Tasks::CancellationToken creation;
    };
    // One step of the initializer: its work (registering what it makes), and whether the entry token is
    // tested after it.
    struct Step {
        bool tokenTest;
        std::function<Tasks::Task<void>(GameplayServices&, const StepTokens&)> run;
    };
    // The one table of the steps, in the order they run: step n is the table's n-th row.
    static const std::vector<Step>& Steps();
    // A factory step: the factory makes T, registered under T.
    template <class T>
    static Step FactoryStep(bool tokenTest);
    // A service of class T made here (never given the token), registered under each of Under..., in order
    // (under T itself when none is given), then finished by then (which may wait) when given; no token
    // test follows.
    template <class T, class... Under>
    static Step CreateStep(std::function<std::shared_ptr<T>(GameplayServices&)> create,
                           std::function<Tasks::Task<void>(GameplayServices&, std::shared_ptr<T>)> then = {});
    // A step that registers nothing.
    static Step WorkStep(std::function<Tasks::Task<void>(GameplayServices&, const StepTokens&)> work);

    static GameplayServices& RequireInstance();

    Tasks::Task<void> InitializeInternalAsync(Tasks::CancellationToken token);
    Tasks::Task<void> RunStepsAsync(Tasks::CancellationToken token);
    // The mend of a failed start: the error popup, then the return to the login.
    static void ShowStartErrorAndReturnToLogin();
    // This instance was disposed or replaced: its initializer must not go on.
    bool Stopped() const;

    template <class T>
    void Register(std::shared_ptr<T> service) {
        _registeredServices.emplace_back(std::shared_ptr<Core::IDisposable>(service));
        _services->Register<T>(std::move(service));
        _registeredTypes.push_back(&typeid(T));
    }
    template <class T>
    Tasks::Task<std::shared_ptr<T>> CreateAndRegister(Tasks::CancellationToken token);

    std::unique_ptr<Meta::ServicesFactory> _servicesFactory;
    std::unique_ptr<Core::Patterns::ServiceLocator> _services;
    // Cancelled by Dispose: the initializer of a disposed session stops.
    Tasks::CancellationTokenSource _lifetime;
    std::vector<const std::type_info*> _registeredTypes;
    std::vector<std::weak_ptr<Core::IDisposable>> _registeredServices;
    bool _initializerCompleted = false;
    bool _disposed = false;

    // The flow's token source, linked to the entry token and to _lifetime.
    Tasks::CancellationTokenSource _flowLifetime;
    std::shared_ptr<Core::Flow::BaseFlow> _gameFlow;
    Engine::Ref<CharacterControl::PlayerCharacterController> _playerCharacter;
    Engine::Ref<Engine::VirtualCamera> _playerCamera;
    Engine::Ref<Lobby::Navigation::NavigationPanel> _navigationPanel;
    Engine::Ref<CharacterControl::CharacterControllerPanel> _characterControllerPanel;
};

}  // namespace Gameplay::GameplayFlow
