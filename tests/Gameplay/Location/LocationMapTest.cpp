// What the location manager tells the world map: the markers of a location's actors, the opening of a
// destination with fresh progress, and whether the event locations are open.

#include <fstream>
#include <iterator>

#include "Gameplay/Lobby/Map/MapDestinationDouble.h"
#include "Gameplay/Lobby/Map/MapItem.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"

namespace LocationTests {
namespace {

using Gameplay::Configuration::Actors::ActorConfigType;
using Gameplay::Lobby::Map::MapItemConfig;
using GameShared::Location::Data::LocationEntityDto;
using SharedKind = GameShared::Config::ActorType;

// A destination that records its shows.
class FakeDestination final : public GameplayTests::MapDestinationDouble {
public:
    // The class adds nothing but this constructor. The counter of shows that the tests read comes
    // from the base double.
    explicit FakeDestination(std::string location) : MapDestinationDouble(std::move(location)) {}
};

// Prepares a location "marsh" from two sides that the manager joins: the shared configuration says
// which actors stand there, and the actor type group says which marker a kind of actor gets. An
// actor's StaticId matches the id of its type, while its GameId matches the id in the stored
// progress.
class LocationMapTest : public LocationFixture {
protected:
    void SetUp() override {
        // Runs first because the manager, environment and module used below come from the base
        // fixture.
        LocationFixture::SetUp();
        AddLocation("marsh", LocationConfig::LocationAccessType::Base);
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                         std::ios::binary);
        // Stream buffer iterators copy the bytes unchanged. Formatted reading would skip bytes
        // that look like white space and damage the packed data.
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GameShared::Config::SharedConfigRoot root;
        // The real configuration is the base, and the marsh is added to it afterwards. A parse
        // failure ends the set-up here, before an incomplete root is used.
        ASSERT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
        GameShared::Config::LocationConfig marsh;
        marsh.StaticId = "marsh";
        // The one coordinate serves as both x and z, so 1 gives (1, 0, 1), and 0 puts the first
        // ghoul exactly at the origin.
        const auto actor = [&](const char* id, const char* staticId, SharedKind kind, float x) {
            GameShared::Config::LocationActorConfig config;
            config.GameId = id;
            config.StaticId = staticId;
            config.ActorType = kind;
            config.Position = {x, 0, x};
            marsh.Data.Actors.push_back(config);
        };
        actor("marsh_ghoul_0", "ghoul", SharedKind::Enemy, 0.0f);  // at the origin
        actor("marsh_ghoul_1", "ghoul", SharedKind::Enemy, 1.0f);
        actor("marsh_ghoul_2", "ghoul", SharedKind::Enemy, 2.0f);
        actor("marsh_wraith_1", "wraith", SharedKind::Enemy, 3.0f);
        actor("marsh_wraith_2", "wraith", SharedKind::Enemy, 4.0f);
        actor("marsh_peasant_1", "peasant", SharedKind::Victim, 5.0f);
        actor("marsh_guard_1", "night_guard", SharedKind::Victim, 6.0f);
        // Stores a copy, so the actors have to be added to the marsh before this line.
        root.Locations.push_back(marsh);
        // The root is moved from here, so the marsh must already be in it, and the root is not to
        // be read afterwards.
        statics.Initialize(std::move(root));
        env->statics["marsh"] = statics.Get<GameShared::Static::Location::LocationStatic>("marsh");

        // Ghouls and wraiths share the enemy marker (the wraith is a unique enemy), the peasant has the
        // victim marker, the guard has none.
        Configuration::ActorTypeGroupSO group;
        group.name = "marsh";
        // Without a marker the visual flag is off but the id is still filled with "m_unused". The
        // guard therefore has to be left out because of the flag, not because of an empty id.
        const auto type = [&](const char* id, ActorConfigType kind, const char* marker, bool unique) {
            auto actorType = std::make_shared<Configuration::ActorType>();
            actorType->_id = id;
            actorType->_actorConfigType = kind;
            actorType->_mapVisual = marker != nullptr;
            actorType->_mapVisualId = marker ? marker : "m_unused";
            actorType->_isUnique = unique;
            group.m_actorTypes.push_back(actorType);
        };
        type("ghoul", ActorConfigType::Enemy, "m_enemy", false);
        type("wraith", ActorConfigType::Enemy, "m_enemy", true);
        type("peasant", ActorConfigType::Victim, "m_victim", false);
        type("night_guard", ActorConfigType::Victim, nullptr, false);
        // The group is copied into the module, so types added to the local one after this line
        // would not arrive there.
        module->_actorTypeGroups.push_back(group);
        for (const char* id : {"m_enemy", "m_victim"})
            env->markers[id] = std::make_shared<MapItemConfig>(MapItemConfig{id});
    }

