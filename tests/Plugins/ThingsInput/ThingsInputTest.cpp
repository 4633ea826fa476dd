/*
 * Checks the rules of dragging and hovering by calling the slots' pointer handlers directly,
 * without an event system. The handlers report to the controller, which keeps the dragged and the
 * hovered thing and raises the begin, cancel and finish events recorded here as text. The order of
 * the calls is therefore the test's own: what is hovered when the drag ends decides between finish
 * and cancel. Input is queued only where the pointer's position or a lifted finger matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Prefab.h"
#include "Engine/Screen.h"
#include "Plugins/ThingsInput/ThingsInput.h"
#include "Plugins/ThingsInput/ThingsInputFixture.h"

namespace UITests {
namespace {

using namespace Plugins::ThingsInput;

class ThingsInputTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1000.0f, 500.0f);
        controller = Engine::GameObject::Create("input")->AddComponent<ThingsInputController>();
        auto* fx = Engine::GameObject::Create<Engine::RectTransform>("fx");
        fx->SetActive(false);
        ghosts = fx->AddComponent<ThingDragGhostController>();
        ghosts->fxCanvas = fx->AddComponent<Engine::Canvas>();
        // Twice the screen's size in both directions, so the ghost's position has to be scaled
        // from pixels to container units and not just shifted.
        ghosts->fxCanvasContainer = AddGhostContainer(fx, 2000.0f, 1000.0f);
        fx->SetActive(true);
        RecordDragEvents(controller, events, &Name);
        Frames(1);
    }
    // Puts the static screen size back for the tests that follow.
    void TearDown() override {
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        EngineFixture::TearDown();
    }
    // Group and index, as in "1:0"; the slots made here are all in group 1.
    static std::string Name(IThingInfo* thing) {
        return std::to_string(thing->groupId()) + ":" + std::to_string(thing->index());
    }

    // A slot without a parent or an area: the tests call its handlers, so nothing has to be hit by
    // a pointer. The flags say whether it may be dragged, whether it counts as a target, and
    // whether it has a view for the ghost to copy.
    ThingInput* Slot(int index, bool drag, bool hover, bool withGhost) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("slot");
        object->SetActive(false);
        auto* info = object->AddComponent<ThingInfo>();
        info->_groupId = 1;
        info->_index = index;
        auto* input = object->AddComponent<ThingInput>();
        input->drag = drag;
        input->hover = hover;
        if (withGhost) {
            auto* ghost = object->AddComponent<ThingDragGhost>();
            ghost->draggableObject = Engine::Prefab::Build(
                [](Engine::Transform* parent) {
                    auto* view = Engine::GameObject::Create<Engine::RectTransform>("word", parent);
                    static_cast<Engine::RectTransform*>(view->GetTransform())->SetSizeDelta({120.0f, 40.0f});
                    return view;
                },
                object->GetTransform());
        }
        object->SetActive(true);
        return input;
    }
    // Only for slots made with withGhost.
    static ThingDragGhost* Ghost(ThingInput* slot) {
        return slot->GetGameObject()->GetComponent<ThingDragGhost>();
    }

    ThingsInputController* controller = nullptr;
    ThingDragGhostController* ghosts = nullptr;
    std::vector<std::string> events;
    // Passed to the handlers as it is, without a position; the ghost takes its place from the
    // queued input instead.
    Engine::PointerEventData pointer;
};

// Three drags of slot 0. The first ends while slot 1 is hovered and finishes there. Slot 1 is
// still hovered when the second begins, but its exit comes before the end, so that one is
// cancelled. The third ends over slot 0 itself, which counts as a finish with the same thing on
// both sides.
TEST_F(ThingsInputTest, ADropOnASlotFinishesAndADropElsewhereCancels) {
    auto* from = Slot(0, true, true, true);
    auto* to = Slot(1, true, true, false);
    from->OnBeginDrag(pointer);
    to->OnPointerEnter(pointer);
    from->OnEndDrag(pointer);
    from->OnBeginDrag(pointer);
    to->OnPointerExit(pointer);
    from->OnEndDrag(pointer);
    from->OnPointerEnter(pointer);
    from->OnBeginDrag(pointer);
    from->OnEndDrag(pointer);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1:0", "finish 1:0 1:1", "begin 1:0", "cancel 1:0",
                                                "begin 1:0", "finish 1:0 1:0"}));
}

// Slot 2 may not be dragged, so its begin leaves no event. Slot 1 begins while slot 0 is being
// dragged and is ignored, and its end must not end the other drag. Slot 3 is no hover target, so
// entering it gives slot 0 nothing to finish on and the drag is cancelled.
TEST_F(ThingsInputTest, ASecondDragAndSlotsWithoutTheirFlagsAreIgnored) {
    auto* first = Slot(0, true, true, false);
    auto* second = Slot(1, true, true, false);
    auto* fixed = Slot(2, false, true, false);
    auto* blind = Slot(3, true, false, false);
    fixed->OnBeginDrag(pointer);
    first->OnBeginDrag(pointer);
    second->OnBeginDrag(pointer);
    second->OnEndDrag(pointer);
    blind->OnPointerEnter(pointer);
    first->OnEndDrag(pointer);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1:0", "cancel 1:0"}));
}

TEST_F(ThingsInputTest, DisablingTheControllerDropsTheDragInProgress) {
    auto* slot = Slot(0, true, true, false);
    slot->OnPointerEnter(pointer);
    slot->OnBeginDrag(pointer);
    // Disabling forgets both the dragged and the hovered thing without raising a cancel. After
    // enabling again, the late end of the old drag finds nothing to end and leaves no event.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    slot->OnEndDrag(pointer);
    EXPECT_EQ(events, std::vector<std::string>{"begin 1:0"});
    EXPECT_EQ(controller->HoveredThing(), nullptr);
}

TEST_F(ThingsInputTest, TheGhostFollowsThePointerWithTheSourceSizeAndGoesAtTheEnd) {
    auto* slot = Slot(0, true, true, true);
    // Only puts the pointer at this place; without an event system the press reaches no slot.
    Engine::Input::QueueMouseButtonDown(0, {250.0f, 125.0f});
    Frames(1);
    slot->OnBeginDrag(pointer);
    auto* ghost = ghosts->DragFxView();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(Ghost(slot)->Hidden());
    // The slot's own view is switched off while its copy is on show; otherwise the word would be
    // seen twice.
    EXPECT_FALSE(Ghost(slot)->draggableObject->ActiveSelf());
    EXPECT_TRUE(ghost->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(ghost->GetRect().width, 120.0f);
    EXPECT_FLOAT_EQ(ghost->GetRect().height, 40.0f);
    // A quarter of the screen each way: 0.25 * 2000 - 1000 = -500 and 0.25 * 1000 - 500 = -250,
    // counted from the container's centre.
    EXPECT_FLOAT_EQ(ghost->AnchoredPosition().x, -500.0f);
    EXPECT_FLOAT_EQ(ghost->AnchoredPosition().y, -250.0f);
    // The screen's top right corner, which has to give the container's corner (1000, 500). The
    // ghost gets there in the frame itself, with no drag handler called.
    Engine::Input::QueueMouseButtonDown(0, {1000.0f, 500.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(ghost->AnchoredPosition().x, 1000.0f);
    EXPECT_FLOAT_EQ(ghost->AnchoredPosition().y, 500.0f);
    slot->OnEndDrag(pointer);
    EXPECT_FALSE(Ghost(slot)->Hidden());
    EXPECT_TRUE(Ghost(slot)->draggableObject->ActiveSelf());
    // The slot is restored at once; the copy is looked for only after another frame has run.
    Frames(1);
    EXPECT_EQ(ghosts->DragFxView(), nullptr);
    EXPECT_EQ(ghosts->fxCanvasContainer->ChildCount(), 0u);
}

// Lifting a finger also makes the pointer leave the slot, and that exit can come before the end of
// the drag. In a frame with an ended touch it must not clear the target, or a drop by touch would
// be cancelled.
TEST_F(ThingsInputTest, AFingerLiftedOverASlotKeepsItAsTheTarget) {
    auto* from = Slot(0, true, true, false);
    auto* to = Slot(1, true, true, false);
    from->OnBeginDrag(pointer);
    to->OnPointerEnter(pointer);
    Engine::Input::QueueTouch({0, {10.0f, 10.0f}, Engine::TouchPhase::Ended});
    Frames(1);
    // No frame runs between the ended touch and this call, so the exit still falls into the frame
    // of the lift. Without the touch the same order of calls gives a cancel.
    to->OnPointerExit(pointer);
    from->OnEndDrag(pointer);
    EXPECT_EQ(events, (std::vector<std::string>{"begin 1:0", "finish 1:0 1:1"}));
}

// The copy is optional: the drag itself begins just the same.
TEST_F(ThingsInputTest, ASlotWithoutAGhostShowsNone) {
    auto* slot = Slot(0, true, true, false);
    slot->OnBeginDrag(pointer);
    EXPECT_EQ(ghosts->DragFxView(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"begin 1:0"});
}

}  // namespace
}  // namespace UITests
