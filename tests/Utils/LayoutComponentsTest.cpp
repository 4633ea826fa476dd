/*
 * Runs UI and scene helpers on engine objects and checks what they leave in transforms, colours,
 * mesh vertices, events and the log. Where a component works on being enabled, the test mostly
 * adds it to an inactive object, configures it and then activates the object, so the first run
 * already sees its final settings. Time moves only when a test steps the runtime, so holds and
 * delayed rebuilds are counted in steps. Expected numbers are worked out by hand or, for random
 * angles, replayed from a second generator with the same seed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Doubles/RuntimeFixture.h"
#include "Engine/Collider.h"
#include "Engine/Random.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/VirtualCamera.h"
#include "Utils/Commenter.h"
#include "Utils/Components/BrightnessGroup.h"
#include "Utils/Components/ImageUVCorrector.h"
#include "Utils/Components/RaycastToLayerConstraint.h"
#include "Utils/GizmosMarker.h"
#include "Utils/QuestExtensions.h"
#include "Utils/RandomRotator.h"
#include "Utils/ScrollRectExtensions.h"
#include "Utils/TargetSizeFitter.h"
#include "Utils/VirtualCameraExtensions.h"

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

class LayoutComponentsTest : public UtilsTest::RuntimeFixture {
protected:
    // Creating the object with RectTransform as its transform type is what makes the static_cast
    // valid. The size is a size delta: it equals the real size while the anchors coincide, but is
    // added to the parent's size once the rectangle is stretched.
    static RectTransform* MakeRect(const char* name, Vector2 size, Engine::Transform* parent = nullptr) {
        auto* rect =
            static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
        rect->SetSizeDelta(size);
        return rect;
    }
};

// Compares channel by channel with float tolerance, because the expected values are products of a
// colour and a brightness.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

}  // namespace

// ---- TargetSizeFitter ----

TEST_F(LayoutComponentsTest, SizeFitterGivesTheTargetItsSizeWithMinimums) {
    // own is the size of the rectangle that carries the fitter; expected is the size of the target
    // afterwards, which starts at 50 x 60.
    struct Case {
        bool horizontal;
        bool vertical;
        Vector2 own;
        Vector2 expected;
    };
    // A fitted axis takes the larger of the own size and 128, so 100 becomes 128 and 300 stays. An
    // axis that is not fitted keeps the target's 50 or 60, whatever the own size is.
    const std::vector<Case> cases = {
        {true, true, {100, 300}, {128, 300}}, {true, true, {500, 20}, {500, 128}},
        {false, true, {500, 400}, {50, 400}},  // the target keeps its width
        {true, false, {10, 400}, {128, 60}},  {false, false, {500, 400}, {50, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << " h " << c.horizontal << " v " << c.vertical);
        RectTransform* own = MakeRect("Own", c.own);
        RectTransform* target = MakeRect("Target", {50, 60});
        // The fitter must not be enabled before it has its target and both flags. Activation then
        // does the sizing, with no explicit call to UpdateSize.
        own->GetGameObject()->SetActive(false);
        auto* fitter = own->GetGameObject()->AddComponent<Utils::TargetSizeFitter>();
        fitter->SetTarget(target);
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        own->GetGameObject()->SetActive(true);
        EXPECT_EQ(target->SizeDelta(), c.expected);
    }
}

TEST_F(LayoutComponentsTest, SizeFitterFollowsItsOwnRectangleChanges) {
    RectTransform* parent = MakeRect("Parent", {300, 300});
    RectTransform* own = MakeRect("Own", {0, 0}, parent);
    own->SetAnchorMin({0, 0});
    // With these anchors the size is the parent's size plus the size delta, here 300 + 0 on both
    // axes.
    own->SetAnchorMax({1, 1});  // stretched over the parent
    RectTransform* target = MakeRect("Target", {10, 10});
    own->GetGameObject()->SetActive(false);
    // Neither fit flag is set here, so the expected 300 x 300 also relies on both axes being
    // fitted by default.
    own->GetGameObject()->AddComponent<Utils::TargetSizeFitter>()->SetTarget(target);
    own->GetGameObject()->SetActive(true);
    EXPECT_EQ(target->SizeDelta(), (Vector2{300, 300}));

    // The width becomes 300 - 250 = 50 and is raised to the minimum of 128; the height stays 300.
    // The fitter has to notice the change itself, as nothing calls it.
    own->SetSizeDelta({-250, 0});
    EXPECT_EQ(target->SizeDelta(), (Vector2{128, 300}));
    // Only the parent is touched. The own rectangle becomes 600 - 250 = 350 wide and 100 high, and
    // the height is raised to 128.
    parent->SetSizeDelta({600, 100});  // the parent's change reaches the stretched child
    EXPECT_EQ(target->SizeDelta(), (Vector2{350, 128}));

    auto* lone = MakeRect("Lone", {5, 5})->GetGameObject()->AddComponent<Utils::TargetSizeFitter>();
    // There is nothing to compare: the test passes if the call returns without a failure.
    lone->UpdateSize();  // no target: nothing
}

// ---- RandomRotator ----

TEST_F(LayoutComponentsTest, RandomRotatorReplacesOnlyTheChosenAxesInOrder) {
    auto* a = Make("A")->GetTransform();
    auto* b = Make("B")->GetTransform();
    // All six angles differ, so a kept axis can be recognised: y must still be 20 on one transform
    // and 50 on the other.
    a->SetLocalEulerAngles({10, 20, 30});
    b->SetLocalEulerAngles({40, 50, 60});
    auto* obj = Make("Rotator");
    obj->SetActive(false);
    auto* rotator = obj->AddComponent<Utils::RandomRotator>();
    // The null entry must be skipped without drawing random numbers. If it used up two draws, the
    // angles expected for the last transform would no longer match.
    rotator->SetRotatedTransforms({a, nullptr, b});
    rotator->SetRandomAxes(true, false, true);

    // The global generator and the private one get the same seed, so the private one replays the
    // draws. Seeding has to come before the activation, which consumes the numbers.
    Engine::Random::InitState(1234);
    Engine::RandomSource expected(1234);
    obj->SetActive(true);  // rotates when enabled
    // Declarators are evaluated from left to right, which fixes the order as x then z for each
    // transform in list order. The unchosen y axis draws nothing, so there are four draws in all.
    const float ax = expected.Range(0.0f, 360.0f), az = expected.Range(0.0f, 360.0f);
    const float bx = expected.Range(0.0f, 360.0f), bz = expected.Range(0.0f, 360.0f);
    EXPECT_EQ(a->LocalRotation(), Engine::Quaternion::Euler(ax, 20, az));
    EXPECT_EQ(b->LocalRotation(), Engine::Quaternion::Euler(bx, 50, bz));
}

TEST_F(LayoutComponentsTest, RandomRotatorCanWorkInWorldSpace) {
    auto* parent = Make("Parent");
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    auto* child = Make("Child", parent)->GetTransform();
    // Parent 90 plus child 30 gives the world yaw of 120 that is to be replaced.
    child->SetLocalEulerAngles({0, 30, 0});  // world yaw 120
    auto* obj = Make("Rotator");
    obj->SetActive(false);
    auto* rotator = obj->AddComponent<Utils::RandomRotator>();
    rotator->SetRotatedTransforms({child});
    rotator->SetRandomAxes(false, true, false);
    // In world space the drawn yaw is the final one. Applied locally it would end up 90 degrees
    // further round, because of the parent, and the last check would fail.
    rotator->SetUseLocalAxis(false);
    Engine::Random::InitState(99);
    Engine::RandomSource expected(99);
    obj->SetActive(true);
    EXPECT_EQ(child->Rotation(), Engine::Quaternion::Euler(0, expected.Range(0.0f, 360.0f), 0));
}

// ---- editor annotations ----

TEST_F(LayoutComponentsTest, EditorAnnotationsRemoveThemselvesWhenTheSceneRuns) {
    auto* obj = Make("Annotated");
    obj->AddComponent<Utils::Commenter>();
    obj->AddComponent<Utils::GizmosMarker>();
    // A single step is enough for both components to be gone.
    runtime->Step(0.02f);
    EXPECT_EQ(obj->GetComponent<Utils::Commenter>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Utils::GizmosMarker>(), nullptr);
    EXPECT_EQ(obj->ComponentCount(), 1u);  // the transform
}

// ---- BrightnessGroup ----

class BrightnessTest : public LayoutComponentsTest {
protected:
    // The base set-up has to be called by hand, since this override replaces it and the test
    // framework calls only the most derived one.
    void SetUp() override {
        LayoutComponentsTest::SetUp();
        root = Make("Group");
        // Kept inactive so that the children and their colours exist before the group first reads
        // them, and so that a test can still choose the default brightness.
        root->SetActive(false);
        group = root->AddComponent<Utils::Components::BrightnessGroup>();
        first = Make("First", root)->AddComponent<Engine::RawImage>();
        first->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
        auto* hiddenObject = Make("Hidden", root);
        hidden = hiddenObject->AddComponent<Engine::RawImage>();
        hidden->SetColor({0.4f, 0.4f, 0.4f, 1.0f});
        // Hidden by its own flag, so it stays inactive even after the group is activated.
        hiddenObject->SetActive(false);
    }

    // Plain pointers into the scene, filled again for each test because the framework builds a new
    // fixture object every time.
    GameObject* root = nullptr;
    Utils::Components::BrightnessGroup* group = nullptr;
    Engine::RawImage* first = nullptr;
    Engine::RawImage* hidden = nullptr;
};

TEST_F(BrightnessTest, ScalesRgbOfEveryGraphicBelowAndKeepsAlpha) {
    // The default is set before activation because enabling is the moment it is applied.
    group->SetDefaultBrightness(0.5f);
    root->SetActive(true);
    EXPECT_FLOAT_EQ(group->Brightness(), 0.5f);
    ExpectColor(first->GetColor(), {0.5f, 0.25f, 0.125f, 0.8f});
    ExpectColor(hidden->GetColor(), {0.2f, 0.2f, 0.2f, 1.0f});  // inactive ones too

    struct Case {
        float value;
        float applied;
    };
    // Values are clamped to 0..1, so 2 acts as 1 and -1 as 0. Each value scales the colours read
    // at enabling, not the last result: after 0 has turned everything black, 0.25 still gives
    // 0.25, 0.125, 0.0625.
    for (const Case c : std::vector<Case>{{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}}) {
        SCOPED_TRACE(c.value);
        group->SetBrightness(c.value);
        EXPECT_FLOAT_EQ(group->Brightness(), c.applied);
        ExpectColor(first->GetColor(), {1.0f * c.applied, 0.5f * c.applied, 0.25f * c.applied, 0.8f});
    }

    // The same value again is not applied again.
    first->SetColor({0.9f, 0.9f, 0.9f, 0.9f});
    // The colour written just before serves as a marker. Applying 0.25 once more would overwrite
    // the 0.9 values with scaled ones.
    group->SetBrightness(0.25f);
    ExpectColor(first->GetColor(), {0.9f, 0.9f, 0.9f, 0.9f});
}

TEST_F(BrightnessTest, EnablingRereadsColoursSoADimmingBeforeDisablingStays) {
    root->SetActive(true);
    group->SetBrightness(0.5f);
    root->SetActive(false);
    // Disabling does not restore the original colours; the halved ones remain on the graphic.
    ExpectColor(first->GetColor(), {0.5f, 0.25f, 0.125f, 0.8f});
    // -1 lies outside the clamped range, so no later brightness can equal it and be skipped as
    // unchanged.
    EXPECT_FLOAT_EQ(group->Brightness(), -1.0f);
    root->SetActive(true);  // default 1 over the dimmed colours
    ExpectColor(first->GetColor(), {0.5f, 0.25f, 0.125f, 0.8f});
    // The dimmed colours are the base now, so red goes from 0.5 to 0.25 instead of back to 0.5.
    group->SetBrightness(0.5f);
    ExpectColor(first->GetColor(), {0.25f, 0.125f, 0.0625f, 0.8f});
}

TEST_F(BrightnessTest, CacheIsRebuiltOnlyWhenACachedGraphicIsGone) {
    root->SetActive(true);
    // Added after the group was enabled, hence missing from the list of graphics it collected
    // then.
    auto* late = Make("Late", root)->AddComponent<Engine::RawImage>();
    late->SetColor({0.8f, 0.8f, 0.8f, 1.0f});
    group->SetBrightness(0.5f);
    ExpectColor(late->GetColor(), {0.8f, 0.8f, 0.8f, 1.0f});  // not cached yet

    // Destroying immediately matters: the very next brightness change has to find the cached
    // graphic gone.
    Engine::Object::DestroyImmediate(hidden->GetGameObject());
    group->SetBrightness(0.25f);  // a cached graphic is gone: every colour is read again
    ExpectColor(late->GetColor(), {0.2f, 0.2f, 0.2f, 1.0f});
    // The rebuild takes the current colours as the new base. Red of the first graphic had already
    // been halved to 0.5, so 0.25 gives 0.125, while the late one goes from 0.8 to 0.2.
    ExpectColor(first->GetColor(), {0.125f, 0.0625f, 0.03125f, 0.8f});

    // Clearing resets the brightness to -1, the same value that disabling leaves.
    group->ClearCash();
    EXPECT_FLOAT_EQ(group->Brightness(), -1.0f);
}

// ---- ImageUVCorrector ----

namespace {

// Three vertical strips of one x each: the mesh has no horizontal extent.
class LineGraphic : public Engine::Graphic {
protected:
    // The third and fourth coordinates start at 9, a value outside the normalised 0..1 range, so
    // it shows whether the corrector has written them.
    void OnPopulateMesh(Engine::VertexHelper& vh) override {
        vh.Clear();
        for (float y : {-10.0f, 0.0f, 30.0f}) {
            Engine::UIVertex v;
            v.position = {5.0f, y, 0.0f};
            v.uv0 = {0.3f, 0.7f, 9.0f, 9.0f};
            vh.AddVert(v);
        }
        // The three points lie on one line and the triangle has no area; only the vertex data
        // matters to the test.
        vh.AddTriangle(0, 1, 2);
    }
};

}  // namespace

TEST_F(LayoutComponentsTest, UvCorrectorAddsNormalisedPositionsToTheThirdAndFourthCoordinates) {
    RectTransform* rect = MakeRect("Image", {200, 100});
    // A quarter of the width of 200 lies left of the pivot, which gives -50 to 150. Vertically the
    // pivot is in the middle, so y runs from -50 to 50.
    rect->SetPivot({0.25f, 0.5f});  // x from -50 to 150
    auto* graphic = rect->GetGameObject()->AddComponent<Engine::RawImage>();
    rect->GetGameObject()->AddComponent<Utils::Components::ImageUVCorrector>();
    graphic->Rebuild();
    const auto& vertices = graphic->MeshVertices();
    // An assertion that stops the test, because the loop below would check nothing if the mesh
    // were empty. Two corners of the quad appear twice, once in each triangle.
    ASSERT_EQ(vertices.size(), 6u);  // the quad as two triangles
    for (const auto& v : vertices) {
        SCOPED_TRACE(::testing::Message() << v.position);
        // Position minus minimum, divided by the extent: x = -50 gives 0 and x = 150 gives 1.
        EXPECT_FLOAT_EQ(v.uv0.z, (v.position.x + 50.0f) / 200.0f);
        EXPECT_FLOAT_EQ(v.uv0.w, (v.position.y + 50.0f) / 100.0f);
        // The first two coordinates still hold the image's own mapping, 0 at the left edge and 1
        // at the right.
        EXPECT_FLOAT_EQ(v.uv0.x, v.position.x > 0 ? 1.0f : 0.0f);  // first two kept
    }
    // No vertex is shared between the triangles, so the indices simply count up.
    EXPECT_EQ(graphic->MeshIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(LayoutComponentsTest, UvCorrectorGivesZeroAlongAnAxisWithoutExtentAndStopsWhenDisabled) {
    auto* obj = GameObject::Create<RectTransform>("Line");
    auto* graphic = obj->AddComponent<LineGraphic>();
    auto* corrector = obj->AddComponent<Utils::Components::ImageUVCorrector>();
    graphic->Rebuild();
    std::vector<float> zs, ws;
    for (const auto& v : graphic->MeshVertices()) {
        zs.push_back(v.uv0.z);
        ws.push_back(v.uv0.w);
        EXPECT_FLOAT_EQ(v.uv0.x, 0.3f);
    }
    // Every x is 5, so the extent is 0 and a plain division would be 0 / 0. The expected result is
    // 0, not a NaN.
    EXPECT_EQ(zs, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    // The y extent is 30 - (-10) = 40, so the middle vertex gets (0 + 10) / 40 = 0.25.
    EXPECT_EQ(ws, (std::vector<float>{0.0f, 0.25f, 1.0f}));

    // Disabling has to mark the graphic dirty; otherwise the corrected vertices would stay in the
    // mesh until something else forced a rebuild.
    corrector->SetEnabled(false);
    EXPECT_TRUE(graphic->VerticesDirty());
    runtime->Step(0.02f);  // dirty graphics are rebuilt after the updates
    EXPECT_FALSE(graphic->VerticesDirty());
    // The value from OnPopulateMesh is back, so the rebuild ran without the corrector.
    EXPECT_FLOAT_EQ(graphic->MeshVertices()[1].uv0.w, 9.0f);
}

// ---- RaycastToLayerConstraint ----

class RaycastConstraintTest : public LayoutComponentsTest {
protected:
    void SetUp() override {
        LayoutComponentsTest::SetUp();
        ground = Make("Ground");
        ground->SetLayer(8);
        // The box is 1 high and centred on y 0, hence the top at 0.5.
        ground->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});  // top at y 0.5
        auto* decoy = Make("Decoy");
        // This box spans y 4.5 to 5.5. A ray that ignored the layer mask would stop on it and
        // leave the follower far above the expected height.
        decoy->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
        decoy->GetTransform()->SetPosition({0, 5, 0});  // on layer 0, between the origin and the ground

        auto* holder = Make("Holder");
        holder->GetTransform()->SetPosition({2, 8, 3});
        follower = Make("Follower", holder);
        follower->SetActive(false);
        // Under the holder at (2, 8, 3) this is the world position (2, 9, 3), the place the
        // follower returns to when the ground is lost.
        follower->GetTransform()->SetLocalPosition({0, 1, 0});
        constraint = follower->AddComponent<Utils::Components::RaycastToLayerConstraint>();
        Utils::Components::RaycastToLayerConstraint::Settings s;
        // The setting is a bit mask while SetLayer takes an index, so layer 8 is written as 1 <<
        // 8.
        s.layer = 1u << 8;
        // The length of 2 is deliberate test data: the direction has to be normalised before the
        // offset is applied along it. -0.25 along (0, -1, 0) lifts by 0.25, whereas the raw vector
        // would lift by 0.5.
        s.raycastDirection = {0, -2, 0};
        s.raycastStartPosition = 1.0f;
        s.raycastOffsetPosition = -0.25f;  // a little above the surface
        s.maxDistance = 20.0f;
        s.leaveDelay = 0.5f;
        constraint->SetSettings(s);
        // Both listeners are attached before activation, so no event can be missed. They capture
        // this, and so rely on the fixture outliving the calls.
        constraint->OnEnter().AddListener([this] { events.push_back("enter"); });
        constraint->OnExit().AddListener([this] { events.push_back("exit"); });
        follower->SetActive(true);
    }

    // World height, not the local one, since the follower hangs under a holder at y 8.
    float Y() const { return follower->GetTransform()->Position().y; }

    GameObject* ground = nullptr;
    GameObject* follower = nullptr;
    Utils::Components::RaycastToLayerConstraint* constraint = nullptr;
    std::vector<std::string> events;
};

TEST_F(RaycastConstraintTest, SitsOnTheFirstSurfaceOfItsLayersAndHoldsAfterEntering) {
    runtime->Step(0.2f);
    // The surface at 0.5 plus the lift of 0.25.
    EXPECT_FLOAT_EQ(Y(), 0.75f);
    EXPECT_EQ(follower->GetTransform()->Position().x, 2.0f);
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
    EXPECT_TRUE(constraint->IsHolding());

    // During the hold no ray is cast: the ground moving away is not seen.
    ground->GetTransform()->SetPosition({0, -3, 0});
    runtime->Step(0.2f);
    // Two steps use up 0.4 of the 0.5 s. The step that entered does not count towards the hold;
    // with it the total would be 0.6 and the hold would be over here.
    runtime->Step(0.2f);
    EXPECT_FLOAT_EQ(Y(), 0.75f);
    EXPECT_TRUE(constraint->IsHolding());
    runtime->Step(0.2f);  // 0.5 s used up
    EXPECT_FALSE(constraint->IsHolding());
    // The ray is cast again in the step after the hold has run out. The top of the ground is now
    // at -2.5, and the lift gives -2.25.
    runtime->Step(0.2f);
    EXPECT_FLOAT_EQ(Y(), -2.25f);
    // The ray finds the layer again after the hold, so the move counts neither as leaving nor as a
    // second entry.
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
}

TEST_F(RaycastConstraintTest, LeavingReturnsToTheDefaultPositionAndHoldsThere) {
    runtime->Step(0.2f);
    // Three steps of 0.2 s cover the delay of 0.5 s. Without them the missing ground would not be
    // noticed in the next step.
    for (int i = 0; i < 3; ++i) runtime->Step(0.2f);  // hold over
    ground->SetActive(false);
    runtime->Step(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
    // Holder height 8 plus local height 1.
    EXPECT_FLOAT_EQ(Y(), 9.0f);  // local (0, 1, 0) under the holder
    // Leaving starts a hold of its own, just as entering does.
    EXPECT_TRUE(constraint->IsHolding());

    // The object is moved during the hold: its height is kept, x and z are not.
    follower->GetTransform()->SetPosition({7, 30, 7});
    runtime->Step(0.2f);
    EXPECT_FLOAT_EQ(Y(), 9.0f);
    EXPECT_FLOAT_EQ(follower->GetTransform()->Position().x, 7.0f);
}

// ---- virtual cameras ----

TEST_F(LayoutComponentsTest, VirtualCameraRotationIsThePovAxes) {
    auto* camera = Make("VCam")->AddComponent<Engine::VirtualCamera>();
    float pitch = -1, yaw = -1;
    // A camera without a POV aim is refused with an exception, for reading as well as for writing.
    EXPECT_THROW(Utils::Extensions::VirtualCameraExtensions::GetRotation(camera, pitch, yaw),
                 std::invalid_argument);
    EXPECT_THROW(Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, 1.0f, 2.0f),
                 std::invalid_argument);

    camera->AddPovAim();
    // The first number goes to the vertical axis and the second to the horizontal one. The
    // negative yaw is stored as it is, not wrapped to 320.
    Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, 15.0f, -40.0f);
    EXPECT_EQ(camera->GetPovAim()->VerticalAxis.Value, 15.0f);
    EXPECT_EQ(camera->GetPovAim()->HorizontalAxis.Value, -40.0f);
    Utils::Extensions::VirtualCameraExtensions::GetRotation(camera, pitch, yaw);
    EXPECT_EQ(pitch, 15.0f);
    EXPECT_EQ(yaw, -40.0f);

    auto* target = Make("Target", Make("Parent"));
    target->GetTransform()->Parent()->SetLocalEulerAngles({0, 100, 0});
    // The parent turns only about y, so the yaws add up to 100 + 35 and the pitch stays 20. These
    // angles come out of a combined rotation, hence the tolerance in the checks.
    target->GetTransform()->SetLocalEulerAngles({20, 35, 0});  // world (20, 135, 0)
    Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, target->GetTransform());
    EXPECT_NEAR(camera->GetPovAim()->VerticalAxis.Value, 20.0f, 1e-3f);
    EXPECT_NEAR(camera->GetPovAim()->HorizontalAxis.Value, 135.0f, 1e-3f);

    // A null target is logged and leaves the axes alone, unlike the missing aim above, which
    // throws.
    Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Target is null"));
    Utils::Extensions::VirtualCameraExtensions::SetRotation(nullptr, 1.0f, 2.0f);
    // One error for the null target and one for the null camera; the calls that threw earlier
    // added none.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
    EXPECT_NEAR(camera->GetPovAim()->VerticalAxis.Value, 20.0f, 1e-3f);
}

// ---- quests ----

namespace {

enum class MissionCategory { Quest = 0, Mission = 1 };
enum class MandatoryCategory { Main = 0, Secondary = 1, Event = 2 };

// Has just the three accessors the helpers are tested through. The field types need the leading ::
// because inside the struct the same names mean the methods.
struct FakeQuest {
    bool visible;
    ::MissionCategory mission;
    ::MandatoryCategory mandatory;
    bool IsVisible() const { return visible; }
    ::MissionCategory MissionCategory() const { return mission; }
    ::MandatoryCategory MandatoryCategory() const { return mandatory; }
};

}  // namespace

TEST(QuestExtensionsTest, VisibleQuestsOfEachMandatoryCategory) {
    using Utils::Extensions::QuestExtensions;
    // The three flags are the expected answers of the three helpers; quest_ has its underscore
    // only to differ from the quest field.
    struct Case {
        FakeQuest quest;
        bool quest_;
        bool main;
        bool side;
    };
    // An Event quest counts as a quest but as neither main nor side. A Mission fails all three
    // checks even when it is Main, and so does an invisible quest.
    const std::vector<Case> cases = {
        {{true, MissionCategory::Quest, MandatoryCategory::Main}, true, true, false},
        {{true, MissionCategory::Quest, MandatoryCategory::Secondary}, true, false, true},
        {{true, MissionCategory::Quest, MandatoryCategory::Event}, true, false, false},
        {{true, MissionCategory::Mission, MandatoryCategory::Main}, false, false, false},
        {{true, MissionCategory::Mission, MandatoryCategory::Secondary}, false, false, false},
        {{false, MissionCategory::Quest, MandatoryCategory::Main}, false, false, false},
        {{false, MissionCategory::Quest, MandatoryCategory::Secondary}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.quest.visible << " " << static_cast<int>(c.quest.mission)
                                          << " " << static_cast<int>(c.quest.mandatory));
        EXPECT_EQ(QuestExtensions::IsVisibleQuest(c.quest), c.quest_);
        EXPECT_EQ(QuestExtensions::IsVisibleMainQuest(c.quest), c.main);
        EXPECT_EQ(QuestExtensions::IsVisibleSideQuest(c.quest), c.side);
    }
    auto shared = std::make_shared<FakeQuest>(cases[1].quest);
    // The second case is a visible secondary quest, so the shared pointer form must give the same
    // answer as the plain object. An empty pointer throws instead of counting as invisible.
    EXPECT_TRUE(QuestExtensions::IsVisibleSideQuest(shared));
    EXPECT_THROW(QuestExtensions::IsVisibleQuest(std::shared_ptr<FakeQuest>()), std::invalid_argument);
}

// ---- scroll views ----

namespace {

// Records where the content was at each layout pass.
class LayoutProbe : public Engine::UIBehaviour, public Engine::ILayoutController {
public:
    std::vector<float> seenX;
    void SetLayoutHorizontal() override {
        // The cast holds because the probe is put on an object made by MakeRect.
        seenX.push_back(static_cast<RectTransform*>(GetTransform())->AnchoredPosition().x);
    }
    // Left empty because the horizontal pass alone already gives one entry per layout.
    void SetLayoutVertical() override {}
};

}  // namespace

TEST_F(LayoutComponentsTest, SnapToBringsTheTargetToTheContentsPlaceOnTheChosenAxes) {
    RectTransform* view = MakeRect("Scroll", {400, 300});
    auto* scroll = view->GetGameObject()->AddComponent<Engine::ScrollRect>();
    RectTransform* content = MakeRect("Content", {1000, 1000}, view);
    // The starting place differs from every snapped value, so an axis that was left alone is easy
    // to tell.
    content->SetAnchoredPosition({10, 20});
    auto* probe = content->GetGameObject()->AddComponent<LayoutProbe>();
    RectTransform* target = MakeRect("Item", {50, 50}, content);
    target->SetAnchoredPosition({250, 80});
    scroll->SetContent(content);

    // The content moves to the negated place of the target: the item at x 250 puts the content at
    // x -250.
    Utils::Extensions::ScrollRectExtensions::SnapTo(scroll, target);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-250, 20}));  // y untouched by default
    // Laid out before the move and again after it.
    ASSERT_GE(probe->seenX.size(), 2u);
    // The first entry still shows the old x, which proves a layout pass ran before the move; the
    // last shows the new one.
    EXPECT_EQ(probe->seenX.front(), 10.0f);
    EXPECT_EQ(probe->seenX.back(), -250.0f);

    // Vertical only this time: y becomes -80 and x keeps the -250 from the first call.
    Utils::Extensions::ScrollRectExtensions::SnapTo(scroll, target, false, true);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-250, -80}));
    // Snapping twice must not add up. The result depends on the target's place inside the content,
    // not on where the content was before.
    Utils::Extensions::ScrollRectExtensions::SnapTo(scroll, target, true, true);  // already there
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{-250, -80}));
    EXPECT_THROW(Utils::Extensions::ScrollRectExtensions::SnapTo(scroll, nullptr), std::invalid_argument);
}
