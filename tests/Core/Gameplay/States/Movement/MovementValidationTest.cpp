// The editor checks of the movement handlers: what each one logs for a missing reference, a zero number, a
// fine record and a base template.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/InteractionSystem/InteractionDoubles.h"
#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/FlyingForwardMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/FlyingToCameraMovementStateHandler.h"
#include "Core/Gameplay/States/Movement/LookAtPlayerControllerStateHandler.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Transform.h"
#include "Utils/Animations/VatAnimationsController.h"

namespace {

using namespace Core::Gameplay::States::Movement;
using CoreTests::InteractionDoubles::FakeInteractable;
using Engine::GameObject;

// The actor's object as a case wants it: an interactable and an animator, or not.
struct Actor {
    GameObject* object = nullptr;
    // Stays null when the case asks for no interactable. The handler builders copy it as it is, so
    // the null reaches the handler and Validate has something to report.
    FakeInteractable* interactable = nullptr;
};

// Builds the object under test. The animator goes on a child called "Model", not on the object
// itself, so a handler has to search below the object to find it.
Actor MakeActor(const std::string& name, bool withInteractable, bool withAnimator) {
    Actor actor{GameObject::Create(name)};
    if (withInteractable) actor.interactable = actor.object->AddComponent<FakeInteractable>();
    if (withAnimator)
        GameObject::Create("Model", actor.object->GetTransform())->AddComponent<Engine::Animator>();
    return actor;
}

// Each call creates a new child, even for a name already used under the same actor.
Engine::Transform* Node(const Actor& actor, const char* name) {
    return GameObject::Create(name, actor.object->GetTransform())->GetTransform();
}

// The interactable is set in both modes, so configured decides only about the numbers and the
// transform. The ray test and the largest upward angle are never set here. Their defaults already
// pass validation, so a case that wants them reported must clear them with a tweak.
std::shared_ptr<BaseAsyncMovementStateHandler> FlyingForward(const Actor& actor, bool configured) {
    auto handler = std::make_shared<FlyingForwardMovementStateHandler>();
    handler->_interactable = actor.interactable;
    if (configured) {
        handler->m_flyingTime = 3;
        handler->m_flyingSpeed = 2;
        handler->m_flyingAccTime = 0.5f;
        handler->m_upwardSpeed = 4;
        handler->m_movementTransform = Node(actor, "Body");
    }
    return handler;
}

// Unconfigured, the handler lacks its flying time and both transforms, which gives the three lines
// of "to camera defaults". The curve distance, the angles and the start direction keep their
// defaults, and those log nothing.
std::shared_ptr<BaseAsyncMovementStateHandler> FlyingToCamera(const Actor& actor, bool configured) {
    auto handler = std::make_shared<FlyingToCameraMovementStateHandler>();
    handler->_interactable = actor.interactable;
    if (configured) {
        handler->m_flyingTime = 2;
        handler->m_rotationTarget = Node(actor, "Head");
        handler->m_movementTransform = Node(actor, "Body");
    }
    return handler;
}

// The rotation speed keeps its default, which validation accepts. The cases that expect a line
// about it set it to 0 themselves.
std::shared_ptr<BaseAsyncMovementStateHandler> LookAt(const Actor& actor, bool configured) {
    auto handler = std::make_shared<LookAtPlayerControllerStateHandler>();
    handler->_interactable = actor.interactable;
    if (configured) handler->m_lookTransform = Node(actor, "Head");
    return handler;
}

// The agent sits on the actor's own object here. The later test puts it on a child instead and
// leaves the field empty, to exercise the search.
std::shared_ptr<BaseAsyncMovementStateHandler> Wander(const Actor& actor, bool configured) {
    auto handler = std::make_shared<NavMeshMovementStateHandler>();
    handler->_interactable = actor.interactable;
    if (configured) {
        handler->m_navMeshAgent = actor.object->AddComponent<Engine::NavMeshAgent>();
        handler->m_targetPoint = std::make_shared<Core::Gameplay::Fields::RandomTargetPointProvider>();
    }
    return handler;
}

// Unconfigured, no FakeActor is put on the object either, so a search of the object for the
// pursuer's actor finds none and the error stays.
std::shared_ptr<BaseAsyncMovementStateHandler> Pursue(const Actor& actor, bool configured) {
    auto handler = std::make_shared<NavMeshPursueStateHandler>();
    handler->_interactable = actor.interactable;
    if (configured) {
        handler->_actor = actor.object->AddComponent<CoreTests::ActorDoubles::FakeActor>("hunter");
        handler->_navMeshAgent = actor.object->AddComponent<Engine::NavMeshAgent>();
        handler->_targetPoint = std::make_shared<Core::Gameplay::Fields::RandomTargetPointProvider>();
    }
    return handler;
}

using Make = std::function<std::shared_ptr<BaseAsyncMovementStateHandler>(const Actor&, bool)>;
using Tweak = std::function<void(BaseAsyncMovementStateHandler&)>;

// Lets a table row change fields of one handler type although the loop knows only the base class.
// T must match the handler that the row's builder makes. A mismatch throws std::bad_cast from the
// reference cast instead of changing the wrong object.
template <class T>
Tweak On(std::function<void(T&)> change) {
    return [change](BaseAsyncMovementStateHandler& handler) { change(dynamic_cast<T&>(handler)); };
}

class MovementValidationTest : public CoreTests::EngineFixture {};

// Each row is built, tweaked and validated on its own actor, and the logged errors are compared
// with the row's list.
TEST_F(MovementValidationTest, EachHandlerLogsItsMissingAndZeroFieldsAndAFineOneLogsNothing) {
    // Rows are filled by position, so a new member belongs at the end or every row shifts. The
    // defaults describe a fine record: a row of four values has an interactable and an animator,
    // no tweak, and expects no lines.
    struct Case {
        const char* what;
        Make make;
        bool configured;
        const char* objectName;
        bool withInteractable = true;
        bool withAnimator = true;
        Tweak tweak = nullptr;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        // Fine records.
        {"forward fine", FlyingForward, true, "Bat"},
        {"to camera fine", FlyingToCamera, true, "Bat"},
        {"look fine", LookAt, true, "Guard"},
        {"wander fine", Wander, true, "Rat"},
        {"pursue fine", Pursue, true, "Hunter"},
        // Missing references and zero numbers.
        {"forward defaults",
         FlyingForward,
         false,
         "Bat",
         true,
         true,
         nullptr,
         {"FlyingForwardMovementStateHandler m_flyingTime is 0 Bat",
          "FlyingForwardMovementStateHandler m_flyingSpeed is 0 Bat",
          "FlyingForwardMovementStateHandler m_flyingAccTime is 0 Bat",
          "FlyingForwardMovementStateHandler m_upwardSpeed is 0 Bat",
          "FlyingForwardMovementStateHandler m_movementTransform is null Bat"}},
        {"forward without interactable, animator, ray test and upward angle",
         FlyingForward,
         true,
         "Bat",
         false,
         false,
         On<FlyingForwardMovementStateHandler>([](auto& h) {
             // The builder leaves these two at usable defaults, so they are emptied here. Together
             // with the absent interactable and animator that makes the four expected lines.
             h.m_raycast = nullptr;
             h.m_maxUpwardAngle = 0;
         }),
         {"FlyingForwardMovementStateHandler _interactable null Bat",
          "FlyingForwardMovementStateHandler Animator is null",
          "FlyingForwardMovementStateHandler m_maxUpwardAngle is 0 Bat",
          "FlyingForwardMovementStateHandler m_raycast is null Bat"}},
        {"to camera defaults",
         FlyingToCamera,
         false,
         "Bat",
         true,
         true,
         nullptr,
         {"FlyingToCameraMovementStateHandler m_flyingTime is 0 Bat",
          "FlyingToCameraMovementStateHandler m_rotationTarget is null Bat",
          "FlyingToCameraMovementStateHandler m_movementTransform is null Bat"}},
        {"to camera with zero distance, angles and start direction",
         FlyingToCamera,
         true,
         "Bat",
         true,
         true,
         On<FlyingToCameraMovementStateHandler>([](auto& h) {
             // All four have defaults that pass, so a configured handler with just these cleared
             // must log exactly four lines.
             h.m_maxBezierDistance = 0;
             h.m_minAngle = 0;
             h.m_maxAngle = 0;
             h.m_movementStartDirection = {};
         }),
         {"FlyingToCameraMovementStateHandler m_maxBezierDistance is 0 Bat",
          "FlyingToCameraMovementStateHandler m_minAngle is 0 Bat",
          "FlyingToCameraMovementStateHandler m_maxAngle is 0 Bat",
          "FlyingToCameraMovementStateHandler m_movementStartDirection is zero Bat"}},
        {"look without transform and speed",
         LookAt,
         false,
         "Guard",
         true,
         true,
         On<LookAtPlayerControllerStateHandler>([](auto& h) { h.m_rotationSpeed = 0; }),
         {"LookAtPlayerControllerStateHandler m_rotationSpeed is 0 Guard",
          "LookAtPlayerControllerStateHandler m_lookTransform is null Guard"}},
        {"wander defaults",
         Wander,
         false,
         "Rat",
         true,
         true,
         nullptr,
         {"NavMeshMovementStateHandler m_navMeshAgent is null Rat",
          "NavMeshMovementStateHandler m_targetPoint is null Rat"}},
        {"pursue defaults",
         Pursue,
         false,
         "Hunter",
         true,
         true,
         nullptr,
         {"NavMeshPursueStateHandler _actor is null Hunter",
          "NavMeshPursueStateHandler _navMeshAgent is null Hunter",
          "NavMeshPursueStateHandler _targetPoint is null Hunter"}},
        // Base templates: only the rotation speed and the pursuer's actor are checked.
        {"forward template", FlyingForward, false, "Bat_Base", false, false},
        {"to camera template", FlyingToCamera, false, "Bat_Base", false, false,
         On<FlyingToCameraMovementStateHandler>([](auto& h) { h.m_movementStartDirection = {}; })},
        {"wander template", Wander, false, "Rat_Base", false, false},
        {"look template",
         LookAt,
         false,
         "Guard_Base",
         false,
         false,
         On<LookAtPlayerControllerStateHandler>([](auto& h) { h.m_rotationSpeed = 0; }),
         {"LookAtPlayerControllerStateHandler m_rotationSpeed is 0 Guard_Base"}},
        {"pursue template",
         Pursue,
         false,
         "Hunter_Base",
         false,
         false,
         nullptr,
         {"NavMeshPursueStateHandler _actor is null Hunter_Base"}},
        {"a name that only contains _Base is no template",
         LookAt,
         true,
         "Guard_Based",
         false,
         true,
         nullptr,
         {"LookAtPlayerControllerStateHandler _interactable null Guard_Based"}},
    };
    // The object's name selects the rules. "Guard_Base" ends in _Base and gets the reduced checks,
    // so its absent interactable goes unreported. "Guard_Based" only contains the text, gets the
    // full checks and logs the null interactable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Actor actor = MakeActor(c.objectName, c.withInteractable, c.withAnimator);
        auto handler = c.make(actor, c.configured);
        // Runs after the builder so that its values win over the configured ones. The test for an
        // empty tweak is needed because calling an empty std::function throws.
        if (c.tweak) c.tweak(*handler);
        // Clearing after the set-up keeps messages from creating objects and components out of the
        // comparison.
        log->Clear();
        handler->Validate(actor.object);
        // Vectors compare element by element, so the order in which a handler checks its fields is
        // fixed here too. Reordering the checks in Validate means reordering the expected lines.
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.lines);
        // Counts lines of every log type. With the errors already equal, a larger total means that
        // a warning or plain message was written as well.
        EXPECT_EQ(log->Lines().size(), c.lines.size()) << "nothing else is logged";
    }
}

