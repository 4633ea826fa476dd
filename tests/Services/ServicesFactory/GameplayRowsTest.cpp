/*
 * Checks which gameplay interfaces the services factory can make and which class stands behind
 * them. A table row pairs an interface with its expected class and a function that creates it
 * twice, and the tests compare the dynamic types that come back. One fixture covers services that
 * are made without a session; a second one adds a session with a player model and a fake mail
 * environment for those that need neighbours. The remaining tests cover what is not done:
 * initialising the map, creating without neighbours, and serving types that have no row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorSystem/ActorManager.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Gameplay/Impact/ImpactManager.h"
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/TypeName.h"
#include "Gameplay/Ads/AdsService.h"
#include "Gameplay/Battle/ChatActionPhrasesManager.h"
#include "Gameplay/Facilities/FacilitiesManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/GameplayFlow/MailEnvironmentMaker.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Gameplay/Lobby/Emotes/EmoteManager.h"
#include "Gameplay/Lobby/Map/MapService.h"
#include "Gameplay/Lobby/Rating/RatingManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Mail/MailFixture.h"
#include "Gameplay/Mail/MailService.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/RivuruvSense/RivuruvSenseManager.h"
#include "Gameplay/Shop/SubscriptionsManager.h"
#include "Gameplay/Taggable/TagManager.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"

namespace CoreTests {
namespace {

using Meta::ServicesFactory;
namespace CG = ::Core::Gameplay;
namespace G = ::Gameplay;

// What one row makes: two creations of its interface, as the dynamic types of the products.
struct RowCase {
    std::string interfaceName;
    std::type_index expected;
    // Runs the factory only when called, so building the table creates no service. The result
    // holds two types on success and fewer when a product was empty or both products were the same
    // object.
    std::function<std::vector<std::type_index>()> createTwice;
};

// Hides the two template types behind one plain struct, so that rows for unrelated interfaces fit
// in a single vector. The type is read from the object the factory returned, not from the
// interface, so a row bound to another class shows up as a different type_index.
template <class I, class Impl>
RowCase Row() {
    return {Engine::FullTypeName<I>(), std::type_index(typeid(Impl)), [] {
                ServicesFactory factory;
                std::vector<std::type_index> types;
                // Both products are held until they have been compared. If the first were released
                // early, the second could be placed at the same address and look like the same
                // instance.
                std::vector<std::shared_ptr<I>> products;
                for (int i = 0; i < 2; ++i) {
                    auto product = factory.Create<I>({}).Result();
                    // An empty pointer must not reach the typeid below. Returning the short list
                    // makes the caller's comparison fail with the interface name instead of
                    // crashing the run.
                    if (!product) return types;
                    types.emplace_back(typeid(*product));
                    products.push_back(product);
                }
                if (products[0] == products[1]) types.clear();  // a row makes a new instance each time
                for (const auto& product : products) product->Dispose();  // as their locator would
                return types;
            }};
}

class GameplayRowsTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes up first and comes down last, so the screen operations and the
        // rows are changed only while it is in place.
        EngineFixture::SetUp();
        // As App's manager table makes it before any gameplay service.
        Core::App::SetScreenOperations(std::make_shared<Core::UI::AppScreenOperations>());
    }
    void TearDown() override {
        // The rows are static and outlive a single factory object, so they are put back for the
        // tests that follow.
        ServicesFactory::RestoreDefaultRows();
        EngineFixture::TearDown();
    }
};

TEST_F(GameplayRowsTest, EachGameplayInterfaceYieldsANewInstanceOfItsClass) {
    const std::vector<RowCase> rows = {
        Row<CG::GameplaySystem::IGameplayManager, CG::GameplaySystem::GameplayManager>(),
        Row<CG::ActorSystem::IActorManager, CG::ActorSystem::ActorManager>(),
        Row<G::Taggable::ITagManager, G::Taggable::TagManager>(),
        Row<CG::ObservationSystem::IObservationManager, CG::ObservationSystem::ObservationManager>(),
        Row<CG::Impact::IImpactManager, CG::Impact::ImpactManager>(),
        Row<G::RivuruvSense::IRivuruvSenseManager, G::RivuruvSense::RivuruvSenseManager>(),
        Row<G::Unions::IUnionManager, G::Unions::UnionManager>(),
        Row<G::Lobby::Rating::IRatingManager, G::Lobby::Rating::RatingManager>(),
        Row<G::Facilities::IFacilitiesManager, G::Facilities::FacilitiesManager>(),
        Row<G::Shop::ISubscriptionsManager, G::Shop::SubscriptionsManager>(),
        Row<G::Leaderboards::ILeaderboardsManager, G::Leaderboards::LeaderboardsManager>(),
    };
    for (const auto& row : rows) {
        // Two equal entries are expected, so one comparison catches a wrong class, an empty
        // product and a shared instance. A creation that failed throws out of Result instead.
        EXPECT_EQ(row.createTwice(), (std::vector<std::type_index>{row.expected, row.expected}))
            << row.interfaceName;
    }
}

// The rows that make their service with the running session's neighbours: in a session that holds the
// player model they yield a new instance of their class each time.
class SessionRowsTest : public GameplayRowsTest {
protected:
    void SetUp() override {
        GameplayRowsTest::SetUp();
        // The session has to exist before the player model can be registered in it, and both must
        // be there before a row is asked for a service.
        G::GameplayFlow::GameplayServices::InitializeEmpty();
        G::GameplayFlow::GameplayServices::Instance()->Services().Register<G::Player::PlayerInfo>(
            std::make_shared<G::Player::PlayerInfo>());
        // The mail service gets the fake environment from the mail tests through this hook.
        // TearDown clears the hook again, so the fake does not leak into other tests.
        G::GameplayFlow::SetMailEnvironmentMaker(
            [] { return std::make_shared<MailTests::FakeMailEnvironment>(); });
    }
    void TearDown() override {
        G::GameplayFlow::SetMailEnvironmentMaker(nullptr);
        // One test below has already ended the session by the time this runs, so a repeated
        // Deinitialize has to remain harmless.
        G::GameplayFlow::GameplayServices::Deinitialize();
        GameplayRowsTest::TearDown();
    }
};

TEST_F(SessionRowsTest, EachSessionInterfaceYieldsANewInstanceOfItsClass) {
    const std::vector<RowCase> rows = {
        Row<G::Lobby::Map::IMapService, G::Lobby::Map::MapService>(),
        Row<G::Lobby::Emotes::IEmoteManager, G::Lobby::Emotes::EmoteManager>(),
        Row<G::Battle::IChatActionPhrasesManager, G::Battle::ChatActionPhrasesManager>(),
        Row<G::Mail::IMailService, G::Mail::MailService>(),
        Row<G::Ads::IAdsService, G::Ads::AdsService>(),
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.createTwice(), (std::vector<std::type_index>{row.expected, row.expected}))
            << row.interfaceName;
    }
}

// The map is only built: the gameplay initializer initialises it once its neighbours are in.
TEST_F(SessionRowsTest, TheMapRowLeavesTheMapUninitialised) {
    auto map = ServicesFactory().Create<G::Lobby::Map::IMapService>({}).Result();
    ASSERT_NE(map, nullptr);
    using G::Lobby::Map::PinnedLocationType;
    // The empty answer is the evidence that the row did not call Initialize. The same question
    // after the explicit call gives a place, which rules out that the arena is simply absent.
    EXPECT_EQ(map->GetPinnedMapLocation(PinnedLocationType::Arena), nullptr)
        << "pinned places are built by Initialize";
    map->Initialize();
    EXPECT_NE(map->GetPinnedMapLocation(PinnedLocationType::Arena), nullptr);
    map->Dispose();  // as its locator would
}

// A row whose service needs a neighbour the session lacks fails with the neighbour's name, and outside a
// session with the missing session; nothing half-made is returned.
TEST_F(SessionRowsTest, ARowWithoutItsNeighboursFailsNamingWhatIsMissing) {
    // Create does not throw here: the failure is stored in the task and comes out of Result. The
    // session holds only the player model, so the location manager is the neighbour that is
    // reported.
    auto power = ServicesFactory().Create<G::Player::Power::IPowerService>({});
    ASSERT_TRUE(power.IsFaulted());
    try {
        (void)power.Result();
        ADD_FAILURE() << "made without a location manager";
    } catch (const std::out_of_range& e) {
        // Only the full type name is searched for, which leaves the wording around it free to
        // change.
        EXPECT_NE(std::string(e.what()).find(Engine::FullTypeName<G::Location::LocationManager>()),
                  std::string::npos)
            << e.what();
    }
    // The map row succeeds in the running session above. With the session gone the same request
    // faults, and this time with a logic_error about the session.
    G::GameplayFlow::GameplayServices::Deinitialize();
    auto map = ServicesFactory().Create<G::Lobby::Map::IMapService>({});
    ASSERT_TRUE(map.IsFaulted());
    EXPECT_THROW((void)map.Result(), std::logic_error);
}

// What the gameplay initializer creates itself, and the classes behind served interfaces: the factory does
// not serve them.
TEST_F(GameplayRowsTest, TypesTheInitializerCreatesItselfAreUnknownToTheFactory) {
    // The type is a template argument, so each entry needs its own lambda, paired with the name
    // the error must carry. The last three are implementation classes: a request must use the
    // interface, because the factory does not look up a service by its class.
    const std::vector<std::pair<std::string, std::function<void()>>> unserved = {
        {Engine::FullTypeName<G::Location::LocationManager>(),
         [] { (void)ServicesFactory().Create<G::Location::LocationManager>({}).Result(); }},
        {Engine::FullTypeName<G::Player::PlayerInfo>(),
         [] { (void)ServicesFactory().Create<G::Player::PlayerInfo>({}).Result(); }},
        {Engine::FullTypeName<G::Progression::Quest::IQuestService>(),
         [] { (void)ServicesFactory().Create<G::Progression::Quest::IQuestService>({}).Result(); }},
        {Engine::FullTypeName<G::Shop::SubscriptionsManager>(),
         [] { (void)ServicesFactory().Create<G::Shop::SubscriptionsManager>({}).Result(); }},
        {Engine::FullTypeName<G::Lobby::Map::MapService>(),
         [] { (void)ServicesFactory().Create<G::Lobby::Map::MapService>({}).Result(); }},
        {Engine::FullTypeName<G::Player::Power::PowerService>(),
         [] { (void)ServicesFactory().Create<G::Player::Power::PowerService>({}).Result(); }},
    };
    for (const auto& [name, create] : unserved) {
        try {
            create();
            ADD_FAILURE() << name << " was served";
        } catch (const std::runtime_error& e) {
            // The whole message is compared, so both the fixed words and the full type name after
            // them are part of the contract.
            EXPECT_EQ(std::string(e.what()), "Unknown type of service " + name);
        }
    }
}

}  // namespace
}  // namespace CoreTests
