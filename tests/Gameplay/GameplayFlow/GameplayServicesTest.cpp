/*
 * Tests the gameplay session from its start to its end. The fixture swaps the process-wide hooks,
 * makers and factory rows for doubles, then each test starts a session and compares what the
 * initializer registered, in order, with one expected table. Step hooks pause or break the
 * initializer at a chosen step, and journaling products record when factory-made services are
 * created and disposed. A second fixture adds a small scene to test the player character, camera
 * and panels. Because that state is static, doubles go in before Initialize and are taken out
 * again in TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Gameplay/Impact/ImpactManager.h"
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Session/SessionController.h"
#include "Engine/GameObject.h"
#include "Engine/TypeName.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/ActivityPoints/ActivityPointsController.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/Battle/ChatActionPhrasesManager.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/DailyCheckIn/IDailyCheckInService.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Develop/DevOptionsPopup.h"
#endif
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Equipment/EquipmentManager.h"
#include "Gameplay/Facilities/AppFacilitiesEnvironment.h"
#include "Gameplay/Facilities/FacilitiesManager.h"
#include "Gameplay/GameplayFlow/AppLeaderboardsEnvironment.h"
#include "Gameplay/GameplayFlow/AppUnionsEnvironment.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/GameplayFlow/MailEnvironmentMaker.h"
#include "Gameplay/Interfaces/IPlayerProgressModel.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Gameplay/Lobby/Emotes/EmoteManager.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Lobby/Rating/AppRatingEnvironment.h"
#include "Gameplay/Lobby/Rating/RatingManager.h"
#include "Gameplay/Location/Dialog/DialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Mail/MailFixture.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/Online/Chat/IChatService.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/Progression/PlayerLocalProgressHandler.h"
#include "Gameplay/Progression/Quest/IQuestScreens.h"
#include "Gameplay/Progression/Quest/OnlineQuestService.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Gameplay/RivuruvSense/AppRivuruvSenseEnvironment.h"
#include "Gameplay/RivuruvSense/RivuruvSenseManager.h"
#include "Gameplay/Saving/SaveStoreDouble.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Gameplay/Shop/AppSubscriptionsEnvironment.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Gameplay/Shop/OffersService.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/SubscriptionsManager.h"
#include "Gameplay/Taggable/TagManager.h"
#include "Gameplay/Tutorial/TutorialManager.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Tasks/Cancellation.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

// After the battle headers: it brings the battle engine's Core namespace along.
#include "Core/UI/AppScreenOperations.h"
#include "Gameplay/Location/LocationDoubles.h"

namespace CoreTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Meta::ServicesFactory;
namespace CG = ::Core::Gameplay;
namespace G = ::Gameplay;

using Journal = std::shared_ptr<std::vector<std::string>>;

// A factory product that writes its creation and its disposals to a shared journal.
template <class Impl>
class Journaled final : public Impl {
public:
    // The Impl base is built first and the line is written in the body, so an Impl whose
    // constructor throws leaves no "create" entry. The body reads the member _name because the
    // parameter name has been moved from by then.
    template <class... Args>
    Journaled(Journal journal, std::string name, Args&&... args)
        : Impl(std::forward<Args>(args)...), _journal(std::move(journal)), _name(std::move(name)) {
        _journal->push_back("create " + _name);
    }
    // Replaces Impl's Dispose and does not call it, so the real cleanup does not run in journaled
    // sessions. Each call adds a line, which makes a double disposal show up as a duplicate entry.
    void Dispose() override { _journal->push_back("dispose " + _name); }

private:
    // Shared with the test, so a product can still write to it after the session that made it has
    // ended.
    Journal _journal;
    std::string _name;
};

template <class I, class Impl>
void JournalRow(const Journal& journal) {
    // The entry carries the interface's name, the same key the row is set under, rather than the
    // name of Impl.
    const std::string name = Engine::FullTypeName<I>();
    ServicesFactory::SetCreation<I>(
        [journal, name](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            // The product is made only when the factory runs the row, so the order of "create"
            // lines is the order in which the initializer asks for services.
            co_return std::make_shared<Journaled<Impl>>(journal, name);
        });
}

// The same for a class made with what dependencies() gives, as the app's row makes it.
template <class I, class Impl, class Dependencies>
void JournalRowWith(const Journal& journal, Dependencies dependencies) {
    const std::string name = Engine::FullTypeName<I>();
    ServicesFactory::SetCreation<I>(
        [journal, name, dependencies](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<I>> {
            // dependencies() runs at each creation, not when the row is set, so the dependencies
            // are put together at the moment the initializer reaches that service.
            co_return std::make_shared<Journaled<Impl>>(journal, name, dependencies());
        });
}

// The factory-made gameplay services that are made without the session's neighbours journal their life.
void JournalAllFactoryRows(const Journal& journal) {
    // Has to be called before Initialize, since rows set later miss the creations of that session.
    // Five rows need no dependencies and six do, eleven in all;
    // DisposeDisposesEveryServiceOnceInReverseOrder checks that number, so a row added here
    // changes it there.
    JournalRow<CG::GameplaySystem::IGameplayManager, CG::GameplaySystem::GameplayManager>(journal);
    JournalRow<CG::ActorSystem::IActorManager, CG::ActorSystem::ActorManager>(journal);
    JournalRow<G::Taggable::ITagManager, G::Taggable::TagManager>(journal);
    JournalRow<CG::ObservationSystem::IObservationManager, CG::ObservationSystem::ObservationManager>(
        journal);
    JournalRow<CG::Impact::IImpactManager, CG::Impact::ImpactManager>(journal);
    JournalRowWith<G::Shop::ISubscriptionsManager, G::Shop::SubscriptionsManager>(
        journal, &G::Shop::AppSubscriptionsEnvironment::MakeDependencies);
    JournalRowWith<G::RivuruvSense::IRivuruvSenseManager, G::RivuruvSense::RivuruvSenseManager>(
        journal, &G::RivuruvSense::AppRivuruvSenseEnvironment::MakeDependencies);
    JournalRowWith<G::Unions::IUnionManager, G::Unions::UnionManager>(
        journal, &G::GameplayFlow::AppUnionsEnvironment::MakeDependencies);
    JournalRowWith<G::Lobby::Rating::IRatingManager, G::Lobby::Rating::RatingManager>(
        journal, &G::Lobby::Rating::AppRatingEnvironment::MakeDependencies);
    JournalRowWith<G::Facilities::IFacilitiesManager, G::Facilities::FacilitiesManager>(
        journal, &G::Facilities::AppFacilitiesEnvironment::MakeDependencies);
    JournalRowWith<G::Leaderboards::ILeaderboardsManager, G::Leaderboards::LeaderboardsManager>(
        journal, &G::Leaderboards::AppLeaderboardsEnvironment::MakeDependencies);
}

// The registration types the initializer gives, step by step (a second type of the same object right
// after the first).
struct Registration {
    // The step during which the type is registered. One step may give several rows, as step 3 does
    // with four types less one, and some steps, such as 5 and 34, have none because they register
    // nothing.
    int step;
    std::string type;
};
// The order of the rows is part of the expectation, because the tests compare whole vectors. A
// service moved to another step needs its row moved here, its number changed in the getter table,
// and perhaps new bounds in the cancellation cases.
const std::vector<Registration>& ExpectedRegistrations() {
    static const std::vector<Registration> registrations = {
        {2, Engine::FullTypeName<CG::GameplaySystem::IGameplayManager>()},
        {3, Engine::FullTypeName<G::Player::PlayerInfo>()},
        {3, Engine::FullTypeName<G::Player::IPlayerInfo>()},
        {3, Engine::FullTypeName<G::Progression::IPlayerProgressModel>()},
        {4, Engine::FullTypeName<G::Customization::CustomizationController>()},
        {6, Engine::FullTypeName<G::Shop::PurchasingManager>()},
        {7, Engine::FullTypeName<CG::ActorSystem::IActorManager>()},
        {8, Engine::FullTypeName<G::Taggable::ITagManager>()},
        {9, Engine::FullTypeName<CG::ObservationSystem::IObservationManager>()},
        {10, Engine::FullTypeName<CG::Impact::IImpactManager>()},
        {11, Engine::FullTypeName<G::Shop::ISubscriptionsManager>()},
        {12, Engine::FullTypeName<G::Lobby::Map::IMapService>()},
        {13, Engine::FullTypeName<G::Location::LocationManager>()},
        {13, Engine::FullTypeName<G::Location::ILocationManager>()},
        {14, Engine::FullTypeName<G::Player::Power::IPowerService>()},
        {15, Engine::FullTypeName<G::Progression::Quest::IQuestService>()},
        {15, Engine::FullTypeName<G::Progression::Quest::IQuestScreens>()},
        {16, Engine::FullTypeName<G::Location::Dialog::DialogManager>()},
        {16, Engine::FullTypeName<G::Location::Dialog::IDialogManager>()},
        {17, Engine::FullTypeName<G::Progression::PlayerLocalProgressHandler>()},
        {18, Engine::FullTypeName<G::RivuruvSense::IRivuruvSenseManager>()},
        {19, Engine::FullTypeName<::Core::Session::SessionController>()},
        {20, Engine::FullTypeName<G::ActivityPoints::ActivityPointsController>()},
        {21, Engine::FullTypeName<G::Tutorial::ITutorialManager>()},
        {22, Engine::FullTypeName<G::Lobby::Skills::ISkillsManager>()},
        {23, Engine::FullTypeName<G::Equipment::IEquipmentManager>()},
        {24, Engine::FullTypeName<G::Lobby::Emotes::IEmoteManager>()},
        {25, Engine::FullTypeName<CG::Properties::PlayerPropertiesController>()},
        {26, Engine::FullTypeName<G::Amulets::PlayerAmuletsController>()},
        {27, Engine::FullTypeName<G::Online::OnlineRoomsManager>()},
        {28, Engine::FullTypeName<G::Dungeons::DungeonService>()},
        {29, Engine::FullTypeName<G::Unions::IUnionManager>()},
        {30, Engine::FullTypeName<G::Lobby::Profile::IRivuruvProfileOpener>()},
        {31, Engine::FullTypeName<G::Battle::IChatActionPhrasesManager>()},
        {32, Engine::FullTypeName<G::Items::RewardController>()},
        {33, Engine::FullTypeName<G::Lobby::Rating::IRatingManager>()},
        {35, Engine::FullTypeName<G::Battle::MedicKitService>()},
        {36, Engine::FullTypeName<G::NewBattle::NewBattleManager>()},
        {36, Engine::FullTypeName<G::NewBattle::INewBattleManager>()},
        {37, Engine::FullTypeName<G::Pursuing::PursuingManager>()},
        {38, Engine::FullTypeName<G::Mail::IMailService>()},
        {39, Engine::FullTypeName<G::Online::Chat::IChatService>()},
        {40, Engine::FullTypeName<G::Facilities::IFacilitiesManager>()},
        {41, Engine::FullTypeName<G::Leaderboards::ILeaderboardsManager>()},
        {42, Engine::FullTypeName<G::Shop::OffersService>()},
        {42, Engine::FullTypeName<G::Shop::IOffersService>()},
        {43, Engine::FullTypeName<G::ArcadeGames::ArcadeGamesService>()},
        {44, Engine::FullTypeName<G::DailyCheckIn::IDailyCheckInService>()},
        {45, Engine::FullTypeName<G::Ads::IAdsService>()},
#if RV_DEVELOPER_COMMANDS
        {46, Engine::FullTypeName<G::Develop::DevToolsService>()},
#endif
    };
    return registrations;
}
// Gives the names up to and including lastStep. For 3 that is IGameplayManager, PlayerInfo,
// IPlayerInfo and IPlayerProgressModel; for 5 it is the same list as for 4, as step 5 has no row.
std::vector<std::string> RegistrationsThrough(int lastStep) {
    std::vector<std::string> types;
    // Filtering keeps the table's order, so the result can be compared directly with Registered().
    for (const auto& registration : ExpectedRegistrations())
        if (registration.step <= lastStep) types.push_back(registration.type);
    return types;
}

// A running app with a screen manager (the error popup, the panels), an account manager (the return to
// the login), a save store of its own, and the session's initializer observable step by step.
class GameplayServicesTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        // The base goes first: the assets used on the next line, and the ui and log used by the
        // tests, come from it.
        UIManagerFixture::SetUp();
        assets->RegisterElement<UI::UIElements::Popups::InfoPopupView>(
            GameplayServices::StartErrorPopupId, [](UI::UIElements::Popups::InfoPopupView& view) {
                // The popup view is given its header icon component by hand, since the element
                // registered here is built in code and has no prefab to bring one.
                view.popupHeaderIconView =
                    view.GetGameObject()->AddComponent<::Core::UI::Generic::PopupHeaderIconView>();
            });
        // No local save is open from an earlier session of this process.
        G::Saving::SavingManager::Deinitialize();
        G::Saving::SavingManager::SetStore(store);
        // As App's manager table makes them: the screen operations before the account manager.
        ::Core::App::SetScreenOperations(std::make_shared<Core::UI::AppScreenOperations>());
        // The account manager is kept in the fixture as well as handed to App, so that the tests
        // can listen to its restart request.
        account = std::make_shared<Meta::AccountManager::AccountManager>(
            std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
            ::Core::App::RequireScreenOperations());
        ::Core::App::SetAccountManager(account);
        // Counts the returns to the login. The callback captures this, so TearDown has to
        // unsubscribe before the fixture goes away.
        loginRestarts = account->OnLoginRestartRequested.Subscribe([this] { ++restarts; });
        // The location world of the session: the locations that the local progress looks at, answered by
        // the location doubles.
        auto module = std::make_shared<G::Location::Configuration::LocationModuleConfig>();
        // One config with only its id is made for each location. The module is built once here and
        // captured by the maker below, so every session of one test sees the same configs.
        for (const char* id : {"location1", "location2_00", "location2_01", "location3", "location_dungeon",
                               "location4", "location6", "location_halloween"}) {
            auto config = std::make_shared<G::Location::Configuration::LocationConfig>();
            config->id = id;
            module->_locationConfigs.push_back(config);
        }
        // The mailbox of the session, on an empty mail server.
        Gameplay::GameplayFlow::SetMailEnvironmentMaker(
            [] { return std::make_shared<MailTests::FakeMailEnvironment>(); });
        // Each call makes a fresh environment, so two sessions in one test do not share location
        // state. The one object fills several slots of the world. The first slot uses the aliasing
        // constructor of shared_ptr: it points at the network member but shares ownership of the
        // whole environment, which keeps the member alive for as long as the network pointer is
        // held.
        GameplayServices::SetLocationWorldMaker([module] {
            auto environment = std::make_shared<LocationTests::FakeLocationEnvironment>();
            return GameplayServices::LocationWorld{
                std::shared_ptr<G::Location::ILocationNetwork>(environment, &environment->network),
                environment,
                environment,
                environment,
                environment,
                environment->screens,
                module,
                {}};
        });
    }
    void TearDown() override {
        // The hook goes first, because a test's hook may refer to locals that no longer exist by
        // now.
        GameplayServices::SetStepHook(nullptr);
        // Ends the session while its makers, rows and store are still in place; only afterwards
        // are these put back. They are static, so anything left behind would leak into the next
        // test.
        GameplayServices::Deinitialize();
        GameplayServices::SetLocationWorldMaker(nullptr);
        Gameplay::GameplayFlow::SetMailEnvironmentMaker(nullptr);
        ServicesFactory::RestoreDefaultRows();
        G::Saving::SavingManager::Deinitialize();
        G::Saving::SavingManager::SetStore(nullptr);
        // Released before the account is dropped, so the callback that counts restarts cannot run
        // on a fixture being torn down.
        loginRestarts.Unsubscribe();
        account.reset();
        // Last, because the steps above may still use what the base fixture set up.
        UIManagerFixture::TearDown();
    }

    // The registered types of the current session as names, or an empty list when there is no
    // session. Names instead of type_info pointers give readable differences when a comparison
    // fails.
    std::vector<std::string> Registered() const {
        std::vector<std::string> types;
        if (auto instance = GameplayServices::Instance())
            for (const auto* type : instance->RegisteredTypes()) types.push_back(Engine::FullTypeName(*type));
        return types;
    }
    // Holds the initializer after the given step until the gate opens.
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> HoldAfterStep(int heldStep) {
        // The gate is shared between the test and the hook, so either may let go of it first.
        auto gate = std::make_shared<Tasks::TaskCompletionSource<bool>>();
        // Only the held step waits; the hook finishes at once for the others. Nothing captured is
        // read after the co_await, which matters because a test may replace the hook while a wait
        // on the gate is still pending.
        GameplayServices::SetStepHook([gate, heldStep](int step) -> Tasks::Task<void> {
            if (step == heldStep) co_await gate->Task();
        });
        return gate;
    }
    // True only for a visible popup that carries the start error's title and text. A missing
    // popup, a hidden one, one without a model and one showing another message all give false.
    bool ErrorPopupShown() {
        auto* popup = ui->GetUiElement<UI::UIElements::Popups::InfoPopupView>(
            GameplayServices::StartErrorPopupId, false);
        if (!popup || !popup->IsVisible()) return false;
        auto model = popup->Target();
        return model && model->Title == GameplayServices::StartErrorTitleKey &&
               model->Text == GameplayServices::StartErrorTextKey;
    }

    // Made with the fixture object, so it already exists when SetUp hands it to SavingManager.
    std::shared_ptr<GameplayTests::SaveStoreDouble> store =
        std::make_shared<GameplayTests::SaveStoreDouble>();
    std::shared_ptr<Meta::AccountManager::AccountManager> account;
    Engine::Subscription loginRestarts;
    // The number of login restart requests since SetUp. Failed starts should give 1, completed and
    // cancelled ones 0.
    int restarts = 0;
    // Stays empty unless a test installs journaling rows with it.
    Journal journal = std::make_shared<std::vector<std::string>>();
};

// The undisturbed start, which the failure and cancellation tests below are measured against:
// every expected type in order, no error logged and no return to the login.
TEST_F(GameplayServicesTest, TheInitializerRegistersEveryServiceInItsStepOrderAndReachesTheLastStep) {
    GameplayServices::Initialize({});
    Frames(2);
    const auto instance = GameplayServices::Instance();
    ASSERT_NE(instance, nullptr);
    // 47 lies past the last row of the table, so the whole table is expected, with or without the
    // developer row of step 46.
    EXPECT_EQ(Registered(), RegistrationsThrough(47));
    EXPECT_TRUE(instance->InitializerCompleted());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(restarts, 0);
    // A first login: no save for the account, so a new one was made and the model has its defaults.
    EXPECT_TRUE(G::Saving::SavingManager::IsInitialized());
    EXPECT_NE(G::Saving::SavingManager::CurrentPlayerData(), nullptr);
    // The location manager and the player model are also reachable as their users look them up.
    EXPECT_EQ(std::static_pointer_cast<void>(GameplayServices::GetService<G::Location::ILocationManager>()),
              std::static_pointer_cast<void>(GameplayServices::LocationManager()));
    EXPECT_EQ(std::static_pointer_cast<void>(GameplayServices::GetService<G::Player::IPlayerInfo>()),
              std::static_pointer_cast<void>(GameplayServices::PlayerInfo()));
}

// Each getter resolves from the step that registers its service on, and fails the lookup before it.
struct GetterCase {
    const char* name;
    // The first step after which the getter must succeed; it has to agree with the step in
    // ExpectedRegistrations().
    int step;
    // Throws whatever the getter throws. A getter that returns null gives false, so a null service
    // counts as unresolved too.
    std::function<bool()> resolves;
};
// T is deduced from the getter's return type, so a table row needs only the function's address.
// The pointer is captured, not its result, and the lookup is made afresh on every call.
template <class T>
GetterCase Getter(const char* name, int step, std::shared_ptr<T> (*getter)()) {
    return {name, step, [getter] { return getter() != nullptr; }};
}

// Asks all getters after every step, so each one is tested on both sides of its own step. For
// QuestService, step 15, the lookup must fail after step 14 and succeed from 15 to the end.
TEST_F(GameplayServicesTest, EachGetterResolvesFromItsStepAndFailsBeforeIt) {
    const std::vector<GetterCase> getters = {
        Getter("GameplayManager", 2, &GameplayServices::GameplayManager),
        Getter("PlayerInfo", 3, &GameplayServices::PlayerInfo),
        Getter("CustomizationController", 4, &GameplayServices::CustomizationController),
        Getter("PurchasingManager", 6, &GameplayServices::PurchasingManager),
        Getter("ActorManager", 7, &GameplayServices::ActorManager),
        Getter("TagManager", 8, &GameplayServices::TagManager),
        Getter("ObservationManager", 9, &GameplayServices::ObservationManager),
        Getter("ImpactManager", 10, &GameplayServices::ImpactManager),
        Getter("SubscriptionsManager", 11, &GameplayServices::SubscriptionsManager),
        Getter("MapService", 12, &GameplayServices::MapService),
        Getter("LocationManager", 13, &GameplayServices::LocationManager),
        Getter("PowerService", 14, &GameplayServices::PowerService),
        Getter("QuestService", 15, &GameplayServices::QuestService),
        Getter("DialogManager", 16, &GameplayServices::DialogManager),
        Getter("PlayerLocalProgressHandler", 17, &GameplayServices::PlayerLocalProgressHandler),
        Getter("RivuruvSenseManager", 18, &GameplayServices::RivuruvSenseManager),
        Getter("SessionController", 19, &GameplayServices::SessionController),
        Getter("ActivityPointsController", 20, &GameplayServices::ActivityPointsController),
        Getter("TutorialManager", 21, &GameplayServices::TutorialManager),
        Getter("SkillsManager", 22, &GameplayServices::SkillsManager),
        Getter("EquipmentManager", 23, &GameplayServices::EquipmentManager),
        Getter("EmoteManager", 24, &GameplayServices::EmoteManager),
        Getter("PlayerPropertiesController", 25, &GameplayServices::PlayerPropertiesController),
        Getter("PlayerAmuletsController", 26, &GameplayServices::PlayerAmuletsController),
        Getter("OnlineRoomsManager", 27, &GameplayServices::OnlineRoomsManager),
        Getter("DungeonService", 28, &GameplayServices::DungeonService),
        Getter("UnionManager", 29, &GameplayServices::UnionManager),
        Getter("ChatActionPhrasesManager", 31, &GameplayServices::ChatActionPhrasesManager),
        Getter("RewardController", 32, &GameplayServices::RewardController),
        Getter("RatingManager", 33, &GameplayServices::RatingManager),
        Getter("MedicKitService", 35, &GameplayServices::MedicKitService),
        Getter("NewBattleManager", 36, &GameplayServices::NewBattleManager),
        Getter("PursuingManager", 37, &GameplayServices::PursuingManager),
        Getter("MailService", 38, &GameplayServices::MailService),
        Getter("ChatService", 39, &GameplayServices::ChatService),
        Getter("FacilitiesManager", 40, &GameplayServices::FacilitiesManager),
        Getter("LeaderboardsManager", 41, &GameplayServices::LeaderboardsManager),
        Getter("OffersService", 42, &GameplayServices::OffersService),
        Getter("ArcadeGamesService", 43, &GameplayServices::ArcadeGamesService),
        Getter("DailyCheckInService", 44, &GameplayServices::DailyCheckInService),
        Getter("AdsService", 45, &GameplayServices::AdsService),
    };
    // Catches a row lost from the table. The numbers skip 30, whose IRivuruvProfileOpener has no
    // getter listed here, as well as 5 and 34.
    ASSERT_EQ(getters.size(), 41u);
    std::vector<std::string> wrong;
    // The hook captures the test's locals by reference. That holds because the hook never suspends
    // and the session is ended below while the locals are still alive.
    GameplayServices::SetStepHook([&](int step) -> Tasks::Task<void> {
        for (const auto& getter : getters) {
            bool resolved = false;
            // Only std::out_of_range, the failed lookup, counts as unresolved. Another exception
            // leaves the hook, ends the initializer and shows up as InitializerCompleted() being
            // false.
            try {
                resolved = getter.resolves();
            } catch (const std::out_of_range&) {
            }
            // A mismatch in either direction is noted: resolving too early as well as failing too
            // late. Collecting them in a list shows all wrong pairs in one failure, for instance
            // "MailService after step 37".
            if (resolved != (getter.step <= step))
                wrong.push_back(std::string(getter.name) + " after step " + std::to_string(step));
        }
        co_return;
    });
    GameplayServices::Initialize({});
    // Checked without running a frame: with no step waiting on anything, Initialize reaches the
    // end before it returns.
    EXPECT_TRUE(GameplayServices::Instance()->InitializerCompleted());
    EXPECT_EQ(wrong, std::vector<std::string>{});

    GameplayServices::Deinitialize();
    // Without a session the getters must throw and not return null, so a caller cannot mistake an
    // ended session for a missing service.
    for (const auto& getter : getters) EXPECT_THROW(getter.resolves(), std::logic_error) << getter.name;
}

// A cancellation of the entry token ends the initializer quietly at the next step that tests it.
struct CancellationCase {
    // The step after which the initializer is held while the token is cancelled.
    int cancelledDuringStep;
    // The last step whose registrations still appear. In {3, 7} the token is cancelled after step
    // 3, yet steps 4 to 7 run on, because the token is not acted on before 7 is through.
    int lastRegisteredStep;
};

// Adds only the parameter to the fixture; SetUp and TearDown are inherited, so each case starts
// with its own session state.
class GameplayServicesCancellationTest : public GameplayServicesTest,
                                         public ::testing::WithParamInterface<CancellationCase> {};

TEST_P(GameplayServicesCancellationTest, StopsAfterTheNextTestedStepWithoutAFlow) {
    const auto param = GetParam();
    Tasks::CancellationTokenSource entry;
    // Has to be set before Initialize, otherwise the initializer would run past the step without
    // stopping.
    auto gate = HoldAfterStep(param.cancelledDuringStep);
    GameplayServices::Initialize(entry.Token());
    Frames(1);
    // The cancellation comes before the gate opens. In the other order the initializer could run
    // on to the end before the token is cancelled.
    entry.Cancel();
    gate->TrySetResult(true);
    Frames(2);

    const auto instance = GameplayServices::Instance();
    ASSERT_NE(instance, nullptr);
    // Compares the full list, so it fails both when the initializer stops too early and when it
    // registers one service too many.
    EXPECT_EQ(Registered(), RegistrationsThrough(param.lastRegisteredStep));
    EXPECT_FALSE(instance->InitializerCompleted());
    EXPECT_EQ(instance->GameFlow(), nullptr);
    // No error and no restart is what separates a cancelled start from a failed one, which logs,
    // shows the popup and goes back to the login.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(restarts, 0);
}

// The pairs differ in how far the initializer runs on. {2, 2} stops at once, {24, 29} still makes
// five more steps, and {45, 45} keeps the developer service of step 46 out in builds that have it.
// Moving a token test in the initializer changes the second number of the pairs around it.
INSTANTIATE_TEST_SUITE_P(TokenTests, GameplayServicesCancellationTest,
                         ::testing::Values(CancellationCase{2, 2}, CancellationCase{3, 7},
                                           CancellationCase{13, 14}, CancellationCase{15, 18},
                                           CancellationCase{24, 29}, CancellationCase{32, 33},
                                           CancellationCase{39, 40}, CancellationCase{45, 45}),
                         [](const auto& info) {
                             // Gives names such as DuringStep13. Test names must be unique within
                             // the suite, so two cases cannot use the same cancelledDuringStep
                             // without a change here.
                             return "DuringStep" + std::to_string(info.param.cancelledDuringStep);
                         });

TEST_F(GameplayServicesTest, AThrowingStepIsLoggedShowsTheErrorPopupAndReturnsToTheLogin) {
    GameplayServices::SetStepHook([](int step) -> Tasks::Task<void> {
        // The hook runs after the step's own work, so the reward controller of step 32 is already
        // registered when this is thrown and the expected list includes it.
        if (step == 32) throw std::runtime_error("rewards broke");
        co_return;
    });
    GameplayServices::Initialize({});
    Frames(2);

    EXPECT_EQ(Registered(), RegistrationsThrough(32));
    EXPECT_FALSE(GameplayServices::Instance()->InitializerCompleted());
    EXPECT_EQ(GameplayServices::Instance()->GameFlow(), nullptr);
    const auto errors = log->Lines(Engine::LogType::Error);
    // Exactly one error: the failure must not be reported a second time on its way to the popup
    // and the login. The assertion is fatal because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start of the line, so this tests a prefix. The
    // newline at its end shows that the exception's text is complete, while whatever follows it is
    // left open.
    EXPECT_EQ(errors[0].rfind("GameplayServices Initialize_InternalAsync catch exception rewards broke\n", 0),
              0u)
        << errors[0];
    EXPECT_TRUE(ErrorPopupShown());
    EXPECT_EQ(restarts, 1);
}

// A start that fails before or after the local save was opened leaves it closed, so the next start
// opens it without the report of a save that was never closed.
TEST_F(GameplayServicesTest, AFailedStartClosesTheLocalSaveItOpenedAndTheNextStartOpensItCleanly) {
    // The failing steps are spread from early to late in the start, and each round repeats the
    // whole sequence of failed start, good start and shutdown.
    for (int failingStep : {3, 7, 32}) {
        SCOPED_TRACE(failingStep);
        GameplayServices::SetStepHook([failingStep](int step) -> Tasks::Task<void> {
            if (step == failingStep) throw std::runtime_error("the start broke");
            co_return;
        });
        GameplayServices::Initialize({});
        Frames(2);
        // Proves that the start really failed; without it, the check that the save is closed could
        // pass for the wrong reason. It is fatal because the rest of the round builds on that
        // failure.
        ASSERT_TRUE(log->Contains(Engine::LogType::Error, "catch exception the start broke"));
        EXPECT_FALSE(G::Saving::SavingManager::IsInitialized());

        // Emptied so that the search below sees only what the second start logs.
        log->Clear();
        // An empty hook lets the next start run through all steps.
        GameplayServices::SetStepHook({});
        // The failed session has not been deinitialized here, so this start also has to replace
        // it. For that reason the test looks for one particular message below and does not demand
        // an empty error log.
        GameplayServices::Initialize({});
        Frames(2);
        EXPECT_TRUE(GameplayServices::Instance()->InitializerCompleted());
        EXPECT_TRUE(G::Saving::SavingManager::IsInitialized());
        EXPECT_FALSE(
            log->Contains(Engine::LogType::Error, "[SavingManager Initialize] but not Deinitialized"));
        // Session, save and log are all reset, so the next failing step begins from the same state
        // as the first.
        GameplayServices::Deinitialize();
        G::Saving::SavingManager::Deinitialize();
        log->Clear();
    }
}

// The other way to fail: the exception comes from the making of a service and not from a hook
// after a step.
TEST_F(GameplayServicesTest, AFailingFactoryCreationEndsTheInitializerAtItsStep) {
    ServicesFactory::SetCreation<G::Facilities::IFacilitiesManager>(
        [](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<G::Facilities::IFacilitiesManager>> {
            // The co_return after the throw is never reached, but it makes the lambda a coroutine.
            // The exception therefore travels in the returned task and surfaces when that task is
            // awaited, as it would from a real creation, and not from the call itself.
            throw std::runtime_error("facilities broke");
            co_return nullptr;
        });
    GameplayServices::Initialize({});
    Frames(2);

    // The facilities manager belongs to step 40 and fails before it can be registered, so the list
    // ends at 39. A hook that throws after a step leaves that step's types in the list.
    EXPECT_EQ(Registered(), RegistrationsThrough(39));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "GameplayServices Initialize_InternalAsync catch exception facilities broke"));
    EXPECT_TRUE(ErrorPopupShown());
    EXPECT_EQ(restarts, 1);
}

TEST_F(GameplayServicesTest, DisposeDisposesEveryServiceOnceInReverseOrder) {
    JournalAllFactoryRows(journal);
    GameplayServices::Initialize({});
    ASSERT_TRUE(GameplayServices::Instance()->InitializerCompleted());
    // Only "create" lines are in the journal at this point, so this copy is the creation order
    // that the disposals are compared with.
    std::vector<std::string> created(journal->begin(), journal->end());
    // One entry for each row of JournalAllFactoryRows. It would fail if a service were made twice
    // or a row were never used.
    ASSERT_EQ(created.size(), 11u);
    journal->clear();

    GameplayServices::Deinitialize();
    // The second call must find nothing left to dispose; if it did, the journal would hold extra
    // lines and differ from the expected list.
    GameplayServices::Deinitialize();
    std::vector<std::string> expected;
    // Walks the creations backwards and swaps the verb: "create " is seven characters long, so
    // substr(7) of "create X" is "X" and the expected line is "dispose X". Reverse order lets a
    // service still use those made before it while it is being disposed.
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        expected.push_back("dispose " + it->substr(7));
    EXPECT_EQ(*journal, expected);
    EXPECT_EQ(GameplayServices::Instance(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(GameplayServicesTest, ADeinitializedSessionsInitializerStopsAndNeverReachesTheNextSession) {
    JournalAllFactoryRows(journal);
    // The facilities manager's creation is still pending when the session ends.
    auto facilitiesGate = std::make_shared<Tasks::TaskCompletionSource<bool>>();
    // Replaces the facilities row that JournalAllFactoryRows has just set, so it must come after
    // that call. The captures live in the lambda object and not in the coroutine, and j is read
    // after the wait, so the row has to stay in place until the gate has opened.
    ServicesFactory::SetCreation<G::Facilities::IFacilitiesManager>(
        [facilitiesGate, j = journal](
            Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<G::Facilities::IFacilitiesManager>> {
            co_await facilitiesGate->Task();
            co_return std::make_shared<Journaled<G::Facilities::FacilitiesManager>>(
                j, "facilities", G::Facilities::AppFacilitiesEnvironment::MakeDependencies());
        });
    GameplayServices::Initialize({});
    auto first = GameplayServices::Instance();
    // Initialize has returned with the creation of step 40 pending, so the chat service of step 39
    // is the last one in. This makes sure the session really ends in the middle of its start.
    ASSERT_EQ(Registered().back(), Engine::FullTypeName<G::Online::Chat::IChatService>());

    GameplayServices::Deinitialize();
    // The next session runs no initializer, so anything found in it later must have come from the
    // old one.
    GameplayServices::InitializeEmpty();
    auto next = GameplayServices::Instance();
    // Drops the creations and disposals of the first session, leaving only what happens after the
    // gate opens.
    journal->clear();
    facilitiesGate->TrySetResult(true);
    Frames(2);

    // The product made for the ended session is disposed at once and nothing further is created.
    EXPECT_EQ(*journal, (std::vector<std::string>{"create facilities", "dispose facilities"}));
    // The late product must not land in the session that happens to be current when its creation
    // finishes.
    EXPECT_EQ(next->Services().Count(), 0u);
    // The first session is held by the test's shared pointer, so it can still be questioned after
    // it has been replaced.
    EXPECT_FALSE(first->InitializerCompleted());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(restarts, 0);
}

TEST_F(GameplayServicesTest, ASecondInitializeReportsAndReplacesTheRunningSession) {
    // Keeps the first session's initializer alive and waiting, so that it is replaced in the
    // middle of its start.
    auto gate = HoldAfterStep(2);
    GameplayServices::Initialize({});
    auto first = GameplayServices::Instance();
    auto service = std::make_shared<LogManagerDouble>(MakeEventLog(), "gameplay");
    // Registered directly in the first session's container, so its dispose count shows what
    // happens to that session's services when it is replaced.
    first->Services().Register<Services::Logger::ILogManager>(service);

    // Removed so that the second session is not held at step 2 as well; the first goes on waiting
    // on its gate.
    GameplayServices::SetStepHook(nullptr);
    GameplayServices::Initialize({});
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "[GameplayServices Initialize] there is initialized already!"));
    // Already 1 before any frame has run: the old session is disposed within the second Initialize
    // call.
    EXPECT_EQ(service->disposeCount, 1);
    // Lets the first initializer go on after its session is gone. It must stop there and add
    // nothing to either session.
    gate->TrySetResult(true);
    Frames(2);
    EXPECT_NE(GameplayServices::Instance(), first);
    EXPECT_EQ(Registered(), RegistrationsThrough(47));
    // The first session got no further than the gameplay manager of step 2. The log manager is not
    // counted, as it went straight into the container and not through the initializer.
    EXPECT_EQ(first->RegisteredTypes().size(), 1u);
}

TEST_F(GameplayServicesTest, DeinitializeWithoutASessionDoesNothingAndTwiceDisposesOnce) {
    // No session has been started yet, so this call must simply return.
    GameplayServices::Deinitialize();
    // Gives a session with no services of its own, so the registered double is the only thing to
    // be disposed.
    GameplayServices::InitializeEmpty();
    auto service = std::make_shared<LogManagerDouble>(MakeEventLog(), "gameplay");
    GameplayServices::Instance()->Services().Register<Services::Logger::ILogManager>(service);
    GameplayServices::Deinitialize();
    GameplayServices::Deinitialize();
    // Still 1 after two calls, so the second one did not reach the old container again.
    EXPECT_EQ(service->disposeCount, 1);
    EXPECT_EQ(GameplayServices::Instance(), nullptr);
    EXPECT_THROW((void)GameplayServices::GetService<Services::Logger::ILogManager>(), std::logic_error);
}

// ---- the session's scene references ----

// An actor manager whose player actor the test builds.
class PlayerActorManager final : public CG::ActorSystem::ActorManager {
public:
    // Answers with the pointer set by the test, in place of the manager's own lookup.
    CG::ActorSystem::IActor* GetPlayerActor() override { return actor; }
    // Not owned: BuildPlayer points it at a component that belongs to the player object. Null
    // means that there is no player.
    CG::ActorSystem::IActor* actor = nullptr;
};

// Starts a complete session in SetUp, so each scene test begins with all services registered and
// only has to build the objects it needs.
class GameplayServicesSceneTest : public GameplayServicesTest {
protected:
    void SetUp() override {
        GameplayServicesTest::SetUp();
        // Set before Initialize, so that the session takes this actor manager. It hands out the
        // fixture's own object, which lets a test give it a player after the session has started.
        ServicesFactory::SetCreation<CG::ActorSystem::IActorManager>(
            [this](Tasks::CancellationToken) -> Tasks::Task<std::shared_ptr<CG::ActorSystem::IActorManager>> {
                co_return actors;
            });
        assets->RegisterElement<G::Lobby::Navigation::NavigationPanel>(
            GameplayServices::NavigationPanelId, nullptr, ::Core::UI::UIElement::UiGroup::Game);
        assets->RegisterElement<G::CharacterControl::CharacterControllerPanel>(
            GameplayServices::CharacterControllerPanelId,
            [](G::CharacterControl::CharacterControllerPanel& panel) {
                // The panel's move joystick is made by hand as a child object, because a test
                // below checks that it gets switched off.
                panel.joystickMove = Engine::GameObject::Create("Move", panel.GetTransform());
            },
            ::Core::UI::UIElement::UiGroup::Game);
        GameplayServices::Initialize({});
        services = GameplayServices::Instance();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-started session.
        ASSERT_TRUE(services->InitializerCompleted());
    }
    // World / Player (controller) / CameraRoot at (1, 2, 3) / Camera (virtual camera, offset)
    void BuildPlayer() {
        world = Engine::GameObject::Create("World");
        auto* player = Engine::GameObject::Create("Player", world->GetTransform());
        // The player, the camera root and the camera get three different positions, so the camera
        // test can tell which of them the final position was taken from.
        player->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
        character = player->AddComponent<G::CharacterControl::PlayerCharacterController>();
        character->locationCharacter =
            Engine::GameObject::Create("LocationCharacter", player->GetTransform());
        auto* root = Engine::GameObject::Create("CameraRoot", player->GetTransform());
        root->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
        auto* cameraObject = Engine::GameObject::Create("Camera", root->GetTransform());
        cameraObject->GetTransform()->SetPosition({5.0f, 5.0f, 5.0f});
        camera = cameraObject->AddComponent<Engine::VirtualCamera>();
        // This is what makes the player known to the session; until it is set, InitPlayerCharacter
        // returns null.
        actors->actor = player->AddComponent<CoreTests::ActorDoubles::FakeActor>("player");
    }

    std::shared_ptr<PlayerActorManager> actors = std::make_shared<PlayerActorManager>();
    std::shared_ptr<GameplayServices> services;
    // This and the two pointers below are filled by BuildPlayer and are null in tests that do not
    // call it. They do not own the objects.
    Engine::GameObject* world = nullptr;
    G::CharacterControl::PlayerCharacterController* character = nullptr;
    Engine::VirtualCamera* camera = nullptr;
};

// BuildPlayer is left out on purpose. A missing character is an ordinary null result, while asking
// for the camera without one is an error in the order of calls and throws.
TEST_F(GameplayServicesSceneTest, WithoutAPlayerActorThereIsNoCharacterAndTheCameraNeedsOne) {
    EXPECT_EQ(services->InitPlayerCharacter(), nullptr);
    EXPECT_EQ(services->PlayerCharacter(), nullptr);
    EXPECT_THROW(services->InitPlayerCamera(), std::logic_error);
}

TEST_F(GameplayServicesSceneTest, ThePlayerCameraLeavesTheCharacterAndSurvivesIt) {
    BuildPlayer();
    // The character has to come first, since InitPlayerCamera throws without one.
    EXPECT_EQ(services->InitPlayerCharacter(), character);
    EXPECT_EQ(services->InitPlayerCamera(), camera);
    EXPECT_EQ(services->PlayerCamera(), camera);
    auto* cameraTransform = camera->GetTransform();
    // The camera has moved from CameraRoot up to World and is now a sibling of the player, so
    // destroying the player does not take it along.
    EXPECT_EQ(cameraTransform->Parent(), world->GetTransform());
    const auto position = cameraTransform->Position();
    // The position is that of CameraRoot, (1, 2, 3). The camera's own (5, 5, 5) is given up in the
    // move.
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, 3.0f);

    Engine::Object::Destroy(character->GetGameObject());
    // The frame lets the destruction take effect before the references are read.
    Frames(1);
    // The session must answer null for a destroyed character and not hand out a stale pointer,
    // while the camera stays available.
    EXPECT_EQ(services->PlayerCharacter(), nullptr);
    EXPECT_EQ(services->PlayerCamera(), camera);
}

TEST_F(GameplayServicesSceneTest, DeinitializingTheCharacterAndControlsKeepsTheNavigationPanel) {
    BuildPlayer();
    services->InitPlayerCharacter();
    services->InitPlayerCamera();
    auto* navigation = services->InitNavigationPanel();
    auto* controls = services->InitCharacterControllerPanel();
    ASSERT_NE(navigation, nullptr);
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(services->InitNavigationPanel(), navigation);  // brought back, not made again
    // Setting a state and linking inputs gives the later call something to undo; otherwise the
    // checks on the joystick and the inputs would prove nothing.
    controls->SetupController(G::CharacterControl::ControllerPanelState::LookAndMove);
    character->characterInputs =
        character->GetGameObject()->AddComponent<G::CharacterControl::CharacterInputs>();
    controls->LinkInputs(character->characterInputs);

    services->DeinitializePlayerCharacterAndControls();
    // The location character is switched off and not destroyed, so the test can still read it
    // through the character.
    EXPECT_FALSE(character->locationCharacter->ActiveSelf());
    EXPECT_EQ(services->PlayerCharacter(), nullptr);
    EXPECT_EQ(services->PlayerCamera(), nullptr);
    // The session lets go of the panel, but the object itself still exists, which is why controls
    // can be read on the next lines.
    EXPECT_EQ(services->CharacterControllerPanel(), nullptr);
    EXPECT_FALSE(controls->joystickMove->ActiveSelf());
    EXPECT_EQ(controls->LinkedInputs(), nullptr);
    // Navigation does not belong to the character's controls, so its panel stays as it was.
    EXPECT_EQ(services->NavigationPanel(), navigation);

    // Already gone: nothing to switch off.
    services->DeinitializePlayerCharacterAndControls();
    // The navigation panel is given up only when the whole session is disposed.
    services->Dispose();
    EXPECT_EQ(services->NavigationPanel(), nullptr);
}

}  // namespace
}  // namespace CoreTests
