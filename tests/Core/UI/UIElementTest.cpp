/*
 * Drives single UI elements through waking, immediate and delayed show and hide, and sorting, then
 * checks visibility, object state and hook order. Elements are built on an inactive object, given
 * their editor data and only then activated, so that waking finds the data in place. A recording
 * subclass notes each hook as it runs, and a test compares that list with the expected one. Delays
 * are checked by stepping frames of a known length, so whether a pending change is due follows
 * from frame count times step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/3D/UIElement3D.h"
#include "Core/UI/UIElement.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace CoreTests {
namespace {

using Core::UI::UIElement;
using Steps = std::vector<std::string>;

// Each element keeps its own list, so one that was made earlier in a loop cannot add steps to the
// list of the next.
class HookedElement : public UIElement {
public:
    Steps steps;

protected:
    // The visible flag already holds the new state when this runs, which is why it can name the
    // step. The record is taken ahead of the base call, so the override adds to the element's own
    // handling and does not replace it.
    void SetVisible() override {
        steps.push_back(IsVisible() ? "activate" : "deactivate");
        UIElement::SetVisible();
    }
    void OnShow() override { steps.push_back("OnShow"); }
    void OnHide() override { steps.push_back("OnHide"); }
};

class UIElementTest : public EngineFixture {
protected:
    // An element whose editor data is set before its object wakes.
    template <class T = HookedElement>
    static T* Make(const std::string& name,
                   UIElement::OnAwakeAction action = UIElement::OnAwakeAction::FromState, int sortOrder = 0,
                   Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
        // Adding a component to an active object would wake it at once, before SetEditorData has
        // stored the sort order and the action. For SetActive(true) to wake it here, a given
        // parent has to be active as well.
        object->SetActive(false);
        auto* element = object->AddComponent<T>();
        element->SetEditorData(sortOrder, UIElement::UiGroup::Main, action);
        object->SetActive(true);
        return element;
    }
};

TEST_F(UIElementTest, WakeRunsTheHooksOfItsOnAwakeAction) {
    struct Case {
        UIElement::OnAwakeAction action;
        bool visible;
        bool active;
        Steps steps;
    };
    // With None the object stays active although the element is not visible, so the two states are
    // separate. Show activates first and then runs its hook, while Hide runs its hook first and
    // deactivates last. FromState on an object that is being activated gives the same result as
    // Show.
    const std::vector<Case> cases = {
        {UIElement::OnAwakeAction::None, false, true, {}},
        {UIElement::OnAwakeAction::Show, true, true, {"activate", "OnShow"}},
        {UIElement::OnAwakeAction::Hide, false, false, {"OnHide", "deactivate"}},
        {UIElement::OnAwakeAction::FromState, true, true, {"activate", "OnShow"}},
    };
    for (const auto& c : cases) {
        auto* element = Make("e", c.action);
        EXPECT_EQ(element->IsVisible(), c.visible) << static_cast<int>(c.action);
        EXPECT_EQ(element->GetGameObject()->ActiveSelf(), c.active) << static_cast<int>(c.action);
        EXPECT_EQ(element->steps, c.steps) << static_cast<int>(c.action);
    }
}

TEST_F(UIElementTest, DelayedShowOfAnInactiveElementHappensAtOnce) {
    auto* parent = Engine::GameObject::Create<Engine::RectTransform>("parent");
    auto* element = Make("e", UIElement::OnAwakeAction::None, 0, parent->GetTransform());
    // Switching off the parent leaves the element's own active flag alone but makes it inactive in
    // the hierarchy. No frame is stepped in this test, so the callback can only have run inside
    // ShowDelayed, in spite of the 1 s delay.
    parent->SetActive(false);
    int called = 0;
    element->ShowDelayed(1.0f, [&] { ++called; });
    EXPECT_TRUE(element->IsVisible());
    EXPECT_EQ(called, 1);
}

TEST_F(UIElementTest, DelayedHideWaitsScaledTimeAndIsCancelledOnlyByAShowOrHideThatActs) {
    auto* element = Make("e", UIElement::OnAwakeAction::Show);
    int called = 0;
    element->HideDelayed(0.5f, [&] { ++called; });
    element->Show([&] { called += 10; });  // already visible: does not act, the hide stays pending
    // 20 frames of 0.02 s make 0.4 s, still short of the 0.5 s delay; the next 10 bring it to 0.6
    // s. The count ends at 1 and not 11 because the callback of the Show that did not act is never
    // run.
    Frames(20, 0.02f);
    EXPECT_TRUE(element->IsVisible());
    Frames(10, 0.02f);
    EXPECT_FALSE(element->IsVisible());
    EXPECT_EQ(called, 1);

    element->Show();
    element->HideDelayed(0.5f, [&] { ++called; });
    // This Hide does act, so it cancels the pending one. The 40 frames below make 0.8 s; a delayed
    // hide that survived would have hidden the element again and raised the count to 2.
    element->Hide();
    element->Show();
    Frames(40, 0.02f);
    EXPECT_TRUE(element->IsVisible());
    EXPECT_EQ(called, 1);
}

TEST_F(UIElementTest, DelayedChangesPendTogetherUntilOneActs) {
    auto* element = Make("e", UIElement::OnAwakeAction::None);
    std::vector<std::string> calls;
    element->ShowDelayed(0.1f, [&] { calls.push_back("show"); });
    element->HideDelayed(0.3f, [&] { calls.push_back("hide"); });
    Frames(3, 0.05f);  // the show acts and drops the pending hide
    EXPECT_TRUE(element->IsVisible());
    // The total is now 0.65 s, well past the 0.3 s of the hide, so the element would be hidden if
    // that hide were still pending.
    Frames(10, 0.05f);
    EXPECT_TRUE(element->IsVisible());
    EXPECT_EQ(calls, std::vector<std::string>{"show"});

    element->HideDelayed(0.1f, [&] { calls.push_back("first hide"); });
    // Asking for a second hide does not replace the first. After 0.1 s the first one acts and
    // drops the second, so only its callback is recorded even though the 0.5 s stepped here cover
    // both delays.
    element->HideDelayed(0.2f, [&] { calls.push_back("second hide"); });
    Frames(10, 0.05f);
    EXPECT_FALSE(element->IsVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "first hide"}));
}

TEST_F(UIElementTest, DeactivatingTheObjectDropsAPendingDelayedShow) {
    auto* element = Make("e", UIElement::OnAwakeAction::None);
    int called = 0;
    element->ShowDelayed(0.1f, [&] { ++called; });
    // The pending show is lost on deactivation and does not resume on reactivation. The on-awake
    // action is None, so waking does not show the element either, and a visible element at the end
    // could only come from the delayed show.
    element->GetGameObject()->SetActive(false);
    element->GetGameObject()->SetActive(true);
    Frames(20);
    EXPECT_FALSE(element->IsVisible());
    EXPECT_EQ(called, 0);
}

TEST_F(UIElementTest, SortOrderBelowOneRestoresTheOrderFromWake) {
    auto* element = Make("e", UIElement::OnAwakeAction::Show, 4);
    for (int order : {0, -5}) {
        // Moving to 9 first tells a restore from a call that is merely ignored: if 0 or -5 did
        // nothing, the order would still read 9 and not the 4 given before waking.
        element->SetSortOrder(9);
        element->SetSortOrder(order);
        EXPECT_EQ(element->SortOrder(), 4) << order;
    }
    element->SetSortOrder(1);
    EXPECT_EQ(element->SortOrder(), 1);
}

TEST_F(UIElementTest, SortingARootOrdersItsElementChildrenBySortOrder) {
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("root")->GetTransform();
    // The children are created in the order 3, 1, 2, so the root starts out unsorted and the
    // expected positions can only come from the sort.
    auto* three = Make("three", UIElement::OnAwakeAction::Show, 3, root);
    auto* one = Make("one", UIElement::OnAwakeAction::Show, 1, root);
    auto* two = Make("two", UIElement::OnAwakeAction::Show, 2, root);
    UIElement::SortElementsBySortOrder(root);
    EXPECT_EQ(root->GetChild(0), one->GetTransform());
    EXPECT_EQ(root->GetChild(1), two->GetTransform());
    EXPECT_EQ(root->GetChild(2), three->GetTransform());
}

// Width and height set the x and y scale, and the depth takes the width: a size of 200 by 50 gives
// 200, 50, 200. The model and the size are assigned while the object is inactive, so both are
// there when it wakes.
TEST_F(UIElementTest, Element3DScalesDepthWithTheWidth) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("e3d");
    object->SetActive(false);
    auto* element = object->AddComponent<Core::UI::UIElement3D>();
    auto* model = Engine::GameObject::Create("model", object->GetTransform());
    element->elementTransform = model->GetTransform();
    static_cast<Engine::RectTransform*>(object->GetTransform())->SetSizeDelta({200.0f, 50.0f});
    object->SetActive(true);
    const auto scale = model->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 200.0f);
    EXPECT_FLOAT_EQ(scale.y, 50.0f);
    EXPECT_FLOAT_EQ(scale.z, 200.0f);

    // With the flag off, an explicit update leaves the scale as it was: x remains 200 although the
    // width is now 10.
    element->scaleWithSize = false;
    static_cast<Engine::RectTransform*>(object->GetTransform())->SetSizeDelta({10.0f, 10.0f});
    element->UpdateTransformSize();
    EXPECT_FLOAT_EQ(model->GetTransform()->LocalScale().x, 200.0f);
}

}  // namespace
}  // namespace CoreTests
