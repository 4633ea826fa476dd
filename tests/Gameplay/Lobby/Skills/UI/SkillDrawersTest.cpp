// The deck screens' small drawers (deck entry states, inventory card locks and buttons, the rarity and
// deck type tags), the merge confirmation view, and the skill screens that reach the manager they serve
// through a link bound after it is made.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Items/View/InventoryItemPairDrawer.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/Lobby/Skills/UI/SkillScreens.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Support/SkillCardName.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace SkillDrawersTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI;
using Gameplay::Battle::Skills::SkillCountPair;
using Gameplay::Battle::Skills::SkillsCategory;
using GameShared::Config::SkillId;
using SkillsTest::CardName;

// Tests the drawers on small object trees built by hand, with only the fields a test needs set,
// and the screens in the shipped UI. Most drawers are bound to a SkillCountPair, a skill with an
// observable count, and the tests then read which state objects are active and what the texts say.
// MergingManager serves the merge and screen tests: it makes entries and prices on request and
// records the merges asked of it. The screens get it through a link, so they can be made before it
// exists.
std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> Skill(const std::string& id,
                                                                  std::int32_t level = 1) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = level;
    config.Rarity = 1;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// Without a parent the object becomes a root; with one it hangs below the parent's transform.
Engine::GameObject* Object(const char* name, Engine::GameObject* parent = nullptr) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
}

class SkillDrawersTest : public UITests::ShippedUIFixture {};

// A deck slot shows its placed skill, or the empty look (never the earn-ratio lock).
TEST_F(SkillDrawersTest, ADeckSlotShowsItsSkillOrTheEmptyLook) {
    auto* root = Object("Slot");
    auto* slot = root->AddComponent<ActiveSkillSlotDrawer>();
    auto* selectedObject = Object("Selected", root);
    auto* selected = selectedObject->AddComponent<DeckSkillCountPairDrawer>();
    // A real battle card is built under the entry so that the skill's name can be read back from
    // it.
    selected->deckSkillDrawer =
        Gameplay::NewBattle::View::BattleHudLayouts::SkillCard(selectedObject->GetTransform(), "Card");
    slot->selectedSkillDrawer = selected;
    slot->inactiveState = Object("Inactive", root);
    // A new object is active, and the slot's first Bind is expected to leave this one so; the
    // check on the filled slot relies on it.
    slot->lockedByEarnRatioState = Object("LockedByEarnRatio", root);

    auto entry = std::make_shared<SkillCountPair>(Skill("fang"), 1);
    using Gameplay::Battle::Skills::ActiveSlotData;
    slot->Bind(std::make_shared<ActiveSlotData>(ActiveSlotData{entry, 0}));
    EXPECT_TRUE(selectedObject->ActiveSelf());
    // The nested drawer holds the very entry of the slot, not a copy, so it can follow later
    // changes of its count.
    EXPECT_EQ(selected->Target(), entry);
    EXPECT_EQ(CardName(selected->deckSkillDrawer), "fang");
    EXPECT_FALSE(slot->inactiveState->ActiveSelf());
    EXPECT_TRUE(slot->lockedByEarnRatioState->ActiveSelf()) << "a filled slot leaves the lock alone";

    // The same slot goes from filled to empty, so the skill shown before has to be hidden and the
    // lock, still active until now, has to be switched off.
    slot->Bind(std::make_shared<ActiveSlotData>(ActiveSlotData{nullptr, 1}));
    EXPECT_FALSE(selectedObject->ActiveSelf());
    EXPECT_TRUE(slot->inactiveState->ActiveSelf());
    EXPECT_FALSE(slot->lockedByEarnRatioState->ActiveSelf());
}

