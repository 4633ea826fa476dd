/*
 * Checks the layout arithmetic of RectTransform against hand-computed numbers: the rectangle from
 * anchors, size delta and pivot, the local position from the anchored position, and which
 * components hear of a size change. Make builds the rectangles, parents before children because a
 * child's result depends on its parent's rectangle. SizeProbe counts the notifications.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIBehaviour.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

class SizeProbe : public Engine::UIBehaviour {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

class RectTransformTest : public ::testing::Test {
protected:
    RectTransform* Make(const char* name, RectTransform* parent = nullptr) {
        // The cast holds because Create was given RectTransform as the type of the object's
        // transform.
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->GetTransform());
    }

    Engine::Runtime runtime;
};

TEST_F(RectTransformTest, RectComesFromAnchorsSizeDeltaAndPivot) {
    RectTransform* parent = Make("parent");
    parent->SetSizeDelta({400, 200});
    RectTransform* child = Make("child", parent);
    child->SetAnchorMin({0.25f, 0});
    child->SetAnchorMax({0.75f, 1});
    child->SetSizeDelta({-20, 10});
    child->SetPivot({0, 1});
    // The rectangle is measured from the pivot: x is -0 x 180 and y is -1 x 210, so with the pivot
    // at the top left it hangs below the origin.
    const Engine::Rect r = child->GetRect();
    EXPECT_FLOAT_EQ(r.width, 180);   // 400 x 0.5 - 20
    EXPECT_FLOAT_EQ(r.height, 210);  // 200 x 1 + 10
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, -210);

    // Axis 0 is the width. The anchors already span 400 x 0.5 = 200, so a width of 300 leaves a
    // size delta of 100, and the height's delta of 10 stays.
    child->SetSizeWithCurrentAnchors(0, 300);
    EXPECT_FLOAT_EQ(child->GetRect().width, 300);
    EXPECT_EQ(child->SizeDelta(), (Vector2{100, 10}));
}

TEST_F(RectTransformTest, AnchoredPositionIsRelativeToTheAnchorReferencePoint) {
    RectTransform* parent = Make("parent");
    parent->SetSizeDelta({400, 200});  // rect from (-200, -100)
    RectTransform* child = Make("child", parent);
    struct Case {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 anchored;
        Vector2 local;
    };
    // The local position is the reference point plus the anchored position. In the second case the
    // anchor is the parent's corner (-200, -100), and adding (10, 20) gives (-190, -80). In the
    // last, pivot (0, 1) picks (-200, 100) from the stretched anchors, and adding (5, 5) gives
    // (-195, 105).
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {10, 20}},
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 20}, {-190, -80}},
        {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {200, 100}},
        {{0, 0}, {1, 1}, {0, 1}, {5, 5}, {-195, 105}},  // stretched: the reference point follows the pivot
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.anchorMin << c.anchorMax << c.pivot);
        // One child serves all cases, so each case sets all four values and inherits nothing from
        // the one before.
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_FLOAT_EQ(child->LocalPosition().x, c.local.x);
        EXPECT_FLOAT_EQ(child->LocalPosition().y, c.local.y);
        EXPECT_EQ(child->AnchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, SizeChangesReachTheUiComponentsOfEveryResizedRectangle) {
    RectTransform* parent = Make("parent");
    RectTransform* stretched = Make("stretched", parent);
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    RectTransform* fixed = Make("fixed", parent);
    // The probes are added after the anchors are set, so the counts start at 0 without the setup
    // in them.
    auto* parentProbe = parent->GetGameObject()->AddComponent<SizeProbe>();
    auto* stretchedProbe = stretched->GetGameObject()->AddComponent<SizeProbe>();
    auto* fixedProbe = fixed->GetGameObject()->AddComponent<SizeProbe>();

    parent->SetSizeDelta({300, 300});
    EXPECT_EQ(parentProbe->changes, 1);
    EXPECT_EQ(stretchedProbe->changes, 1);
    EXPECT_EQ(fixedProbe->changes, 0);

    parent->SetSizeDelta({300, 300});  // same size
    // Moving the pivot or the position shifts the rectangle without resizing it, so no
    // notification is due.
    parent->SetPivot({0, 0});
    parent->SetAnchoredPosition({50, 50});
    EXPECT_EQ(parentProbe->changes, 1);

    // The stretched rectangle still narrows with its parent below, but a disabled component is not
    // told.
    stretchedProbe->SetEnabled(false);
    parent->SetSizeDelta({100, 300});
    EXPECT_EQ(stretchedProbe->changes, 1);
    EXPECT_EQ(parentProbe->changes, 2);
}

}  // namespace
