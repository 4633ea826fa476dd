/*
 * Checks how the popup actions rejoin an online room after their activity ends. RecordingRooms
 * stands in for the rooms service and writes each call into steps, so most tests compare one
 * ordered list of texts. Its two room flags are separate: the leave call clears inRoom at once,
 * while notInRoom is raised by the test, which opens a gap in which neither holds. Run drives an
 * action frame by frame and raises notInRoom at a chosen frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/GameplaySystem/Actions/OnlineRoomActivityAction.h"
#include "Tasks/TaskCompletionSource.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::GameplaySystem::Actions;
using Gameplay::Online::RoomType;

// A rooms service that leaves the room a few frames after the leave call; the steps are recorded as text.
class RecordingRooms final : public IRoomActivityEnvironment {
public:
    bool IsInRoom() override { return inRoom; }
    bool IsNotInRoom() override { return notInRoom; }
    std::optional<RoomType> CurrentRoomType() override { return roomType; }
    Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) override {
        // The expected lists contain the plain "leave", so the actions must pass false here.
        steps.push_back(checkForActivePvp ? "leave checking pvp" : "leave");
        inRoom = false;
        co_return true;
    }
    Tasks::Task<bool> TryJoinArenaRoom() override {
        // A join that comes too early is recorded under a different text, so it breaks the
        // comparison of steps instead of passing unnoticed.
        steps.push_back(notInRoom ? "join arena" : "join arena while still in a room");
        co_return true;
    }
    Tasks::Task<bool> TryJoinSectRoom() override {
        steps.push_back(notInRoom ? "join coven" : "join coven while still in a room");
        co_return true;
    }
    Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) override {
        steps.push_back("loading on");
        // The closing step is recorded only once the wrapped task has finished, so a join must
        // appear between the two loading entries.
        co_await std::move(task);
        steps.push_back("loading off");
    }
    Tasks::Task<bool> RunRecustomization() override {
        steps.push_back("recustomize");
        // Simulates losing the room while the activity is open. It happens before the result is
        // returned, so the action sees the change as soon as it resumes.
        if (leavesDuringActivity) inRoom = false;
        co_return recustomized;
    }
    Tasks::Task<void> ShowUniqueShop() override {
        steps.push_back("shop");
        if (leavesDuringActivity) inRoom = false;
        // Stays pending until the test completes shopClosed, which lets a test look at the action
        // while the shop is open.
        co_await shopClosed.Task();
    }

    bool inRoom = true;
    bool notInRoom = false;
    std::optional<RoomType> roomType = RoomType::Arena;
    bool recustomized = false;
    bool leavesDuringActivity = false;
    Tasks::TaskCompletionSource<void> shopClosed;
    std::vector<std::string> steps;
};

class OnlineRoomActivityActionTest : public EngineFixture {
protected:
    // Runs the action; the room counts as left leaveFrames frames after the run started.
    template <class TAction>
    void Run(TAction& action, int leaveFrames = 3) {
        auto task = action.Execute({}, {});
        // At most 40 frames of 0.05 s, so 2 simulated seconds, keep an action that never finishes
        // from hanging the test.
        for (int i = 0; i < 40 && !task.IsCompleted(); ++i) {
            // With the default 3 the flag rises after three frames, 0.15 s into the run. An action
            // that finishes earlier never sees it.
            if (i == leaveFrames) rooms->notInRoom = true;
            Frames(1, 0.05f);
        }
        ASSERT_TRUE(task.IsCompleted());
        // Rethrows a failure held in the task, which completion alone would hide.
        task.Result();
    }

    std::shared_ptr<RecordingRooms> rooms = std::make_shared<RecordingRooms>();
};

TEST_F(OnlineRoomActivityActionTest, TheRecustomizationRejoinsOnlyWhenItRanOrTheRoomWasLeft) {
    struct Case {
        const char* name;
        bool startsInRoom;
        bool recustomized;
        bool leaves;
        std::optional<RoomType> room;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases{
        {"did not run, still in the room: no rejoin", true, false, false, RoomType::Arena, {"recustomize"}},
        {"ran: a fresh join of the same room",
         true,
         true,
         false,
         RoomType::Arena,
         {"recustomize", "leave", "loading on", "join arena", "loading off"}},
        {"done but the room was left meanwhile: rejoined",
         true,
         false,
         true,
         RoomType::Coven,
         {"recustomize", "leave", "loading on", "join coven", "loading off"}},
        {"outside any room: never rejoins", false, true, false, std::nullopt, {"recustomize"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, since steps and the flags would otherwise carry over.
        rooms = std::make_shared<RecordingRooms>();
        rooms->inRoom = c.startsInRoom;
        rooms->recustomized = c.recustomized;
        rooms->leavesDuringActivity = c.leaves;
        rooms->roomType = c.room;
        ShowRecustomizePopupAction action(rooms);
        Run(action);
        EXPECT_EQ(rooms->steps, c.steps);
    }
}

TEST_F(OnlineRoomActivityActionTest, TheRejoinWaitsForTheRoomToBeLeftBeforeJoining) {
    rooms->recustomized = true;
    ShowRecustomizePopupAction action(rooms);
    Run(action, 12);  // the leave takes 600 ms to show
    EXPECT_EQ(rooms->steps,
              (std::vector<std::string>{"recustomize", "leave", "loading on", "join arena", "loading off"}));
}

TEST_F(OnlineRoomActivityActionTest, TheShopRunsUntilClosedAndOnlyAStateChangeRejoins) {
    // The two runs differ only in whether inRoom is cleared while the shop is open. notInRoom is
    // raised in both, so that flag alone must not cause a rejoin.
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves);
        rooms = std::make_shared<RecordingRooms>();
        rooms->leavesDuringActivity = leaves;
        ShowUniqShopPopupAction action(rooms);
        auto task = action.Execute({}, {});
        Frames(3);
        EXPECT_FALSE(task.IsCompleted()) << "open until closed";
        rooms->shopClosed.TrySetResult();
        rooms->notInRoom = true;
        Frames(10, 0.05f);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
        const std::vector<std::string> expected =
            leaves ? std::vector<std::string>{"shop", "leave", "loading on", "join arena", "loading off"}
                   : std::vector<std::string>{"shop"};
        EXPECT_EQ(rooms->steps, expected);
    }
}

TEST_F(OnlineRoomActivityActionTest, AnUnknownRoomTypeIsLoggedAndNotRejoined) {
    rooms->recustomized = true;
    rooms->roomType = static_cast<RoomType>(7);
    ShowRecustomizePopupAction action(rooms);
    Run(action);
    // The room is left and the loading screen opens and closes as usual; only the join is missing,
    // so an unsupported type does not leave the loading screen up.
    EXPECT_EQ(rooms->steps, (std::vector<std::string>{"recustomize", "leave", "loading on", "loading off"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "RoomType 7 is not supported"));
    EXPECT_THROW(ShowUniqShopPopupAction(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace CoreTests
