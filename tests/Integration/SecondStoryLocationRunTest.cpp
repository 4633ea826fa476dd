// The second story location in the whole client against the loopback server: a guest who has finished
// location1 plays the quay ("location2_00") and the pier ("location2_01") with the location player of the
// test tooling. Every action of the two parts runs its real form: what reaches the server, the screens
// shown (the tavern's shop with only the unique goods' categories), the player's inventory and tutorial
// variables, the camera stack and the purchasing manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/GameplayFlow/GameFlow.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Lobby/Map/IMapDestination.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Gameplay/LocationWorld/SecondStoryLocation.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Location::World::SecondStoryLocation;

// Plays two linked locations from start to end in a running client, with a scripted player
// pressing the buttons, and then compares the traces left behind. SetUp scripts the server, starts
// the app and creates the player switched off; each test travels to the lobby, visits the first
// part and only then switches the player on. Log lines are the clock: the tests run frames until a
// given line appears. Afterwards the server's recorded calls, the log, the analytics events and
// the player model are checked against each other, so a step that merely looked done on one side
// is noticed.
constexpr const char* Device = "0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d";
// Enough frames (of 0.05 s) for both parts: the walks, the screens, the cinematic and the loadings.
constexpr int RoadFrames = 8000;

// Shared start for both tests, which differ only in what the server answers and in how far the
// road is followed.
class SecondStoryLocationRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        // The device id and the server's answers are set before StartApp, so the client finds them
        // in place from its first frame.
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        server.SetConfigRoot(CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, std::nullopt);
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        auto* object = Engine::GameObject::Create("LocationPlayer");
        // Stays inactive until a test has seen the arrival at the quay, so the player is not at
        // work during the trip through the first location and the lobby.
        object->SetActive(false);
        player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        player->answersPopups = true;
        // The road goes through several location loads, and the player object has to outlive each
        // of them.
        Engine::Object::DontDestroyOnLoad(object);
    }

    // Decodes the recorded calls of one command in the order they were recorded, so callers may
    // compare sequences. T must be that command's request record: nothing here checks that the two
    // belong together. The result is empty when the command was never called.
    template <class T>
    std::vector<T> Requests(const std::string& command) const {
        std::vector<T> requests;
        for (const auto& call : server.Calls())
            if (call.CommandName == command) requests.push_back(TestServer::RequestOf<T>(call));
        return requests;
    }
    // Looks the location up on the map anew at each call and gives null when there is no map
    // service, so the first test asserts the result before it calls Visit.
    std::shared_ptr<Gameplay::Lobby::Map::IMapDestination> Destination(const char* locationId) {
        auto map =
            GameplayServices::Instance()->Services().TryGetService<Gameplay::Lobby::Map::IMapService>();
        return map ? map->MapDestinationByLocationId(locationId) : nullptr;
    }
    // Reads through GetItemOrCreate, so an item the player has never held can be asked for as
    // well.
    std::int32_t Held(const std::string& id) {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate(id)->Count();
    }

    // Set in SetUp; the tests use it to reach the game object they switch on.
    Engine::Ref<Gameplay::Location::Dev::LocationPlayer> player;
};

