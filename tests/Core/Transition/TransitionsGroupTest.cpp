/*
 * Exercises progress-driven transitions, the elements they move, and a transition that follows an
 * animator. A group turns a show, hide or target request into progress values and passes them to
 * its elements; a smooth request advances over frames and runs its callback one round after the
 * target is reached. The group tests swap in a recording element to see the exact values, while
 * the element tests skip the group and feed a fixed progress. The animator tests use a second
 * fixture, where completion comes from entering a state rather than from elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Transition/AnimatorTransition.h"
#include "Core/Transition/Elements/TransitionElements.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Utils/AnimatorHashes.h"

namespace CoreTests {
namespace {

using Core::Transition::IProgress;
using Core::Transition::TransitionsGroup;

// Records every progress the group hands it.
class Recorder final : public Core::Transition::ITransitionElement {
public:
    // Stores the number and not the progress object, which is only borrowed for the call.
    void SetProgress(const IProgress& transition) override { applied.push_back(transition.Progress()); }
    void Validate(const Engine::GameObject* /*owner*/) const override {}
    std::vector<float> applied;
};

// Hands an element one chosen progress without running a group. The value is not clamped, so a
// test can go beyond 1.
struct FixedProgress final : IProgress {
    explicit FixedProgress(float p) : value(p) {}
    float Progress() const override { return value; }
    float value;
};

class TransitionsGroupTest : public EngineFixture {
protected:
    // The recorder is shared between the group and the fixture, so its values stay readable even
    // after a test destroys the group.
    void SetUp() override {
        EngineFixture::SetUp();
        group = Engine::GameObject::Create("panel")->AddComponent<TransitionsGroup>();
        recorder = std::make_shared<Recorder>();
        group->transitions = {recorder};
    }
    // One 33 ms wait per frame.
    void Steps(int count) { Frames(count, 0.034f); }
    static void ExpectApplied(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A size mismatch leaves this helper before the loop can index past the end of the shorter
        // list. It does not leave the calling test, which carries on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
    }

    TransitionsGroup* group = nullptr;
    std::shared_ptr<Recorder> recorder;
};

// Show applies the first 0.22 itself, before any frame passes. Four waits then give 0.44, 0.66,
// 0.88 and 1.0, the last cut down from 1.10. The fifth wait applies 1.0 once more and only then
// runs the callback, hence six values for five steps.
TEST_F(TransitionsGroupTest, AFullShowTakesFiveStepsAndRunsItsCallbackOnTheSixthRound) {
    int done = 0;
    group->Show(true, [&] { ++done; });
    EXPECT_TRUE(group->IsVisible());
    Steps(4);
    EXPECT_EQ(done, 0);
    Steps(1);
    EXPECT_EQ(done, 1);
    ExpectApplied(recorder->applied, {0.22f, 0.44f, 0.66f, 0.88f, 1.0f, 1.0f});
    // Extra frames show that the loop has ended and does not run the callback again.
    Steps(3);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionsGroupTest, APartialTargetStopsThere) {
    int done = 0;
    // The third value would be 0.66 but is held at the target of 0.5. As with a full show, the
    // target is applied a second time in the round that runs the callback.
    group->SetTargetProgress(0.5f, true, [&] { ++done; });
    Steps(2);
    EXPECT_EQ(done, 0);
    Steps(1);
    EXPECT_EQ(done, 1);
    ExpectApplied(recorder->applied, {0.22f, 0.44f, 0.5f, 0.5f});
}

TEST_F(TransitionsGroupTest, TheFirstRequestAlwaysCountsAsAChange) {
    int done = 0;
    // The group has not been asked for anything yet, so a hide still applies 0 to its elements
    // although the progress does not move. This puts the elements into a known state. With no
    // distance to cover, the callback runs inside the call even for a smooth request.
    group->Hide(true, [&] { ++done; });
    EXPECT_EQ(done, 1);
    ExpectApplied(recorder->applied, {0.0f});
    group->Hide(true, [&] { ++done; });  // equal target: at once, nothing applied
    EXPECT_EQ(done, 2);
    EXPECT_EQ(recorder->applied.size(), 1u);
}

