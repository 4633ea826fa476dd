// The online interaction actions on a recording interactable: what each outcome of the rooms service does
// to the rest of the interaction, the blackout move and its cancellation, the trip started and not awaited,
// the remote player's id, and the editor checks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Gameplay/Online/Actions/AppRoomActivityEnvironment.h"
#include "Gameplay/Online/Actions/OnlineInteractionActions.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomObjects.h"

namespace OnlineActionsTests {
namespace {

using namespace Gameplay::Online::Actions;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionNames;

// Stands in for the interactive object and writes down what an action asks of it. A cancel and a
// Break interaction become words in one list, so their order can be compared. The scene object is
// null unless a test sets it, which is the case of an object that is no remote player.
class RecordingInteractable final : public Core::Gameplay::InteractionSystem::IInteractable {
public:
    std::vector<std::string> calls;
    Engine::GameObject* object = nullptr;

    Core::Gameplay::ActorSystem::IActor* Actor() const override { return nullptr; }
    Core::Gameplay::InteractionSystem::InteractionType Type() const override {
        return Core::Gameplay::InteractionSystem::InteractionType::General;
    }
    Engine::GameObject* SceneObject() const override { return object; }
    // Only Break is told apart, since that is the interaction the tests expect after a refused
    // join; a different id would show up as a mismatch in the expected list.
    void ExecuteInteraction(InteractionNames id, Core::Gameplay::InteractionSystem::IInteractor*) override {
        calls.push_back(id == InteractionNames::Break ? "break" : "other interaction");
    }
    void RequestToCancelInteractions() override { calls.push_back("cancel"); }
};

// Replaces the services behind the actions: a call is noted as a short text with its arguments,
// and the answer comes from a flag. The coroutines await nothing themselves, so waiting seen in a
// test comes from the action under test.
class ActionsEnvironmentDouble final : public IOnlineActionsEnvironment {
public:
    // Everything succeeds by default, so a case needs to script only the one refusal it is about.
    bool joinArena = true, checkArena = true, checkSect = true, joinSect = true, leave = true;
    std::vector<std::string> calls;

    Tasks::Task<bool> TryJoinArenaRoom() override {
        calls.push_back("join arena");
        co_return joinArena;
    }
    Tasks::Task<bool> CheckJoinArenaRoomAsync() override {
        calls.push_back("check arena");
        co_return checkArena;
    }
    bool CheckJoinSectRoom() override {
        calls.push_back("check coven");
        return checkSect;
    }
    Tasks::Task<bool> TryJoinSectRoom() override {
        calls.push_back("join coven");
        co_return joinSect;
    }
    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) override {
        // The argument is made part of the text because it is what separates the arena exit, which
        // respects a running fight, from the coven exit, which does not ask.
        calls.push_back(checkForActivePvp ? "leave checking pvp" : "leave");
        co_return leave;
    }
    void StartPvp(std::int64_t id) override { calls.push_back("pvp " + std::to_string(id)); }
    void StartMoveToLocation(std::string location, std::string enterPoint, std::string loading) override {
        calls.push_back("travel " + location + " " + enterPoint + " " + loading);
    }
    void ShowBlackout(int milliseconds, float alpha) override {
        // std::to_string gives six decimals, so an alpha of 1 becomes "1.000000" and is cut to
        // "1.0".
        calls.push_back("blackout " + std::to_string(milliseconds) + " " +
                        std::to_string(alpha).substr(0, 3));
    }
    // Only x is recorded, cut to a whole number toward zero, so the target at (7, 0, 3) reads
    // "place 7". The rotation is not checked.
    void PlacePlayer(Engine::Vector3 position, Engine::Quaternion) override {
        calls.push_back("place " + std::to_string(static_cast<int>(position.x)));
    }
    Tasks::Task<void> ShowProfileToUnionAsync(std::int64_t id) override {
        calls.push_back("union " + std::to_string(id));
        co_return;
    }
    void SetLocationEnterPoint(std::string id) override { calls.push_back("enter point " + id); }
};

class OnlineInteractionActionsTest : public CoreTests::EngineFixture {
protected:
    // Runs an action to its end, giving it frames in case it waits. A fatal assertion in here
    // returns from this helper only, and the calling test goes on.
    void Run(Core::Gameplay::InteractionSystem::IInteractionAction& action,
             Tasks::CancellationToken token = {}) {
        auto task = action.Execute(InteractEventArgs(nullptr, &interactable), token);
        // The limit of 30 frames turns an action that never finishes into a failed assertion
        // instead of a hanging test.
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        // Taking the result matters although it is void: an exception kept in the task is raised
        // here and fails the test.
        std::move(task).Result();
    }
    // Puts the environment's calls before those on the interactable. The two lists are separate,
    // so the result shows the order within each but not how they interleaved.
    std::vector<std::string> Both() const {
        auto all = environment->calls;
        all.insert(all.end(), interactable.calls.begin(), interactable.calls.end());
        return all;
    }