TEST_F(SkillDrawersTest, ADeckEntryShowsItsCountAsItChangesAndEachCategoryItsOwnLookAndAlpha) {
    auto* root = Object("Entry");
    auto* drawer = root->AddComponent<DeckSkillCountPairDrawer>();
    drawer->deckSkillDrawer =
        Gameplay::NewBattle::View::BattleHudLayouts::SkillCard(root->GetTransform(), "Card");
    drawer->countText = Object("Count", root)->AddComponent<Engine::Text>();
    drawer->canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    drawer->activeStateObjects = {Object("Active", root)};
    drawer->inactiveStateObjects = {Object("Inactive", root)};
    drawer->deactivatedStateObjects = {Object("Deactivated", root)};
    // The three values differ from each other and from 0, so a mixed-up category or an alpha that
    // was not applied shows in the checks below.
    drawer->activeAlpha = 1.0f;
    drawer->inactiveAlpha = 0.6f;
    drawer->deactivatedAlpha = 0.2f;

    auto entry = std::make_shared<SkillCountPair>(Skill("fang"), 3);
    // Binding writes the current count at once, without waiting for a change.
    drawer->Bind(entry);
    EXPECT_EQ(drawer->countText->GetText(), "3");
    EXPECT_EQ(CardName(drawer->deckSkillDrawer), "fang");
    entry->CountObservable().SetValue(5);
    EXPECT_EQ(drawer->countText->GetText(), "5") << "follows the count while bound";
    // Clearing ends the watch but leaves the last text: the entry goes on to 7 while the label
    // still says 5.
    drawer->Clear();
    entry->CountObservable().SetValue(7);
    EXPECT_EQ(drawer->countText->GetText(), "5") << "an unbound entry is not followed";

    struct Case {
        SkillsCategory category;
        bool active, inactive, deactivated;
        float alpha;
    };
    // The last row casts 9, which none of the other rows uses, to the category type: an unknown
    // category hides all three looks and sets the alpha to 0 instead of keeping the state before
    // it.
    const std::vector<Case> cases = {
        {SkillsCategory::Active, true, false, false, 1.0f},
        {SkillsCategory::Inactive, false, true, false, 0.6f},
        {SkillsCategory::Deactivated, false, false, true, 0.2f},
        {static_cast<SkillsCategory>(9), false, false, false, 0.0f},
    };
    // One drawer runs through all the rows, so each state must also switch off the look of the row
    // before; Inactive, for example, has to hide the Active object.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        drawer->SetState(c.category);
        EXPECT_EQ(drawer->activeStateObjects[0]->ActiveSelf(), c.active);
        EXPECT_EQ(drawer->inactiveStateObjects[0]->ActiveSelf(), c.inactive);
        EXPECT_EQ(drawer->deactivatedStateObjects[0]->ActiveSelf(), c.deactivated);
        EXPECT_FLOAT_EQ(drawer->canvasGroup->Alpha(), c.alpha);
    }
}

TEST_F(SkillDrawersTest, AnInventoryCardShowsOnlyTheClanLockAndItsButtonsCallTheirActionsWithItsSkill) {
    auto* root = Object("Card");
    auto* card = root->AddComponent<InventorySkillDrawer>();
    card->availableStateObjects = {Object("Available", root)};
    card->lockedByClanObjects = {Object("Clan", root)};
    card->lockedByLimitObjects = {Object("Limit", root)};
    // The card keeps the button's object next to the button itself: the object is for showing and
    // hiding, the button for presses.
    card->selectButtonObject = Object("Select", root);
    card->selectButton = card->selectButtonObject->AddComponent<Engine::Button>();
    card->addButtonObject = Object("Add", root);
    card->addButton = card->addButtonObject->AddComponent<Engine::Button>();

    struct Case {
        const char* name;
        bool byLimit, byClan;
        bool available, clan;
    };
    // The expected columns depend on the clan flag alone: available is its opposite, and the limit
    // flag changes nothing in any row.
    const std::vector<Case> cases = {
        {"free", false, false, true, false},
        {"over the limits has no look of its own", true, false, true, false},
        {"another clan's", false, true, false, true},
        {"both", true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Null actions are allowed here, as this loop only looks at the states.
        card->Initialize(c.byLimit, c.byClan, nullptr, nullptr);
        EXPECT_EQ(card->availableStateObjects[0]->ActiveSelf(), c.available);
        EXPECT_EQ(card->lockedByClanObjects[0]->ActiveSelf(), c.clan);
        // The object starts active, so Initialize has to switch it off, even in the rows where the
        // limit flag is true.
        EXPECT_FALSE(card->lockedByLimitObjects[0]->ActiveSelf());
    }

    std::vector<std::string> calls;
    // The first action belongs to the select button and gives the skill's info, the second to the
    // add button. Each one logs its own word, so crossed buttons would show.
    card->Initialize(
        false, false, [&](const SkillPtr& s) { calls.push_back("info " + s->Id().ToString()); },
        [&](const SkillPtr& s) { calls.push_back("add " + s->Id().ToString()); });
    // The actions are set but no entry is bound, so there is no skill to hand over and the press
    // must be ignored.
    card->addButton->Press();
    EXPECT_TRUE(calls.empty()) << "an unbound card calls nothing";
    // Level 2 differs from the helper's default of 1, so the logged id shows that the level comes
    // from the bound entry.
    card->Bind(std::make_shared<SkillCountPair>(Skill("mist", 2), 1));
    card->selectButton->Press();
    card->addButton->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"info " + SkillId("mist", 2).ToString(),
                                               "add " + SkillId("mist", 2).ToString()}));
    // A second Initialize replaces the actions while the entry stays bound. The log keeps its 2
    // calls, so the old add action is really gone.
    card->Initialize(false, false, nullptr, nullptr);
    card->addButton->Press();
    EXPECT_EQ(calls.size(), 2u) << "a card without an add action does nothing";

    // Each switch hides the object of its own button; the info switch works on the select button's
    // object.
    card->SetAddButtonActive(false);
    card->SetInfoButtonActive(false);
    EXPECT_FALSE(card->addButtonObject->ActiveSelf());
    EXPECT_FALSE(card->selectButtonObject->ActiveSelf());
    EXPECT_EQ(card->AddButton(), card->addButton.Get());
}

