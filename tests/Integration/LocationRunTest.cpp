// A run of the checked-in story location against the loopback server: the trip is allowed by the server's
// progress, the scenes load and the player is placed at the saved position; once its main quest is done
// the location finishes by itself, with its action point and protection calls, the glory fragments of
// the static data and the trip to the lobby, and only once.

#include <fstream>
#include <iterator>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Gameplay/Location/GameLocationNetwork.h"
#include "Gameplay/Location/LocationDoubles.h"
#include "Integration/FacadeFixture.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootJson.h"

namespace IntegrationTests {
namespace {

namespace Commands = Network::RpcCommands;
using namespace Gameplay::Location;

// The world around the manager is the unit tests' double; the server calls go through the real facade
// and the glory fragments come from the checked-in static data.
class WorldEnvironment final : public LocationTests::FakeLocationEnvironment {
public:
    // The network is held by reference, so it must outlive this environment; the test declares it
    // before the environment for that reason. The statics are shared and stay alive as long as the
    // environment does.
    WorldEnvironment(ILocationNetwork& network, std::shared_ptr<GameShared::Static::Statics> statics)
        : _network(network), _statics(std::move(statics)) {}
    ILocationNetwork& Network() override { return _network; }
    std::uint32_t LocationGloryFragments(const std::string& id) const override {
        // The looked-up entry is dereferenced at once, so id must name a location of the static
        // data. For location1 the value ends up as the 20 fragments of the reward checked at the
        // end of the test.
        return _statics->Get<GameShared::Static::Location::LocationStatic>(id)->GloryFragments;
    }

private:
    ILocationNetwork& _network;
    std::shared_ptr<GameShared::Static::Statics> _statics;
};

// Unpacks the config file through the same result type that wraps a config root and builds the
// statics from it, so the expected reward follows the checked-in data and changes with it.
std::shared_ptr<GameShared::Static::Statics> CheckedInStatics() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                     std::ios::binary);
    // The iterators cannot convert to bytes, so the braces pick the range constructor and read the
    // whole file. The stream is binary so that no byte is translated as a line ending.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GameShared::Config::SharedConfigRoot root;
    // EXPECT, because gtest's ASSERT cannot return from a function with a result. A failed parse
    // is therefore recorded and the code below still runs.
    EXPECT_TRUE(GameShared::Config::SharedConfigRootResult(true, bytes, 0).TryParseConfig(root));
    auto statics = std::make_shared<GameShared::Static::Statics>();
    statics->Initialize(std::move(root));
    return statics;
}

// Scripts the answers before the test connects its facade, and reads back the calls the server
// recorded.
class LocationRunTest : public FacadeFixture {
protected:
    void SetUp() override {
        FacadeFixture::SetUp();
        server.OnCall("GetScenarioLocationsCommand", [](const TestServer::CallInfo&) {
            auto answer = std::make_shared<GameShared::Location::Rpc::GetScenarioLocationsResponse>();
            answer->Locations.SetEmpty();
            return TestServer::Reply(answer);
        });
        server.OnCall("GetLocationProgressCommand", [](const TestServer::CallInfo&) {
            Commands::GetLocationProgressCommand::Response answer;
            // The saved position: its z of 2 is what the test later finds as the player's position
            // in the environment.
            answer.LocationProgress.PlayerPosition = GameShared::Config::SharedVector3(1.f, 0.f, 2.f);
            return TestServer::Reply(answer, TestServer::BodyForm::Lz4Block);
        });
        for (const char* command : {"UseActionPointCommand", "RemoveProtectionFromLocationCommand"})
            server.OnCall(command, [](const TestServer::CallInfo&) {
                return TestServer::Reply(GameShared::EmptyResponse{});
            });
    }

    // Returns copies taken at the time of the call, so a result does not grow with later traffic;
    // ask again after each step to get a new count.
    std::vector<TestServer::CallInfo> CallsOf(const std::string& name) {
        std::vector<TestServer::CallInfo> calls;
        for (const auto& call : server.Calls())
            if (call.CommandName == name) calls.push_back(call);
        return calls;
    }
};