    // Shared with the actions under test, which receive this pointer when constructed. Resetting
    // its contents by assignment keeps that link intact.
    std::shared_ptr<ActionsEnvironmentDouble> environment = std::make_shared<ActionsEnvironmentDouble>();
    RecordingInteractable interactable;
};

// One row per action and outcome. A refused join cancels the remaining actions and then triggers
// Break, a failed check or a refused arena exit only cancels, and a refused coven exit changes
// nothing.
TEST_F(OnlineInteractionActionsTest, EachOutcomeOfTheRoomsServiceDecidesWhetherTheInteractionGoesOn) {
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Core::Gameplay::InteractionSystem::IInteractionAction>()> make;
        std::function<void(ActionsEnvironmentDouble&)> script;
        V expected;
    };
    // The pointer argument carries only a type and is never read: passing a null EnterArenaAction*
    // lets the compiler deduce A. The factory it returns builds a new action for each row.
    auto make = [this]<class A>(A*) {
        return [this]() -> std::unique_ptr<Core::Gameplay::InteractionSystem::IInteractionAction> {
            return std::make_unique<A>(environment);
        };
    };
    const std::vector<Case> cases = {
        {"arena joined", make((EnterArenaAction*)nullptr), [](auto&) {}, V{"join arena"}},
        {"arena refused", make((EnterArenaAction*)nullptr), [](auto& e) { e.joinArena = false; },
         V{"join arena", "cancel", "break"}},
        {"arena check passes", make((CheckEnterArenaRoomConditionAction*)nullptr), [](auto&) {},
         V{"check arena"}},
        {"arena check fails", make((CheckEnterArenaRoomConditionAction*)nullptr),
         [](auto& e) { e.checkArena = false; }, V{"check arena", "cancel"}},
        {"coven price held", make((CheckEnterSectRoomConditionAction*)nullptr), [](auto&) {},
         V{"check coven"}},
        {"coven price missing", make((CheckEnterSectRoomConditionAction*)nullptr),
         [](auto& e) { e.checkSect = false; }, V{"check coven", "cancel"}},
        {"coven joined", make((EnterSectRoomAction*)nullptr), [](auto&) {}, V{"join coven"}},
        {"coven refused", make((EnterSectRoomAction*)nullptr), [](auto& e) { e.joinSect = false; },
         V{"join coven", "cancel", "break"}},
        {"arena left", make((ExitArenaAction*)nullptr), [](auto&) {}, V{"leave checking pvp"}},
        {"a running fight keeps the player in", make((ExitArenaAction*)nullptr),
         [](auto& e) { e.leave = false; }, V{"leave checking pvp", "cancel"}},
        {"coven left", make((ExitSectRoomAction*)nullptr), [](auto&) {}, V{"leave"}},
        {"a refused coven leave never cancels", make((ExitSectRoomAction*)nullptr),
         [](auto& e) { e.leave = false; }, V{"leave"}},
    };
    // Both recorders are emptied and the script applied before the action is made, so flags and
    // calls of one row cannot leak into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        *environment = ActionsEnvironmentDouble{};
        interactable.calls.clear();
        c.script(*environment);
        auto action = c.make();
        Run(*action);
        EXPECT_EQ(Both(), c.expected);
    }
}

