// The editor checks of the fields of view: of the view points, of the observer's field and of the
// impactor's (only while it uses one).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/Impact/Impactor.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace {

namespace OS = Core::Gameplay::ObservationSystem;
using Engine::GameObject;

// Adds nothing of its own; the log used below comes from the shared engine fixture.
class FieldOfViewValidationTest : public CoreTests::EngineFixture {};

TEST_F(FieldOfViewValidationTest, AMissingViewPointOrItsReferenceIsLoggedWithTheObject) {
    struct Case {
        const char* what;
        // A factory rather than a ready view point, because two of the cases need something that
        // hangs on the object under test, and that object is made afresh inside the loop.
        std::function<std::shared_ptr<OS::IViewPoint>(GameObject*)> viewPoint;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"no view point", [](GameObject*) { return nullptr; }, {"FieldOfView ViewPoint is null Ghoul"}},
        {"actor view point without actor",
         [](GameObject*) { return std::make_shared<OS::ActorViewPoint>(); },
         {"ActorViewPoint _actor is null Ghoul"}},
        {"transform view point without node",
         [](GameObject*) { return std::make_shared<OS::TransformViewPoint>(); },
         {"TransformViewPoint m_transform is null Ghoul"}},
        {"actor view point with its actor",
         [](GameObject* object) {
             return std::make_shared<OS::ActorViewPoint>(
                 object->AddComponent<CoreTests::ActorDoubles::FakeActor>("ghoul"));
         },
         {}},
        {"transform view point with its node",
         [](GameObject* object) {
             // The node is a child of the validated object: the reference has to be set, but it
             // need not be the object's own transform.
             return std::make_shared<OS::TransformViewPoint>(
                 GameObject::Create("Eyes", object->GetTransform())->GetTransform());
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = GameObject::Create("Ghoul");
        OS::FieldOfView fieldOfView;
        fieldOfView.m_viewPoint = c.viewPoint(object);
        // Cleared after the view point is built and set, so what is compared below was logged by
        // Validate alone.
        log->Clear();
        fieldOfView.Validate(object);
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.lines);
        // Counts lines of every type, where the check above compares errors. A stray warning would
        // fail here, and the two complete view points must log nothing at all.
        EXPECT_EQ(log->Lines().size(), c.lines.size());
    }
}

TEST_F(FieldOfViewValidationTest, TheObserverAndAnImpactorInUseCheckTheirFieldAgainstTheirOwnObject) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> check;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"observer with the default field (an actor view point without actor)",
         [](GameObject* o) { o->AddComponent<OS::Observer>()->Validate(); },
         {"ActorViewPoint _actor is null Watcher"}},
        {"observer without view point",
         [](GameObject* o) {
             auto* observer = o->AddComponent<OS::Observer>();
             // The cast is unchecked: it relies on the observer's default field being an
             // OS::FieldOfView.
             std::static_pointer_cast<OS::FieldOfView>(observer->m_fieldOfView)->m_viewPoint = nullptr;
             observer->Validate();
         },
         {"FieldOfView ViewPoint is null Watcher"}},
        {"impactor using a field without view point",
         [](GameObject* o) {
             auto* impactor = o->AddComponent<Core::Gameplay::Impact::Impactor>();
             impactor->_useFieldOfView = true;
             // Both pointers passed here are null, the view point first, yet one error is
             // expected: the null last argument is not reported.
             impactor->_fieldOfView = std::make_shared<OS::FieldOfView>(nullptr, 5, 90, nullptr);
             impactor->Validate();
         },
         {"FieldOfView ViewPoint is null Watcher"}},
        {"impactor using no field at all",
         [](GameObject* o) {
             auto* impactor = o->AddComponent<Core::Gameplay::Impact::Impactor>();
             // _fieldOfView stays as created, which is null, so the impactor must report its own
             // missing field instead of validating through it.
             impactor->_useFieldOfView = true;
             impactor->Validate();
         },
         {"Impactor _fieldOfView is null Watcher"}},
        {"impactor not using its broken field",
         [](GameObject* o) {
             auto* impactor = o->AddComponent<Core::Gameplay::Impact::Impactor>();
             // The same broken field as above, but _useFieldOfView keeps its initial value. No
             // error is expected, because the impactor checks the field only while the flag is
             // set.
             impactor->_fieldOfView = std::make_shared<OS::FieldOfView>(nullptr, 5, 90, nullptr);
             impactor->Validate();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = GameObject::Create("Watcher");
        // The components are added inside check, after this call, so an error logged while adding
        // one would count too.
        log->Clear();
        c.check(object);
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.lines);
    }
}

}  // namespace
