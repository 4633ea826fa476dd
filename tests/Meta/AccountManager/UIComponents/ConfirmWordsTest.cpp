// The phrase confirmation's controller and screen on the screen's real layout, with drops through the
// scene's drag controller: the asked positions, the shuffled pool, the drop table and the check by position.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"
#include "Meta/AccountManager/UIComponents/PhraseScreens.h"
#include "Plugins/ThingsInput/ThingsInput.h"
#include "UI/Doubles/UIManagerFixture.h"

namespace MetaTests {
namespace {

using namespace Meta::AccountManager::UIComponents;
using Plugins::ThingsInput::IThingInfo;
using State = ConfirmSlotModel::State;

std::vector<std::string> Phrase(int count) {
    static const char* const List[] = {"legal",  "winner",   "thank",   "year",     "wave",    "sausage",
                                       "worth",  "useful",   "abandon", "ability",  "able",    "about",
                                       "above",  "absent",   "absorb",  "abstract", "absurd",  "abuse",
                                       "access", "accident", "account", "accuse",   "achieve", "acid"};
    return std::vector<std::string>(std::begin(List), std::begin(List) + count);
}

class ConfirmWordsTest : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        AccountFlowTests::RegisterPhraseScreens(*assets);
        things = Engine::GameObject::Create("ThingsInput")
                     ->AddComponent<Plugins::ThingsInput::ThingsInputController>();
        screen = ui->GetUiElement<ConfirmWordsScreen>(ConfirmWordsScreen::ScreenId, true);
        screen->random = &random;
        screen->Show();
        heard = controller.OnCorrectChanged.Subscribe([this](bool value) { correct.push_back(value); });
    }

    void Start(const std::vector<std::string>& words) {
        model = controller.Initialize(words);
        screen->Initialize(model);
    }

    // A drop as the drag controller reports it.
    void Drop(IThingInfo* source, IThingInfo* target) {
        things->OnSlotBeginDrag(source);
        things->OnSlotEnter(target);
        things->OnSlotEndDrag(source);
    }
    ConfirmWordVariant* Pool(int position) {
        for (auto* variant : screen->Variants())
            if (variant->index() == position) return variant;
        return nullptr;
    }
    ConfirmWordSlot* Slot(int index) { return screen->Slots()[index]; }
    IThingInfo* PoolArea() {
        return screen->variantsTransform->GetGameObject()->GetComponent<ConfirmVariantArea>();
    }
    int Asked(int slot) { return controller.RandomIndexes()[slot]; }
    // The first position that no slot asks for, other than except.
    int NotAsked(int except = -1) {
        const auto& asked = controller.RandomIndexes();
        for (int p = 0;; ++p)
            if (p != except && std::find(asked.begin(), asked.end(), p) == asked.end()) return p;
    }
    // Per slot: the placed word's position (-1 when empty) and its state.
    std::vector<std::pair<int, State>> Slots() {
        std::vector<std::pair<int, State>> result;
        for (const auto& slot : model->slots)
            result.emplace_back(slot->variant.Value() ? slot->variant.Value()->index : -1,
                                slot->state.Value());
        return result;
    }
    std::vector<int> HiddenPoolWords() {
        std::vector<int> hidden;
        for (const auto& variant : model->variants)
            if (!variant->visible.Value()) hidden.push_back(variant->index);
        return hidden;
    }

    Engine::RandomSource random{7};
    Plugins::ThingsInput::ThingsInputController* things = nullptr;
    ConfirmWordsScreen* screen = nullptr;
    ConfirmWordsController controller{random};
    std::shared_ptr<ConfirmWordsViewModel> model;
    std::vector<bool> correct;
    Engine::Subscription heard;
};