TEST_F(OnlineInteractionActionsTest, TheTargetPointMoveWaitsBehindTheBlackoutAndACancelLeavesThePlayer) {
    auto* point = Engine::GameObject::Create("Point");
    point->GetTransform()->SetPosition({7, 0, 3});
    MoveToTargetPointAction action(environment);
    action.m_playerPosition = point->GetTransform();

    // Started directly and not through Run, because the test has to look at the state while the
    // action is still waiting.
    auto task = action.Execute(InteractEventArgs(nullptr, &interactable), {});
    // No frame has passed yet, so the blackout is requested before the action's first wait.
    // Otherwise the player could be seen jumping.
    EXPECT_EQ(environment->calls, std::vector<std::string>{"blackout 650 1.0"});
    Frames(5, 0.02f);  // 0.1 s
    EXPECT_FALSE(task.IsCompleted());
    // Eleven frames of 0.02 s make 0.22 s. The move thus happens somewhere after 0.1 s and by 0.22
    // s, well inside the 650 ms blackout.
    Frames(6, 0.02f);
    ASSERT_TRUE(task.IsCompleted());
    std::move(task).Result();
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"blackout 650 1.0", "place 7"}));

    environment->calls.clear();
    Tasks::CancellationTokenSource cancel;
    auto cancelled = action.Execute(InteractEventArgs(nullptr, &interactable), cancel.Token());
    Frames(5, 0.02f);
    // Cancelled at 0.1 s, when the first run was shown to be still waiting. The following ten
    // frames bring the total to 0.3 s, past the time by which an uncancelled move is done, so a
    // missing "place" means it was really dropped.
    cancel.Cancel();
    Frames(10, 0.02f);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(environment->calls, std::vector<std::string>{"blackout 650 1.0"}) << "the player stays";
    // Destroyed last, since the action keeps using this object's transform in both runs.
    Engine::Object::DestroyImmediate(point);
}

TEST_F(OnlineInteractionActionsTest, TheTripAndTheEntryPointCompleteAtOnce) {
    MoveToLocationAction travel(environment);
    travel.m_locationId = "location_arena";
    travel.m_enterPointActorId = "gate";
    // The task must be complete without a single frame. The trip is only started, so the
    // interaction can end while the move to the location goes on by itself.
    auto task = travel.Execute(InteractEventArgs(nullptr, &interactable), {});
    EXPECT_TRUE(task.IsCompleted());
    SetEnterPointAction enter(environment);
    enter.m_enterPointActorId = "gate";
    auto stored = enter.Execute(InteractEventArgs(nullptr, &interactable), {});
    EXPECT_TRUE(stored.IsCompleted());
    // The test never sets the loading key, so "loading_location" in the text is the default value
    // of the action.
    EXPECT_EQ(environment->calls,
              (std::vector<std::string>{"travel location_arena gate loading_location", "enter point gate"}));
}

