/*
 * Tests the helpers for cameras, buttons, event triggers, particles, components, transforms and
 * level of detail against a running engine. Each test builds a small object tree with Make, calls
 * one helper and checks the objects or the captured log. Sibling order matters in many of them,
 * since the expected result is often the first match in the tree. Null and destroyed objects are
 * passed throughout to pin down which helpers skip them and which throw. LodTest adds a group and
 * a camera to the shared fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Camera.h"
#include "Engine/LODGroup.h"
#include "Engine/LayerMask.h"
#include "Engine/ParticleSystem.h"
#include "Engine/QualitySettings.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventTrigger.h"
#include "Utils/Doubles/RuntimeFixture.h"
#include "Utils/Extensions/ButtonExtensions.h"
#include "Utils/Extensions/CameraExtensions.h"
#include "Utils/Extensions/ComponentExtensions.h"
#include "Utils/Extensions/EventTriggerExtensions.h"
#include "Utils/Extensions/LODGroupExtensions.h"
#include "Utils/Extensions/SceneObjectExtensions.h"
#include "Utils/Extensions/TransformExtensions.h"

using namespace Utils::Extensions;
using Engine::GameObject;
using Engine::Transform;

namespace {

// Carries no data; the tests tell markers apart by their address.
class Marker : public Engine::Component {};

class EnableProbe : public Engine::Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class GameObjectExtensionsTest : public UtilsTest::RuntimeFixture {};

}  // namespace

// ---- cameras ----

TEST_F(GameObjectExtensionsTest, LayerUsedTestsBitOfLayerModulo32) {
    auto* camera = Make("Camera")->AddComponent<Engine::Camera>();
    // 33 is 1 + 32, the bits of layers 0 and 5.
    camera->SetCullingMask(33);  // layers 0 and 5
    struct Case {
        int layer;
        bool used;
    };
    // Only the low five bits of the layer count: 32 tests bit 0, 37 tests bit 5, and -1 tests bit
    // 31.
    for (const Case c :
         std::vector<Case>{{0, true}, {5, true}, {1, false}, {32, true}, {37, true}, {-1, false}}) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(CameraExtensions::IsLayerUsed(camera, c.layer), c.used);
    }
    EXPECT_TRUE(CameraExtensions::IsLayerUsed(camera, "UI"));
    EXPECT_FALSE(CameraExtensions::IsLayerUsed(camera, "Water"));
    // An unknown name is layer -1: bit 31.
    EXPECT_FALSE(CameraExtensions::IsLayerUsed(camera, "NoSuchLayer"));
    camera->SetCullingMask(1u << 31);
    EXPECT_TRUE(CameraExtensions::IsLayerUsed(camera, "NoSuchLayer"));
    EXPECT_TRUE(CameraExtensions::IsLayerUsed(camera, -1));
    EXPECT_FALSE(CameraExtensions::IsLayerUsed(nullptr, 0));
}

TEST_F(GameObjectExtensionsTest, IsMaskComparesTheWholeMask) {
    auto* camera = Make("Camera")->AddComponent<Engine::Camera>();
    camera->SetCullingMask(33);
    EXPECT_TRUE(CameraExtensions::IsMask(camera, std::vector<int>{0, 5}));
    // Layer 37 sets bit 5 a second time, so the combined mask is still 33.
    EXPECT_TRUE(CameraExtensions::IsMask(camera, std::vector<int>{5, 0, 37}));
    EXPECT_FALSE(CameraExtensions::IsMask(camera, std::vector<int>{0}));
    EXPECT_FALSE(CameraExtensions::IsMask(camera, std::vector<int>{}));
    EXPECT_TRUE(CameraExtensions::IsMask(camera, std::vector<std::string>{"Default", "UI"}));
    // 35 adds layer 1. The listed layers are all still present, but the masks must be equal, so
    // the answer changes to false.
    camera->SetCullingMask(35);
    EXPECT_FALSE(CameraExtensions::IsMask(camera, std::vector<int>{0, 5}));
    camera->SetCullingMask(0);
    // No layers make mask 0, which matches only a camera that draws nothing.
    EXPECT_TRUE(CameraExtensions::IsMask(camera, std::vector<int>{}));
}

// ---- buttons and event triggers ----

TEST_F(GameObjectExtensionsTest, ButtonHelpersSkipMissingButtons) {
    std::vector<Engine::Ref<Engine::Button>> buttons;
    for (const char* name : {"A", "B", "C"}) buttons.emplace_back(Make(name)->AddComponent<Engine::Button>());
    // Taken before the call, since the button can't be asked for its object once that is
    // destroyed. Afterwards buttons[1] refers to a destroyed button and the last entry to none, so
    // the helpers meet both kinds of gap.
    GameObject* destroyedObject = buttons[1]->GetGameObject();
    Engine::Object::DestroyImmediate(destroyedObject);
    buttons.emplace_back(nullptr);

    int clicks = 0;
    // Kept in a variable because RemoveListener below has to be given the same action that was
    // added.
    const Engine::Action<> onClick = [&] { ++clicks; };
    ButtonExtensions::AddListener(buttons, onClick);
    EXPECT_EQ(buttons[0]->OnClick().ListenerCount(), 1u);
    EXPECT_EQ(buttons[2]->OnClick().ListenerCount(), 1u);
    buttons[0]->Press();
    buttons[2]->Press();
    EXPECT_EQ(clicks, 2);

    ButtonExtensions::SetInteractable(buttons, false);
    EXPECT_FALSE(buttons[0]->Press());
    // Needed before the next press. On a disabled button the click count would stay at 2 even if
    // the listener had not been removed.
    ButtonExtensions::SetInteractable(buttons, true);

    ButtonExtensions::RemoveListener(buttons, onClick);
    buttons[0]->Press();
    EXPECT_EQ(clicks, 2);

    ButtonExtensions::SetActive(buttons, false);
    EXPECT_FALSE(buttons[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[2]->GetGameObject()->ActiveSelf());

    // Covers the form that takes plain pointers, again with a null among them.
    std::vector<Engine::Button*> raw = {buttons[0].Get(), nullptr};
    ButtonExtensions::SetActive(raw, true);
    EXPECT_TRUE(buttons[0]->GetGameObject()->ActiveSelf());
}

TEST_F(GameObjectExtensionsTest, EventTriggerListenerAppendsAnEntryEachCall) {
    auto* trigger = Make("Trigger")->AddComponent<Engine::EventTrigger>();
    std::vector<std::string> calls;
    // Two listeners for the same event type must become two entries, not one merged entry, and run
    // in the order they were added.
    EventTriggerExtension::AddEventTriggerListener(
        trigger, Engine::EventTriggerType::PointerDown,
        [&](Engine::BaseEventData&) { calls.push_back("down 1"); });
    EventTriggerExtension::AddEventTriggerListener(trigger, Engine::EventTriggerType::PointerDown,
                                                   [&](Engine::BaseEventData& e) {
                                                       calls.push_back("down 2");
                                                       // The mark is seen on data after the dispatch, so
                                                       // the handlers work on the caller's object and not
                                                       // on a copy.
                                                       e.Use();
                                                   });
    EventTriggerExtension::AddEventTriggerListener(trigger, Engine::EventTriggerType::Drag,
                                                   [&](Engine::BaseEventData&) { calls.push_back("drag"); });
    ASSERT_EQ(trigger->Triggers().size(), 3u);
    EXPECT_EQ(trigger->Triggers()[1].eventID, Engine::EventTriggerType::PointerDown);

    Engine::BaseEventData data;
    // The Drag entry must stay silent, as its type differs.
    trigger->Dispatch(Engine::EventTriggerType::PointerDown, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 1", "down 2"}));
    EXPECT_TRUE(data.Used());
    // A null trigger is accepted and ignored.
    EventTriggerExtension::AddEventTriggerListener(nullptr, Engine::EventTriggerType::Drag,
                                                   [](Engine::BaseEventData&) {});
}

// ---- particles ----

TEST_F(GameObjectExtensionsTest, MaxLifetimeTakesTheUpperValueOfEachMode) {
    using Engine::MinMaxCurve;
    struct Case {
        const char* name;
        MinMaxCurve lifetime;
        float expected;
    };
    // Starts from 9 so that a helper which ignored the mode and read the constant would return 9
    // instead of the expected 0.
    MinMaxCurve unknown = MinMaxCurve::Constant(9.0f);
    unknown.mode = static_cast<Engine::ParticleSystemCurveMode>(7);
    // Upper means the second argument, not the larger number: TwoConstants(8, 7) gives 7, and
    // TwoCurves gives 5 although the first curve reaches 9. For a curve the highest key value
    // counts, so the keys 1, 4 and 3 give 4, and not 40 with the multiplier of 10.
    const std::vector<Case> cases = {
        {"constant", MinMaxCurve::Constant(2.5f), 2.5f},
        {"curve keys, multiplier not applied", MinMaxCurve::FromCurve({{0, 1}, {0.5f, 4}, {1, 3}}, 10.0f),
         4.0f},
        {"curve without keys", MinMaxCurve::FromCurve({}), 0.0f},
        {"two curves: the upper one", MinMaxCurve::TwoCurves({{0, 9}}, {{0, 2}, {1, 5}}), 5.0f},
        {"two constants: the upper one", MinMaxCurve::TwoConstants(8.0f, 7.0f), 7.0f},
        {"other mode", unknown, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* obj = Make("Fx");
        obj->AddComponent<Engine::ParticleSystem>()->Main().startLifetime = c.lifetime;
        EXPECT_FLOAT_EQ(SceneObjectExtensions::MaxLifetimeParticles(obj), c.expected);
    }
}

TEST_F(GameObjectExtensionsTest, MaxLifetimeCoversActiveSubtreeOnly) {
    auto* root = Make("Fx");
    // With no particle system anywhere in the tree the answer is 0.
    EXPECT_FLOAT_EQ(SceneObjectExtensions::MaxLifetimeParticles(root), 0.0f);
    Make("A", root)->AddComponent<Engine::ParticleSystem>()->Main().startLifetime =
        Engine::MinMaxCurve::Constant(1.5f);
    // Lies two levels down, so looking at direct children alone would give 1.5.
    Make("B", Make("Deep", root))->AddComponent<Engine::ParticleSystem>()->Main().startLifetime =
        Engine::MinMaxCurve::Constant(3.0f);
    auto* hidden = Make("Hidden", root);
    // Far above the others, so the result would show at once if the inactive branch were counted.
    hidden->AddComponent<Engine::ParticleSystem>()->Main().startLifetime =
        Engine::MinMaxCurve::Constant(100.0f);
    hidden->SetActive(false);
    EXPECT_FLOAT_EQ(SceneObjectExtensions::MaxLifetimeParticles(root), 3.0f);
    EXPECT_FLOAT_EQ(SceneObjectExtensions::MaxLifetimeParticles(nullptr), 0.0f);
}

TEST_F(GameObjectExtensionsTest, SkinnedMeshGoesToParticlesWithoutMesh) {
    auto* target = Make("Target");
    auto* bodyObject = Make("Body", target);
    bodyObject->SetTag("Body");
    auto* body = bodyObject->AddComponent<Engine::SkinnedMeshRenderer>();
    // Sits one level deeper than Body and comes later in the tree, so only the tag can lead to it.
    auto* headObject = Make("Head", Make("Armature", target));
    headObject->SetTag("Head");
    auto* head = headObject->AddComponent<Engine::SkinnedMeshRenderer>();

    auto* effect = Make("Impact");
    auto* free = effect->AddComponent<Engine::ParticleSystem>();
    auto* meshed = Make("Meshed", effect)->AddComponent<Engine::ParticleSystem>();
    // A shape that already has a mesh must be left as it is.
    meshed->Shape().mesh = std::make_shared<Engine::Mesh>("Sphere");

    SceneObjectExtensions::AssignSkinedMeshToParticles(effect, target, "Head");
    EXPECT_EQ(free->Shape().skinnedMeshRenderer.Get(), head);
    EXPECT_EQ(meshed->Shape().skinnedMeshRenderer.Get(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // No renderer has this tag. The helper falls back to the first one it finds, Body, and reports
    // an error as well.
    SceneObjectExtensions::AssignSkinedMeshToParticles(effect, target, "Tail");
    EXPECT_EQ(free->Shape().skinnedMeshRenderer.Get(), body);  // the first renderer
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "AssignSkinedMeshToParticles on Target not found smr with tag Tail"));

    SceneObjectExtensions::AssignSkinedMeshToParticles(effect, Make("Empty"), "Head");
    // Without a renderer in the target the earlier assignment is replaced by null, not kept. The
    // count of 2 includes the error from the Tail call.
    EXPECT_EQ(free->Shape().skinnedMeshRenderer.Get(), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
}

// ---- components in the hierarchy ----

TEST_F(GameObjectExtensionsTest, ChildrenOnlyAndParentOnlyNeverReturnTheObjectsOwn) {
    auto* root = Make("Root");
    auto* obj = Make("Obj", root);
    obj->AddComponent<Marker>();
    // At this point only obj has a marker, so any result other than null would be its own.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(obj, true), nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentOnly<Marker>(obj, true), nullptr);

    auto* first = Make("First", obj);
    auto* inactive = Make("Inactive", first)->AddComponent<Marker>();
    // Inactive is placed under First, ahead of Second. Leaving inactive objects out gives Second's
    // marker; including them gives this one, because First's subtree is searched before Second.
    inactive->GetGameObject()->SetActive(false);
    auto* second = Make("Second", obj)->AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(obj, false), second);
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenOnly<Marker>(obj, true), inactive);

    auto* rootMarker = root->AddComponent<Marker>();
    // The nearest ancestor wins: obj's marker is found before the one on Root.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentOnly<Marker>(second->GetGameObject(), false),
              obj->GetComponent<Marker>());
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentOnly<Marker>(obj, false), rootMarker);
    // Root has a marker of its own but no parent, so nothing is left to find.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInParentOnly<Marker>(root, true), nullptr);
}

TEST_F(GameObjectExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    auto* obj = Make("Obj");
    auto* added = SceneObjectExtensions::GetOrAddComponent<Marker>(obj);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(obj), added);
    // The second call must return the existing component and not add another.
    EXPECT_EQ(obj->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(nullptr), nullptr);
}

TEST_F(GameObjectExtensionsTest, BaseTemplatesEndWithBase) {
    struct Case {
        const char* name;
        bool base;
    };
    // The name has to end in exactly _Base. Case, a trailing space, a missing underscore or a
    // further suffix each break the match.
    for (const Case c : std::vector<Case>{{"Hero_Base", true},
                                          {"_Base", true},
                                          {"Hero_base", false},
                                          {"Hero_Base ", false},
                                          {"Base", false},
                                          {"Hero_Base_1", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SceneObjectExtensions::IsBasePrafab(Make(c.name)), c.base);
    }
    EXPECT_FALSE(SceneObjectExtensions::IsBasePrafab(nullptr));
}

TEST_F(GameObjectExtensionsTest, SetActiveOnListSkipsMissingEntries) {
    std::vector<Engine::Ref<GameObject>> list = {Make("A"), nullptr, Make("B"), Make("C")};
    // Leaves a null at index 1 and a destroyed object at index 2. Checking index 3 proves that the
    // walk goes on past both.
    Engine::Object::DestroyImmediate(list[2].Get());
    SceneObjectExtensions::SetActive(list, false);
    EXPECT_FALSE(list[0]->ActiveSelf());
    EXPECT_FALSE(list[3]->ActiveSelf());
    SceneObjectExtensions::SetActive(list, true);
    EXPECT_TRUE(list[3]->ActiveSelf());
}

TEST_F(GameObjectExtensionsTest, RefreshRunsDisableAndEnableOfAnEnabledComponent) {
    auto* probe = Make("Obj")->AddComponent<EnableProbe>();
    // Adding the component to an active object has already enabled it once; the counts below build
    // on that.
    ASSERT_EQ(probe->enables, 1);
    ComponentExtensions::Refresh(probe);
    EXPECT_EQ(probe->disables, 1);
    EXPECT_EQ(probe->enables, 2);
    EXPECT_TRUE(probe->Enabled());

    probe->SetEnabled(false);
    // A component that is off must stay off, so the enable count remains at 2.
    ComponentExtensions::Refresh(probe);
    EXPECT_EQ(probe->enables, 2);
    EXPECT_FALSE(probe->Enabled());
    // Null is accepted and does nothing.
    ComponentExtensions::Refresh(nullptr);
}

// ---- transforms ----

TEST_F(GameObjectExtensionsTest, FindRecursivelySearchesEachChildSubtreeBeforeTheNext) {
    auto* root = Make("Root");
    auto* x1 = Make("X1", root);
    auto* deep = Make("Target", Make("Y1", x1));
    auto* shallow = Make("Target", Make("X2", root));
    Transform* t = root->GetTransform();
    // A breadth-first search would find the shallower one under X2.
    EXPECT_EQ(TransformExtensions::FindRecursively(t, "Target"), deep->GetTransform());
    // A name with a slash is followed as a path, which reaches the Target that the plain name
    // doesn't return.
    EXPECT_EQ(TransformExtensions::FindRecursively(t, "X2/Target"), shallow->GetTransform());
    EXPECT_EQ(TransformExtensions::FindRecursively(t, "Y1"), x1->GetTransform()->GetChild(0));
    // The search starts below the given transform, so its own name is not a match.
    EXPECT_EQ(TransformExtensions::FindRecursively(t, "Root"), nullptr);
    EXPECT_EQ(TransformExtensions::FindRecursively(t, "Missing"), nullptr);
    EXPECT_EQ(TransformExtensions::FindRecursively(nullptr, "Target"), nullptr);
}

TEST_F(GameObjectExtensionsTest, ExecuteForChildrenVisitsDescendantsParentsFirst) {
    auto* root = Make("Root");
    auto* x = Make("X", root);
    Make("Y", x);
    Make("Z", root);
    std::vector<std::string> seen;
    TransformExtensions::ExecuteForChildren(root->GetTransform(),
                                            [&](Transform* t) { seen.push_back(t->Name()); });
    // Y comes before Z because the whole subtree of X is visited before the next sibling. Root
    // itself isn't visited.
    EXPECT_EQ(seen, (std::vector<std::string>{"X", "Y", "Z"}));

    seen.clear();
    TransformExtensions::ExecuteForChildren(Make("Leaf")->GetTransform(),
                                            [&](Transform* t) { seen.push_back(t->Name()); });
    EXPECT_TRUE(seen.empty());
    // A missing action is tolerated even though there are children to visit.
    TransformExtensions::ExecuteForChildren(root->GetTransform(), nullptr);
}

TEST_F(GameObjectExtensionsTest, SetLayerRecursivelyCoversTheWholeSubtree) {
    auto* root = Make("Root");
    auto* child = Make("Child", root);
    auto* grandchild = Make("Grandchild", child);
    auto* other = Make("Other");
    TransformExtensions::SetLayerRecursively(root->GetTransform(), 9);
    EXPECT_EQ(root->Layer(), 9);
    EXPECT_EQ(child->Layer(), 9);
    EXPECT_EQ(grandchild->Layer(), 9);
    // An object outside the subtree keeps the default layer 0.
    EXPECT_EQ(other->Layer(), 0);
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 32 is the first value
    // refused.
    EXPECT_THROW(TransformExtensions::SetLayerRecursively(root->GetTransform(), 32), std::invalid_argument);
}

TEST_F(GameObjectExtensionsTest, HierarchyPathJoinsNamesFromTheRoot) {
    auto* c = Make("C", Make("B", Make("A")));
    EXPECT_EQ(TransformExtensions::GetHierarchyPath(c->GetTransform()), "A/B/C");
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(c), "A/B/C");
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(Make("Solo")), "Solo");
    // A null object gives an empty path and doesn't throw.
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(nullptr), "");
}

// ---- level of detail ----

class LodTest : public GameObjectExtensionsTest {
protected:
    void SetUp() override {
        GameObjectExtensionsTest::SetUp();
        group = Make("Tree")->AddComponent<Engine::LODGroup>();
        group->SetLODs({{0.6f}, {0.3f}, {0.1f}});
        camera = Make("Camera")->AddComponent<Engine::Camera>();  // field of view 60
    }
    void TearDown() override {
        // The bias is global and not part of the runtime, so it is put back here; otherwise a test
        // that changed it would shift the levels in later tests.
        Engine::QualitySettings::SetLodBias(1.0f);
        GameObjectExtensionsTest::TearDown();
    }
    int VisibleAt(float distance) {
        camera->GetTransform()->SetPosition({0.0f, 0.0f, distance});
        return LODGroupExtensions::GetVisibleLOD(group, camera);
    }

    Engine::LODGroup* group = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(LodTest, LevelFollowsRelativeScreenHeight) {
    // Relative height of a size-1 group: 0.5 / (tan(30 degrees) x distance) = 0.866 / distance.
    struct Case {
        float distance;
        int level;
    };
    // The first switch lies between 1.44 and 1.45: 0.866 / 1.44 is 0.601 and still level 0, while
    // 0.866 / 1.45 is 0.597 and so level 1. At 5 the height is 0.173, level 2. At 100 it is below
    // even 0.1, yet the last level is kept.
    for (const Case c :
         std::vector<Case>{{1.0f, 0}, {1.44f, 0}, {1.45f, 1}, {2.0f, 1}, {5.0f, 2}, {100.0f, 2}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(VisibleAt(c.distance), c.level);
    }
}

TEST_F(LodTest, SizeUsesTheLargestWorldScaleAxisAndDistanceTheBiasAndReferencePoint) {
    // The largest axis is the negative one, so its absolute value 3 must count. With size 1 the
    // height at distance 5 would be 0.173 and the level 2.
    group->GetTransform()->SetLocalScale({1.0f, -3.0f, 2.0f});
    EXPECT_EQ(VisibleAt(5.0f), 1);  // size 3: 0.52

    // Back to size 1, so that the next check depends on the bias alone. The bias divides the
    // distance: 4 / 2 = 2, whereas without it the height would be 0.217 and the level 2.
    group->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::QualitySettings::SetLodBias(2.0f);
    EXPECT_EQ(VisibleAt(4.0f), 1);  // distance 2: 0.433

    Engine::QualitySettings::SetLodBias(1.0f);
    // The distance is measured to this point and not to the object's origin: 4 - 3 = 1, which
    // gives 0.866 and level 0.
    group->SetLocalReferencePoint({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(VisibleAt(4.0f), 0);  // distance 1
}

TEST_F(LodTest, OrthographicCameraIgnoresDistanceAndFarGroupsGetTheLastLevel) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);  // 0.5 / 5 = 0.1
    EXPECT_EQ(VisibleAt(1000.0f), 2);
    // Now 0.5 / 0.5 = 1, well above 0.6. Level 0 at distance 1000 shows that the distance plays no
    // part.
    camera->SetOrthographicSize(0.5f);
    EXPECT_EQ(VisibleAt(1000.0f), 0);

    group->SetLODs({{0.5f}, {0.4f}});
    // Perspective has to return first; in orthographic mode the height would still be 1 and the
    // level 0. At distance 1000 it is below both limits, so the last index, 1, is returned.
    camera->SetOrthographic(false);
    EXPECT_EQ(VisibleAt(1000.0f), 1);
    group->SetLODs({});
    // A group without levels has no valid index, so -1 stands for none.
    EXPECT_EQ(VisibleAt(1.0f), -1);
    EXPECT_THROW(LODGroupExtensions::GetVisibleLOD(nullptr, camera), std::invalid_argument);
}
