/*
 * Pins down which component hooks run, in what order and how often, as objects are created,
 * activated, enabled, stepped, reparented and destroyed. Most tests attach Recorder components
 * that append to one shared log, trigger a change and compare the whole log with an expected list,
 * so a hook that is extra, missing or out of order fails the test. Hooks caused by a state change
 * run inside the call that makes it, whereas Start, Update and LateUpdate wait for runtime.Step().
 * Clearing the log between phases drops the hooks of the setup.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Log = std::vector<std::string>;

// Writes "<tag>.<Hook>" for every hook it gets.
class Recorder : public Engine::Component {
public:
    // Keeps a reference to the log, so the log has to outlive the component.
    Recorder(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    // The argument becomes part of the entry, so an expected list checks the value passed as well
    // as the call.
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

    void Write(const char* hook) { _log.push_back(_tag + "." + hook); }

private:
    Log& _log;
    std::string _tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    Log log;  // Declared first: teardown hooks still write to it.
    Engine::Runtime runtime;
};

TEST_F(LifecycleTest, AddingToAnActiveObjectAwakensAndEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>(log, "a");
    go->AddComponent<Recorder>(log, "b");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    log.clear();
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    // Step() works in passes: all pending Starts, then all Updates, then all LateUpdates, each in
    // the order the components were added. The second step has no Start entries.
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                        "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivatingAnInactiveParentAwakensAndEnablesItsActiveSubtreeInHierarchyOrder) {
    GameObject* root = GameObject::Create("root");
    // Deactivated before the children and components are added, so that adding them runs no hooks
    // and the later SetActive(true) sets off all of them.
    root->SetActive(false);
    GameObject* first = GameObject::Create("first", root->GetTransform());
    GameObject* grandchild = GameObject::Create("grandchild", first->GetTransform());
    GameObject* off = GameObject::Create("off", root->GetTransform());
    off->SetActive(false);
    GameObject* second = GameObject::Create("second", root->GetTransform());

    root->AddComponent<Recorder>(log, "root");
    first->AddComponent<Recorder>(log, "first");
    grandchild->AddComponent<Recorder>(log, "grandchild");
    off->AddComponent<Recorder>(log, "off");
    second->AddComponent<Recorder>(log, "second");
    auto* disabled = second->AddComponent<Recorder>(log, "second2");
    // Disabled but on an active object: activation will still give it Awake, without OnEnable.
    disabled->SetEnabled(false);
    EXPECT_TRUE(log.empty()) << "nothing runs on objects inactive in hierarchy";

    root->SetActive(true);
    // Depth first, parent before child: grandchild comes before second, its parent's sibling. Each
    // component gets Awake and OnEnable together before the next one has its turn, and off is
    // skipped because its own active flag is false.
    EXPECT_EQ(log, (Log{"root.Awake", "root.OnEnable", "first.Awake", "first.OnEnable", "grandchild.Awake",
                        "grandchild.OnEnable", "second.Awake", "second.OnEnable", "second2.Awake"}));
    EXPECT_TRUE(grandchild->ActiveInHierarchy());
    EXPECT_FALSE(off->ActiveInHierarchy());

    log.clear();
    root->SetActive(false);
    // No entry for second2, since it was never enabled and so has nothing to undo.
    EXPECT_EQ(log, (Log{"root.OnDisable", "first.OnDisable", "grandchild.OnDisable", "second.OnDisable"}));

    log.clear();
    root->SetActive(true);
    EXPECT_EQ(log, (Log{"root.OnEnable", "first.OnEnable", "grandchild.OnEnable", "second.OnEnable"}))
        << "Awake runs only once";
}

TEST_F(LifecycleTest, HooksSeeTheWholeSubtreeActivatedBeforeAnyOfThemRuns) {
    struct Probe : Engine::Component {
        explicit Probe(bool& seen) : seen(seen) {}
        // Reads the child's state from inside the parent's Awake. GetChild(0) needs a child to
        // exist by then, so the test creates it before activating the root.
        void Awake() override { seen = GetTransform()->GetChild(0)->GetGameObject()->ActiveInHierarchy(); }
        bool& seen;
    };
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    GameObject::Create("child", root->GetTransform());
    // Starts as false, so the test also fails if Awake never runs.
    bool childActiveInParentAwake = false;
    root->AddComponent<Probe>(childActiveInParentAwake);
    root->SetActive(true);
    EXPECT_TRUE(childActiveInParentAwake);
}

TEST_F(LifecycleTest, ADisabledComponentIsAwokenButEnabledAndStartedOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("go");
    // The object has to be inactive while the component is added; on an active one, AddComponent()
    // would run Awake and OnEnable before SetEnabled(false) could prevent the latter.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(log, "r");
    r->SetEnabled(false);
    go->SetActive(true);
    runtime.Step(0.1f);
    EXPECT_EQ(log, (Log{"r.Awake"}));

    log.clear();
    // OnEnable runs within this call, but Start waits for the next step, where it comes ahead of
    // the first Update.
    r->SetEnabled(true);
    EXPECT_EQ(log, (Log{"r.OnEnable"}));
    runtime.Step(0.1f);
    EXPECT_EQ(log, (Log{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    log.clear();
    r->SetEnabled(false);
    // A step with the component disabled, which must add nothing between OnDisable and OnEnable in
    // the log.
    runtime.Step(0.1f);
    r->SetEnabled(true);
    runtime.Step(0.1f);
    EXPECT_EQ(log, (Log{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"})) << "Start runs only once";
}

TEST_F(LifecycleTest, DestroyRunsOnDisableThenOnDestroyAndSkipsOnDestroyForComponentsNeverAwoken) {
    GameObject* live = GameObject::Create("live");
    live->AddComponent<Recorder>(log, "enabled");
    auto* disabled = live->AddComponent<Recorder>(log, "disabled");
    disabled->SetEnabled(false);
    GameObject* sleeping = GameObject::Create("sleeping", live->GetTransform());
    // Deactivated before it gets its component, so that component never receives Awake and, when
    // destroyed with its parent, no OnDestroy either.
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>(log, "sleeping");
    log.clear();

    Engine::Object::DestroyImmediate(live);
    // Each component is finished before the next: OnDisable, if it was enabled, then OnDestroy.
    // The disabled one had its OnDisable earlier, before the log was cleared.
    EXPECT_EQ(log, (Log{"enabled.OnDisable", "enabled.OnDestroy", "disabled.OnDestroy"}));
}

TEST_F(LifecycleTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Throws : Engine::Component {
        void Update() override { throw std::runtime_error("update went wrong"); }
    };
    Engine::CapturingLogSink sink;
    GameObject* go = GameObject::Create("go");
    // Added ahead of the Recorder so that its Update throws first. If the exception ended the
    // pass, the after.Update entries would be missing.
    go->AddComponent<Throws>();
    go->AddComponent<Recorder>(log, "after");
    runtime.Step(0.1f);
    runtime.Step(0.1f);

    // One per step: a component that throws stays enabled and is updated again in the next frame.
    EXPECT_EQ(sink.Count(Engine::LogType::Exception), 2u);
    EXPECT_TRUE(sink.Contains(Engine::LogType::Exception, "update went wrong"));
    EXPECT_EQ(log, (Log{"after.Awake", "after.OnEnable", "after.Start", "after.Update", "after.LateUpdate",
                        "after.Update", "after.LateUpdate"}));
}

TEST_F(LifecycleTest, AnExceptionInAwakeIsLoggedAndTheComponentStillGetsEnabled) {
    struct ThrowsInAwake : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            // Records before throwing, so the log proves that Awake was entered.
            Recorder::Awake();
            throw std::logic_error("awake went wrong");
        }
    };
    Engine::CapturingLogSink sink;
    // AddComponent() does not let the exception out to its caller; it arrives in the sink, and
    // OnEnable follows as usual.
    GameObject::Create("go")->AddComponent<ThrowsInAwake>(log, "t");
    EXPECT_TRUE(sink.Contains(Engine::LogType::Exception, "awake went wrong"));
    EXPECT_EQ(log, (Log{"t.Awake", "t.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentsEnabledDuringUpdateWaitForTheNextFrameAndDisabledOnesAreSkipped) {
    struct Spawner : Engine::Component {
        // Takes a reference to the pointer because the victim does not exist yet when the Spawner
        // is built. Update reads it later, once the test has filled it in.
        Spawner(Log& log, Engine::Component*& victim) : log(log), victim(victim) {}
        void Update() override {
            // Limits the work to the first frame; without it the second step would add another
            // component.
            if (spawned) return;
            spawned = true;
            GetGameObject()->AddComponent<Recorder>(log, "spawned");
            victim->SetEnabled(false);
        }
        Log& log;
        Engine::Component*& victim;
        bool spawned = false;
    };
    Engine::Component* victim = nullptr;
    GameObject* go = GameObject::Create("go");
    // Has to be added before the victim, so that its Update runs first and can still stop the
    // victim's Update in the same frame.
    go->AddComponent<Spawner>(log, victim);
    victim = go->AddComponent<Recorder>(log, "victim");
    // Frame 1: both start, then Spawner's Update adds a component and disables the victim before its turn.
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    // The victim gets its Start, as that pass comes before any Update, but neither Update nor
    // LateUpdate. The new component gets Awake and OnEnable inside AddComponent(), then Start and
    // its first updates in frame 2.
    EXPECT_EQ(log,
              (Log{"victim.Awake", "victim.OnEnable", "victim.Start", "spawned.Awake", "spawned.OnEnable",
                   "victim.OnDisable", "spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationEventsReachOnlyEnabledComponentsActiveInHierarchy) {
    GameObject::Create("on")->AddComponent<Recorder>(log, "on");
    GameObject* inactive = GameObject::Create("inactive");
    inactive->AddComponent<Recorder>(log, "inactive");
    // Deactivated after the component was added, so the component has been awake and enabled
    // before: having once been active is not enough to receive application events.
    inactive->SetActive(false);
    GameObject::Create("disabled")->AddComponent<Recorder>(log, "disabled")->SetEnabled(false);
    log.clear();

    Engine::Application::RaiseFocus(false);
    Engine::Application::RaisePause(true);
    Engine::Application::Quit();
    Engine::Application::Reset();
    // The list ends with the quit event, so Reset() must not raise any hook of its own.
    EXPECT_EQ(log, (Log{"on.Focus(false)", "on.Pause(true)", "on.Quit"}));
}

TEST_F(LifecycleTest, AddComponentGivesTheOwnerToTheConstructorAndPassesArguments) {
    struct Owned : Engine::Component {
        // Calls Name() in the initialiser list, which only works if the owner is already known
        // while the component is being constructed.
        Owned(int v) : value(v), nameInConstructor(Name()) {}
        int value;
        std::string nameInConstructor;
    };
    GameObject* go = GameObject::Create("owner");
    Owned* c = go->AddComponent<Owned>(42);
    EXPECT_EQ(c->value, 42);
    EXPECT_EQ(c->nameInConstructor, "owner");
    EXPECT_EQ(c->GetGameObject(), go);
    EXPECT_EQ(c->GetTransform(), go->GetTransform());
}

TEST_F(LifecycleTest, AddComponentReturnsNullWhenTheComponentDestroysItselfInAwake) {
    struct SelfDestructs : Engine::Component {
        // Destroys the component while AddComponent() is still running. The call then has to
        // return null, since a pointer to the component would dangle.
        void Awake() override { Engine::Object::DestroyImmediate(this); }
    };
    GameObject* go = GameObject::Create("go");
    EXPECT_EQ(go->AddComponent<SelfDestructs>(), nullptr);
    EXPECT_EQ(go->GetComponent<SelfDestructs>(), nullptr);
    // A frame after the destruction, to show that stepping copes with a component that went away
    // while it was being added.
    runtime.Step(0.1f);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>(log, "r");
    log.clear();

    go->GetTransform()->SetParent(inactive->GetTransform());
    EXPECT_FALSE(go->ActiveInHierarchy());
    // A null parent makes the object a root again. Its own active flag was never changed, so it is
    // active in the hierarchy at once.
    go->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(go->ActiveInHierarchy());
    EXPECT_EQ(log, (Log{"r.OnDisable", "r.OnEnable"}));
}

}  // namespace