// Both tags look up a record by its value, not by its place in the list: rarity 2 is the second of
// two records, at index 1.
TEST_F(SkillDrawersTest, TheTagsTakeTheirTermsFromTheRecordsOfTheirRarityAndDeckType) {
    auto config = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
    Gameplay::Battle::Skills::SkillRarity common;
    common.rarity = 1;
    common.tagLocalization = "skills/rarity_common";
    Gameplay::Battle::Skills::SkillRarity rare;
    rare.rarity = 2;
    rare.tagLocalization = "skills/rarity_rare";
    config->skillLevels = {common, rare};
    Gameplay::Battle::Skills::SkillsDeckType pve;
    pve.DeckType = Gameplay::Battle::Skills::DeckType::Pve;
    pve.TagLocalization = "skills/tag_pve";
    // A second record for the same deck type, differing only in its term, shows which of two
    // duplicates is taken.
    Gameplay::Battle::Skills::SkillsDeckType pveAgain = pve;
    pveAgain.TagLocalization = "skills/tag_pve_second";
    Gameplay::Battle::Skills::SkillsDeckType pvp;
    pvp.DeckType = Gameplay::Battle::Skills::DeckType::Pvp;
    pvp.TagLocalization = "skills/tag_pvp";
    config->skillsDeckTypes = {pve, pveAgain, pvp};

    auto* root = Object("Tags");
    auto* rarity = root->AddComponent<SkillRarityTagView>();
    rarity->localize = Object("Rarity", root)->AddComponent<Engine::Localize>();
    // The config goes in before Init, which searches its records.
    rarity->SetConfig(config);
    rarity->Init(2);
    EXPECT_EQ(rarity->localize->Term(), "skills/rarity_rare");
    // A repeated Init replaces the term, so one tag can be used for skill after skill.
    rarity->Init(1);
    EXPECT_EQ(rarity->localize->Term(), "skills/rarity_common");
    // A rarity without a record is an error to the caller and not an empty tag.
    EXPECT_THROW(rarity->Init(7), std::out_of_range);

    auto* type = root->AddComponent<SkillTypeTagView>();
    type->localize = Object("Type", root)->AddComponent<Engine::Localize>();
    type->SetConfig(config);
    type->Init(Gameplay::Battle::Skills::DeckType::Pve);
    EXPECT_EQ(type->localize->Term(), "skills/tag_pve") << "the first record of the type";
    type->Init(Gameplay::Battle::Skills::DeckType::Pvp);
    EXPECT_EQ(type->localize->Term(), "skills/tag_pvp");
}

