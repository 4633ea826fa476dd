/*
 * Opens the equipment popups through the shipped UI manager and checks their lists, tabs, search,
 * scrolling and detail card, then does the same for the category slot that leads to them. A test
 * fills the manager double's inventory first, shows a view with a new view model, and lets frames
 * pass where the view needs them. Presses travel from the card or slot to the double, whose call
 * list is compared in exact order. Views are closed through their view model before the same popup
 * is opened again, since the next opening shares the same UI manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Equipment/UI/EquipmentUIFixture.h"
#include "Gameplay/Lobby/Equipment/UI/EquipmentLayouts.h"
#include "Support/SkillCardName.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace EquipmentUITests {
namespace {

using namespace Gameplay::Equipment::UI;

// Turns the drawn cards into strings such as "sword:2", in display order, so one comparison covers
// content, level and order. Items that are not equipment cards are skipped, and each card must
// already be bound because its target is read unchecked.
std::vector<std::string> CardIds(Core::UI::Drawers::UICollectionDrawer& list) {
    std::vector<std::string> ids;
    for (auto* item : list.Items())
        if (auto* card = dynamic_cast<EquipmentCardDrawer*>(item))
            ids.push_back(card->Target()->StaticId() + ":" + std::to_string(card->Target()->Level.Value()));
    return ids;
}

class EquipmentPopupsTest : public EquipmentUIFixture {
protected:
    EquipmentPopupView* OpenPopup(const std::string& category) {
        return shipped->ui->ViewShow<EquipmentPopupView, EquipmentPopupViewModel>(
            EquipmentPopupViewModel::ViewId, std::make_shared<EquipmentPopupViewModel>(category, manager));
    }
};

// The inventory mixes the slots on purpose: the feet row must pick boots and iron_boots out of it
// and keep their order.
TEST_F(EquipmentPopupsTest, ThePopupListsTheSelectedCategorysPiecesAndAnUnknownIdSelectsTheFirst) {
    manager->inventory = {Piece("boots", 1), Piece("sword", 2), Piece("ring", 1), Piece("iron_boots", 1)};
    struct Case {
        const char* category;
        const char* selected;
        std::vector<std::string> cards;
    };
    // The fixture registers weapon, feet and ring in that order, so an id that matches no
    // category, such as "nothing", ends on weapon and lists the level 2 sword.
    const std::vector<Case> cases{
        {"feet", "feet", {"boots:1", "iron_boots:1"}},
        {"nothing", "weapon", {"sword:2"}},
        {"", "weapon", {"sword:2"}},
        {"ring", "ring", {"ring:1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        auto* view = OpenPopup(c.category);
        Frames(2);
        EXPECT_EQ(view->Target()->Selected()->Id, c.selected);
        EXPECT_EQ(view->titleText->Term(), std::string("equipment/category_") + c.selected);
        EXPECT_EQ(CardIds(*view->draftCardsCollectionDrawer), c.cards);
        // The tabs cover all three registered categories, whichever one is selected.
        EXPECT_EQ(view->draftCategoriesDrawer->Items().size(), 3u);
        for (auto* item : view->draftCardsCollectionDrawer->Items())
            EXPECT_TRUE(static_cast<EquipmentCardDrawer*>(item)->Interactable());
        // The popup is closed, and given frames to finish, before the next row opens it with
        // another view model.
        view->Target()->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(EquipmentPopupsTest, TabsSelectACategoryAndTheCardsAskTheService) {
    auto sword = Piece("sword", 1);
    manager->inventory = {sword, Piece("boots", 1)};
    auto* view = OpenPopup("weapon");
    Frames(2);
    // The second tab is the feet.
    auto* feet = dynamic_cast<EquipmentCategoryUISelector*>(view->draftCategoriesDrawer->Items()[1]);
    // A failed cast must end the test here, since the next lines dereference the tab.
    ASSERT_NE(feet, nullptr);
    feet->_buttons.front()->Press();
    EXPECT_EQ(view->Target()->Selected()->Id, "feet");
    EXPECT_EQ(CardIds(*view->draftCardsCollectionDrawer), std::vector<std::string>{"boots:1"});
    EXPECT_TRUE(feet->_selectedStateElements.front()->ActiveSelf());

    view->Target()->Select(view->Target()->EquipmentCategories.front());
    // The card is fetched after the selection has returned to weapon, because until then the list
    // held the boots card.
    auto* card = static_cast<EquipmentCardDrawer*>(view->draftCardsCollectionDrawer->Items().front());
    card->useButtons.front()->Press();
    card->upgradeButtons.front()->Press();
    // The double only records a status request and leaves the piece as it was, so the test marks
    // the sword as worn itself. The first use press therefore asks for "on", and the second, made
    // after this write, asks for "off".
    sword->IsActive.SetValue(true);
    card->useButtons.front()->Press();
    EXPECT_EQ(manager->calls,
              (std::vector<std::string>{"status sword on", "upgrade popup sword", "status sword off"}));
}

TEST_F(EquipmentPopupsTest, TheCardListScrollsToTheWornPieceOneFrameAfterShowingUnlessClosedFirst) {
    auto sword = Piece("sword", 1);
    auto other = Piece("sword", 2);
    other->IsActive.SetValue(true);
    manager->inventory = {sword, other};
    auto* view = OpenPopup("weapon");
    auto* content = view->equipmentContent.Get();
    auto* second = view->draftCardsCollectionDrawer->Items()[1]->GetTransform();
    // The positions are set before any frame passes, because the scroll happens a frame after
    // showing. With the worn card at x = 120, the content must move to -120 to bring that card to
    // the origin. The starting value 7 differs from both possible results, -120 and 0, so an
    // untouched content can be recognized.
    second->SetLocalPosition({120.0f, 0.0f, 0.0f});
    content->SetAnchoredPosition({7.0f, 7.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -120.0f) << "the worn card is at the area's origin";
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);

    view->Target()->ProcessClickClose();
    Frames(2);
    // With nothing worn, a scroll would end at 0, so a remaining 7 proves that closing cancelled
    // it. The content pointer still comes from the first opening, which means these checks rely on
    // the popup reusing its view.
    other->IsActive.SetValue(false);
    view = OpenPopup("weapon");
    content->SetAnchoredPosition({7.0f, 7.0f});
    view->Target()->ProcessClickClose();
    Frames(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 7.0f) << "closed in its first frame: no scroll";

    view = OpenPopup("weapon");
    Frames(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f) << "nothing worn: the start";
}

TEST_F(EquipmentPopupsTest, TheDatabaseSearchIsACaseSensitivePartOfTheId) {
    // The pieces are handed straight to the view model, and the manager's inventory plays no part.
    // "iron_boots" matches "boots" in the middle of the id, while "Boots_old" must drop out
    // because of its capital letter.
    std::vector<EquipmentPtr> all{Piece("sword", 1), Piece("sword", 2),      Piece("boots", 1),
                                  Piece("boots", 2), Piece("iron_boots", 1), Piece("Boots_old", 1)};
    auto* view = shipped->ui->ViewShow<EquipmentDatabasePopupView, EquipmentDatabasePopupViewModel>(
        EquipmentDatabasePopupViewModel::ViewId, std::make_shared<EquipmentDatabasePopupViewModel>(all));
    Frames(2);
    EXPECT_EQ(view->equipmentsDrawer->Items().size(), all.size());
    view->inputField->SetText("boots");
    // The filtered list is read with no frame in between, so a change of the text has to redraw it
    // at once.
    EXPECT_EQ(CardIds(*view->equipmentsDrawer),
              (std::vector<std::string>{"boots:1", "boots:2", "iron_boots:1"}));
    // Cards in the database popup are display cards, unlike those in the category popup.
    for (auto* item : view->equipmentsDrawer->Items())
        EXPECT_FALSE(static_cast<EquipmentCardDrawer*>(item)->Interactable());
    view->inputField->SetText("");
    EXPECT_EQ(view->equipmentsDrawer->Items().size(), all.size());
}

TEST_F(EquipmentPopupsTest, TheInfoPopupShowsThePieceAndRedrawsOnItsLevel) {
    auto sword = Piece("sword", 1);
    auto* view = shipped->ui->ViewShow<EquipmentInfoPopupView, EquipmentInfoPopupViewModel>(
        EquipmentInfoPopupViewModel::ViewId,
        std::make_shared<EquipmentInfoPopupViewModel>(sword, true, manager));
    Frames(2);
    EXPECT_EQ(view->nameLocalization->Term(), "equipment/sword_name");
    EXPECT_EQ(view->narrativeLocalizations->Term(), "equipment/sword_story");
    EXPECT_TRUE(view->skillGroup->ActiveSelf());
    EXPECT_EQ(SkillsTest::CardName(view->skillDataDrawer), "fang") << "the piece's battle skill card";
    EXPECT_EQ(view->equipmentCardDrawer->levelText->GetText(), "I");
    // The popup's inner card has no owner in this test, so its upgrade press must arrive at the
    // service that was given to the view model.
    view->equipmentCardDrawer->upgradeButtons.front()->Press();
    EXPECT_EQ(manager->calls, std::vector<std::string>{"upgrade popup sword"});
    // The level is written while the popup is open, and the inner card must go from "I" to "II"
    // without being shown again.
    sword->Level.SetValue(2);
    EXPECT_EQ(view->equipmentCardDrawer->levelText->GetText(), "II");

    view->Target()->ProcessClickClose();
    Frames(2);
    view = shipped->ui->ViewShow<EquipmentInfoPopupView, EquipmentInfoPopupViewModel>(
        EquipmentInfoPopupViewModel::ViewId,
        std::make_shared<EquipmentInfoPopupViewModel>(Piece("ring", 1), true, manager));
    Frames(2);
    EXPECT_FALSE(view->skillGroup->ActiveSelf()) << "a piece without a battle skill";
}

// The slot by whether its category is unlocked and whether a piece of it is owned or worn.
TEST_F(EquipmentPopupsTest, TheSlotShowsTheLockOrTheWornPieceAndItsClickTheTooltipOrThePopup) {
    struct Case {
        const char* name;
        bool unlocked;
        bool owned;
        bool worn;
        bool lock;
        Engine::Color color;
        std::string tooltip;
        std::vector<std::string> calls;
    };
    const Engine::Color locked{0.4f, 0.4f, 0.4f, 1.0f}, available{1.0f, 1.0f, 1.0f, 0.6f},
        equipped{1.0f, 1.0f, 1.0f, 1.0f};
    // The first row owns a sword and still expects the lock, so a locked category outranks
    // ownership. Owning a piece without wearing it keeps the translucent white of an empty slot
    // and only changes the click, from the tooltip to the popup. Wearing it raises the alpha from
    // 0.6 to 1.
    const std::vector<Case> cases{
        {"locked, owned", false, true, false, true, locked, "equipment/slot_locked", {}},
        {"unlocked, nothing owned", true, false, false, false, available, "equipment/slot_not_found", {}},
        {"unlocked, owned", true, true, false, false, available, "", {"open weapon"}},
        {"unlocked, worn", true, true, true, false, equipped, "", {"open weapon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->calls.clear();
        // Availability and inventory are set before the slot exists, because the slot is checked
        // right after its creation with no event raised. A worn row must also be an owned one,
        // since the flag is written to the first inventory entry.
        manager->available = c.unlocked ? std::set<std::string>{"weapon"} : std::set<std::string>{};
        manager->inventory.clear();
        if (c.owned) manager->inventory.push_back(Piece("sword", 1));
        if (c.worn) manager->inventory.front()->IsActive.SetValue(true);
        auto* slot = EquipmentLayouts::Slot(Engine::GameObject::Create("Screen")->GetTransform(), "weapon");
        EXPECT_EQ(slot->lockObjects.front()->ActiveSelf(), c.lock);
        EXPECT_EQ(slot->iconImage->GetColor(), c.color);
        slot->button->Press();
        Frames(2);
        EXPECT_EQ(TooltipTitle(), c.tooltip);
        EXPECT_EQ(manager->calls, c.calls);
        // An open tooltip would still supply its title to the next row. The call does nothing in
        // the rows where no tooltip has opened.
        CloseTooltip();
        Engine::Object::DestroyImmediate(slot->GetGameObject());
        Frames(2);
    }
}

TEST_F(EquipmentPopupsTest, TheSlotRedrawsWhenItsCategoryUnlocksOrItsWornPieceChanges) {
    auto sword = Piece("sword", 1);
    manager->inventory = {sword};
    auto* slot = EquipmentLayouts::Slot(Engine::GameObject::Create("Screen")->GetTransform(), "weapon");
    EXPECT_TRUE(slot->lockObjects.front()->ActiveSelf());
    // The set must change before the level does. Level 2 meets the unlock level of the categories
    // and raises the event, and the redraw then asks the double, which answers from this set. In
    // the reverse order the slot would redraw with the old answer and stay locked.
    manager->available = {"weapon"};
    progress->level.SetValue(2);
    EXPECT_FALSE(slot->lockObjects.front()->ActiveSelf()) << "the unlock event redraws at once";
    sword->IsActive.SetValue(true);
    // The double does not raise this event by itself, so the test invokes it after changing the
    // worn piece.
    manager->OnEquipmentUpdated.Invoke();
    EXPECT_EQ(slot->iconImage->GetColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));

    slot->GetGameObject()->SetActive(false);
    // Both triggers fire after the category has become unavailable again. A slot that still
    // listened to either one would show its lock.
    manager->available.clear();
    manager->OnEquipmentUpdated.Invoke();
    progress->level.SetValue(1);
    EXPECT_FALSE(slot->lockObjects.front()->ActiveSelf()) << "a disabled slot no longer listens";
}

}  // namespace
}  // namespace EquipmentUITests