TEST_F(TransitionsGroupTest, AnEqualTargetRunsItsCallbackAtOnceAndLeavesTheRunningMove) {
    std::vector<std::string> done;
    group->Show(true, [&] { done.push_back("first"); });
    // The target is already 1, so this call neither restarts the move nor takes over its callback.
    // Its own callback runs although the show is still at 0.22, so "second" is recorded before
    // "first".
    group->Show(true, [&] { done.push_back("second"); });
    EXPECT_EQ(done, std::vector<std::string>{"second"});
    Steps(5);
    EXPECT_EQ(done, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TransitionsGroupTest, AHideDuringAShowDropsTheShowsCallbackAndStartsFromTheProgressReached) {
    int shown = 0;
    int hidden = 0;
    group->Show(true, [&] { ++shown; });
    Steps(1);  // 0.44
    // Reversing replaces the pending callback, so the show's never runs. The way back starts at
    // 0.44 and not at 1: it goes to 0.22, then 0, then 0 again in the round that runs the hide's
    // callback.
    group->Hide(true, [&] { ++hidden; });
    EXPECT_FALSE(group->IsVisible());
    Steps(10);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    ExpectApplied(recorder->applied, {0.22f, 0.44f, 0.22f, 0.0f, 0.0f});
}

TEST_F(TransitionsGroupTest, AnImmediateHideDuringAShowStopsTheLoopAfterItsWait) {
    int shown = 0;
    group->Show(true, [&] { ++shown; });
    // The show's loop is still inside its first wait at this point. When it wakes it must see that
    // it has been overtaken and end without applying anything, or a 0.44 would follow the 0.
    group->Hide(false, nullptr);
    Steps(10);
    EXPECT_EQ(shown, 0);
    ExpectApplied(recorder->applied, {0.22f, 0.0f});
}

TEST_F(TransitionsGroupTest, ASmoothShowOfAnInactiveObjectJumpsToTheEnd) {
    // An inactive object cannot run the stepping loop, so the smooth request is carried out as an
    // immediate one: a single 1.0, with the callback inside the call. Waiting for frames here
    // would leave the callback pending.
    group->GetGameObject()->SetActive(false);
    int done = 0;
    group->Show(true, [&] { ++done; });
    EXPECT_EQ(done, 1);
    ExpectApplied(recorder->applied, {1.0f});
}

TEST_F(TransitionsGroupTest, AtTimeScaleZeroASmoothMoveNeverCompletes) {
    // The wait between steps counts scaled time, which stands still at scale zero. Only the step
    // that Show applies itself gets through, so the progress stays at 0.22 and the callback stays
    // pending.
    Engine::Time::SetTimeScale(0.0f);
    int done = 0;
    group->Show(true, [&] { ++done; });
    Steps(50);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(group->Progress(), 0.22f, 1e-4f);
}

TEST_F(TransitionsGroupTest, DestroyingTheGroupEndsTheMoveWithoutItsCallback) {
    int done = 0;
    group->Show(true, [&] { ++done; });
    // The fixture's group pointer does not own the component and must not be used after this line;
    // the test looks only at its own counter.
    Engine::Object::Destroy(group->GetGameObject());
    Steps(10);
    EXPECT_EQ(done, 0);
}

TEST_F(TransitionsGroupTest, TargetsAreNormalised) {
    const std::vector<std::pair<float, float>> cases = {{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                                        {std::numeric_limits<float>::infinity(), 1.0f},
                                                        {-3.0f, 0.0f},
                                                        {7.0f, 1.0f},
                                                        {0.3f, 0.3f}};
    for (const auto& [given, expected] : cases) {
        // Each case starts from 0.6, which is none of the expected results. A target that was
        // ignored would leave 0.6 behind and fail, instead of passing on a value left by the case
        // before.
        group->SetTargetProgress(0.6f, false, nullptr);
        group->SetTargetProgress(given, false, nullptr);
        EXPECT_FLOAT_EQ(group->Progress(), expected) << given;
    }
}

TEST_F(TransitionsGroupTest, ABlinkLoopAlternatesWithoutEnd) {
    // Each direction lasts about one wait, so twelve frames are enough to catch both a visible and
    // a hidden phase. The checks ask only that both occur, not in which frame.
    group->SetTransitionTime(0.033f, 0.033f);
    group->BlinkLoop();
    std::vector<bool> seen;
    for (int i = 0; i < 12; ++i) {
        Frames(1, 0.034f);
        seen.push_back(group->IsVisible());
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), true), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), false), seen.end());
}

