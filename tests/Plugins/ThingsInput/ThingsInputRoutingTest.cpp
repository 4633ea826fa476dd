/*
 * Checks dragging between slots from the mouse down to the controller's events, with no handler
 * called by hand. Queued mouse input is read in the next frame, the event system finds the slot
 * under the pointer and calls its input component, and that reports to the controller, whose drag
 * events land in a list of strings. The ghost controller shows a copy of the dragged slot's view
 * meanwhile. Slots have to be made before the pointer moves over them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Prefab.h"
#include "Engine/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Plugins/ThingsInput/ThingsInput.h"
#include "Plugins/ThingsInput/ThingsInputFixture.h"

namespace UITests {
namespace {

using namespace Plugins::ThingsInput;
using Engine::Vector2;

// Slots on a canvas, driven only by mouse input through the event system.
class ThingsInputRoutingTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // As large as the ghost container below, so that one pixel is one unit in the ghost's
        // position.
        Engine::Screen::SetSize(1000.0f, 500.0f);
        Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        controller = Engine::GameObject::Create("input")->AddComponent<ThingsInputController>();
        canvas = Engine::GameObject::Create<Engine::RectTransform>("canvas");
        canvas->AddComponent<Engine::Canvas>();

        // The effects canvas lets the pointer through to the slots under the ghost.
        auto* fx = Engine::GameObject::Create<Engine::RectTransform>("fx");
        // Kept inactive until the canvas and the container are assigned, so that the ghost
        // controller is not enabled without them.
        fx->SetActive(false);
        ghosts = fx->AddComponent<ThingDragGhostController>();
        ghosts->fxCanvas = fx->AddComponent<Engine::Canvas>();
        fx->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
        ghosts->fxCanvasContainer = AddGhostContainer(fx, 1000.0f, 500.0f);
        fx->SetActive(true);

        // The handlers hold a reference to events, so clearing that list between two drags leaves
        // them recording into it.
        RecordDragEvents(controller, events, &Name);
        Frames(1);
    }
    // The screen size is static and would otherwise stay at 1000 x 500 for later tests.
    void TearDown() override {
        Engine::Screen::SetSize(1920.0f, 1080.0f);
        EngineFixture::TearDown();
    }
    // Static, because RecordDragEvents takes a plain function pointer.
    static std::string Name(IThingInfo* thing) { return std::to_string(thing->index()); }

    // A slot with an image over its area and a word view that the ghost copies.
    ThingDragGhost* Slot(int index, Vector2 centre) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("slot", canvas->GetTransform());
        // The components get their index, flags and view before the slot is activated at the end.
        object->SetActive(false);
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetSizeDelta({100.0f, 50.0f});
        rect->SetPosition({centre.x, centre.y, 0.0f});
        object->AddComponent<Engine::Image>();
        object->AddComponent<ThingInfo>()->_index = index;
        auto* input = object->AddComponent<ThingInput>();
        input->drag = true;
        input->hover = true;
        auto* ghost = object->AddComponent<ThingDragGhost>();
        // The view has an image of its own, so its copy under the pointer could catch the raycast
        // meant for the slot below; the group on the effects canvas prevents that.
        ghost->draggableObject = Engine::Prefab::Build(
            [](Engine::Transform* parent) {
                auto* view = Engine::GameObject::Create<Engine::RectTransform>("word", parent);
                static_cast<Engine::RectTransform*>(view->GetTransform())->SetSizeDelta({80.0f, 30.0f});
                view->AddComponent<Engine::Image>();
                return view;
            },
            object->GetTransform());
        object->SetActive(true);
        return ghost;
    }
    // Takes the press or the release as a function and uses button 0. The frame after it lets the
    // event be handled before the next one is queued.
    void Mouse(void (*queue)(int, Vector2), Vector2 at) {
        queue(0, at);
        Frames(1);
    }
    void MoveTo(Vector2 at) {
        Engine::Input::QueueMouseMove(at);
        Frames(1);
    }

    ThingsInputController* controller = nullptr;
    ThingDragGhostController* ghosts = nullptr;
    Engine::GameObject* canvas = nullptr;
    std::vector<std::string> events;
};

// The slots are 100 x 50, so slot 0 covers x 150 to 250 and slot 1 covers x 650 to 750, both with
// y 225 to 275. The drop points are chosen against these areas.
TEST_F(ThingsInputRoutingTest, DraggingASlotOntoAnotherFinishesAndADropOutsideCancels) {
    auto* from = Slot(0, {200.0f, 250.0f});
    Slot(1, {700.0f, 250.0f});

    MoveTo({200.0f, 250.0f});
    Mouse(&Engine::Input::QueueMouseButtonDown, {200.0f, 250.0f});
    // Still inside slot 0, but 30 and 10 pixels away from the press, which is enough for the drag
    // to begin.
    MoveTo({230.0f, 260.0f});
    EXPECT_EQ(events, std::vector<std::string>{"begin 0"});
    ASSERT_NE(ghosts->DragFxView(), nullptr);
    EXPECT_TRUE(from->Hidden());
    MoveTo({690.0f, 240.0f});
    // Positions count from the container's centre, which is pixel (500, 250): 690 - 500 = 190 and
    // 240 - 250 = -10.
    EXPECT_FLOAT_EQ(ghosts->DragFxView()->AnchoredPosition().x, 190.0f) << "the ghost follows the pointer";
    EXPECT_FLOAT_EQ(ghosts->DragFxView()->AnchoredPosition().y, -10.0f);
    // The ghost lies at this very point, so finding slot 1 shows that it does not block the
    // pointer.
    EXPECT_EQ(controller->HoveredThing()->index(), 1);
    Mouse(&Engine::Input::QueueMouseButtonUp, {690.0f, 240.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "finish 0 1"}));
    EXPECT_FALSE(from->Hidden());
    EXPECT_EQ(controller->DraggingThing(), nullptr);

    events.clear();
    MoveTo({200.0f, 250.0f});
    Mouse(&Engine::Input::QueueMouseButtonDown, {200.0f, 250.0f});
    // Outside both slots, so nothing is hovered at the release and the drag is cancelled.
    MoveTo({450.0f, 400.0f});
    Mouse(&Engine::Input::QueueMouseButtonUp, {450.0f, 400.0f});
    EXPECT_EQ(events, (std::vector<std::string>{"begin 0", "cancel 0"}));
    EXPECT_FALSE(from->Hidden());
    // The slot is visible again right after the release, while the ghost is expected to be gone
    // only after one more frame.
    Frames(1);
    EXPECT_EQ(ghosts->DragFxView(), nullptr);
    EXPECT_EQ(ghosts->fxCanvasContainer->ChildCount(), 0u);
}

}  // namespace
}  // namespace UITests