// Counts the info popups it is asked to open and answers merges.
class MergingManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Makes a new pair with count 0 on every call, so two requests for one id give different
    // objects. Tests compare such entries by id and not by pointer.
    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId& id) override {
        return std::make_shared<SkillCountPair>(Skill(id.StaticId.Str(), id.Level), 0);
    }
    // The price grows with the level, 20 for level 2 and 30 for level 3, so the amount shows which
    // level the popup asked for.
    std::vector<Gameplay::Items::InventoryItemPair> UpgradePriceByLevel(std::int32_t level) const override {
        return {Gameplay::Items::InventoryItemPair("currency_glory_fragments", 10 * level)};
    }
    // Records the source and answers false. The shipped confirmation still closes and shows the
    // target's info after this answer, as the last test checks.
    Tasks::Task<bool> MergeSkill(SkillPtr skill) override {
        merged.push_back(skill->Id().ToString());
        co_return false;
    }
    std::vector<std::string> merged;
};

TEST_F(SkillDrawersTest, TheMergeConfirmationShowsBothEntriesAndOffersTheMergeOnlyWithTheSourceLevelsPrice) {
    // The two passes sit on either side of the limit: 19 fragments are one short of the price of
    // 20, and exactly 20 are enough.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "price held" : "price not held");
        auto manager = std::make_shared<MergingManager>();
        auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
        player->Inventory().SetItem("currency_glory_fragments", held ? 20 : 19);
        auto* root = Object("Merge");
        auto* view = root->AddComponent<SkillsMergePopupView>();
        // These entries get a count text but no card, canvas group or state objects, so binding
        // them also shows that a drawer works with those parts unset.
        auto entryDrawer = [root](const char* name) {
            auto* drawer = Object(name, root)->AddComponent<DeckSkillCountPairDrawer>();
            drawer->countText = Object("Count", drawer->GetGameObject())->AddComponent<Engine::Text>();
            return drawer;
        };
        view->fromSkillDrawer = entryDrawer("From");
        view->toSkillDrawer = entryDrawer("To");
        view->mergeButton = Object("MergeButton", root)->AddComponent<Engine::Button>();
        // The source comes first and the target second; level 2 merges into level 3.
        auto model =
            std::make_shared<SkillsMergePopupViewModel>(Skill("fang", 2), Skill("fang", 3), manager, player);
        view->Bind(model);
        EXPECT_EQ(model->Merge()->UpgradePrice.front().Count(), 20) << "the source level's price";
        EXPECT_EQ(view->mergeButton->Interactable(), held);
        EXPECT_EQ(view->fromSkillDrawer->Target()->SkillData()->Id(), SkillId("fang", 2));
        EXPECT_EQ(view->toSkillDrawer->Target()->SkillData()->Id(), SkillId("fang", 3));
        // The manager's pairs start at 0, so this 1 is set on the popup's side and isn't a held
        // count.
        EXPECT_EQ(view->fromSkillDrawer->countText->GetText(), "1");
        // Removes this pass's tree, so that the next one starts with a new view and buttons.
        Engine::Object::Destroy(root);
    }
}

