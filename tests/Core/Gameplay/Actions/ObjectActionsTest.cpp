/*
 * Runs the object actions on a small hierarchy, Chest with Lid below it and Lock below Lid, and
 * checks the objects, the log and the doubles afterwards. Most tests set the action's fields, pass
 * it to RunNow with the chest as data object and read the changed state. Validation is checked
 * apart from execution, through the error lines it writes to the fixture's log. That log collects
 * over a whole test, so steps that count or list errors need it empty or cleared first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/CountingAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/ObjectActions.h"
#include "Core/Gameplay/Conditions/ICondition.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Actions;

// An empty component that gives the enable and disable actions something whose enabled flag can be
// switched.
class Marker final : public Engine::Component {};

// Gives a fixed answer and remembers the object it was asked about, so a test can check both the
// outcome and the argument passed on by the action.
class AnswerCondition final : public Core::Gameplay::Conditions::ICondition {
public:
    explicit AnswerCondition(bool answer) : answer(answer) {}
    bool Check(Engine::GameObject* target) override {
        asked = target;
        return answer;
    }
    bool answer;
    Engine::GameObject* asked = nullptr;
};

class ObjectActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Engine::GameObject::Create("Chest");
        lid = Engine::GameObject::Create("Lid", root->GetTransform());
        lock = Engine::GameObject::Create("Lock", lid->GetTransform());
        marker = lid->AddComponent<Marker>();
    }

    // Runs an action that completes at once on the root.
    static void RunNow(IAction& action, Engine::GameObject* data) {
        // Reading Result rethrows a failure kept in the task, so a failed action cannot pass
        // unnoticed. A failed ASSERT here leaves this helper only; the calling test goes on.
        auto task = action.Execute(data, {});
        ASSERT_TRUE(task.IsCompleted()) << "completes at once";
        std::move(task).Result();
    }

public:
    // Public because the lambdas in the case table reach these through an ObjectActionsTest
    // reference, which C++ does not allow a derived test class to do with protected members.
    Engine::GameObject* root = nullptr;
    Engine::GameObject* lid = nullptr;
    Engine::GameObject* lock = nullptr;
    Marker* marker = nullptr;
};

TEST_F(ObjectActionsTest, SwitchingActionsChangeTheObjectsAndComponents) {
    // One row per action: make builds it from the fixture's objects, read fetches the state it
    // should change, and before and after are that state around the run.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<IAction>(ObjectActionsTest&)> make;
        std::function<bool(ObjectActionsTest&)> read;
        bool before;
        bool after;
    };
    const std::vector<Case> cases{
        {"disable object",
         [](auto& t) {
             auto a = std::make_shared<DisableGameObjectAction>();
             a->m_gameObject = t.lid;
             return a;
         },
         [](auto& t) { return t.lid->ActiveSelf(); }, true, false},
        {"enable object",
         [](auto& t) {
             auto a = std::make_shared<EnableGameObjectAction>();
             a->m_gameObject = t.lid;
             return a;
         },
         [](auto& t) { return t.lid->ActiveSelf(); }, false, true},
        {"disable component",
         [](auto& t) {
             auto a = std::make_shared<DisableBehaviourAction>();
             a->m_behaviour = t.marker;
             return a;
         },
         [](auto& t) { return t.marker->Enabled(); }, true, false},
        {"enable component",
         [](auto& t) {
             auto a = std::make_shared<EnableBehaviourAction>();
             a->m_behaviour = t.marker;
             return a;
         },
         [](auto& t) { return t.marker->Enabled(); }, false, true},
        {"set active list",
         [](auto& t) {
             auto a = std::make_shared<GameObjectsSetActiveAction>();
             // Lid is listed twice, first off and then on. The expected end state is active, so
             // the entries are applied in order and the last one for an object wins.
             a->_objects = {{t.lock, true}, {t.lid, false}, {t.lid, true}};
             return a;
         },
         [](auto& t) { return t.lid->ActiveSelf() && t.lock->ActiveSelf(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three targets are put in the starting state, whichever one the row uses, so nothing
        // carries over from the row before.
        lid->SetActive(c.before);
        lock->SetActive(c.before);
        marker->SetEnabled(c.before);
        // Makes sure the state really starts at the other value; otherwise an action that does
        // nothing could pass.
        ASSERT_EQ(c.read(*this), c.before);
        auto action = c.make(*this);
        RunNow(*action, root);
        EXPECT_EQ(c.read(*this), c.after);

        action->Validate(root);
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << "a target inside the object is valid";
    }
}

TEST_F(ObjectActionsTest, AnUnsetTargetFailsTheRunAndValidation) {
    // The actions are left as constructed, with no target set. The name beside each one is also
    // the text expected in its error line.
    const std::vector<std::pair<const char*, std::shared_ptr<IAction>>> cases{
        {"DisableGameObjectAction", std::make_shared<DisableGameObjectAction>()},
        {"EnableGameObjectAction", std::make_shared<EnableGameObjectAction>()},
        {"DisableBehaviourAction", std::make_shared<DisableBehaviourAction>()},
        {"EnableBehaviourAction", std::make_shared<EnableBehaviourAction>()},
        {"SetLayerAction", std::make_shared<SetLayerAction>()},
        {"SetTransformPositionAction", std::make_shared<SetTransformPositionAction>()},
        {"ExecuteChildrenTransitionAction", std::make_shared<ExecuteChildrenTransitionAction>()},
        {"ConditionalObjectStatesAction", std::make_shared<ConditionalObjectStatesAction>()},
    };
    for (const auto& [name, action] : cases) {
        SCOPED_TRACE(name);
        log->Clear();
        // Both Execute and Result are inside the block, so it does not matter whether the
        // exception leaves the call directly or is kept in the task.
        EXPECT_THROW(
            {
                auto task = action->Execute(root, {});
                std::move(task).Result();
            },
            Engine::MissingReferenceException);
        action->Validate(root);
        EXPECT_TRUE(
            log->Contains(Engine::LogType::Error, std::string("[Chest] ") + name + ": Value is required"));
    }
}

TEST_F(ObjectActionsTest, ConditionalStateFollowsWhetherTheAnswerMatches) {
    // The four rows are the full truth table: the object ends up active exactly when the answer
    // equals conditionState. With false wanted and false answered it is switched on, with false
    // wanted and true answered it is switched off.
    struct Case {
        bool conditionState;
        bool answer;
        bool active;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true},
                         Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.conditionState << c.answer);
        // Starts from the opposite of the expected state, so the action has to write the value in
        // both directions.
        lid->SetActive(!c.active);
        ConditionalObjectStatesAction action;
        action.m_gameObject = lid;
        auto condition = std::make_shared<AnswerCondition>(c.answer);
        action.m_condition = condition;
        action.m_conditionState = c.conditionState;
        RunNow(action, root);
        EXPECT_EQ(lid->ActiveSelf(), c.active);
        EXPECT_EQ(condition->asked, root) << "asked about the data object";
    }
}

TEST_F(ObjectActionsTest, DestroyGoesThroughTheAssetsManagerAndMayNotTargetTheValidatedObject) {
    auto assets = std::make_shared<CountingAssetsManager>();
    Core::App::SetAssetsManager(assets);
    DestroyGameObjectAction action;
    // Unlike the actions in the unset target test, this one completes without an exception when it
    // has no target.
    RunNow(action, root);
    EXPECT_TRUE(assets->destroyed.empty()) << "no target: nothing";

    // A Ref can be asked whether its object is gone. The plain lock pointer cannot, and must not
    // be followed after the destruction.
    Engine::Ref<Engine::GameObject> target(lock);
    action.m_gameObject = lock;
    RunNow(action, root);
    // The destruction is checked after one frame has passed, not straight after the run.
    Frames(1);
    EXPECT_EQ(assets->destroyed, (std::vector<std::string>{"Lock"}));
    EXPECT_TRUE(target.IsMissing());

    action.m_gameObject = root;
    action.Validate(root);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "[Chest] DestroyGameObjectAction: Value must not be the same as main object"));
}

TEST_F(ObjectActionsTest, ChildrenTransitionsAreShownOnTheObjectAndItsActiveDescendants) {
    auto* own = root->AddComponent<Core::Transition::TransitionsGroup>();
    // Lock is a grandchild of the chest, so finding this group shows that the search goes deeper
    // than the direct children.
    auto* below = lock->AddComponent<Core::Transition::TransitionsGroup>();
    auto* hiddenObject = Engine::GameObject::Create("Hidden", root->GetTransform());
    auto* hidden = hiddenObject->AddComponent<Core::Transition::TransitionsGroup>();
    hiddenObject->SetActive(false);
    ExecuteChildrenTransitionAction action;
    action._transform = root->GetTransform();
    action._visible = true;
    RunNow(action, root);
    EXPECT_TRUE(own->IsVisible());
    EXPECT_TRUE(below->IsVisible());
    EXPECT_FALSE(hidden->IsVisible()) << "inactive objects are left alone";
    EXPECT_LT(below->Progress(), 1.0f) << "smooth: still playing when the action is done";

    // The second run comes while the first transition is still playing. The groups must turn to
    // hidden at once, without waiting for it to end.
    action._visible = false;
    RunNow(action, root);
    EXPECT_FALSE(own->IsVisible());
    EXPECT_FALSE(below->IsVisible());
}

TEST_F(ObjectActionsTest, LayerAndPositionAreWrittenToTheObjects) {
    SetLayerAction layer;
    layer.m_gameObject = lid;
    layer.m_layer = 5;
    RunNow(layer, root);
    EXPECT_EQ(lid->Layer(), 5);
    // m_recursively has not been touched, so its default carries the layer down from Lid to Lock.
    EXPECT_EQ(lock->Layer(), 5);
    // With recursion off, Lid goes back to layer 0 while Lock keeps the 5 from the first run.
    layer.m_recursively = false;
    layer.m_layer = SetLayerAction::DefaultLayer;
    RunNow(layer, root);
    EXPECT_EQ(lid->Layer(), 0);
    EXPECT_EQ(lock->Layer(), 5);

    // Moves the parent away from the origin so that local and world positions differ. With Lid at
    // x = 10, a local x of 1 gives Lock a world x of 11.
    lid->GetTransform()->SetPosition({10.0f, 0.0f, 0.0f});
    SetTransformPositionAction position;
    position.m_transform = lock->GetTransform();
    position.m_position = {1.0f, 2.0f, 3.0f};
    RunNow(position, root);
    EXPECT_EQ(lock->GetTransform()->LocalPosition(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(lock->GetTransform()->Position(), (Engine::Vector3{11.0f, 2.0f, 3.0f}));
    // The same vector is now taken as a world position. Lock lands at x = 1 although its parent is
    // at x = 10, which makes its local x -9.
    position.m_local = false;
    RunNow(position, root);
    EXPECT_EQ(lock->GetTransform()->Position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));

    // An equally empty SetLayerAction logs an error on Chest, as the unset target test shows. On
    // this object, named Chest_Base, it logs none.
    auto* base = Engine::GameObject::Create("Chest_Base");
    SetLayerAction empty;
    empty.Validate(base);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << "a base template may leave it empty";
}

TEST_F(ObjectActionsTest, LogActionLogsItsMessageEvenWhenValidationRejectsIt) {
    LogAction action;
    action.m_message = "door opened";
    // The space in the message is what validation objects to. Execution does not look at that
    // verdict, and the run below logs the text unchanged.
    action.Validate(root);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Chest] LogAction: White spaces is not allowed"));
    RunNow(action, root);
    EXPECT_EQ(log->Lines(Engine::LogType::Log), (std::vector<std::string>{"LogAction: door opened"}));
}

TEST_F(ObjectActionsTest, EditorEventCallsItsListenersInOrderAndNeedsOne) {
    EditorEventAction action;
    action.Validate(root);
    // Only the prefix is compared, so the wording of the error after it is left open.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Chest] EditorEventAction: "));
    log->Clear();

    std::vector<std::string> calls;
    // Each listener adds its own word to the list, which shows in one comparison that both were
    // called, once each, and in the order they were added.
    action.m_event.AddPersistentListener(lid, "Open", [&] { calls.push_back("open"); });
    action.m_event.AddPersistentListener(lock, "Unlock", [&] { calls.push_back("unlock"); });
    action.Validate(root);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    RunNow(action, root);
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "unlock"}));
}

TEST_F(ObjectActionsTest, TheSetActiveListChecksEachEntryAgainstTheObject) {
    GameObjectsSetActiveAction action;
    // An empty list is itself an error, even though there is no entry to complain about.
    action.Validate(root);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "[Chest] GameObjectsSetActiveAction: Value is required"));

    // An entry built on its own has no object to be checked against, so it is refused with a
    // message instead of being compared.
    GameObjectsSetActiveAction::GameObjectState loose(lid, true);
    std::string error;
    EXPECT_FALSE(loose.ValidateGameObject(lid, error));
    EXPECT_EQ(error, "Validation context is not set");

    log->Clear();
    auto* outside = Engine::GameObject::Create("Elsewhere");
    // Lid is below the chest and Elsewhere has no parent, so exactly one of the two entries may be
    // reported.
    action._objects = {{lid, true}, {outside, false}};
    action.Validate(root);
    EXPECT_EQ(
        log->Lines(Engine::LogType::Error),
        (std::vector<std::string>{"[Chest] GameObjectsSetActiveAction: Value must not be outside prefab"}));
    // The same kind of check that failed for the loose entry now passes, because validating the
    // action has given its entries their context.
    EXPECT_TRUE(action._objects[0].ValidateGameObject(lid, error));
}

}  // namespace
}  // namespace CoreTests
