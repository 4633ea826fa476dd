// The dungeon the game ships: the checked-in root's scenario with the "dungeon" client configuration and
// the dungeon module configuration read as the client reads them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Gameplay/Dungeons/DungeonDoubles.h"
#include "Gameplay/Dungeons/DungeonModuleConfig.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"

namespace DungeonTests {
namespace {

using GameShared::Config::DungeonEntryRole;

// Keeps the doubles for the player, the environment and the log, but puts the shipped statics in
// the place of the fixture's own, so the service is run on real content.
class ShippedDungeonTest : public DungeonFixture {
protected:
    void SetUp() override {
        // The base has to go first, so that the statics assigned below are the ones that remain.
        DungeonFixture::SetUp();
        // Binary mode matters for packed data: text mode would change line-end bytes on some
        // platforms. If the file cannot be opened the stream yields no bytes, and that shows up at
        // the parse check.
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                         std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        GameShared::Config::SharedConfigRoot root;
        // A fatal failure in SetUp keeps the test body from running, so the test does not go on
        // with an empty root.
        ASSERT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
        statics = std::make_shared<GameShared::Static::Statics>();
        // The root is moved from here and not used again.
        statics->Initialize(std::move(root));
        global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
        // The client configuration gets the very statics the service will use, so both sides of
        // the comparisons below rest on one root.
        global->SetStaticConfigs(statics);
    }

    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> global;
};

TEST_F(ShippedDungeonTest, HasAStartAnIntermediateAResourceAnExitAndAFinishStationAllDrawn) {
    const auto module = global->GetConfigOfType<Gameplay::Dungeons::DungeonModuleConfig>();
    ASSERT_NE(module, nullptr);
    const auto client = global->DungeonConfig();
    // The unlocking location has to count as completed before the service starts, since the test
    // requires an activated dungeon right after Initialize.
    player->CompleteLocations.Add(client.UnlockLocation);
    const auto scenario = statics->GetAll<GameShared::Static::Dungeon::DungeonScenarioStatic>().front();
    // The dependencies are filled by hand and not through Started(), so that the shipped module
    // and client configurations reach the service.
    Gameplay::Dungeons::DungeonService::Dependencies d;
    d.environment = environment;
    d.statics = statics;
    d.moduleConfig = module;
    d.clientConfig = client;
    d.playerInfo = player;
    // Set before Initialize, so the service starts with the shipped scenario and nothing
    // completed.
    environment->dungeon = Dungeon(scenario->StaticId, {});
    service = std::make_shared<Gameplay::Dungeons::DungeonService>(std::move(d));
    service->Initialize().Forget();
    ASSERT_EQ(service->State(), Gameplay::Dungeons::DungeonState::Activated);

    // Start and finish are roles of an entry, while resource and exit are kinds the service
    // derives, so the five counts come from two sources.
    int starts = 0, intermediates = 0, resources = 0, exits = 0, finishes = 0;
    for (const auto& entry : scenario->Entries) {
        const auto& id = entry.Station.StaticId;
        SCOPED_TRACE(id);
        // The station has to exist both for the service and in the module configuration. The
        // checks are fatal because the scene keys are read through both pointers.
        ASSERT_NE(service->GetStationById(id), nullptr) << "placed on the map";
        const auto* drawn = module->StationById(id);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->GetClientConfig().LocationSceneKey, service->GetStationById(id)->LocationSceneKey);
        starts += entry.Role == DungeonEntryRole::Start;
        finishes += entry.Role == DungeonEntryRole::Finish;
        // Resource and exit stations are left out here, so this counts the ordinary intermediate
        // ones and the later minimum of 1 cannot be met by the special kinds.
        intermediates += entry.Role == DungeonEntryRole::Intermediate && !service->IsResourceStation(id) &&
                         !service->IsExitStation(id);
        resources += service->IsResourceStation(id);
        exits += service->IsExitStation(id);
    }
    // Exactly one start and one finish are required, while the other kinds have a minimum alone,
    // so the scenario can gain stations without touching the test.
    EXPECT_EQ(starts, 1);
    EXPECT_GE(intermediates, 1);
    EXPECT_GE(resources, 1);
    EXPECT_GE(exits, 1);
    EXPECT_EQ(finishes, 1);

    // Both configurations link the stations alike, and each link has its drawn path.
    const auto& scenarios = module->Scenarios();
    ASSERT_EQ(scenarios.size(), 1u);
    ASSERT_EQ(client.Scenarios.size(), 1u);
    EXPECT_EQ(scenarios[0].scenarioId, scenario->StaticId);
    const auto converted = scenarios[0].GetClientConfig();
    // Equal sizes have to be certain first, because the loop uses one index for both lists. The
    // lists must therefore agree in order too, not just in content.
    ASSERT_EQ(converted.Stations.size(), client.Scenarios[0]->Stations.size());
    for (std::size_t i = 0; i < converted.Stations.size(); ++i) {
        const auto& station = *converted.Stations[i];
        EXPECT_EQ(station.StationId, client.Scenarios[0]->Stations[i]->StationId);
        EXPECT_EQ(station.Connections, client.Scenarios[0]->Stations[i]->Connections) << station.StationId;
        for (const auto& other : station.Connections) {
            // A drawn path has no direction: one connection between two stations serves a link
            // written from either end, so both orders are accepted.
            const bool drawn =
                std::any_of(module->Connections().begin(), module->Connections().end(), [&](const auto& c) {
                    return (c.FirstStation() == station.StationId && c.SecondStation() == other) ||
                           (c.FirstStation() == other && c.SecondStation() == station.StationId);
                });
            EXPECT_TRUE(drawn) << station.StationId << " - " << other;
        }
    }
    // The length is what a path costs in the route search, so a path of length 0 would make its
    // link free.
    for (const auto& connection : module->Connections())
        EXPECT_GT(Gameplay::Dungeons::DungeonSpline{connection.Knots()}.Length(), 0.0f)
            << connection.FirstStation();
    // From the start the first intermediate station is the one to play.
    EXPECT_TRUE(service->IsStationAvailable("st_hall"));
    // Compared with an empty list and not by size, so a failure prints the logged lines.
    EXPECT_EQ(log->Lines(Engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace DungeonTests