TEST_F(OnlineInteractionActionsTest, RemotePlayerActionsUseTheRoomPlayersVampireId) {
    // The actions find the player through the interactable's scene object and its NetworkPlayer
    // component, so both have to be in place before they run.
    auto* remote = Engine::GameObject::Create("Remote");
    auto* network = remote->AddComponent<Gameplay::Online::NetworkPlayer>();
    // The 3 and the 4242 are deliberately different numbers: expecting "pvp 4242" and "union 4242"
    // proves that the right one of them is passed on.
    auto roomPlayer = std::make_shared<Gameplay::Online::RoomPlayer>(false, 3, 4242, nullptr, std::nullopt,
                                                                     Engine::Vector3{}, 0.0f, false);
    network->SetRoomPlayer(roomPlayer);
    interactable.object = remote;
    StartPvpBattleAction pvp(environment);
    SendUnionAction alliance(environment);
    Run(pvp);
    Run(alliance);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"pvp 4242", "union 4242"}));

    // Not a remote player: the action fails instead of naming nobody.
    interactable.object = nullptr;
    // Execute itself must not throw, since this call stands outside the EXPECT_THROW. The failure
    // is kept in the completed task and appears only when the result is taken.
    auto task = pvp.Execute(InteractEventArgs(nullptr, &interactable), {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(std::move(task).Result(), std::logic_error);
    Engine::Object::DestroyImmediate(remote);
}

TEST_F(OnlineInteractionActionsTest, TheEditorChecksRefuseEmptyOrBlankSettings) {
    struct Case {
        std::string location, enterPoint, loading;
        bool valid;
    };
    // One valid row, then rows that spoil one setting each. The entry point of two spaces shows
    // that blank text counts as missing, not just an empty string.
    for (const auto& c : {Case{"loc", "gate", "loading_location", true}, Case{"", "gate", "l", false},
                          Case{"loc", "  ", "l", false}, Case{"loc", "gate", "", false}}) {
        MoveToLocationAction travel(environment);
        travel.m_locationId = c.location;
        travel.m_enterPointActorId = c.enterPoint;
        travel.m_loadingLocalizationKey = c.loading;
        std::string error;
        EXPECT_EQ(travel.IsValid(error), c.valid) << c.location << "|" << c.enterPoint << "|" << c.loading;
        SetEnterPointAction enter(environment);
        enter.m_enterPointActorId = c.enterPoint;
        // The same entry point is tried on the second action, whose verdict depends on that one
        // setting alone. An empty loading key therefore fails the trip but not this check.
        EXPECT_EQ(enter.IsValid(error), !c.enterPoint.empty() && c.enterPoint != "  ");
    }
    // The position is a scene object of the interactive object the action belongs to.
    auto* owner = Engine::GameObject::Create("Owner");
    // Validate tells the action which object it belongs to. That alone is not enough: without a
    // position the check still fails, and it passes once the position is a child of the owner.
    MoveToTargetPointAction move(environment);
    move.Validate(owner);
    std::string error;
    EXPECT_FALSE(move.IsValid(error));
    move.m_playerPosition = Engine::GameObject::Create("Point", owner->GetTransform())->GetTransform();
    EXPECT_TRUE(move.IsValid(error)) << error;
    Engine::Object::DestroyImmediate(owner);
}

// The doors of the rooms' scenes run these actions in order on Interact: what each door asks of the rooms
// service and where a refusal stops it; the trips they start pass their own editor checks.
TEST_F(OnlineInteractionActionsTest, TheRoomsDoorsRunTheirActionsInOrderAndStopAtARefusal) {
    using Gameplay::Online::RoomObjects;
    using Gameplay::Online::RoomType;
    using V = std::vector<std::string>;
    // The expected trip of both exits; the location, entry point and loading key come from the
    // scene's own data, not from this test.
    const std::string trip = "travel location1 location1_player loading_location";
    struct Case {
        const char* what;
        RoomType room;
        const char* door;
        std::function<void(ActionsEnvironmentDouble&)> script;
        // Holds only calls on the environment. Here the door is a real interactable, so a cancel
        // is not recorded but shows as the absence of the calls that would have followed.
        V expected;
    };
    // For example, the arena exit gives "leave checking pvp" and then the trip. With the leave
    // refused the list ends after the first entry, while the coven exit travels even then.
    const std::vector<Case> cases = {
        {"arena exit", RoomType::Arena, RoomObjects::ExitName, [](auto&) {}, V{"leave checking pvp", trip}},
        {"arena exit during a fight", RoomType::Arena, RoomObjects::ExitName,
         [](auto& e) { e.leave = false; }, V{"leave checking pvp"}},
        {"coven exit, whatever the leave says", RoomType::Coven, RoomObjects::ExitName,
         [](auto& e) { e.leave = false; }, V{"leave", trip}},
        {"arena gate to the coven", RoomType::Arena, RoomObjects::GateName, [](auto&) {},
         V{"check coven", "join coven"}},
        {"arena gate without the coven's price", RoomType::Arena, RoomObjects::GateName,
         [](auto& e) { e.checkSect = false; }, V{"check coven"}},
        {"coven gate to the arena", RoomType::Coven, RoomObjects::GateName, [](auto&) {},
         V{"check arena", "join arena"}},
        {"coven gate, arena check failed", RoomType::Coven, RoomObjects::GateName,
         [](auto& e) { e.checkArena = false; }, V{"check arena"}},
        {"arena stairs", RoomType::Arena, RoomObjects::StairsName, [](auto&) {},
         V{"blackout 650 1.0", "place -12"}},
        {"coven stairs", RoomType::Coven, RoomObjects::StairsName, [](auto&) {},
         V{"blackout 650 1.0", "place -12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new double for each case, handed to the world kinds below, so that the actions built
        // from the scene file report to it.
        auto doubles = std::make_shared<ActionsEnvironmentDouble>();
        c.script(*doubles);
        // The room's scene file, its doors' actions working in the doubles (the arcade machine's and the
        // mirror's activities are not run here).
        Gameplay::Location::World::LocationActionEnvironments environments;
        environments.online = doubles;
        environments.roomActivities = std::make_shared<Gameplay::Online::Actions::AppRoomActivityEnvironment>(
            Gameplay::GameplayFlow::CurrentSessionServices());
        // The environments must be filled in before this call, as the loaded actions work with
        // what they are given here.
        Engine::World::WorldFiles files(Gameplay::Location::World::MakeWorldKinds(environments));
        const auto roots =
            files.LoadScene(c.room == RoomType::Arena ? "location_arena_main" : "location_koven_main");
        Core::Gameplay::InteractionSystem::Interactable* door = nullptr;
        std::vector<Engine::GameObject*> built;
        // Searches everything alive, not only this scene. The exact counts checked below therefore
        // also depend on the previous case having destroyed its objects.
        for (auto* point :
             Engine::Object::FindObjectsOfType<Core::Gameplay::InteractionSystem::Interactable>()) {
            built.push_back(point->GetGameObject());
            if (point->GetGameObject()->Name() == c.door) door = point;
        }
        EXPECT_EQ(built.size(), c.room == RoomType::Arena ? 5u : 3u)
            << "exit, gate, stairs and, in the arena, the arcade machine and the mirror";
        ASSERT_NE(door, nullptr);
        ASSERT_NE(door->GetGameObject()->GetComponent<Engine::Collider>(), nullptr);
        // The collider has to be a trigger, so that it detects the player without blocking the
        // way.
        EXPECT_TRUE(door->GetGameObject()->GetComponent<Engine::Collider>()->IsTrigger());
        // Checks the settings that came out of the scene file before running them, so a bad
        // setting is reported as its own error and not just as a wrong list of calls.
        for (const auto& entry : door->InteractionActions())
            for (const auto& action : entry->Sequence()->_actions) {
                std::string error;
                if (auto* travel = dynamic_cast<MoveToLocationAction*>(action.get())) {
                    EXPECT_TRUE(travel->IsValid(error)) << error;
                }
                if (auto* climb = dynamic_cast<MoveToTargetPointAction*>(action.get())) {
                    // The owner has to be made known first, because the position is judged in
                    // relation to it.
                    climb->Validate(door->GetGameObject());
                    EXPECT_TRUE(climb->IsValid(error)) << error;
                }
            }
        door->ExecuteInteraction(InteractionNames::Interact, nullptr);
        // Gives the sequence up to 60 frames, which the stairs need for their wait behind the
        // blackout. The check after the loop tells a finished interaction from one that ran out of
        // frames.
        for (int i = 0; i < 60 && door->OnInteraction(); ++i) Frames(1);
        EXPECT_FALSE(door->OnInteraction());
        EXPECT_EQ(doubles->calls, c.expected);
        // Removes the scene from the world so the next case finds only its own doors.
        for (auto* object : roots) Engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace OnlineActionsTests
