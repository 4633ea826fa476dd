/*
 * Pins down the lifetime rules of engine objects and the lookups over them. Destroy only marks an
 * object, which stays usable until the end of the frame, while DestroyImmediate tears it down at
 * once; in both cases a Ref to it then reads as missing. Most tests share a fixture with a running
 * runtime and a log, into which Watcher components write their hooks, so the order of teardown can
 * be compared as a list of strings. Frames advance only when a test steps the runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Object;
using Engine::Ref;
using Log = std::vector<std::string>;

struct Marker : Engine::Component {};
struct OtherMarker : Engine::Component {};
// Derives from Marker, so a lookup for Marker has to find it too.
struct DerivedMarker : Marker {};

// Records its teardown hooks, and whether `watched` still reads as present during Update and LateUpdate.
struct Watcher : Engine::Component {
    Watcher(Log& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log.push_back(tag + ".OnDestroy"); }
    void Note(const char* hook) {
        // Get() gives null for a destroyed object as well as for an unset Ref. A Watcher with
        // nothing to watch therefore logs its teardown hooks only.
        if (watched.Get()) log.push_back(tag + "." + hook + " sees " + watched->Name());
    }
    // Held by reference and written to during teardown, so the log must outlive the component.
    Log& log;
    std::string tag;
    Ref<GameObject> watched;
};

class ObjectTest : public ::testing::Test {
protected:
    Log log;  // Declared first: teardown hooks still write to it.
    Engine::Runtime runtime;
};

// Uses no fixture, because the fixture would bring the running runtime whose absence is tested
// here.
TEST(ObjectWithoutRuntimeTest, MakingObjectsNeedsARunningRuntime) {
    EXPECT_THROW(GameObject::Create("orphan"), std::logic_error);
}

TEST_F(ObjectTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct DestroysInUpdate : Engine::Component {
        void Update() override {
            // Once the target is gone the Ref tests false, so later frames do not destroy it
            // again.
            if (target) Object::Destroy(target.Get());
        }
        Ref<GameObject> target;
    };
    GameObject* doomed = GameObject::Create("doomed");
    auto* watcher = doomed->AddComponent<Watcher>(log, "doomed");
    watcher->watched = doomed;
    Ref<Watcher> watcherRef = watcher;
    Ref<GameObject> ref = doomed;
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<DestroysInUpdate>();
    destroyer->target = doomed;
    runtime.Step(0.1f);  // The watcher updates first, then the destroyer destroys.

    // LateUpdate still sees the object although it was destroyed during Update of the same frame.
    // The hooks run after that, OnDisable before OnDestroy.
    EXPECT_EQ(log, (Log{"doomed.Update sees doomed", "doomed.LateUpdate sees doomed", "doomed.OnDisable",
                        "doomed.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // The component went together with its game object, although only the game object was
    // destroyed.
    EXPECT_TRUE(watcherRef.IsMissing());
    EXPECT_EQ(Object::FindObjectOfType<Watcher>(), nullptr);
}

TEST_F(ObjectTest, DestroyBetweenFramesWaitsForTheEndOfTheNextFrame) {
    GameObject* go = GameObject::Create("go");
    Ref<GameObject> ref = go;
    Object::Destroy(go);
    // Destroying an object that is already marked is allowed and does not tear it down twice.
    Object::Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(Object::FindObjectOfType<GameObject>(), go);
    runtime.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, DestroyingAComponentKeepsItsGameObject) {
    GameObject* go = GameObject::Create("go");
    auto* marker = go->AddComponent<Marker>();
    Ref<Marker> ref = marker;
    Object::Destroy(marker);
    EXPECT_EQ(go->GetComponent<Marker>(), marker) << "still there until the end of the frame";
    runtime.Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(go->ComponentCount(), 1u) << "only the Transform is left";
}

TEST_F(ObjectTest, DestroyImmediateTakesChildrenAndComponentsAtOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    auto* childWatcher = child->AddComponent<Watcher>(log, "child");
    parent->AddComponent<Watcher>(log, "parent");
    Ref<GameObject> childRef = child;
    Ref<Watcher> watcherRef = childWatcher;

    Object::DestroyImmediate(parent);
    // The whole hierarchy is disabled first, parent before child, and only then destroyed in the
    // same order. No OnDestroy hook runs while another object of the tree is still enabled.
    EXPECT_EQ(log, (Log{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(watcherRef);
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().GetRootGameObjects().empty());
    // Another frame must run without touching the objects that were just destroyed.
    runtime.Step(0.1f);
}

TEST_F(ObjectTest, DestroyingAChildDetachesItFromItsParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent->GetTransform());
    GameObject::Create("b", parent->GetTransform());
    // The removed child comes first in the list, so "b" has to move up to index 0.
    Object::DestroyImmediate(a);
    ASSERT_EQ(parent->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(parent->GetTransform()->GetChild(0)->Name(), "b");
}

TEST_F(ObjectTest, AComponentMayDestroyItsOwnGameObjectFromItsUpdate) {
    struct SelfDestroyer : Engine::Component {
        void Update() override {
            // The object goes while its own Update is still on the stack, so its memory has to
            // outlast this call.
            Object::DestroyImmediate(GetGameObject());
            ++updates;  // Memory stays valid until after the next task pass.
        }
        int updates = 0;
    };
    GameObject* first = GameObject::Create("first");
    Ref<SelfDestroyer> ref = first->AddComponent<SelfDestroyer>();
    auto* survivor = GameObject::Create("survivor")->AddComponent<Watcher>(log, "survivor");
    survivor->watched = survivor->GetGameObject();
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_FALSE(ref);
    // One entry for each of the three frames: an object vanishing in the middle of the update pass
    // neither skips the next one nor runs it twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "survivor.Update sees survivor"), 3);
}

TEST_F(ObjectTest, TransformsCannotBeDestroyedOnTheirOwn) {
    GameObject* go = GameObject::Create("go");
    // A transform lives and dies with its game object, so both ways of destroying it alone are
    // refused with an exception.
    EXPECT_THROW(Object::Destroy(go->GetTransform()), std::invalid_argument);
    EXPECT_THROW(Object::DestroyImmediate(go->GetTransform()), std::invalid_argument);
}

TEST_F(ObjectTest, AMissingRefThrowsOnDereferenceAndComparesEqualToNull) {
    GameObject* go = GameObject::Create("go");
    Ref<Marker> marker = go->AddComponent<DerivedMarker>();
    // A Ref converts to a Ref of a base type and still compares equal to the original.
    Ref<Engine::Component> asBase = marker;
    EXPECT_TRUE(asBase == marker);
    EXPECT_EQ(marker->GetGameObject(), go);

    Object::DestroyImmediate(go);
    // The Ref still holds something, but it equals null once its object is destroyed, so a plain
    // null check is enough.
    EXPECT_TRUE(marker == nullptr);
    EXPECT_TRUE(asBase == marker) << "both missing";
    // Dereferencing throws and does not hand out a stale pointer.
    EXPECT_THROW(marker->GetGameObject(), Engine::MissingReferenceException);
    EXPECT_THROW(*asBase, Engine::MissingReferenceException);
    EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(ObjectTest, GetComponentFamilyHonoursTypeOrderAndInactiveObjects) {
    // root (Marker, DerivedMarker) -> active (OtherMarker) -> below (Marker)
    //                               -> hidden [inactive] (OtherMarker, Marker)
    GameObject* root = GameObject::Create("root");
    auto* rootMarker = root->AddComponent<Marker>();
    auto* rootDerived = root->AddComponent<DerivedMarker>();
    GameObject* active = GameObject::Create("active", root->GetTransform());
    auto* activeOther = active->AddComponent<OtherMarker>();
    GameObject* below = GameObject::Create("below", active->GetTransform());
    auto* belowMarker = below->AddComponent<Marker>();
    GameObject* hidden = GameObject::Create("hidden", root->GetTransform());
    auto* hiddenOther = hidden->AddComponent<OtherMarker>();
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    // The first match in the order of adding wins, and the plural form also returns components of
    // derived types.
    EXPECT_EQ(root->GetComponent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponents<Marker>(), (std::vector<Marker*>{rootMarker, rootDerived}));
    EXPECT_EQ(root->GetComponent<Engine::Transform>(), root->GetTransform());

    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), activeOther);
    // The object the search starts from is skipped as well when it is inactive, unless inactive
    // ones are asked for.
    EXPECT_EQ(hidden->GetComponentInChildren<OtherMarker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<OtherMarker>(true), hiddenOther);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(),
              (std::vector<Marker*>{rootMarker, rootDerived, belowMarker}));
    // The order is depth first: "below" is deeper than "hidden" but comes before it, because its
    // whole branch is finished first.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{rootMarker, rootDerived, belowMarker, hiddenMarker}));

    EXPECT_EQ(below->GetComponentInParent<OtherMarker>(), activeOther);
    // The search climbs past the direct parent: "active" has no such component, so the match is
    // found two levels up.
    EXPECT_EQ(below->GetComponentInParent<DerivedMarker>(), rootDerived);
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(), rootMarker) << "skips the inactive object itself";
    // With inactive objects included, the search begins at the object itself, whose own Marker
    // comes before the root's.
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(true), hiddenMarker);
    EXPECT_EQ(belowMarker->GetComponentInParent<OtherMarker>(), activeOther);
}

TEST_F(ObjectTest, FindObjectsOfTypeSkipsInactiveObjectsUnlessAsked) {
    auto* visible = GameObject::Create("visible")->AddComponent<Marker>();
    GameObject* hidden = GameObject::Create("hidden");
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);

    EXPECT_EQ(Object::FindObjectsOfType<Marker>(), (std::vector<Marker*>{visible}));
    // Results come in the order of creation, with the inactive object included on request.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>(true), (std::vector<Marker*>{visible, hiddenMarker}));
    EXPECT_EQ(Object::FindObjectOfType<OtherMarker>(true), nullptr);
    // The rule holds for game objects too, so the hidden one is not counted.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 1u);
}

TEST_F(ObjectTest, ObjectsHaveDistinctInstanceIdsAndComponentsShareTheirObjectsName) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create();
    auto* marker = a->AddComponent<Marker>();
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), marker->GetInstanceID());
    EXPECT_EQ(b->Name(), "New Game Object");
    // A component has no name of its own; renaming it renames the game object.
    marker->SetName("renamed");
    EXPECT_EQ(a->Name(), "renamed");
}

TEST_F(ObjectTest, TagsAndLayers) {
    GameObject* go = GameObject::Create("go");
    auto* marker = go->AddComponent<Marker>();
    EXPECT_EQ(go->Tag(), "Untagged");
    go->SetTag("Player");
    EXPECT_TRUE(marker->CompareTag("Player"));
    // 31 is the highest layer: values from 0 to 31 are accepted, anything outside throws.
    go->SetLayer(31);
    EXPECT_EQ(go->Layer(), 31);
    EXPECT_THROW(go->SetLayer(32), std::invalid_argument);
    EXPECT_THROW(go->SetLayer(-1), std::invalid_argument);
}

TEST_F(ObjectTest, ObjectsBeingDestroyedRefuseNewComponentsAndChildren) {
    struct Grows : Engine::Component {
        // Counts through a reference, because the component is destroyed before the test reads the
        // number.
        explicit Grows(int& refused) : refused(refused) {}
        void OnDestroy() override {
            try {
                // Both attempts run while the object is being torn down. A component or child
                // added now would miss the teardown already under way, so each call has to throw.
                GetGameObject()->AddComponent<Marker>();
            } catch (const std::logic_error&) {
                ++refused;
            }
            try {
                GameObject::Create("late child", GetTransform());
            } catch (const std::logic_error&) {
                ++refused;
            }
        }
        int& refused;
    };
    int refused = 0;
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Grows>(refused);
    Object::DestroyImmediate(go);
    EXPECT_EQ(refused, 2);
    // No late child was left behind as a root object of the scene either.
    EXPECT_TRUE(Engine::SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

}  // namespace
