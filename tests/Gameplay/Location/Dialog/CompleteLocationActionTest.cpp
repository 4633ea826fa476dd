/*
 * Checks what happens when a player uses a location's exit: which screen is shown, when the
 * location is finished and whether a trip to the lobby follows. A recording environment stands
 * between the action and the game; it writes each step as text and keeps the popup open until the
 * test answers. The usual path is Execute, which runs up to the popup, then Answer, then one frame
 * in which the action ends. An environment's popup can be answered once, so tests with several
 * cases build a new environment and a new action for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Engine/GameObject.h"
#include "Gameplay/Location/Dialog/Interaction/CompleteLocationAction.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Meta/NetworkManager/ServerTime.h"
#include "Tasks/TaskCompletionSource.h"

namespace DialogTests {
namespace {

using Core::Gameplay::InteractionSystem::InteractionNames;
using Gameplay::Location::Dialog::CompleteLocationAction;
using Gameplay::Location::LocationData::LocationScenario;

// The popup is answered by the test; the steps are recorded as text, in order.
class RecordingCompleteEnvironment final : public Gameplay::Location::Dialog::ICompleteLocationEnvironment {
public:
    std::string CurrentLocationId() override { return "location1"; }
    // Matches the id too, so the location counts as complete only if the action asks about the
    // current one.
    bool IsCompleteLocation(const std::string& id) override { return complete && id == "location1"; }
    std::shared_ptr<LocationScenario> CurrentLocationScenario() override { return scenario; }
    // Runs the callback for the chosen screen immediately, before the answer callbacks are stored
    // and the task suspends. Steps taken on showing are therefore recorded right after the screen
    // and ahead of anything the answer causes.
    Tasks::Task<void> ShowLocationCompletePopup(Action completed, Action close, Action completedShow,
                                                Action incompletedShow) override {
        steps.push_back(allMainQuestsDone ? "complete screen" : "incomplete screen");
        // Either show callback may be empty, so it is tested before the call.
        if (allMainQuestsDone && completedShow) completedShow();
        if (!allMainQuestsDone && incompletedShow) incompletedShow();
        onCompleted = std::move(completed);
        onClose = std::move(close);
        // Suspends here until Answer completes the source, which keeps the action waiting as well.
        co_await answered.Task();
    }
    // Turns the arguments into one line, such as "finish location1 with scenario by location1_exit
    // in background". An absent actor id shows as "-", and without the background flag the line
    // ends in "to lobby".
    void StartFinishLocation(std::string locationId, std::shared_ptr<LocationScenario> finished,
                             std::optional<std::string> actorId, bool background) override {
        steps.push_back("finish " + locationId + (finished ? " with scenario" : "") + " by " +
                        actorId.value_or("-") + (background ? " in background" : " to lobby"));
    }
    void StartMoveToLobby() override { steps.push_back("to lobby"); }

    // The player's answer: the complete button (complete screen only) or closing.
    void Answer(bool accept) {
        // Needs a popup that has been shown, since that is when the callbacks are stored. The
        // callback runs before the task is completed, so the player's choice is already known when
        // the action resumes.
        if (accept)
            onCompleted();
        else
            onClose();
        answered.TrySetResult();
    }

    bool complete = false;
    bool allMainQuestsDone = true;
    std::shared_ptr<LocationScenario> scenario;
    std::vector<std::string> steps;
    Action onCompleted, onClose;
    Tasks::TaskCompletionSource<void> answered;
};

class CompleteLocationActionTest : public CoreTests::EngineFixture {
protected:
    // The exit and the player are doubles on real engine objects. The environment already exists
    // here, because its initialiser runs when the fixture is constructed.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* exit = Engine::GameObject::Create("Exit");
        point = exit->AddComponent<CoreTests::InteractionDoubles::FakeInteractable>();
        interactor = Engine::GameObject::Create("Player")
                         ->AddComponent<CoreTests::InteractionDoubles::FakeInteractor>();
        action = std::make_unique<CompleteLocationAction>(environment);
        action->_actorId = "location1_exit";
    }

    // The tests see only whether a scenario is present, so the hour and the empty item list are
    // just enough to construct one.
    std::shared_ptr<LocationScenario> Scenario() {
        GameShared::Location::Data::ScenarioLocationDto dto;
        dto.LocationStaticId = "location1";
        dto.ScenarioId = "sc_location1";
        return std::make_shared<LocationScenario>(dto, std::chrono::hours(1),
                                                  std::vector<Gameplay::Items::InventoryItemPair>{}, clock);
    }

    // Runs the action, answers the popup and checks that the action then ends.
    std::vector<std::string> RunAnswering(bool accept) {
        // Execute has to reach the popup within this call, because Answer uses the callbacks
        // stored there.
        auto task = action->Execute({interactor, point}, {});
        EXPECT_FALSE(task.IsCompleted()) << "the action waits for the player's answer";
        environment->Answer(accept);
        // The answer completes the popup's task, and the frame gives the waiting action its chance
        // to run on to the end.
        Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        // Result rethrows an error from the action. It is read only after completion, so an action
        // that hangs is reported by the check above.
        if (task.IsCompleted()) task.Result();
        return environment->steps;
    }

    Meta::NetworkManager::ServerTime clock;
    std::shared_ptr<RecordingCompleteEnvironment> environment =
        std::make_shared<RecordingCompleteEnvironment>();
    CoreTests::InteractionDoubles::FakeInteractable* point = nullptr;
    CoreTests::InteractionDoubles::FakeInteractor* interactor = nullptr;
    std::unique_ptr<CompleteLocationAction> action;
};

// Without a scenario the location is finished on acceptance, and the stay flag chooses between "in
// background" and "to lobby". With a scenario it is finished as soon as the screen is shown, in
// the background in both rows, and acceptance adds at most the trip to the lobby.
TEST_F(CompleteLocationActionTest, AnAcceptedScreenFinishesTheLocationAsTheScenarioAndStayFlagSay) {
    struct Case {
        const char* name;
        bool scenario;
        bool stay;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases{
        {"no scenario, to the lobby",
         false,
         false,
         {"complete screen", "finish location1 by location1_exit to lobby"}},
        {"no scenario, staying",
         false,
         true,
         {"complete screen", "finish location1 by location1_exit in background"}},
        {"scenario: finished when shown, then the trip",
         true,
         false,
         {"complete screen", "finish location1 with scenario by location1_exit in background", "to lobby"}},
        {"scenario, staying: finished when shown and no trip",
         true,
         true,
         {"complete screen", "finish location1 with scenario by location1_exit in background"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<RecordingCompleteEnvironment>();
        if (c.scenario) environment->scenario = Scenario();
        // The action was built on the previous environment, so it is made anew after the
        // replacement; otherwise its steps would go to the old record.
        action = std::make_unique<CompleteLocationAction>(environment);
        action->_actorId = "location1_exit";
        action->_stayOnLocation = c.stay;
        EXPECT_EQ(RunAnswering(true), c.steps);
        // An accepted screen leaves the interaction alone: no Break and no cancel request at the
        // exit.
        EXPECT_TRUE(point->executed.empty());
        EXPECT_EQ(point->cancelRequests, 0);
    }
}

// Closing has the same effect on both screens: one cancel request and one Break, carried out for
// the interactor that started the action.
TEST_F(CompleteLocationActionTest, AClosedScreenBreaksTheInteractionAndFinishesNothingWithoutAScenario) {
    struct Case {
        const char* name;
        bool allDone;
        std::vector<std::string> steps;
    };
    for (const auto& c : {Case{"incomplete screen", false, {"incomplete screen"}},
                          Case{"complete screen closed", true, {"complete screen"}}}) {
        SCOPED_TRACE(c.name);
        environment = std::make_shared<RecordingCompleteEnvironment>();
        environment->allMainQuestsDone = c.allDone;
        action = std::make_unique<CompleteLocationAction>(environment);
        // The exit double lives through the whole test, unlike the environment, so its records are
        // cleared to keep the counts per case.
        point->executed.clear();
        point->cancelRequests = 0;
        EXPECT_EQ(RunAnswering(false), c.steps);
        EXPECT_EQ(point->cancelRequests, 1);
        ASSERT_EQ(point->executed.size(), 1u);
        EXPECT_EQ(point->executed[0].first, InteractionNames::Break);
        EXPECT_EQ(point->executed[0].second, interactor);
    }
}

// The action ends within Execute, without a popup or a frame, and leaves the exit untouched.
TEST_F(CompleteLocationActionTest, ACompleteLocationOffersNothing) {
    environment->complete = true;
    auto task = action->Execute({interactor, point}, {});
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    EXPECT_TRUE(environment->steps.empty());
    EXPECT_TRUE(point->executed.empty());
}

TEST_F(CompleteLocationActionTest, TheCheckTakesTheActorFromTheChildrenAndWantsAnActorOrAnIdWithoutSpaces) {
    auto* exit = Engine::GameObject::Create("ExitPoint");
    auto* child = Engine::GameObject::Create("Altar", exit->GetTransform());
    auto* actor = child->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    // SetUp gave the action an id. It is cleared so that the actor found below the exit is the
    // only thing that can satisfy the check.
    action->_actorId.clear();
    action->Validate(exit);
    EXPECT_EQ(action->_actor.Get(), actor) << "taken from the children";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    CompleteLocationAction spaced(environment);
    spaced._actorId = "location1 exit";
    // The exit still has an actor among its children, yet the space in the id is reported.
    spaced.Validate(exit);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    CompleteLocationAction empty(environment);
    empty.Validate(Engine::GameObject::Create("Bare"));
    // The log count runs on through the test, so 2 means one new error: "Bare" has no actor in it
    // and the id is empty.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
    // The environment is required at construction, so a null one is refused there and not at the
    // first Execute.
    EXPECT_THROW(CompleteLocationAction(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace DialogTests