TEST_F(ConfirmWordsTest, TheAskedPositionsAreThreeDistinctAscendingOnesOfThePhrase) {
    for (const int count : {3, 12, 24}) {
        std::set<int> seen;
        for (int seed = 0; seed < 200; ++seed) {
            SCOPED_TRACE(std::to_string(count) + " words, seed " + std::to_string(seed));
            random.InitState(seed);
            Start(Phrase(count));
            const auto& asked = controller.RandomIndexes();
            ASSERT_EQ(asked.size(), 3u);
            EXPECT_LT(asked[0], asked[1]);
            EXPECT_LT(asked[1], asked[2]);
            EXPECT_GE(asked[0], 0);
            EXPECT_LT(asked[2], count);
            seen.insert(asked.begin(), asked.end());
            // Slot i asks for the i-th position and shows it counted from 1.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(model->slots[i]->wordIndex, asked[i]);
                EXPECT_EQ(Slot(i)->numberText->GetText(), std::to_string(asked[i] + 1));
            }
        }
        // Every position can be asked.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(count));
    }
}

TEST_F(ConfirmWordsTest, APhraseOfFewerThanThreeWordsIsRefusedInsteadOfDrawingForever) {
    for (const int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        EXPECT_THROW(controller.Initialize(Phrase(count)), std::invalid_argument);
    }
}

TEST_F(ConfirmWordsTest, ThePoolHoldsEveryWordOnceInAShuffledOrder) {
    for (const int count : {12, 24}) {
        SCOPED_TRACE(count);
        Start(Phrase(count));
        ASSERT_EQ(screen->Variants().size(), static_cast<std::size_t>(count));
        std::vector<int> order;
        for (auto* variant : screen->Variants()) {
            order.push_back(variant->index());
            EXPECT_EQ(variant->wordText->GetText(), Phrase(count)[variant->index()]);
            EXPECT_TRUE(variant->container->ActiveSelf());
            EXPECT_EQ(variant->groupId(), ConfirmWordGroup::ConfirmVariantGroup);
        }
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> positions(count);
        for (int i = 0; i < count; ++i) positions[i] = i;
        EXPECT_EQ(sorted, positions);
        EXPECT_NE(order, positions) << "the pool is shuffled";
        // The pool's objects are the screen's children; building again replaces them.
        EXPECT_EQ(screen->variantsTransform->ChildCount(), static_cast<std::size_t>(count));
        EXPECT_EQ(screen->slotsTransform->ChildCount(), 3u);
    }
    // Left while the pointer is over a slot and a word is being dragged: the drag controller lets go of
    // both, the drag ending as a cancelled one.
    int cancelled = 0;
    auto onCancel = things->SlotCancelDrag.Subscribe([&](IThingInfo*) { ++cancelled; });
    things->OnSlotBeginDrag(Pool(0));
    things->OnSlotEnter(Slot(1));
    screen->Deinitialize();
    EXPECT_EQ(things->HoveredThing(), nullptr);
    EXPECT_EQ(things->DraggingThing(), nullptr);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(screen->variantsTransform->ChildCount(), 0u);
    EXPECT_EQ(screen->slotsTransform->ChildCount(), 0u);
}

