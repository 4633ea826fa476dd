// Dragging a strategy's skills on the deck-editing screen: which gestures become drags, what a drop asks
// the screen to rearrange, and what the pointer streams of the frame loop drive.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Support/SkillsManagerDoubleBase.h"

namespace SkillsDragAndDropTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI::Strategies;
using Engine::Vector3;
using Gameplay::Battle::Skills::DeckType;
using Gameplay::Lobby::Skills::UI::DeckSkillDrawer;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyData;
using SkillPtr = std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>;

// Each call makes a separate level 1 skill with 1 point of physical damage. The id is a single
// letter in these tests, so Order() can spell a strategy's arrangement as a short string such as
// "abc".
SkillPtr Skill(const std::string& id) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = 1;
    config.PhysicalDamage = 1;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// Answers yes to any variable name, so the model takes the tutorials as done. That matters to the
// assertions: with a finished tutorial the model works on the stored strategy itself and not on a
// copy, so a drop shows up in the strategy the manager holds.
class DoneTutorials final : public Gameplay::Tutorial::ITutorialManager {
public:
    bool GetGlobalVariable(const std::string&) const override { return true; }
    void Dispose() override {}
};

class OneStrategy final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Hands out the same shared pointer on each call. The model, BindCards() and Order() therefore
    // look at one strategy object.
    std::vector<StrategyPtr> Strategies() const override { return {strategy}; }
    // Counts the call and completes at once without touching the strategy. The new order must
    // already be in the shared object when this runs, or Order() would still read the old one.
    Tasks::Task<void> UpdateStrategy(StrategyPtr) override {
        ++sent;
        return Tasks::CompletedTask();
    }
    // Three skills for four cards: places 0 to 2 are filled and place 3 stays empty, which gives
    // the drop cases both kinds of target.
    StrategyPtr strategy = std::make_shared<BattleStrategyData>(
        "Strategy 1", std::vector<SkillPtr>{Skill("a"), Skill("b"), Skill("c")}, DeckType::Pve);
    int sent = 0;
};

// The cast is unchecked, so it holds only for objects created with a RectTransform, as all objects
// in this fixture are.
Engine::RectTransform* Rect(Engine::GameObject* object) {
    return static_cast<Engine::RectTransform*>(object->GetTransform());
}

// A screen of 400 x 400 around the origin whose strategy row (300 x 60 around the origin) holds four
// cards 75 wide: three skills and an empty place.
class SkillsDragAndDropTest : public CoreTests::EngineFixture {
protected:
    // Builds the hierarchy first, then sets the view's references, then calls Init with the model.
    // The cards are bound last, since BindCards() needs all four drawers in the list and reads the
    // manager's strategy.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* screen = Engine::GameObject::Create<Engine::RectTransform>("Screen");
        screen->AddComponent<Engine::Canvas>();
        Rect(screen)->SetSizeDelta({400.0f, 400.0f});
        auto* row = Engine::GameObject::Create<Engine::RectTransform>("Row", screen->GetTransform());
        Rect(row)->SetSizeDelta({300.0f, 60.0f});
        for (int i = 0; i < 4; ++i) {
            auto* card = Engine::GameObject::Create<Engine::RectTransform>("Card", row->GetTransform());
            Rect(card)->SetSizeDelta({75.0f, 60.0f});
            Rect(card)->SetAnchoredPosition({CardX(i), 0.0f});
            card->AddComponent<Engine::Image>();
            auto* drawer = card->AddComponent<StrategySkillSlotDrawer>();
            // One child stands for the filled look of the card. Its active flag is what the ghost
            // test reads to tell whether the place shows its skill or shows empty.
            drawer->filledStateObjects = {
                Engine::GameObject::Create<Engine::RectTransform>("Filled", card->GetTransform())};
            card->AddComponent<StrategySlotRaycastReceiver>()->Drawer = drawer;
            cards.push_back(drawer);
        }
        auto* list = Engine::GameObject::Create<Engine::RectTransform>("Inventory", screen->GetTransform());
        // The ghost is a child of the screen and not of the row, so its local position is measured
        // in the screen's coordinates, the same ones the tests use for the pointer.
        auto* ghost = Engine::GameObject::Create<Engine::RectTransform>("Ghost", screen->GetTransform());
        view = screen->AddComponent<SkillsDragAndDropView>();
        view->selectedSkillDrawer = ghost->AddComponent<DeckSkillDrawer>();
        view->activeSkillsRect = Rect(row);
        view->mainRect = Rect(screen);
        view->scrollRect = list->AddComponent<Engine::ScrollRect>();
        model = std::make_shared<SkillsPopupViewModel>(DeckType::Pve, manager,
                                                       std::make_shared<DoneTutorials>(), Config());
        view->Init(model);
        BindCards();
    }
    // Centre of card i along the row: -112.5, -37.5, 37.5 and 112.5 for 0 to 3. With a width of
    // 75, card 0 starts at -150 and card 3 ends at 150, so the cards fill the 300 wide row without
    // gaps.
    static float CardX(int i) { return -112.5f + 75.0f * static_cast<float>(i); }
    // A point dx to the right of the card's centre. Cards reach 37.5 to each side, so an offset of
    // 30 is still on the same card.
    static Vector3 OnCard(int i, float dx = 0.0f) { return {CardX(i) + dx, 0.0f, 0.0f}; }
    static std::shared_ptr<Gameplay::Battle::Skills::SkillsModuleConfig> Config() {
        auto config = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
        config->skillsDeckTypes.push_back({});
        return config;
    }
    // What the row draws: one place per skill of the strategy, then an empty one.
    void BindCards() {
        // Binding stores the skill pointer of that moment in a new slot, so the cards do not
        // follow a later change of order by themselves. Call this again after each rearrangement
        // before the next press; otherwise a card would stand for the skill that used to be there.
        const auto& skills = manager->strategy->Skills();
        for (int i = 0; i < 4; ++i)
            cards[i]->Bind(std::make_shared<StrategySkillSlot>(
                StrategySkillSlot{i, i < static_cast<int>(skills.size()) ? skills[i] : nullptr}));
    }
    // Reads the manager's strategy and not the cards, so it shows what a drop changed in the data
    // even while the cards are still bound to the old order.
    std::string Order() const {
        std::string order;
        for (const auto& skill : manager->strategy->Skills()) order += skill->Id().StaticId.Str();
        return order;
    }

    std::shared_ptr<OneStrategy> manager = std::make_shared<OneStrategy>();
    std::shared_ptr<SkillsPopupViewModel> model;
    SkillsDragAndDropView* view = nullptr;
    std::vector<StrategySkillSlotDrawer*> cards;
};

