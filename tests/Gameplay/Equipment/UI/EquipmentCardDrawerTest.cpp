/*
 * Builds equipment cards from the client's layout, gives them a piece through Bind and an owner's
 * callbacks through Initialize, and then checks which object groups are active and what the
 * buttons trigger. The tests drive a card from outside: they change the player's currency with
 * Hold or write to the piece's reactive values, and expect the drawn state to follow without
 * another call on the card. Use and upgrade presses end in the callbacks given to Initialize,
 * while info and developer presses end in the call list of the shared manager double. That double
 * and the player's inventory live for a whole test, so looping tests reset what they depend on in
 * each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/GameObject.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Equipment/UI/EquipmentUIFixture.h"
#include "Gameplay/Lobby/Equipment/UI/EquipmentLayouts.h"
#include "Support/SkillCardName.h"

namespace EquipmentUITests {
namespace {

using Gameplay::Equipment::UI::EquipmentCardDrawer;
using Gameplay::Equipment::UI::EquipmentLayouts;

// Only the first object stands for its group, and an empty group reads as hidden. An EXPECT_FALSE
// on it therefore also passes when the layout has no object in that group.
bool Shown(const EquipmentCardDrawer::Objects& objects) {
    return !objects.empty() && objects.front()->ActiveSelf();
}

class EquipmentCardDrawerTest : public EquipmentUIFixture {
protected:
    // Each call creates a new "Screen" root, so several cards in one test do not share a parent.
    EquipmentCardDrawer* MakeCard() {
        return EquipmentLayouts::Card(Engine::GameObject::Create("Screen")->GetTransform(), "Card");
    }
};

// Which state groups a card shows, by whether its owner made it interactable, whether the piece can still
// be upgraded and whether the player holds the price of its level.
TEST_F(EquipmentCardDrawerTest, TheStateGroupsFollowInteractableMaxLevelAndThePrice) {
    struct Case {
        const char* name;
        const char* piece;
        int level;
        bool interactable;
        int drafts;  // the price of sword level 1 is 10 drafts and 1 glory fragment
        bool havePrice, dontHavePrice, hideOnMax, showOnMax, interactables;
    };
    // Sword level 1 costs 10 drafts and 1 fragment, so 9 drafts miss the price by one. Sword level
    // 3 costs 30 drafts and 3 fragments, of which only 1 fragment is held, while the ring's price
    // of 10 and 1 is covered. Both rows still expect the two price groups hidden, because the last
    // level overrides the price either way. A display card hides both price groups too, even with
    // 0 drafts.
    const std::vector<Case> cases{
        {"interactable, price held", "sword", 1, true, 10, true, false, true, false, true},
        {"interactable, price missing", "sword", 1, true, 9, false, true, true, false, true},
        {"display card, price held", "sword", 1, false, 10, false, false, true, false, false},
        {"display card, price missing", "sword", 1, false, 0, false, false, true, false, false},
        {"last level", "sword", 3, true, 100, false, false, false, true, true},
        {"no skill counts as the last level", "ring", 1, true, 100, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The inventory outlives the round, so the counts are set anew before the card is drawn.
        // Fragments stay at 1, which leaves the drafts to decide the level 1 rows.
        Hold("currency_perk_draft", c.drafts);
        Hold("currency_glory_fragments", 1);
        auto* card = MakeCard();
        // Both price groups start hidden so that an untouched group reads as hidden.
        card->havePriceObjects.front()->SetActive(false);
        card->dontHavePriceObjects.front()->SetActive(false);
        card->Bind(Piece(c.piece, c.level));
        // Null callbacks are enough because this test presses no button.
        card->Initialize(nullptr, nullptr, true, true, c.interactable);
        EXPECT_EQ(Shown(card->havePriceObjects), c.havePrice);
        EXPECT_EQ(Shown(card->dontHavePriceObjects), c.dontHavePrice);
        EXPECT_EQ(Shown(card->hideOnMaxLevelObjects), c.hideOnMax);
        EXPECT_EQ(Shown(card->showOnMaxLevelObjects), c.showOnMax);
        EXPECT_EQ(Shown(card->interactableObjects), c.interactables);
#if RV_DEVELOPER_COMMANDS
        EXPECT_FALSE(card->cheatAddButton->GetGameObject()->ActiveSelf()) << "developer buttons stay hidden";
        EXPECT_FALSE(card->cheatRemoveButton->GetGameObject()->ActiveSelf());
#endif
        // Destroying the card here keeps it from redrawing when the next round changes the
        // currencies.
        Engine::Object::DestroyImmediate(card->GetGameObject());
    }
}

TEST_F(EquipmentCardDrawerTest, ItDrawsLevelNameSkillAndWornMarkAndFollowsThePiece) {
    auto* card = MakeCard();
    // The test keeps its own pointer to the piece, because the later writes must reach the same
    // object that the card is bound to.
    auto sword = Piece("sword", 1);
    card->Bind(sword);
    card->Initialize(nullptr, nullptr, false, false, true);
    EXPECT_EQ(card->levelText->GetText(), "I");
    EXPECT_EQ(card->nameLocalize->Term(), "equipment/sword_name");
    EXPECT_TRUE(Shown(card->hasSkillStateObjects));
    EXPECT_EQ(SkillsTest::CardName(card->skillDataDrawer), "fang") << "the piece's battle skill card";
    EXPECT_FALSE(Shown(card->selectedObjects));

    sword->IsActive.SetValue(true);
    EXPECT_TRUE(Shown(card->selectedObjects)) << "the worn mark follows the piece";
    // The sword has three level records, so this single write checks both the new numeral and the
    // switch from the hide-on-max group to the show-on-max group.
    sword->Level.SetValue(3);
    EXPECT_EQ(card->levelText->GetText(), "III") << "a level change redraws";
    EXPECT_TRUE(Shown(card->showOnMaxLevelObjects));
    EXPECT_FALSE(Shown(card->hideOnMaxLevelObjects));

    auto* ringCard = MakeCard();
    // Initialize is not called on this card, so the skill group has to be right after Bind alone.
    ringCard->Bind(Piece("ring", 1));
    EXPECT_FALSE(Shown(ringCard->hasSkillStateObjects)) << "a piece without a battle skill";
}

// The 10 drafts cover their part of the level 1 price, which leaves the single glory fragment as
// the missing part. Granting it must swap the two price groups with no further Bind or Initialize.
TEST_F(EquipmentCardDrawerTest, GainingTheLastMissingCurrencySwitchesThePriceGroupsWhileBound) {
    Hold("currency_perk_draft", 10);
    auto* card = MakeCard();
    card->Bind(Piece("sword", 1));
    card->Initialize(nullptr, nullptr, false, false, true);
    EXPECT_TRUE(Shown(card->dontHavePriceObjects));
    Hold("currency_glory_fragments", 1);
    EXPECT_TRUE(Shown(card->havePriceObjects));
    EXPECT_FALSE(Shown(card->dontHavePriceObjects));

    // Without reactivity the card keeps the state of its last draw.
    auto* still = MakeCard();
    // The flag is cleared before Bind so that it applies to the whole binding. The card is then
    // drawn with the full price held and the piece not worn. Taking the fragment away and wearing
    // the piece would change both groups on a reactive card, so the old state shows that neither
    // change was followed.
    still->isReactivityEnabled = false;
    auto sword = Piece("sword", 1);
    still->Bind(sword);
    still->Initialize(nullptr, nullptr, false, false, true);
    Hold("currency_glory_fragments", 0);
    sword->IsActive.SetValue(true);
    EXPECT_TRUE(Shown(still->havePriceObjects));
    EXPECT_FALSE(Shown(still->selectedObjects));
}

// Use and upgrade reach the owner only on an interactable card; the info popup opens from every card.
TEST_F(EquipmentCardDrawerTest, ButtonsOfADisplayCardDoNothingButItsInfoButton) {
    for (const bool interactable : {true, false}) {
        SCOPED_TRACE(interactable ? "interactable" : "display");
        // Both rounds share one manager double, so calls from the first would otherwise show up in
        // the second.
        manager->calls.clear();
        std::vector<std::string> owner;
        auto* card = MakeCard();
        card->Bind(Piece("sword", 1));
        card->Initialize([&](const EquipmentPtr& piece) { owner.push_back("use " + piece->StaticId()); },
                         [&](const EquipmentPtr& piece) { owner.push_back("upgrade " + piece->StaticId()); },
                         false, false, interactable);
        card->GetGameObject()->SetActive(true);
        // With the card and this group switched on in both rounds, a press that has no effect on
        // the display card is ignored because of the interactable flag and not because the button
        // is hidden.
        card->interactableObjects.front()->SetActive(true);  // reachable for the press either way
        card->useButtons.front()->Press();
        card->upgradeButtons.front()->Press();
        card->infoButtons.front()->Press();
        const std::vector<std::string> reached{"use sword", "upgrade sword"};
        EXPECT_EQ(owner, interactable ? reached : std::vector<std::string>());
        // The info request goes to the equipment service instead of the owner, and carries the
        // card's interactable state with it. The double writes it as "info sword interactable" or
        // "info sword display".
        EXPECT_EQ(manager->calls, std::vector<std::string>{std::string("info sword ") +
                                                           (interactable ? "interactable" : "display")});
    }
}

#if RV_DEVELOPER_COMMANDS
// The developer buttons are hidden on every card; pressed anyway, they grant the bound piece's id and level
// and remove the bound piece by its server id, which a piece the server never listed lacks.
TEST_F(EquipmentCardDrawerTest, TheDeveloperButtonsGrantTheBoundPieceAndRemoveItByItsServerId) {
    auto* card = MakeCard();
    auto listed = Piece("sword", 2);
    listed->SetId(905);
    card->Bind(listed);
    // The card is initialized as a display card, so the developer buttons have to work without the
    // interactable flag.
    card->Initialize(nullptr, nullptr, true, true, false);
    card->GetGameObject()->SetActive(true);
    for (auto* button : {card->cheatAddButton.Get(), card->cheatRemoveButton.Get()})
        button->GetGameObject()->SetActive(true);  // reachable for the press
    EXPECT_TRUE(card->cheatAddButton->Press());
    EXPECT_TRUE(card->cheatRemoveButton->Press());
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"cheat add sword:2", "cheat remove 905"}));

    manager->calls.clear();
    // Only the piece is replaced, and this one gets no SetId call. The result of Press matters
    // here: an empty call list alone could also mean that the button was not reachable.
    card->Bind(Piece("ring", 1));
    EXPECT_TRUE(card->cheatRemoveButton->Press());
    EXPECT_TRUE(manager->calls.empty()) << "no server id, nothing to remove";
}
#endif

}  // namespace
}  // namespace EquipmentUITests