TEST_F(TransitionsGroupTest, EnableChildrenCountsByProgressAndLimit) {
    auto* parent = Engine::GameObject::Create("row");
    for (int i = 0; i < 4; ++i) Engine::GameObject::Create("c" + std::to_string(i), parent->GetTransform());
    Core::Transition::EnableChildrenTransition element;
    element.transform = parent->GetTransform();
    struct Case {
        int limit;
        float p;
        std::vector<bool> active;
    };
    // Without a limit the count is progress times children: 0.5 of 4 enables two. With a limit of
    // 2 the progress is spread over two children, so 0.5 enables one. At full progress the limit
    // no longer holds back the rest and all four are on.
    const std::vector<Case> cases = {{0, 0.5f, {true, true, false, false}},
                                     {2, 0.5f, {true, false, false, false}},
                                     {2, 1.0f, {true, true, true, true}},
                                     {0, 0.0f, {false, false, false, false}}};
    // The cases run on the same four children in turn, so the element must switch children off as
    // well as on: the last case starts with all four enabled.
    for (const auto& c : cases) {
        element.smoothCountLimit = c.limit;
        element.SetProgress(FixedProgress(c.p));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(parent->GetTransform()->GetChild(i)->GetGameObject()->ActiveSelf(), c.active[i])
                << c.limit << " " << c.p;
    }
}

TEST_F(TransitionsGroupTest, EnableObjectsAndCanvasAlphaFollowTheProgress) {
    Core::Transition::EnableObjectsTransition objects;
    auto* a = Engine::GameObject::Create("a");
    auto* b = Engine::GameObject::Create("b");
    objects.targetObjects = {a, b};
    objects.SetProgress(FixedProgress(0.0f));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    objects.SetProgress(FixedProgress(1.0f));
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());

    Core::Transition::CanvasAlphaTransition alpha;
    alpha.canvasGroup = Engine::GameObject::Create("g")->AddComponent<Engine::CanvasGroup>();
    alpha.changeInteractable = true;
    alpha.alphaMin = 0.2f;
    alpha.SetProgress(FixedProgress(0.5f));
    // Half way between the minimum of 0.2 and full alpha is 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(alpha.canvasGroup.Get()->Alpha(), 0.6f);
    // Interaction stays off until the progress reaches 1, while raycasts are already blocked half
    // way, so a half-faded panel does not react but still covers what lies behind it.
    EXPECT_FALSE(alpha.canvasGroup.Get()->Interactable());
    EXPECT_TRUE(alpha.canvasGroup.Get()->BlocksRaycasts());
    alpha.SetProgress(FixedProgress(1.0f));
    EXPECT_TRUE(alpha.canvasGroup.Get()->Interactable());
}

TEST_F(TransitionsGroupTest, AProgressBarElementPassesTheProgressUnclamped) {
    Core::Transition::ProgressBarTransition element;
    element.progressBar = Engine::GameObject::Create("bar")->AddComponent<UI::UIElements::ProgressBar>();
    // Any limit on the value is left to the bar: 1.5 arrives there as 1.5.
    element.SetProgress(FixedProgress(1.5f));
    EXPECT_FLOAT_EQ(element.progressBar.Get()->CurrentProgress(), 1.5f);
}