// Each case runs one whole gesture: press, moves, release. The drag state is checked between the
// last move and the release, the resulting order after it, and then that nothing of the gesture is
// left for the next case.
TEST_F(SkillsDragAndDropTest, OnlyAPressOnAFilledCardMovedFarEnoughInsideTheRowDragsAndTheDropDecides) {
    struct Case {
        const char* name;
        Vector3 press;
        std::vector<Vector3> moves;
        Vector3 release;
        bool dragging;  // after the moves
        bool failed;    // after the moves
        std::string order;
    };
    // The row covers y from -30 to 30 and the screen from -200 to 200, so this point is on the
    // screen but outside the row.
    const Vector3 belowTheRow{0.0f, -100.0f, 0.0f};
    // Starting from "abc", dropping card 0 on card 1 swaps them to "bac", while dropping it on the
    // empty place 3 takes "a" out and appends it, giving "bca". A move of 4 starts no drag and one
    // of 20 does, so the threshold lies between them. A short move leaves the gesture undecided,
    // with failed still false, whereas a bad press or leaving the row marks it failed, and coming
    // back to a card does not revive it.
    const std::vector<Case> cases = {
        {"a drop on a filled card swaps",
         OnCard(0),
         {OnCard(0, 10.0f), OnCard(1)},
         OnCard(1),
         true,
         false,
         "bac"},
        {"a drop on the empty place moves to the end", OnCard(0), {OnCard(2)}, OnCard(3), true, false, "bca"},
        {"a drop on its own place", OnCard(1), {OnCard(1, 20.0f)}, OnCard(1), true, false, "abc"},
        {"a drop outside every card", OnCard(1), {OnCard(0)}, belowTheRow, true, false, "abc"},
        {"a move shorter than the threshold", OnCard(0), {OnCard(0, 4.0f)}, OnCard(1), false, false, "abc"},
        {"a press on the empty place", OnCard(3), {OnCard(1)}, OnCard(1), false, true, "abc"},
        {"a press outside the row", belowTheRow, {OnCard(1)}, OnCard(2), false, true, "abc"},
        {"leaving the row first fails for the gesture",
         OnCard(0),
         {belowTheRow, OnCard(1)},
         OnCard(1),
         false,
         true,
         "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, and a drop changes the strategy in place, so the order goes
        // back to "abc" and the cards are bound to the new skill objects before each press.
        manager->strategy->SetSkills({Skill("a"), Skill("b"), Skill("c")});
        BindCards();
        // The counter runs on through all cases, so only its growth during this one is compared.
        const int sentBefore = manager->sent;
        view->TryStartDrag(c.press);
        for (const auto& move : c.moves) view->TryUpdateDrag(move);
        EXPECT_EQ(view->IsDragging(), c.dragging);
        EXPECT_EQ(view->DragFailed(), c.failed);
        EXPECT_EQ(view->scrollRect->Enabled(), !c.dragging) << "the inventory does not scroll under a drag";
        EXPECT_EQ(view->selectedSkillDrawer->GetGameObject()->ActiveSelf(), c.dragging);
        // The release point decides the result, not the last move: in the case of the empty place
        // the last move is over card 2 but the drop lands on card 3.
        view->TryEndDrag(c.release);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(manager->sent - sentBefore, c.order == "abc" ? 0 : 1) << "a change is sent";
        // The release clears the failed state as well as the dragging one. Without that, a case
        // after a failed gesture could not start a drag.
        EXPECT_FALSE(view->IsDragging());
        EXPECT_FALSE(view->DragFailed());
        EXPECT_TRUE(view->scrollRect->Enabled());
        EXPECT_FALSE(view->selectedSkillDrawer->GetGameObject()->ActiveSelf());
        EXPECT_EQ(view->PressedCard(), nullptr);
    }
}

TEST_F(SkillsDragAndDropTest, ADraggedCardShowsItsEmptyPlaceAndTheGhostFollowsUntilTheRelease) {
    view->TryStartDrag(OnCard(0));
    // 30 is enough to start the drag but keeps the pointer on card 0, whose edge is 37.5 from its
    // centre.
    view->TryUpdateDrag(OnCard(0, 30.0f));
    ASSERT_TRUE(view->IsDragging());
    EXPECT_FALSE(cards[0]->filledStateObjects[0]->ActiveSelf()) << "the card's place shows empty";
    EXPECT_EQ(dynamic_cast<DeckSkillDrawer*>(view->selectedSkillDrawer.Get())->Target()->Id().StaticId.Str(),
              "a");
    // The pointer is at -112.5 + 30 = -82.5. The ghost's parent is centred on the origin, so its
    // local position should be the same number.
    const auto at = view->selectedSkillDrawer->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, CardX(0) + 30.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    // A release below the row rearranges nothing, so the card returns to its filled look by the
    // end of the drag alone and not by a new binding.
    view->TryEndDrag(Vector3{0.0f, -100.0f, 0.0f});
    EXPECT_TRUE(cards[0]->filledStateObjects[0]->ActiveSelf()) << "the card shows its skill again";
}

// Each queued event gets a frame of its own, so press, move and release reach the view in separate
// updates. The view's drag methods are not called directly here; the frame loop has to do it.
TEST_F(SkillsDragAndDropTest, TheFrameLoopDrivesTheGestureFromTouchesAndFromTheMouse) {
    Frames(1);
    Engine::Input::QueueTouch({0, {OnCard(0).x, 0.0f}, Engine::TouchPhase::Began});
    Frames(1);
    Engine::Input::QueueTouch({0, {OnCard(1).x, 0.0f}, Engine::TouchPhase::Moved});
    Frames(1);
    EXPECT_TRUE(view->IsDragging());
    Engine::Input::QueueTouch({0, {OnCard(1).x, 0.0f}, Engine::TouchPhase::Ended});
    Frames(1);
    EXPECT_EQ(Order(), "bac");

    // The strategy is now "bac", so the cards must be bound to that order before the mouse part
    // presses one.
    BindCards();
    // Card 2 holds "c" and card 0 holds "b". Dropping one on the other swaps the ends of "bac" and
    // gives "cab".
    Engine::Input::QueueMouseButtonDown(0, {OnCard(2).x, 0.0f});
    Frames(1);
    Engine::Input::QueueMouseMove({OnCard(0).x, 0.0f});
    Frames(1);
    EXPECT_TRUE(view->IsDragging());
    Engine::Input::QueueMouseButtonUp(0, {OnCard(0).x, 0.0f});
    Frames(1);
    EXPECT_EQ(Order(), "cab");

    // The same touch and move that started a drag at the top of this test are sent again, so the
    // disabled state is what makes the difference.
    view->SetEnabled(false);
    BindCards();
    Engine::Input::QueueTouch({0, {OnCard(0).x, 0.0f}, Engine::TouchPhase::Began});
    Frames(1);
    Engine::Input::QueueTouch({0, {OnCard(1).x, 0.0f}, Engine::TouchPhase::Moved});
    Frames(1);
    EXPECT_FALSE(view->IsDragging()) << "a disabled component reads no input";
}

}  // namespace
}  // namespace SkillsDragAndDropTests