TEST_F(ConfirmWordsTest, DropsFollowTheTableAndNextIsAllowedOnlyWhileAllThreeAreRight) {
    Start(Phrase(12));
    const int other = NotAsked();

    // Pool words onto slots: the first two right, the third wrong.
    Drop(Pool(Asked(0)), Slot(0));
    Drop(Pool(Asked(1)), Slot(1));
    Drop(Pool(other), Slot(2));
    EXPECT_EQ(Slots(),
              (std::vector<std::pair<int, State>>{
                  {Asked(0), State::correct}, {Asked(1), State::correct}, {other, State::incorrect}}));
    EXPECT_EQ(correct, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Pool(other)->container->ActiveSelf());
    EXPECT_TRUE(Slot(2)->container->ActiveSelf());
    EXPECT_EQ(Slot(2)->wordText->GetText(), Phrase(12)[other]);
    EXPECT_TRUE(Slot(2)->glowIncorrect->ActiveSelf());
    EXPECT_FALSE(Slot(2)->glowNormal->ActiveSelf());
    EXPECT_TRUE(Slot(0)->glowCorrect->ActiveSelf());
    // A correct slot cannot be dragged; a wrong one can.
    EXPECT_FALSE(Slot(0)->draggable());
    EXPECT_TRUE(Slot(2)->draggable());

    // The right word onto the filled slot returns the wrong one to the pool; that drop allows Next.
    Drop(Pool(Asked(2)), Slot(2));
    EXPECT_EQ(correct.back(), true);
    EXPECT_TRUE(Pool(other)->container->ActiveSelf());
    EXPECT_EQ(HiddenPoolWords(), (std::vector<int>{Asked(0), Asked(1), Asked(2)}));

    // Dropping one correct slot onto another exchanges the words: both wrong, Next disallowed.
    Drop(Slot(0), Slot(1));
    EXPECT_EQ(Slots(),
              (std::vector<std::pair<int, State>>{
                  {Asked(1), State::incorrect}, {Asked(0), State::incorrect}, {Asked(2), State::correct}}));
    EXPECT_EQ(correct.back(), false);
    Drop(Slot(1), Slot(0));
    EXPECT_EQ(correct.back(), true);

    // A slot onto the pool area, or onto a pool word, empties it and returns its word.
    Drop(Slot(2), PoolArea());
    EXPECT_EQ(Slots()[2], std::make_pair(-1, State::empty));
    EXPECT_TRUE(Slot(2)->glowNormal->ActiveSelf());
    EXPECT_FALSE(Slot(2)->container->ActiveSelf());
    EXPECT_EQ(correct.back(), false);
    Drop(Pool(Asked(2)), Slot(2));
    EXPECT_EQ(correct.back(), true);
    // The correct slot 2 can only leave through an exchange started elsewhere; from the pool's side a
    // wrong slot is dragged back.
    Drop(Pool(other), Slot(1));
    EXPECT_EQ(correct.back(), false);
    Drop(Slot(1), Pool(NotAsked(other)));
    EXPECT_EQ(Slots()[1], std::make_pair(-1, State::empty));
    EXPECT_EQ(HiddenPoolWords(), (std::vector<int>{Asked(0), Asked(2)}));

    // A slot moved onto an empty slot leaves its own slot empty; a slot dropped on itself stays.
    Drop(Slot(0), Slot(1));
    EXPECT_EQ(Slots()[0], std::make_pair(-1, State::empty));
    EXPECT_EQ(Slots()[1], std::make_pair(Asked(0), State::incorrect));
    Drop(Slot(1), Slot(1));
    EXPECT_EQ(Slots()[1], std::make_pair(Asked(0), State::incorrect));

    // Drops between pool words, or onto the pool from the pool, change nothing and are checked again.
    const auto before = Slots();
    const std::size_t checks = correct.size();
    Drop(Pool(other), Pool(Asked(1)));
    Drop(Pool(other), PoolArea());
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(correct.size(), checks + 2);
}

TEST_F(ConfirmWordsTest, OnlyTheWordFromTheAskedPositionCountsWhenThePhraseRepeatsAWord) {
    // "legal winner thank" repeat at positions 8 to 10.
    const std::vector<std::string> words = {"legal", "winner", "thank", "year",   "wave",  "sausage",
                                            "worth", "useful", "legal", "winner", "thank", "yellow"};
    for (int seed = 0; seed < 100; ++seed) {
        random.InitState(seed);
        model = controller.Initialize(words);
        const int asked = Asked(0);
        if (asked > 2) continue;  // wanted: the first slot asks for one of the first three words
        screen->Initialize(model);
        Drop(Pool(asked + 8), Slot(0));
        EXPECT_EQ(Slots()[0], std::make_pair(asked + 8, State::incorrect));
        Drop(Pool(asked), Slot(0));
        EXPECT_EQ(Slots()[0], std::make_pair(asked, State::correct));
        return;
    }
    FAIL() << "no seed asked for one of the repeated words first";
}

TEST_F(ConfirmWordsTest, AfterDeinitializeDropsReachTheControllerNoMore) {
    Start(Phrase(12));
    controller.Deinitialize();
    Drop(Pool(Asked(0)), Slot(0));
    EXPECT_TRUE(correct.empty());
    EXPECT_EQ(Slots()[0], std::make_pair(-1, State::empty));
}

}  // namespace
}  // namespace MetaTests