    // Each marker as "config current/total" plus "!" for a unique one.
    std::vector<std::string> Markers(ActorConfigType type) const {
        std::vector<std::string> out;
        // The order given by the manager is kept, so the expectations check the order of the
        // markers too. Two living ghouls out of three would read "m_enemy 2/3", and a living
        // unique enemy "m_enemy 1/1!".
        for (const auto& item : manager->GetMapActors("marsh", type))
            out.push_back(item->Config()->id + " " + std::to_string(item->Current()) + "/" +
                          std::to_string(item->Total()) + (item->IsUnique() ? "!" : ""));
        return out;
    }
    // Builds the stored state of one actor. The id is the GameId, such as "marsh_ghoul_1", since
    // several actors share a StaticId like "ghoul".
    static LocationEntityDto Entity(const char* id, GameShared::Config::EnableStatus enabled,
                                    GameShared::Location::Data::InteractedStatus interacted,
                                    GameShared::Config::SpawnedStatus spawned) {
        LocationEntityDto entity;
        entity.Id = id;
        entity.Enabled = enabled;
        entity.Interacted = interacted;
        entity.Spawned = spawned;
        return entity;
    }

    // A member rather than a local of SetUp, so the statics from which the environment got the
    // marsh last as long as the fixture.
    GameShared::Static::Statics statics;
};

// Goes from no stored progress, through a mixed one, to a missing marker configuration. Common
// actors of a type are summed into one marker, while a unique one gets a marker of its own, which
// is why two wraiths give two entries even though they share "m_enemy" with the ghouls.
TEST_F(LocationMapTest, MarkersCountTheAvailableActorsOfAKindFromTheStoredProgress) {
    using GameShared::Config::EnableStatus;
    using GameShared::Config::SpawnedStatus;
    using GameShared::Location::Data::InteractedStatus;
    // Nothing stored: every configured actor counts, alive.
    EXPECT_EQ(Markers(ActorConfigType::Enemy),
              (std::vector<std::string>{"m_enemy 3/3", "m_enemy 1/1!", "m_enemy 1/1!"}));
    // Two victims are configured, but the guard's type has no map visual, so the peasant alone is
    // counted.
    EXPECT_EQ(Markers(ActorConfigType::Victim), (std::vector<std::string>{"m_victim 1/1"}));
    EXPECT_TRUE(Markers(ActorConfigType::LocationItem).empty());

    // The stored progress: only the actors it holds count; a killed ghoul is counted but not alive, the
    // disabled one at the origin is not available, the wraith not spawned is gone, the disabled peasant is
    // hidden.
    LocationProgressDto progress;
    // The third ghoul is left out of the list on purpose. With the first one disabled, just the
    // second remains, and it has been interacted with, which gives 0 alive of 1.
    progress.Enemies = {
        Entity("marsh_ghoul_0", EnableStatus::Disabled, InteractedStatus::NotInteracted,
               SpawnedStatus::Spawned),
        Entity("marsh_ghoul_1", EnableStatus::Enabled, InteractedStatus::Interacted, SpawnedStatus::Spawned),
        Entity("marsh_wraith_1", EnableStatus::Enabled, InteractedStatus::NotInteracted,
               SpawnedStatus::Spawned),
        Entity("marsh_wraith_2", EnableStatus::Enabled, InteractedStatus::NotInteracted,
               SpawnedStatus::NotSpawned)};
    progress.Victims = {Entity("marsh_peasant_1", EnableStatus::Disabled, InteractedStatus::NotInteracted,
                               SpawnedStatus::Spawned)};
    env->network.progresses["marsh"] = progress;
    // Changing the fake server's answer does not reach the markers by itself. The manager has to
    // fetch the progress before it counts from it.
    auto refresh = manager->RefreshLocationProgressAsync("marsh");
    RunUntilDone(refresh);
    EXPECT_EQ(Markers(ActorConfigType::Enemy), (std::vector<std::string>{"m_enemy 0/1", "m_enemy 1/1!"}));
    EXPECT_TRUE(Markers(ActorConfigType::Victim).empty());

    // A marker configuration the map lacks: logged, and those actors get no marker.
    env->markers.erase("m_enemy");
    EXPECT_TRUE(Markers(ActorConfigType::Enemy).empty());
    EXPECT_TRUE(logSink->Contains(Engine::LogType::Error, "MapItemConfigById not found m_enemy"));
    // An unknown location is an error of the caller and throws, unlike a missing marker, which is
    // logged and skipped. The cast discards the unused result.
    EXPECT_THROW((void)manager->GetMapActors("nowhere", ActorConfigType::Enemy), std::invalid_argument);
}

// Opening goes in a fixed order: find the destination, fetch its progress, check the token, show.
// The counts of requests and shows tell how far each of the three calls got.
TEST_F(LocationMapTest, ADestinationOpensWithFreshProgressUnlessCancelledMeanwhile) {
    auto destination = std::make_shared<FakeDestination>("marsh");
    GameShared::Location::Data::ScenarioLocationDto dto;
    dto.LocationStaticId = "marsh";
    auto run = std::make_shared<LocationManager::LocationScenario>(
        dto, std::chrono::hours(1), std::vector<Gameplay::Items::InventoryItemPair>{}, env->network.clock);

    // The map has no destination for the scenario's location.
    auto missing = manager->OpenMapDestinationAsync(run, Tasks::CancellationToken{});
    RunUntilDone(missing);
    missing.Result();
    EXPECT_TRUE(logSink->Contains(Engine::LogType::Error, "No destination found for ID marsh"));
    // The destination is looked up before the request is sent, so a missing one costs no call to
    // the server.
    EXPECT_EQ(env->network.Count("GetLocationProgress"), 0);

    env->destinations["marsh"] = destination;
    auto open = manager->OpenMapDestinationAsync(run, Tasks::CancellationToken{});
    RunUntilDone(open);
    open.Result();
    EXPECT_EQ(env->network.Count("GetLocationProgress marsh"), 1);
    EXPECT_EQ(destination->shows, 1);

    // Cancelled while the progress is on its way: refreshed, not shown.
    Tasks::CancellationTokenSource source;
    env->network.holds["GetLocationProgress"] = true;
    // Passes the destination itself instead of a scenario. Converting the pointer to the interface
    // type makes the choice of that overload explicit.
    auto cancelled = manager->OpenMapDestinationAsync(
        std::shared_ptr<Gameplay::Lobby::Map::IMapDestination>(destination), source.Token());
    // Lets the call run on to the held request, so that the cancellation falls between the request
    // and the show.
    Step();
    source.Cancel();
    env->network.holds["GetLocationProgress"] = false;
    RunUntilDone(cancelled);
    // A cancelled opening completes normally, so reading the result must not throw.
    cancelled.Result();
    // The second request was made and its answer awaited, but the number of shows stays at the 1
    // from the earlier opening.
    EXPECT_EQ(env->network.Count("GetLocationProgress marsh"), 2);
    EXPECT_EQ(destination->shows, 1);
}

// Either a positive number of members or an outgoing request is enough. The case with -1 members
// shows that the test is for more than zero, not for a value other than zero.
TEST_F(LocationMapTest, EventLocationsOpenWithAnAllianceMemberOrAnOutgoingRequest) {
    struct Case {
        std::int32_t members;
        std::uint32_t outgoing;
        bool unlocked;
    };
    for (const auto& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 2, true}, Case{-1, 0, false}}) {
        env->unions = {c.members, c.outgoing};
        // The message prints both inputs, because the cases run in one loop and a failure would
        // not otherwise say which pair caused it.
        EXPECT_EQ(manager->IsEventLocationsUnlocked(), c.unlocked) << c.members << " " << c.outgoing;
    }
}

}  // namespace
}  // namespace LocationTests