TEST_F(SkillDrawersTest, TheSkillScreensOpenTheInfoPopupOfTheBoundManagerAndTheRewardPopupWithItsChain) {
    auto link = std::make_shared<SkillsManagerLink>();
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // The screens are made with a link that has no manager yet, and this same object is used to
    // the end of the test.
    SkillScreens screens(link, player, nullptr, nullptr);
    auto entry = std::make_shared<SkillCountPair>(Skill("fang"), 1);
    // Opening the popup without a manager throws at the call, so a screen used too early is
    // noticed at once.
    EXPECT_THROW(screens.ShowSkillInfoPopup(entry, true), std::logic_error) << "before the manager is bound";

    auto manager = std::make_shared<MergingManager>();
    // The screens were not told of the change; they have to ask the link at each call to find the
    // manager.
    link->Bind(manager);
    screens.ShowSkillInfoPopup(entry, true);
    Frames(2);
    auto* info = shipped->ui->GetUiElement<SkillInfoPopupView>(SkillInfoPopupViewModel::ViewId, false);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsVisible());
    // Pointer equality: the popup works on the caller's entry and on the bound manager themselves.
    EXPECT_EQ(info->Target()->SkillCountPair(), entry);
    EXPECT_EQ(info->Target()->SkillsManager(), manager);

    int chained = 0;
    // The callback captures a local by reference, so it has to run before the test ends; the close
    // press below sees to that.
    screens.ShowSkillRewardPopup(Skill("mist"), [&] { ++chained; });
    Frames(2);
    auto* reward = shipped->ui->GetUiElement<SkillRewardPopupView>(SkillRewardPopupViewModel::ViewId, false);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(CardName(reward->skillDataDrawer), "mist") << "the granted skill's card";
    // Checked after frames have passed with the popup open, so a chain run on show would be caught
    // here.
    EXPECT_EQ(chained, 0) << "the chain waits for the popup";
    reward->closeButtons[0]->Press();
    Frames(2);
    // One close runs the chain once; a repeated call would make this 2.
    EXPECT_EQ(chained, 1);

    manager.reset();
    // Binding null takes the link back to its first state, and the screens throw again although
    // they opened a popup before. They keep no manager of their own from the earlier call.
    link->Bind(nullptr);
    EXPECT_THROW(screens.ShowSkillInfoPopup(entry, true), std::logic_error) << "the manager is gone";
}

// The shipped merge confirmation: both entries with their cards, the source level's price on the merge
// button; a merge asks the manager for the source and then shows the target's info popup.
TEST_F(SkillDrawersTest, TheShippedMergeConfirmationMergesTheSourceAndShowsTheTargetsInfo) {
    auto manager = std::make_shared<MergingManager>();
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // Exactly the price of level 2. A popup that asked for the target's price of 30 would leave
    // the merge button off and stop the test below.
    player->Inventory().SetItem("currency_glory_fragments", 20);
    shipped->ui->ViewShow<SkillsMergePopupView, SkillsMergePopupViewModel>(
        SkillsMergePopupViewModel::ViewId,
        std::make_shared<SkillsMergePopupViewModel>(Skill("fang", 2), Skill("fang", 3), manager, player));
    Frames(2);
    auto* view = shipped->ui->GetUiElement<SkillsMergePopupView>(SkillsMergePopupViewModel::ViewId, false);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsVisible());
    // The shipped layout has to provide both drawers; asserting it here ends the test before the
    // lines below use them.
    ASSERT_NE(view->fromSkillDrawer.Get(), nullptr);
    ASSERT_NE(view->toSkillDrawer.Get(), nullptr);
    EXPECT_EQ(view->fromSkillDrawer->Target()->SkillData()->Id(), SkillId("fang", 2));
    EXPECT_EQ(view->toSkillDrawer->Target()->SkillData()->Id(), SkillId("fang", 3));
    EXPECT_NE(view->fromSkillDrawer->deckSkillDrawer.Get(), nullptr) << "the entries carry skill cards";
    // The price is held as a more general drawer type, so a cast is needed to reach its count
    // text.
    auto* price = dynamic_cast<Gameplay::Items::View::InventoryItemPairDrawer*>(view->mergePrice.Get());
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->_countText->GetText(), "20");
    // An assert, because with the button off no merge would start and every check after the press
    // would fail for the same reason.
    ASSERT_TRUE(view->mergeButton->Interactable());

    ASSERT_TRUE(view->mergeButton->Press());
    // Gives the merge task, the closing of the confirmation and the opening of the info popup time
    // to finish.
    Frames(3);
    // Compares the whole list, so it proves that one merge was asked for, and with the source, not
    // the target.
    EXPECT_EQ(manager->merged, std::vector<std::string>{"fang:2"});
    auto* info = shipped->ui->GetUiElement<SkillInfoPopupView>(SkillInfoPopupViewModel::ViewId, false);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsVisible());
    // The target is "fang:3", the skill the player ends up with, while the merge itself was asked
    // for with "fang:2".
    EXPECT_EQ(info->Target()->SkillCountPair()->SkillData()->Id(), SkillId("fang", 3));
    EXPECT_FALSE(view->IsVisible()) << "the confirmation closed";
}

}  // namespace
}  // namespace SkillDrawersTests