// Validation also fills in references. This test leaves them empty, puts the component where the
// search should find it, and checks both the stored pointer and the silent log.
TEST_F(MovementValidationTest, MissingAnimationAndAgentAreFoundUnderTheObjectAndThePursuersActorOnIt) {
    // The two flags say which of the handler's animation references must be filled after
    // validation. The other one must stay null.
    struct Case {
        const char* what;
        std::function<void(GameObject*)> add;
        bool animatorFound;
        bool vatFound;
    };
    const std::vector<Case> cases{
        {"animator on a child",
         [](GameObject* o) {
             GameObject::Create("Model", o->GetTransform())->AddComponent<Engine::Animator>();
         },
         true, false},
        {"vertex animation on a child",
         [](GameObject* o) {
             // No Animator exists in this row, yet no error is expected: either kind of animation
             // is enough for the handler.
             GameObject::Create("Model", o->GetTransform())
                 ->AddComponent<Utils::Animations::VatAnimationsController>();
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created without an animator, so the component added by the row is the only animation
        // there is to find.
        const Actor actor = MakeActor("Bat", true, false);
        c.add(actor.object);
        // The builder returns the base type, but the animation fields belong to the concrete one.
        // The static cast holds because FlyingForward creates exactly this type.
        auto handler =
            std::static_pointer_cast<FlyingForwardMovementStateHandler>(FlyingForward(actor, true));
        log->Clear();
        handler->Validate(actor.object);
        EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
        // Validate itself must have stored the component, since neither the builder nor the row
        // assigns this field.
        EXPECT_EQ(handler->_animator.Get() != nullptr, c.animatorFound);
        EXPECT_EQ(handler->_vatAnimationController.Get() != nullptr, c.vatFound);
    }

    const Actor rat = MakeActor("Rat", true, true);
    // Placed on a child, so looking only at the actor's own object would miss it.
    auto* agent =
        GameObject::Create("Legs", rat.object->GetTransform())->AddComponent<Engine::NavMeshAgent>();
    // Built by hand because Wander offers no fitting mix: configured it assigns an agent itself,
    // unconfigured it leaves the target point null, which would log an error.
    NavMeshMovementStateHandler wander;
    wander._interactable = rat.interactable;
    wander.m_targetPoint = std::make_shared<Core::Gameplay::Fields::RandomTargetPointProvider>();
    log->Clear();
    wander.Validate(rat.object);
    EXPECT_EQ(wander.m_navMeshAgent.Get(), agent);
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());

    // The _Base name keeps the missing agent, target point, interactable and animator out of the
    // log, so a remaining error could only concern the actor.
    const Actor hunter = MakeActor("Hunter_Base", false, false);
    auto* actor = hunter.object->AddComponent<CoreTests::ActorDoubles::FakeActor>("hunter");
    NavMeshPursueStateHandler pursue;
    log->Clear();
    pursue.Validate(hunter.object);
    // The actor is looked up for a template too. In the "pursue template" row the object has no
    // such component, and the same check logs its error.
    EXPECT_EQ(pursue._actor, actor);
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

}  // namespace
