/*
 * Drives tag switching and tag queries through real engine objects and compares the outcome with
 * exact lists. Taggable tests wire journal-writing action sequences to tags, so one shared list of
 * strings shows which sequences ran, in what order and whether they finished. Refusals and
 * misconfigured actions are read from the log that the engine fixture provides. Range and marking
 * tests build actors, initialise them against a fake actor manager and then ask a TagManager built
 * on that same manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Taggable/Actions/TagActions.h"
#include "Gameplay/Taggable/TagManager.h"
#include "Gameplay/Taggable/Taggable.h"

namespace CoreTests {
namespace {

using Gameplay::Taggable::Taggable;
using Gameplay::Taggable::TagManager;
using Gameplay::Taggable::TagNames;
using Gameplay::Taggable::VirtualTaggable;
using Journal = std::shared_ptr<std::vector<std::string>>;

// Wraps a single journal action in a sequence. The journal is shared, so entries land in the list
// the test reads: a run that finishes leaves the name and then the name with " done", and a run
// cut short leaves only the name.
std::shared_ptr<Core::Gameplay::Actions::ActionsSequence> JournalSequence(const std::string& name,
                                                                          const Journal& journal) {
    auto sequence = std::make_shared<Core::Gameplay::Actions::ActionsSequence>();
    sequence->AddAction(std::make_shared<ActionsDoubles::JournalAction>(name, journal));
    return sequence;
}

class TaggableTest : public EngineFixture {
protected:
    // A taggable configured before it wakes, as a template's would be.
    Taggable* MakeTaggable(std::vector<Taggable::TagState> states,
                           std::vector<Taggable::TagAction> actions = {}) {
        // The object is kept for the tests as well, because they need it for its transform, as the
        // expected action data and to destroy it.
        object = Engine::GameObject::Create("Crate");
        // An inactive object holds back the component's wake-up. Without this, the taggable would
        // wake inside AddComponent with no states or actions, and the initial states would not run
        // their add actions.
        object->SetActive(false);
        auto* taggable = object->AddComponent<Taggable>();
        taggable->_tagStates = std::move(states);
        taggable->_tagActions = std::move(actions);
        // Activation wakes the taggable with its fields already filled, so entries from initial
        // states are in the journal by the time this method returns.
        object->SetActive(true);
        return taggable;
    }

    // Pairs a tag with separate on and off sequences, so the journal tells the two directions
    // apart: "blood" writes "blood on" when added and "blood off" when removed.
    Taggable::TagAction Actions(TagNames tag, const std::string& name) {
        return Taggable::TagAction{tag, JournalSequence(name + " on", journal),
                                   JournalSequence(name + " off", journal)};
    }

    // Null until MakeTaggable runs; a second call in one test would replace it.
    Engine::GameObject* object = nullptr;
    // GoogleTest builds a new fixture object for each test, so each test starts with an empty
    // journal.
    Journal journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(TaggableTest, AddingAndRemovingRunTheActionsOnlyOnRealChanges) {
    auto* taggable = MakeTaggable({}, {Actions(TagNames::Blood, "blood")});

    EXPECT_TRUE(taggable->AddTag(TagNames::Blood));
    // The tag is already on, so the call reports no change. The return value and the journal have
    // to agree on this.
    EXPECT_FALSE(taggable->AddTag(TagNames::Blood));
    EXPECT_TRUE(taggable->IsTag(TagNames::Blood));
    EXPECT_TRUE(taggable->RemoveTag(TagNames::Blood));
    EXPECT_FALSE(taggable->RemoveTag(TagNames::Blood));
    EXPECT_FALSE(taggable->IsTag(TagNames::Blood));

    // Four switching calls but only two changes, so two sequences ran with two entries each. A
    // repeated call that still ran its actions would show up here as a doubled pair.
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"blood on", "blood on done", "blood off", "blood off done"}));
}

TEST_F(TaggableTest, ATagSwitchedOffAndOnAgainReusesItsState) {
    auto* taggable = MakeTaggable({});
    taggable->AddTag(TagNames::Danger);
    taggable->RemoveTag(TagNames::Danger);
    taggable->AddTag(TagNames::Danger);
    // Add, remove and add again must leave one entry. Appending on the second add would give two
    // states for one tag.
    EXPECT_EQ(taggable->_tagStates.size(), 1u);
    EXPECT_TRUE(taggable->IsTag(TagNames::Danger));
}

TEST_F(TaggableTest, NoneIsRefusedWithAnError) {
    // Actions are configured for None on purpose: the empty journal then shows that the refusal
    // stops them, not that there was nothing to run.
    auto* taggable = MakeTaggable({}, {Actions(TagNames::None, "none")});
    EXPECT_FALSE(taggable->AddTag(TagNames::None));
    EXPECT_FALSE(taggable->RemoveTag(TagNames::None));
    EXPECT_TRUE(journal->empty());
    EXPECT_TRUE(taggable->_tagStates.empty());
    // Each refused call logs its own line, which names the operation, the tag and the object.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"AddTag None Crate", "RemoveTag None Crate"}));
}

TEST_F(TaggableTest, AtCreationEveryInitialStateRunsItsAddActionsButOnlyActiveOnesAreOn) {
    // The actions are listed in another order than the states, to show which list leads. States
    // do: MainQuest comes first and runs both of its actions in their listed order, then Dialog
    // runs although it is inactive. Blood has no action and writes nothing.
    auto* taggable =
        MakeTaggable({{TagNames::MainQuest, true}, {TagNames::Dialog, false}, {TagNames::Blood, true}},
                     {Actions(TagNames::Dialog, "dialog"), Actions(TagNames::MainQuest, "quest"),
                      Actions(TagNames::MainQuest, "quest marker")});
    EXPECT_EQ(*journal, (std::vector<std::string>{"quest on", "quest on done", "quest marker on",
                                                  "quest marker on done", "dialog on", "dialog on done"}));
    // Inactive Dialog is left out, and the rest keep the order of the states.
    EXPECT_EQ(taggable->CurrentTags(), (std::vector<TagNames>{TagNames::MainQuest, TagNames::Blood}));
    EXPECT_FALSE(taggable->IsTag(TagNames::Dialog));
    // The inactive state is reused when the tag is switched on.
    EXPECT_TRUE(taggable->AddTag(TagNames::Dialog));
    EXPECT_EQ(taggable->_tagStates.size(), 3u);
}

TEST_F(TaggableTest, TheActionsRunOnTheTaggablesObjectUntilItIsDestroyed) {
    auto action = std::make_shared<ActionsDoubles::JournalAction>("glow", journal);
    // Five frames keep the action busy, so it is still under way when the object is destroyed
    // below.
    action->frames = 5;
    action->throwsIfCancelled = true;
    auto sequence = std::make_shared<Core::Gameplay::Actions::ActionsSequence>();
    sequence->AddAction(action);
    auto* taggable = MakeTaggable({}, {Taggable::TagAction{TagNames::Broken, sequence, nullptr}});

    taggable->AddTag(TagNames::Broken);
    // The action receives the taggable's own object as data and the taggable's destroy token,
    // which ties the run to the object's lifetime.
    EXPECT_EQ(action->lastData, object);
    EXPECT_TRUE(action->lastToken == taggable->DestroyCancellationToken());
    // No remove sequence: switching off runs nothing and fails nothing.
    EXPECT_TRUE(taggable->RemoveTag(TagNames::Broken));
    Engine::Object::Destroy(object);
    // Eight frames outlast the action's five. Had it survived the destruction, "glow done" would
    // have joined the journal by now.
    Frames(8);
    EXPECT_EQ(*journal, (std::vector<std::string>{"glow"}));
}

TEST_F(TaggableTest, SetViewScaleScalesTheViewNodeWhenThereIsOne) {
    auto* taggable = MakeTaggable({});
    taggable->SetViewScale(2.0f);
    // With no view node set, the object's own scale must stay at 1 and not be scaled in its place.
    EXPECT_EQ(object->GetTransform()->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f}));
    auto* view = Engine::GameObject::Create("View", object->GetTransform());
    // Assigned after waking, so SetViewScale has to look at the field on each call.
    taggable->_viewTransform = view->GetTransform();
    taggable->SetViewScale(0.5f);
    EXPECT_EQ(view->GetTransform()->LocalScale(), (Engine::Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TaggableTest, TagActionsSwitchTheirTagAndFailWithoutATaggable) {
    auto* taggable = MakeTaggable({}, {Actions(TagNames::Reset, "reset")});
    auto add = std::make_shared<Gameplay::Taggable::Actions::TagAddAction>();
    add->_taggable = taggable;
    add->_tagName = TagNames::Reset;
    auto remove = std::make_shared<Gameplay::Taggable::Actions::TagRemoveAction>();
    remove->_taggable = taggable;
    remove->_tagName = TagNames::Reset;
    // This action gets a tag but no taggable, which makes it the failing step.
    auto unset = std::make_shared<Gameplay::Taggable::Actions::TagAddAction>();
    unset->_tagName = TagNames::Reset;

    // The failing action sits between the other two, so the "reset off" entries prove that the
    // sequence went past it.
    Core::Gameplay::Actions::ActionsSequence sequence({add, unset, remove});
    auto run = sequence.Execute(object, {});
    EXPECT_TRUE(run.IsCompleted()) << "both complete at once";
    EXPECT_EQ(*journal,
              (std::vector<std::string>{"reset on", "reset on done", "reset off", "reset off done"}));
    EXPECT_FALSE(taggable->IsTag(TagNames::Reset));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << "the unset one fails and the sequence runs on";
}

TEST_F(TaggableTest, ValidationFillsAnUnsetTaggableFromTheObjectsChildrenAndThenRequiresOne) {
    auto* owner = Engine::GameObject::Create("Owner");
    auto* child = Engine::GameObject::Create("Child", owner->GetTransform());
    // The search has to find taggables on inactive children too.
    child->SetActive(false);
    auto* taggable = child->AddComponent<Taggable>();
    Gameplay::Taggable::Actions::TagAddAction found;
    found.Validate(owner);
    EXPECT_EQ(found._taggable.Get(), taggable);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    Gameplay::Taggable::Actions::TagRemoveAction missing;
    missing.Validate(Engine::GameObject::Create("Lonely"));
    EXPECT_EQ(missing._taggable.Get(), nullptr);
    // The log accumulates over the test. It was at 0 after the first validation, so this one error
    // comes from the object without a taggable.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
}

// Needs no engine fixture, as the tags live in a plain object. Unlike Taggable, it accepts None as
// an ordinary member.
TEST(VirtualTaggableTest, KeepsASetOfTagsIncludingNoneWithoutActions) {
    VirtualTaggable taggable;
    EXPECT_TRUE(taggable.AddTag(TagNames::None));
    EXPECT_TRUE(taggable.AddTag(TagNames::Blood));
    EXPECT_FALSE(taggable.AddTag(TagNames::Blood));
    EXPECT_EQ(taggable.CurrentTags(), (std::vector<TagNames>{TagNames::None, TagNames::Blood}));
    EXPECT_TRUE(taggable.RemoveTag(TagNames::None));
    EXPECT_FALSE(taggable.RemoveTag(TagNames::None));
    EXPECT_TRUE(taggable.IsTag(TagNames::Blood));
    EXPECT_FALSE(taggable.IsTag(TagNames::None));
}

// Actors on engine objects with tags, registered with a plain registry.
class TagManagerTest : public EngineFixture {
protected:
    // Builds an actor fully before Initialize hands it to the manager that the queries go through.
    // The tags are ignored when withTaggable is false.
    Core::Gameplay::ActorSystem::Actor* AddActor(const std::string& id, Engine::Vector3 position,
                                                 std::vector<TagNames> tags, bool withTaggable = true) {
        auto* object = Engine::GameObject::Create(id);
        object->GetTransform()->SetPosition(position);
        auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
        if (withTaggable) {
            auto* taggable = object->AddComponent<Taggable>();
            for (auto tag : tags) taggable->AddTag(tag);
        }
        actor->_states = std::make_shared<Core::Gameplay::States::StatesController>();
        actor->SetConfiguration(std::make_shared<ActorDoubles::FakeActorConfiguration>(id, "crate"));
        actor->Initialize(*actors, Core::Gameplay::States::StateNames::Main);
        return actor;
    }

    // Drops the distances but keeps the order, so comparisons also check how results are sorted.
    static std::vector<std::string> Ids(const std::vector<TagManager::ActorInRange>& found) {
        std::vector<std::string> ids;
        for (const auto& [actor, distance] : found) ids.push_back(actor->Id());
        return ids;
    }

    // Must stay declared before the tag manager: members are initialised in declaration order, and
    // the manager is built from this pointer.
    std::shared_ptr<ActorDoubles::FakeActorManager> actors =
        std::make_shared<ActorDoubles::FakeActorManager>();
    TagManager tags{actors};
};

TEST_F(TagManagerTest, TheRangeIsStrictAtBothBoundsAndGivesSquaredDistances) {
    // Distances 2 and 5 equal the bounds and are left out; 3 passes, as 4 < 9 < 25 in squares.
    AddActor("at_min", {2, 0, 0}, {});
    AddActor("inside", {0, 3, 0}, {});
    AddActor("at_max", {0, 0, 5}, {});
    AddActor("beyond", {6, 0, 0}, {});
    // Distance 3 is well within range, so only the lack of a taggable can exclude this actor. The
    // hidden virtual actor below is given an in-range position for the same reason.
    AddActor("no_taggable", {3, 0, 0}, {}, false);
    Core::Gameplay::ActorSystem::VirtualActor hidden(nullptr, {3, 0, 0}, {});
    hidden.SetConfiguration(std::make_shared<ActorDoubles::FakeActorConfiguration>("hidden", "crate"));
    hidden.Initialize(*actors, Core::Gameplay::States::StateNames::Hidden);

    const auto found = tags.GetActorsInRange({0, 0, 0}, 2.0f, 5.0f, {}, {});

    ASSERT_EQ(Ids(found), (std::vector<std::string>{"inside"}));
    // The pair carries 9, the square of 3; a caller that wants the distance has to take the root.
    EXPECT_FLOAT_EQ(found[0].second, 9.0f);
    // A local actor dies before the fixture's manager does, so it is disposed of while both still
    // exist.
    hidden.Dispose();
}

TEST_F(TagManagerTest, TagFiltersNeedEveryWantedTagAndNoUnwantedOne) {
    AddActor("blood_quest", {1, 0, 0}, {TagNames::Blood, TagNames::MainQuest});
    AddActor("blood", {2, 0, 0}, {TagNames::Blood});
    AddActor("blood_danger", {3, 0, 0}, {TagNames::Blood, TagNames::Danger});
    AddActor("plain", {4, 0, 0}, {});
    struct Case {
        std::vector<TagNames> with;
        std::vector<TagNames> without;
        std::vector<std::string> expected;
    };
    // Empty lists filter nothing. Wanted tags must all be present, while a single unwanted one is
    // enough to reject: in the last case blood_danger and blood_quest each carry just one of the
    // two.
    const Case cases[] = {
        {{}, {}, {"blood_quest", "blood", "blood_danger", "plain"}},
        {{TagNames::Blood}, {}, {"blood_quest", "blood", "blood_danger"}},
        {{TagNames::Blood, TagNames::MainQuest}, {}, {"blood_quest"}},
        {{TagNames::Blood}, {TagNames::Danger}, {"blood_quest", "blood"}},
        {{}, {TagNames::Danger, TagNames::MainQuest}, {"blood", "plain"}},
    };
    // Actors were added in order of distance, so these lists don't reveal which of the two orders
    // the uncounted query follows.
    for (const auto& c : cases)
        EXPECT_EQ(Ids(tags.GetActorsInRange({0, 0, 0}, 0.0f, 10.0f, c.with, c.without)), c.expected);
}

TEST_F(TagManagerTest, TheCountedQueryGivesTheNearestFirstUpToCount) {
    // Added out of order on purpose, so that a result in order of adding would fail.
    AddActor("far", {4, 0, 0}, {});
    AddActor("near", {1, 0, 0}, {});
    AddActor("middle", {0, 2, 0}, {});
    EXPECT_EQ(Ids(tags.GetActorsInRange({0, 0, 0}, 0.0f, 10.0f, {}, {}, 2)),
              (std::vector<std::string>{"near", "middle"}));
    // A count above the number of matches returns them all, and a count of 0 returns none.
    EXPECT_EQ(Ids(tags.GetActorsInRange({0, 0, 0}, 0.0f, 10.0f, {}, {}, 10)),
              (std::vector<std::string>{"near", "middle", "far"}));
    EXPECT_TRUE(tags.GetActorsInRange({0, 0, 0}, 0.0f, 10.0f, {}, {}, 0).empty());
}

TEST_F(TagManagerTest, MarksReachOnlyActorsThatExistHaveATaggableAndPassTheCheck) {
    auto* seen = AddActor("seen", {1, 0, 0}, {TagNames::Sense_Available});
    auto* unseen = AddActor("unseen", {2, 0, 0}, {});
    AddActor("bare", {3, 0, 0}, {}, false);

    // Each id is a different case: check tag present, check tag absent, no taggable, and unknown
    // id. The vector type is spelled out because MarkActors also takes actor pointers, as below.
    tags.MarkActors(std::vector<std::string>{"seen", "unseen", "bare", "missing"}, TagNames::Sense_Activated,
                    TagNames::Sense_Available);
    EXPECT_TRUE(seen->Taggable()->IsTag(TagNames::Sense_Activated));
    EXPECT_FALSE(unseen->Taggable()->IsTag(TagNames::Sense_Activated));

    // With no check tag given, the actor that was just passed over is marked.
    tags.MarkActor("unseen", TagNames::Footsteps);
    tags.MarkActor("missing", TagNames::Footsteps);
    EXPECT_TRUE(unseen->Taggable()->IsTag(TagNames::Footsteps));

    tags.MarkActors(std::vector<Core::Gameplay::ActorSystem::IActor*>{seen, unseen}, TagNames::Dialog);
    EXPECT_TRUE(seen->Taggable()->IsTag(TagNames::Dialog));
    EXPECT_TRUE(unseen->Taggable()->IsTag(TagNames::Dialog));

    // The unknown id stands in the middle, so the last actor shows that the loop carries on after
    // it.
    tags.UnMarkActors({"seen", "missing", "unseen"}, TagNames::Dialog);
    EXPECT_FALSE(seen->Taggable()->IsTag(TagNames::Dialog));
    EXPECT_FALSE(unseen->Taggable()->IsTag(TagNames::Dialog));
    // A null actor has to be accepted quietly; the call only needs to return.
    tags.UnMarkActor(nullptr, TagNames::Dialog);
}

}  // namespace
}  // namespace CoreTests
