// The editor checks of the two sides of an interaction: both take the actor of their own object; the
// interactor reports its absence; the interactable checks each entry's actions against its own object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionsSequence.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Engine/GameObject.h"

namespace {

using namespace Core::Gameplay::InteractionSystem;
using CoreTests::ActorDoubles::FakeActor;
using Engine::GameObject;

// Records the objects it is checked against.
class RecordingAction final : public InteractionActionBase {
public:
    // An empty coroutine is enough to satisfy the interface, since neither test here executes an
    // action.
    Tasks::Task<void> Execute(InteractEventArgs, Tasks::CancellationToken) override { co_return; }
    std::vector<GameObject*> checkedAgainst;

protected:
    // Each call appends, without filtering duplicates, so the recorded list shows how often the
    // check ran as well as which object it was given.
    void OnValidate(GameObject* gameObject) override { checkedAgainst.push_back(gameObject); }
};

class InteractionValidationTest : public CoreTests::EngineFixture {};

TEST_F(InteractionValidationTest, BothSidesTakeTheActorOfTheirObjectAndOnlyTheInteractorReportsItsAbsence) {
    struct Case {
        const char* what;
        bool interactor;
        bool withActor;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"interactor with an actor", true, true, {}},
        {"interactor without", true, false, {"Not found actor on Interactor Player"}},
        {"interactable with an actor", false, true, {}},
        {"interactable without", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = GameObject::Create("Player");
        object->SetActive(false);  // checked as an asset: not woken, so nothing is taken on the way
        // The actor is added before the component under test, so it is already on the object when
        // OnValidate looks for it.
        FakeActor* actor = c.withActor ? object->AddComponent<FakeActor>("player") : nullptr;
        // Cleared before the component is added, so an error logged while adding it would count
        // against the case just like one from OnValidate.
        log->Clear();
        Core::Gameplay::ActorSystem::IActor* taken = nullptr;
        if (c.interactor) {
            auto* interactor = object->AddComponent<Interactor>();
            interactor->OnValidate();
            taken = interactor->_actor;
        } else {
            auto* interactable = object->AddComponent<Interactable>();
            interactable->OnValidate();
            taken = interactable->_actor;
        }
        // Without an actor both pointers are null, so this one comparison covers finding the right
        // actor and finding none.
        EXPECT_EQ(taken, actor);
        // The whole list of errors is compared: an empty expectation means that no error at all
        // may be logged, which is how the silence of the interactable is checked.
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.lines);
    }
}

TEST_F(InteractionValidationTest, TheInteractableChecksEveryEntrysActionsAgainstItsOwnObject) {
    GameObject* object = GameObject::Create("Door");
    object->SetActive(false);
    auto* interactable = object->AddComponent<Interactable>();
    auto first = std::make_shared<RecordingAction>();
    auto second = std::make_shared<RecordingAction>();
    // Each action gets an entry and a one-element sequence of its own, so a check that stopped
    // after the first entry would leave the second recorder empty.
    for (const auto& action : {first, second}) {
        auto entry = std::make_shared<Interactable::Action>();
        entry->_sequence =
            std::make_shared<InteractionActionsSequence>(InteractionActionsSequence::ActionList{action});
        interactable->_interactionActions.push_back(entry);
    }
    // An entry without a sequence and a null entry both have to be passed over; dereferencing
    // either would break the test before its expectations run.
    auto withoutSequence = std::make_shared<Interactable::Action>();
    withoutSequence->_sequence = nullptr;
    interactable->_interactionActions.push_back(withoutSequence);
    interactable->_interactionActions.push_back(nullptr);

    interactable->OnValidate();
    // Equality with a one-element list demands exactly one call, made with the door itself; a
    // repeated check would fail as well.
    EXPECT_EQ(first->checkedAgainst, (std::vector<GameObject*>{object}));
    EXPECT_EQ(second->checkedAgainst, (std::vector<GameObject*>{object}));
}

}  // namespace