// One long run followed by checks on its traces. The waits are fatal assertions because later
// checks mean nothing if the road was not finished; most of the checks after it are not, so one
// run reports as many differences as possible.
TEST_F(SecondStoryLocationRunTest, TheQuayAndThePierRunEveryActionOfTheirActorsAndEndInTheLobby) {
    namespace Commands = Network::RpcCommands;
    // A fatal assertion inside a helper only leaves that helper; the wrapper makes the test stop
    // too instead of going on without a lobby.
    ASSERT_NO_FATAL_FAILURE(TravelFromTheFirstLocationToTheLobby());
    ASSERT_NE(Destination(SecondStoryLocation::FirstPartId), nullptr) << "the world map leads to the quay";
    ASSERT_NE(Destination(SecondStoryLocation::SecondPartId), nullptr) << "and on to the pier";
    // Taken after the first location and before the quay, so the later difference holds only what
    // this road changed.
    const auto goldBefore = Held("gold");

    // The visit is not awaited here: it advances as FramesUntil runs frames, and the log line
    // tells of the arrival.
    auto trip = Destination(SecondStoryLocation::FirstPartId)->Visit();
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(" => location2_00"); }))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    player->GetGameObject()->SetActive(true);
    // The categories of the tavern's shop while it shows (the only shop window of the road).
    std::vector<int> tavernCategories;
    // The condition does two jobs on each frame. It samples the shop while it is on screen, since
    // the player closes it again before the road ends, and it ends the wait once the pier is left.
    // The limit of 8000 frames of 0.05 s is 400 s of game time.
    ASSERT_TRUE(FramesUntil(
        [&] {
            using Gameplay::ShopWindow::InAppShopPopupView;
            using Gameplay::ShopWindow::InAppShopPopupViewModel;
            auto* shop = Shown<InAppShopPopupView>(InAppShopPopupViewModel::ViewId);
            // A shop without its view model is left for a later frame, and once categories were
            // taken they are not added a second time.
            if (shop && shop->Target() && tavernCategories.empty())
                for (const auto& category : shop->Target()->Categories())
                    tavernCategories.push_back(static_cast<int>(category->Id()));
            // The line names the pier as the place being left; the destination is left open.
            return log->Contains("LocationTransitionedAsync location2_01 => ");
        },
        RoadFrames))
        << [&] {
               const auto lines = log->Lines();
               std::string tail;
               // Keeps the last 60 lines: with 200 lines the loop starts at 140, with 40 it starts
               // at 0. The size is compared first because subtracting from a smaller unsigned size
               // would wrap around.
               for (std::size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i)
                   tail += lines[i] + "\n";
               return tail;
           }();
    EXPECT_TRUE(log->Contains("LocationTransitionedAsync location2_00 => location2_01"))
        << "the ferry crosses";
    // Compared with an empty list rather than tested for emptiness, so a failure prints the errors
    // themselves.
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});

    // The quay: every actor was used, each through the server where the server keeps it.
    for (const char* actor :
         {TestServer::HarbourSignpostId, TestServer::HarbourChestId, TestServer::HarbourSatchelId,
          TestServer::HarbourGateId, TestServer::HarbourMastId, TestServer::HarbourFerryId,
          TestServer::PierLootboxId, TestServer::PierTavernId, TestServer::PierLighthouseId,
          TestServer::PierBoatId})
        EXPECT_TRUE(log->Contains(std::string("LocationPlayer interacts with ") + actor)) << actor;
    std::vector<std::string> taken;
    for (const auto& request :
         Requests<Commands::TakeLocationItemCommand::Request>("TakeLocationItemCommand")) {
        EXPECT_EQ(request.LocationStaticId.Str(), SecondStoryLocation::FirstPartId);
        taken.push_back(request.LocationItemId.Str());
    }
    // Sorted because the order in which the player takes the two items is not part of the check.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::string>{TestServer::HarbourChestId, TestServer::HarbourSatchelId}))
        << "the chest and the satchel report their take";
    const auto destroyed = Requests<Commands::DestroyActorCommand::Request>("DestroyActorCommand");
    ASSERT_EQ(destroyed.size(), 1u) << "the gate, once its price was paid";
    EXPECT_EQ(destroyed[0].ActorId.Str(), TestServer::HarbourGateId);
    const auto skills = Requests<Commands::UseSkillOnLocationCommand::Request>("UseSkillOnLocationCommand");
    ASSERT_EQ(skills.size(), 1u) << "the mast, once the skill it needs was confirmed";
    EXPECT_EQ(skills[0].SkillUsage.ActorId.Str(), TestServer::HarbourMastId);
    EXPECT_EQ(skills[0].SkillUsage.SkillId, GameShared::Config::SkillId(SecondStoryLocation::MastSkillId, 1));
    // Not sorted, unlike the taken items: the quay has to be finished before the pier, and each
    // entry pairs the location with its action point.
    std::vector<std::string> finished;
    for (const auto& request : Requests<Commands::UseActionPointCommand::Request>("UseActionPointCommand"))
        finished.push_back(request.LocationStaticId.Str() + " " + request.ActionPointId.Str());
    EXPECT_EQ(finished,
              (std::vector<std::string>{"location2_00 location2_00_ferry", "location2_01 location2_01_boat"}))
        << "each part finished by its location-complete action";

    // The screens the actions showed, each answered by the location player.
    for (const char* screen : {"SkillRequiredPopupView", "ActionActivationConfirmPopupView", "ControlsHelper",
                               "LocationGeneralCompletePopupView", "TutorialPopupView"})
        EXPECT_TRUE(log->Contains(std::string("UIManager ViewShow ") + screen)) << screen;
    // TutorialPopupView is missing from this list: it has to be shown, but no press of it is
    // required.
    for (const char* pressed : {"SkillRequiredPopupView", "ActionActivationConfirmPopupView",
                                "ControlsHelper", "LocationGeneralCompletePopupView"})
        EXPECT_TRUE(log->Contains(std::string("LocationPlayer presses ") + pressed)) << pressed;
    // The analytics of the chest (the actor, its kind, the location) and of the lighthouse's cinematic.
    const auto fired = [&](const std::string& prefix, const std::string& part) {
        return std::any_of(events->begin(), events->end(), [&](const std::string& line) {
            // A search limited to position 0 is a starts-with test. Both the prefix and the part
            // must be in the same event line, so pieces of two different events do not add up to a
            // match.
            return line.rfind(prefix, 0) == 0 && line.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(fired("fire item_collected item_id=location2_00_chest", "location_id=location2_00"))
        << testing::PrintToString(*events);
    // Only the presence of the frame count is checked, as its value depends on the run.
    EXPECT_TRUE(fired("fire cutscene_start cutscene_id=harbour_bay", "count_fps="));
    EXPECT_TRUE(fired("fire cutscene_end cutscene_id=harbour_bay", "count_fps="));

    // The pier's lootbox and unique goods went through the purchasing manager, which opened their screens.
    const auto anyLine = [&](const std::vector<std::string>& parts) {
        for (const auto& line : log->Lines())
            if (std::all_of(parts.begin(), parts.end(),
                            [&](const std::string& part) { return line.find(part) != std::string::npos; }))
                return true;
        return false;
    };
    EXPECT_TRUE(anyLine({"UIManager ViewShow LootboxPurchasePopupView"}));
    EXPECT_TRUE(anyLine({"LocationPlayer presses LootboxPurchasePopupView"})) << "closed, nothing bought";
    EXPECT_TRUE(anyLine({"UIManager ViewShow InAppShopPopupView"}));
    EXPECT_TRUE(anyLine({"LocationPlayer presses InAppShopPopupView"})) << "the tavern's shop closed";
    using Core::Purchases::InAppShopCategory;
    // The order counts as well as the content, since the categories were collected in the order
    // the shop lists them.
    EXPECT_EQ(tavernCategories, (std::vector<int>{static_cast<int>(InAppShopCategory::MagicalSkills),
                                                  static_cast<int>(InAppShopCategory::PhysicalSkills),
                                                  static_cast<int>(InAppShopCategory::BloodSets)}))
        << "the unique goods' three categories, and no other";

    // The player model: the satchel's gold granted, the gate's price paid, the signpost's step done, both
    // parts complete.
    EXPECT_EQ(Held("gold"), goldBefore + 6 - 10);
    auto tutorials =
        GameplayServices::Instance()->Services().TryGetService<Gameplay::Tutorial::ITutorialManager>();
    // Fatal because the pointer is used on the next line.
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->GetGlobalVariable(SecondStoryLocation::ControlsTutorialId));
    const auto& complete = GameplayServices::PlayerInfo()->CompleteLocations;
    for (const char* id : {SecondStoryLocation::FirstPartId, SecondStoryLocation::SecondPartId})
        EXPECT_TRUE(std::find(complete.begin(), complete.end(), id) != complete.end()) << id;
}

TEST_F(SecondStoryLocationRunTest, AGatePriceTheServerRefusesReloadsTheQuayAndIsNotAskedAgain) {
    namespace Commands = Network::RpcCommands;
    // Replaces the answer before the trip starts, so the very first request to open the gate is
    // refused, and so would be any repeat.
    server.OnCall("DestroyActorCommand", [](const TestServer::CallInfo&) {
        TestServer::Answer answer;
        answer.ErrorCode = GameShared::RpcErrorCode::NotAllowed;
        answer.ErrorMessage = "refused";
        return answer;
    });
    ASSERT_NO_FATAL_FAILURE(TravelFromTheFirstLocationToTheLobby());
    auto trip = Destination(SecondStoryLocation::FirstPartId)->Visit();
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(" => location2_00"); }));
    player->GetGameObject()->SetActive(true);
    // Waits for the player's own line about giving up the gate, which shows that the refusal has
    // come all the way back to him.
    ASSERT_TRUE(FramesUntil(
        [&] {
            return log->Contains(std::string("LocationPlayer leaves the refused price of ") +
                                 TestServer::HarbourGateId);
        },
        RoadFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // The quay was reloaded, and the player goes on without the gate.
    for (int i = 0; i < 1200; ++i) Frame();
    EXPECT_EQ(Requests<Commands::DestroyActorCommand::Request>("DestroyActorCommand").size(), 1u)
        << "the refused price is asked once";
    // Counted line by line because Contains could not tell one press from two. The server's count
    // covers repeated requests; this one covers a price confirmed again on the screen.
    std::size_t confirmed = 0;
    for (const auto& line : log->Lines())
        if (line.find("LocationPlayer presses ActionActivationConfirmPopupView") != std::string::npos)
            ++confirmed;
    EXPECT_EQ(confirmed, 1u);
}

}  // namespace
}  // namespace IntegrationTests