TEST_F(LocationRunTest, TheStoryLocationLoadsAndFinishesOnceWithItsServerCallsAndReward) {
    // Must come first: the network adapter below dereferences the facade.
    ConnectFacade();
    GameLocationNetwork network(*facade);
    auto env = std::make_shared<WorldEnvironment>(network, CheckedInStatics());
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    auto module = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault()
                      ->GetConfigOfType<Configuration::LocationModuleConfig>();
    ASSERT_NE(module, nullptr);
    auto manager = LocationTests::MakeManager(env, player, module);

    // The steps build on each other: the target is set before it is loaded, and the location is
    // set up before the player is placed in it.
    Finish(manager->Initialize());
    ASSERT_TRUE(Finish(manager->TrySetTargetLocationAsync("location1", false)));
    Finish(manager->LoadTargetLocation({}, "loading_location"));
    Finish(manager->SetupLocationAsync());
    Finish(manager->ResetPlayerPosition());
    manager->PlayMusicOnCurrentLocation();
    EXPECT_EQ(manager->CurrentLocationId(), "location1");
    EXPECT_TRUE(env->Logged("LoadScene location1_main single"));
    EXPECT_TRUE(env->Logged("LoadScene location1_props additive"));
    EXPECT_TRUE(env->Logged("InitializeGameplay location1"));
    ASSERT_TRUE(env->playerPosition.has_value());
    EXPECT_EQ(env->playerPosition->z, 2.0f);
    // Counted here as a baseline: the finish adds one more progress call, which makes the 3
    // expected below.
    EXPECT_EQ(CallsOf("GetLocationProgressCommand").size(), 2u);

    LocationQuestInfo main;
    main.ID = "q_location1_main";
    main.IsVisible = main.IsQuest = main.IsMain = main.CompletesLocation = true;
    // This actor's id comes back as the ActionPointId of the UseActionPointCommand request.
    main.InteractActorId = "location1_exit";
    env->quests["location1"] = {main};
    EXPECT_FALSE(manager->CheckLocationAutocomplete("location1")) << "the main quest is not done yet";
    // Changes the environment's own copy; the list took a copy of main, so setting main.Completed
    // here would change nothing.
    env->quests["location1"][0].Completed = true;
    ASSERT_TRUE(manager->CheckLocationAutocomplete("location1"));
    // Asked again before any frame has run, while the first finish is still under way. The single
    // action point call, protection call and reward below show that it starts no second finish.
    manager->CheckLocationAutocomplete("location1");
    ASSERT_TRUE(FramesUntil([&] { return env->Logged("MoveToLobby"); }));
    // The completed id may be set some frames after the move to the lobby. The result of this wait
    // is not checked here; the comparison with LastLocationCompletedObservable below fails if it
    // ran out.
    FramesUntil([&] { return player->LastLocationCompletedObservable.Value() == "location1"; });

    const auto used = CallsOf("UseActionPointCommand");
    // ASSERT, since the next line indexes the first call.
    ASSERT_EQ(used.size(), 1u);
    const auto request = TestServer::RequestOf<GameShared::Location::Rpc::UseActionPointRequest>(used[0]);
    EXPECT_EQ(request.LocationStaticId, "location1");
    EXPECT_EQ(request.ActionPointId, "location1_exit");
    const auto protection = CallsOf("RemoveProtectionFromLocationCommand");
    ASSERT_EQ(protection.size(), 1u);
    EXPECT_EQ(TestServer::RequestOf<GameShared::User::Rpc::RemoveProtectionFromLocationRequest>(protection[0])
                  .LocationId,
              "location1");
    EXPECT_EQ(CallsOf("GetLocationProgressCommand").size(), 3u);
    ASSERT_EQ(env->rewards.size(), 1u);
    EXPECT_EQ(env->rewards[0][0], Gameplay::Items::InventoryItemPair("currency_glory_fragments", 20));
    EXPECT_TRUE(player->CompleteLocations.Contains("location1"));
    EXPECT_EQ(player->LastLocationCompletedObservable.Value(), "location1");
    // The quest is still marked completed, so the refusal comes from the location being complete
    // already.
    EXPECT_FALSE(manager->CheckLocationAutocomplete("location1")) << "complete now";

    // Unloading clears the current id and keeps it as the last one.
    Finish(manager->UnloadCurrentLocationAsync());
    EXPECT_EQ(manager->CurrentLocationId(), "");
    EXPECT_EQ(manager->LastLocationId(), "location1");
    EXPECT_TRUE(env->Logged("LoadEmptyScene"));
}

}  // namespace
}  // namespace IntegrationTests