TEST_F(TransitionsGroupTest, AColourBlinkPeaksHalfWay) {
    auto* renderer = Engine::GameObject::Create("mesh")->AddComponent<Engine::MeshRenderer>();
    auto source = std::make_shared<Engine::Material>();
    source->SetName("Skin");
    source->SetColor("_Color", Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    renderer->SetSharedMaterials({source});
    Core::Transition::MaterialColorBlinkTransition blink;
    Core::Transition::MaterialMeshData data;
    data.mesh = renderer;
    data.material = source;
    data.materialProperty = "_Color";
    blink.materialsMeshData = {data};
    blink.materialColorToBlink = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // The blend rises to the blink colour at 0.5 and falls back by 1. Going from black to white
    // makes the red channel equal to the blend weight, so progress 0.25 reads as 0.5 and progress
    // 1 reads as the original 0.
    blink.SetProgress(FixedProgress(0.25f));
    const auto color = renderer->Materials().front()->GetColor("_Color");
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    blink.SetProgress(FixedProgress(1.0f));
    EXPECT_FLOAT_EQ(renderer->Materials().front()->GetColor("_Color").r, 0.0f);
    EXPECT_FLOAT_EQ(source->GetColor("_Color").r, 0.0f);  // the shared source is never touched

    std::string error;
    Core::Transition::MaterialMeshData missing;
    // The mesh is checked before the material, so a null material is reported as a missing mesh
    // here and as a missing material once the mesh is set. The text in error is replaced by each
    // failing call.
    EXPECT_FALSE(missing.ValidateMaterial(nullptr, error));
    EXPECT_EQ(error, "Mesh is not set");
    missing.mesh = renderer;
    EXPECT_FALSE(missing.ValidateMaterial(std::make_shared<Engine::Material>(), error));
    EXPECT_EQ(error, "Material not found");
    EXPECT_FALSE(missing.ValidateMaterial(nullptr, error));
    EXPECT_EQ(error, "Material is not set");
}

TEST_F(TransitionsGroupTest, MaterialElementsChangeTheRenderersOwnInstanceAndRestoreTheLastOne) {
    auto* renderer = Engine::GameObject::Create("mesh")->AddComponent<Engine::MeshRenderer>();
    auto skin = std::make_shared<Engine::Material>();
    skin->SetName("Skin");
    skin->SetColor("_Tint", Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    skin->SetFloat("_Glow", 0.0f);
    auto eyes = std::make_shared<Engine::Material>();
    eyes->SetName("Eyes");
    eyes->SetColor("_Tint", Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    renderer->SetSharedMaterials({skin, eyes});

    Core::Transition::MaterialAlphaTransition alpha;
    alpha.mesh = renderer;
    alpha.material = skin;
    alpha.materialProperty = "_Tint";
    // The source alpha is 1.0, so the 0.9 found later can only have come from this field and not
    // from a remembered starting value.
    alpha.materialAlphaDefault = 0.9f;
    alpha.SetProgress(FixedProgress(0.5f));
    // Kept so that later checks look at this same instance after the element has moved on to
    // another material.
    const auto skinInstance = renderer->Materials()[0];
    EXPECT_EQ(skinInstance->Name(), "Skin (Instance)");
    // Alpha takes the progress itself, the other channels keep their values, and the shared source
    // stays as it was.
    EXPECT_FLOAT_EQ(skinInstance->GetColor("_Tint").a, 0.5f);
    EXPECT_FLOAT_EQ(skinInstance->GetColor("_Tint").r, 1.0f);
    EXPECT_FLOAT_EQ(skin->GetColor("_Tint").a, 1.0f);
    alpha.material = eyes;  // another material: the last one gets its default alpha back
    alpha.SetProgress(FixedProgress(0.0f));
    EXPECT_FLOAT_EQ(skinInstance->GetColor("_Tint").a, 0.9f);
    EXPECT_FLOAT_EQ(renderer->Materials()[1]->GetColor("_Tint").a, 0.0f);

    Core::Transition::MaterialFloatTransition glow;
    glow.mesh = renderer;
    glow.material = skin;
    glow.materialProperty = "_Glow";
    glow.materialValue = {2.0f, 4.0f};
    // The pair gives the values at progress 0 and 1, so a quarter of the way is 2 + (4 - 2) * 0.25
    // = 2.5.
    glow.SetProgress(FixedProgress(0.25f));
    EXPECT_FLOAT_EQ(skinInstance->GetFloat("_Glow"), 2.5f);

    Core::Transition::MaterialColorTransition color;
    color.mesh = renderer;
    color.material = std::make_shared<Engine::Material>();
    color.material->SetName("Hair");
    color.materialProperty = "_Tint";
    color.SetProgress(FixedProgress(1.0f));  // no such instance: nothing changes
    EXPECT_FLOAT_EQ(skinInstance->GetColor("_Tint").r, 1.0f);
}

TEST_F(TransitionsGroupTest, ValidationNamesTheMissingReferences) {
    auto* owner = Engine::GameObject::Create("Popup");
    auto* validated = owner->AddComponent<TransitionsGroup>();
    auto objects = std::make_shared<Core::Transition::EnableObjectsTransition>();
    // The first entry is valid and the second is null, which shows that the message carries the
    // index of the bad entry.
    objects->targetObjects = {owner, nullptr};
    validated->transitions = {std::make_shared<Core::Transition::CanvasAlphaTransition>(), objects};
    validated->Validate();
    EXPECT_TRUE(log->Contains("CanvasAlphaTransition canvasGroup is null Popup"));
    EXPECT_TRUE(log->Contains("EnableObjectsTransition targetObjects[1] is null Popup"));
    // The log is emptied between the parts, so a message from an earlier validation cannot satisfy
    // a later check.
    log->Clear();
    auto material = std::make_shared<Core::Transition::MaterialAlphaTransition>();
    validated->transitions = {material};
    validated->Validate();
    EXPECT_TRUE(log->Contains("MaterialAlphaTransition mesh is null Popup"));
    EXPECT_TRUE(log->Contains("MaterialAlphaTransition material is null Popup"));
    log->Clear();
    owner->SetName("Popup_Base");  // base templates are filled in by their variants
    validated->Validate();
    EXPECT_EQ(log->Count(), 0u);
    // The exemption for base templates covers missing references inside elements; an empty list is
    // still reported for them.
    validated->transitions.clear();
    validated->Validate();
    EXPECT_TRUE(log->Contains("Popup_Base transitions is null Popup_Base"));
}

class AnimatorTransitionTest : public EngineFixture {
protected:
    // The object stays inactive while it is put together. Switching it on last means the
    // transition starts up with its animator and visibleOnAwake already set.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Engine::GameObject::Create("popup");
        object->SetActive(false);
        animator = object->AddComponent<Engine::Animator>();
        animator->AddParameter("Visible", Engine::AnimatorControllerParameterType::Bool);
        animator->AddParameter("Reset", Engine::AnimatorControllerParameterType::Trigger);
        animator->AddState("Base Layer.Hidden");
        animator->AddState("Base Layer.Shown");
        // These behaviours report when a state is entered, and the transition completes on that
        // report. A state without one could be played without the callback running.
        animator->AddBehaviour<Utils::Animations::StateEventsTrigger>("Base Layer.Hidden");
        animator->AddBehaviour<Utils::Animations::StateEventsTrigger>("Base Layer.Shown");
        transition = object->AddComponent<Core::Transition::AnimatorTransition>();
        transition->animator = animator;
        transition->visibleOnAwake = false;
        object->SetActive(true);
    }
    Engine::Animator* animator = nullptr;
    Core::Transition::AnimatorTransition* transition = nullptr;
};

TEST_F(AnimatorTransitionTest, CompletesWhenTheAwaitedStateIsEntered) {
    int shown = 0;
    transition->Show(false, [&] { ++shown; });
    EXPECT_TRUE(animator->GetBool("Visible"));
    EXPECT_EQ(transition->WaitingState(), Utils::AnimatorHashes::StateShown);
    // Entering a state other than the awaited one completes nothing. Once the awaited one is
    // entered, the waiting state goes back to 0, which stands for idle.
    animator->Play("Hidden");
    EXPECT_EQ(shown, 0);
    animator->Play("Shown");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(transition->IsVisible());
    EXPECT_EQ(transition->WaitingState(), 0);

    // The parameter is turned off behind the transition's back, so a second Show that wrote to the
    // animator would be noticed: it would turn it on again.
    animator->SetBool("Visible", false);
    transition->Show(true, [&] { ++shown; });  // visible and idle: at once, the animator untouched
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(animator->GetBool("Visible"));
}

TEST_F(AnimatorTransitionTest, AShowWhileWaitingForHiddenForgetsTheHidesCallback) {
    transition->Show(true, nullptr);
    animator->Play("Shown");
    int hidden = 0;
    int shown = 0;
    transition->Hide(true, [&] { ++hidden; });
    // The awaited state changes from hidden to shown and the new callback replaces the old one.
    // Entering Hidden afterwards therefore runs nothing, and entering Shown runs only the show's
    // callback.
    transition->Show(true, [&] { ++shown; });
    animator->Play("Hidden");
    animator->Play("Shown");
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
}

TEST_F(AnimatorTransitionTest, DisablingForgetsThePendingCallbackAndTheVisibleState) {
    int shown = 0;
    transition->Show(true, [&] { ++shown; });
    // Disabling clears the callback and the awaited state together, so entering Shown after the
    // object is enabled again finds nothing to complete.
    transition->GetGameObject()->SetActive(false);
    EXPECT_FALSE(transition->IsVisible());
    EXPECT_EQ(transition->WaitingState(), 0);
    transition->GetGameObject()->SetActive(true);
    animator->Play("Shown");
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace CoreTests
