// The lair's screens on the client's own prefabs, over a small lair built from the model and a facilities
// manager double that opens the next screens as the service does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Facilities/UI/LairDrawers.h"
#include "Gameplay/Facilities/UI/LairFixture.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/Facilities/UI/LairScreens.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/uGUIManager/UICategory.h"

namespace LairUITests {
namespace {

using namespace Gameplay::Facilities::UI;
using Core::UI::Drawers::UICollectionDrawer;

// A missing image or sprite gives an empty name, so the comparison fails with a readable message
// instead of a crash.
std::string SpriteName(const Engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

// Looks at the object's own flag, not at its parents, and counts an unset reference as inactive.
bool Active(const Engine::Ref<Engine::GameObject>& object) {
    return object.Get() != nullptr && object->ActiveSelf();
}

std::string Shown(const Engine::Ref<Engine::Localize>& text) {
    return text.Get() ? text->ShownText() : std::string("<none>");
}

class LairScreensTest : public UITests::ShippedUIFixture {
protected:
    ::UI::uGUIManager::UIManager& Ui() { return *shipped->ui; }

    // The view of id while it is shown, else nullptr.
    template <class TView>
    TView* Visible(const char* id) {
        auto* view = Ui().GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }

    // The view of id once a frame has passed, while it is shown.
    template <class TView>
    TView* AfterAFrame(const char* id) {
        Frames(1);
        return Visible<TView>(id);
    }

    // An item of another type stays in the result as null rather than being skipped, so indexes
    // still match the list and the size checks count every item.
    template <class TSelector>
    static std::vector<TSelector*> Cards(const Engine::Ref<UICollectionDrawer>& list) {
        std::vector<TSelector*> cards;
        if (!list.Get()) return cards;
        for (auto* item : list->Items()) cards.push_back(dynamic_cast<TSelector*>(item));
        return cards;
    }

    // Null passes through, so a card that failed the cast in Cards ends in the caller's null
    // check.
    static LairFacilityLevelDrawer* LevelCard(LairFacilityLevelSelector* selector) {
        return selector ? dynamic_cast<LairFacilityLevelDrawer*>(selector->Drawer()) : nullptr;
    }

    // The shown announcement of id says level 3; its close button closes it and runs the callback (counted
    // in closed, reset first) callbacks times.
    template <class TView>
    void ExpectAnnouncement(const char* id, int& closed, int callbacks) {
        // Expects the announcement to have been shown just before. The trace names the view, since
        // three announcements share these checks.
        SCOPED_TRACE(id);
        closed = 0;
        Frames(1);
        auto* view = Visible<TView>(id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->_levelText), "3");
        // With exactly one close button, pressing index 0 covers every way of closing that the
        // view offers through this list.
        ASSERT_EQ(view->closeButtons.size(), 1u);
        EXPECT_TRUE(Press(view->closeButtons[0]));
        EXPECT_EQ(Visible<TView>(id), nullptr);
        EXPECT_EQ(closed, callbacks);
    }

    // False means either an unset reference or a press the button refused, as a button that is not
    // interactable does.
    static bool Press(const Engine::Ref<Engine::Button>& button) { return button.Get() && button->Press(); }
    template <class TSelector>
    static bool Press(TSelector* selector) {
        // Presses the selector's first button; a null selector or one without buttons gives false.
        return selector && !selector->_buttons.empty() && Press(selector->_buttons[0]);
    }
};

TEST_F(LairScreensTest, ABlockedZoneShowsWhyAndKeepsTheLairPopupOpenWhileAnOpenZoneMovesOn) {
    // "yard" is open with facilities at levels 1 and 2; the third value makes "crypt" blocked.
    SmallLair lair({{"yard", {{"altar", 1}, {"well", 2}}}, {"crypt", {{"coffin", 1}}, true}});
    FacilitiesManagerDouble manager(lair);
    ASSERT_TRUE(ShowLairPopup(Ui(), manager, lair.location));
    auto* popup = AfterAFrame<LairPopupView>("LairPopupView");
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> selected;
    // Records the zones the popup reports as selected, which is separate from the manager's log of
    // what was asked for.
    auto onSelect = popup->Target()->OnSelect().Subscribe(
        [&selected](const std::shared_ptr<Gameplay::Facilities::LairZone>& zone) {
            selected.push_back(zone->Id());
        });

    const auto cards = Cards<LairZoneSelector>(popup->_zonesCollectionDrawer);
    ASSERT_EQ(cards.size(), 2u);
    struct Expected {
        const char* zone;
        bool available;
        const char* level;
    };
    // "yard" shows level 1 although its well is at 2, because a zone's level is that of its lowest
    // facility. The blocked zone still shows its level.
    const Expected expected[] = {{"yard", true, "1"}, {"crypt", false, "1"}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(expected[i].zone);
        ASSERT_NE(cards[i], nullptr);
        EXPECT_EQ(cards[i]->Target()->target->Id(), expected[i].zone);
        // The two state elements exclude each other: an open zone shows the available one, a
        // blocked zone the locked one.
        EXPECT_EQ(Active(cards[i]->_availableStateElements[0]), expected[i].available);
        EXPECT_EQ(Active(cards[i]->_lockedStateElements[0]), !expected[i].available);
        auto* card = dynamic_cast<LairZoneDrawer*>(cards[i]->Drawer());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->_levelText->GetText(), expected[i].level);
        EXPECT_EQ(SpriteName(card->_icons[0].Get()), std::string(expected[i].zone) + "_icon");
    }

    // The locked card can still be pressed and the manager is asked, but it answers false. The
    // popup therefore stays, no zone popup opens and no selection is reported.
    EXPECT_TRUE(Press(cards[1]));
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"zone crypt", "blocked"}));
    EXPECT_EQ(Visible<LairPopupView>("LairPopupView"), popup);
    EXPECT_EQ(Visible<LairZonePopupView>("LairZonePopupView"), nullptr);
    EXPECT_TRUE(selected.empty());

    // Here the manager answers true: the zone popup is up at once, the lair popup closes, and only
    // now is the zone reported as selected.
    EXPECT_TRUE(Press(cards[0]));
    EXPECT_EQ(manager.calls.back(), "zone yard");
    auto* zonePopup = Visible<LairZonePopupView>("LairZonePopupView");
    ASSERT_NE(zonePopup, nullptr);
    // Addresses are compared, so the popup must hold this very zone and not an equal copy.
    EXPECT_EQ(&zonePopup->Target()->Zone(), &lair.Zone("yard"));
    EXPECT_EQ(Visible<LairPopupView>("LairPopupView"), nullptr);
    EXPECT_EQ(selected, (std::vector<std::string>{"yard"}));
}

TEST_F(LairScreensTest, AFacilityAtLevelTwoOfFiveDrawsEveryLevelByItsStateAndOffersOnlyTheNext) {
    // Both facilities are at 2, so the zone is at 2 as well and level 3 is open to buy.
    SmallLair lair({{"yard", {{"altar", 2}, {"well", 2}}}});
    FacilitiesManagerDouble manager(lair);
    auto& altar = lair.Facility("altar");
    ASSERT_TRUE(ShowLairFacilityPopup(Ui(), manager, altar));
    auto* popup = AfterAFrame<LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_facilityName->Term(), "facility/altar");
    EXPECT_EQ(SpriteName(popup->_zoneIcon.Get()), "yard_icon");
    std::vector<int> selected;
    auto onSelect = popup->Target()->OnSelect().Subscribe(
        [&selected](const std::shared_ptr<Gameplay::Facilities::LairFacilityLevel>& level) {
            selected.push_back(level->Id());
        });

    const auto cards = Cards<LairFacilityLevelSelector>(popup->_levelsCollectionDrawer);
    ASSERT_EQ(cards.size(), 5u);
    // White leaves the icon's own colours as they are; black turns it into an opaque silhouette
    // for levels out of reach.
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color black{0, 0, 0, 1};
    struct Expected {
        bool purchased;
        bool current;
        float priceAlpha;
        Engine::Color icon;
        bool button;
    };
    // One row per level, 1 to 5: bought, bought and current, next to buy, and two still out of
    // reach. The price is hidden for bought levels, full for the next one and dimmed to 0.35
    // beyond it.
    const Expected expected[] = {{true, false, 0.0f, white, false},
                                 {true, true, 0.0f, white, false},
                                 {false, false, 1.0f, white, true},
                                 {false, false, 0.35f, black, false},
                                 {false, false, 0.35f, black, false}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        SCOPED_TRACE(number);
        auto* card = LevelCard(cards[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Target()->Id(), number);
        EXPECT_EQ(Shown(card->_levelText), std::to_string(number));
        // The price text is filled in on every card, also where its group has alpha 0: level 1
        // holds "100" and level 5 holds "500".
        EXPECT_EQ(card->_bloodPrice->GetText(), std::to_string(100 * number));
        EXPECT_EQ(Active(card->_purchasedGroup), expected[i].purchased);
        EXPECT_EQ(Active(card->_currentGroup), expected[i].current);
        EXPECT_FLOAT_EQ(card->_bloodPriceGroup->Alpha(), expected[i].priceAlpha);
        EXPECT_EQ(card->_icon->GetColor(), expected[i].icon);
        EXPECT_EQ(card->_upgradeButton->Interactable(), expected[i].button);
        // The level's colours reach the card.
        auto* background = card->GetTransform()->Find("Background");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->GetGameObject()->GetComponent<Engine::Image>()->GetColor(),
                  (Engine::Color{0.2f, 0.1f, 0.0f, 1.0f}));
    }

    // Only the next level's button goes through; the popup stays for the upgrade to close it.
    EXPECT_FALSE(Press(cards[3]));
    EXPECT_FALSE(Press(cards[1]));
    EXPECT_TRUE(Press(cards[2]));
    // The two refused presses left no trace: the manager's log and the reported selection each
    // hold level 3 alone.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"upgrade altar 3"}));
    EXPECT_EQ(selected, (std::vector<int>{3}));
    EXPECT_EQ(Visible<LairFacilityPopupView>("LairFacilityPopupView"), popup);
}

TEST_F(LairScreensTest, TheLevelCardsFollowTheirFacilitysLevelWhileShown) {
    // The well is already at 3, so the altar alone holds the zone at 2, and raising the altar to 3
    // lifts the zone with it.
    SmallLair lair({{"yard", {{"altar", 2}, {"well", 3}}}});
    FacilitiesManagerDouble manager(lair);
    auto& altar = lair.Facility("altar");
    ASSERT_TRUE(ShowLairFacilityPopup(Ui(), manager, altar));
    auto* popup = AfterAFrame<LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(popup, nullptr);
    const auto cards = Cards<LairFacilityLevelSelector>(popup->_levelsCollectionDrawer);
    ASSERT_EQ(cards.size(), 5u);
    // The same card objects are kept through both level changes, so they have to redraw
    // themselves; the popup is not shown again.
    auto* third = LevelCard(cards[2]);
    auto* fourth = LevelCard(cards[3]);
    ASSERT_NE(third, nullptr);
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(third->_upgradeButton->Interactable());
    EXPECT_FALSE(fourth->_upgradeButton->Interactable());

    // The upgrade lands: level 3 is the current one and, the zone now at 3, level 4 is the one to buy.
    altar.SetLevel(3);
    EXPECT_TRUE(Active(third->_currentGroup));
    EXPECT_TRUE(Active(third->_purchasedGroup));
    EXPECT_FALSE(third->_upgradeButton->Interactable());
    EXPECT_FLOAT_EQ(third->_bloodPriceGroup->Alpha(), 0.0f);
    EXPECT_TRUE(fourth->_upgradeButton->Interactable());
    EXPECT_FLOAT_EQ(fourth->_bloodPriceGroup->Alpha(), 1.0f);
    EXPECT_EQ(fourth->_icon->GetColor(), Engine::Color::White());
    // Level 2 stays bought but hands the current mark on to level 3.
    EXPECT_FALSE(Active(LevelCard(cards[1])->_currentGroup));

    // A progress load that lowers the level brings the earlier look back.
    altar.SetLevel(1);
    // With the altar at 1 and the well at 3, the zone falls to 1. Level 2 becomes the one to buy,
    // and level 3 turns back into a silhouette.
    EXPECT_FALSE(Active(third->_purchasedGroup));
    EXPECT_FALSE(third->_upgradeButton->Interactable());
    EXPECT_EQ(third->_icon->GetColor(), (Engine::Color{0, 0, 0, 1}));
    EXPECT_TRUE(LevelCard(cards[1])->_upgradeButton->Interactable());
}

TEST_F(LairScreensTest, TheLevelGroupAndStripFollowTheLevelItsProgressAndItsMaximum) {
    // Steps: 'P' previous, 'C' current, 'N' next.
    struct Case {
        // Each case gives the lair's shape, which popup to open and what it should show. The
        // states string has one letter per step, and progress has one value per step at the same
        // index.
        const char* name;
        std::vector<SmallLair::ZoneShape> zones;
        bool zonePopup;
        const char* level;
        bool nextShown;
        const char* next;
        std::string states;
        std::vector<float> progress;
        float bar;
    };
    // Every facility is at 5, so both the zone and the whole lair are at their maximum.
    const std::vector<SmallLair::ZoneShape> atMaximum{{"yard", {{"altar", 5}, {"well", 5}}},
                                                      {"crypt", {{"coffin", 5}}}};
    // Yard is halfway to 2 and crypt has not started: the lair is (0.5 + 0) / 2 of the way.
    const std::vector<SmallLair::ZoneShape> atOne{{"yard", {{"altar", 1}, {"well", 2}}},
                                                  {"crypt", {{"coffin", 1}}}};
    // The strip has six steps, for levels 0 to 5. At level 1, step 0 is previous and step 1
    // current, both full; step 2 carries the partial progress and the rest are empty. At the
    // maximum the next-level group is hidden, and its text repeats "5".
    const std::vector<Case> cases{
        {"the lair at its maximum", atMaximum, false, "5", false, "5", "PPPPPC", {1, 1, 1, 1, 1, 1}, 1.0f},
        {"the lair at level 1", atOne, false, "1", true, "2", "PCNNNN", {1, 1, 0.25f, 0, 0, 0}, 0.25f},
        {"a zone at its maximum", atMaximum, true, "5", false, "5", "PPPPPC", {1, 1, 1, 1, 1, 1}, 1.0f},
        {"a zone at level 1", atOne, true, "1", true, "2", "PCNNNN", {1, 1, 0.5f, 0, 0, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new lair for each case; the popup shown below refers to it and has to be closed before
        // the pass ends.
        SmallLair lair(c.zones);
        FacilitiesManagerDouble manager(lair);
        const LairLevelParts* parts = nullptr;
        // Both popups are read through their common LairLevelParts. The zone popup looks at "yard"
        // alone, so its bar is at 0.5 where the lair's, which counts "crypt" too, is at 0.25.
        if (c.zonePopup) {
            ASSERT_TRUE(ShowLairZonePopup(Ui(), manager, lair.Zone("yard")));
            parts = Visible<LairZonePopupView>("LairZonePopupView");
        } else {
            ASSERT_TRUE(ShowLairPopup(Ui(), manager, lair.location));
            parts = Visible<LairPopupView>("LairPopupView");
        }
        ASSERT_NE(parts, nullptr);
        EXPECT_EQ(Shown(parts->_levelCurrentParams[0]), c.level);
        EXPECT_EQ(Active(parts->_levelNextGroup), c.nextShown);
        EXPECT_EQ(Shown(parts->_levelNextParams[0]), c.next);
        EXPECT_FLOAT_EQ(parts->_levelProgress->CurrentProgress(), c.bar);
        using S = LairLevel::LevelState;
        const auto steps = parts->_levelsDrawer->_collectionDrawer->Items();
        // Asserted before the loop, which uses the step index on the states and progress of the
        // case.
        ASSERT_EQ(steps.size(), c.states.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            auto* step = dynamic_cast<LairLevelDrawer*>(steps[i]);
            ASSERT_NE(step, nullptr);
            const char state = c.states[i];
            EXPECT_EQ(step->Target()->State, state == 'P'   ? S::Previous
                                             : state == 'C' ? S::Current
                                                            : S::Next);
            EXPECT_EQ(Active(step->_statePrevious), state == 'P');
            EXPECT_EQ(Active(step->_stateCurrent), state == 'C');
            EXPECT_EQ(Active(step->_stateNext), state == 'N');
            EXPECT_FLOAT_EQ(step->_progress->CurrentProgress(), c.progress[i]);
            // Steps are labelled from 0, so the label equals the index.
            EXPECT_EQ(Shown(step->_levelTexts[0]), std::to_string(i));
        }
        // Closes the popup while this pass's lair and manager still exist, and lets the next case
        // start with none open.
        Ui().HideCategories(::UI::uGUIManager::UICategory::CloseOnBuildFacility);
        Frames(1);
    }
}

TEST_F(LairScreensTest, TheZonePopupListsItsFacilitiesAndLeadsOnToOneOrBackHome) {
    SmallLair lair({{"yard", {{"altar", 1}, {"well", 2}}}});
    FacilitiesManagerDouble manager(lair);
    auto& yard = lair.Zone("yard");
    ASSERT_TRUE(ShowLairZonePopup(Ui(), manager, yard));
    auto* popup = AfterAFrame<LairZonePopupView>("LairZonePopupView");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_zoneName->Term(), "facility/yard");
    // Cards follow the order in which the lair lists its facilities: altar first, then well.
    const auto cards = Cards<LairFacilitySelector>(popup->_facilitiesCollectionDrawer);
    ASSERT_EQ(cards.size(), 2u);
    const std::pair<const char*, const char*> expected[] = {{"altar", "1"}, {"well", "2"}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto* card = dynamic_cast<LairFacilityDrawer*>(cards[i]->Drawer());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->_levelText->GetText(), expected[i].second);
        EXPECT_EQ(SpriteName(card->_icons[0].Get()), std::string(expected[i].first) + "_icon");
    }

    // Home: the lair popup, this one closed.
    EXPECT_TRUE(Press(popup->_homeButton));
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"location location6"}));
    EXPECT_NE(Visible<LairPopupView>("LairPopupView"), nullptr);
    EXPECT_EQ(Visible<LairZonePopupView>("LairZonePopupView"), nullptr);

    // Shown again, a facility leads to its popup and closes this one.
    ASSERT_TRUE(ShowLairZonePopup(Ui(), manager, yard));
    Frames(1);
    // The cards are fetched again after the second show instead of reusing the earlier list, while
    // the popup pointer from the first show still serves. Index 1 is the well.
    EXPECT_TRUE(Press(Cards<LairFacilitySelector>(popup->_facilitiesCollectionDrawer)[1]));
    EXPECT_EQ(manager.calls.back(), "facility well");
    auto* facilityPopup = Visible<LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(facilityPopup, nullptr);
    EXPECT_EQ(&facilityPopup->Target()->Facility(), &lair.Facility("well"));
    EXPECT_EQ(Visible<LairZonePopupView>("LairZonePopupView"), nullptr);
}

TEST_F(LairScreensTest, TheFacilityPopupsHomeButtonLeavesForTheZoneAlsoWhenTheZoneIsBlocked) {
    // In the blocked pass the facility popup can still be opened, because the show function is
    // called directly and only the manager checks availability.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        SmallLair lair({{"yard", {{"altar", 1}}, blocked}});
        FacilitiesManagerDouble manager(lair);
        ASSERT_TRUE(ShowLairFacilityPopup(Ui(), manager, lair.Facility("altar")));
        auto* popup = AfterAFrame<LairFacilityPopupView>("LairFacilityPopupView");
        ASSERT_NE(popup, nullptr);
        // Home closes the popup whatever the manager answers, unlike a card in the lair popup,
        // which keeps its popup open on a refusal. In the blocked pass that leaves no zone popup
        // either.
        EXPECT_TRUE(Press(popup->_homeButton));
        // Only the first entry is compared, since the blocked pass adds "blocked" after it.
        EXPECT_EQ(manager.calls.front(), "zone yard");
        EXPECT_EQ(Visible<LairFacilityPopupView>("LairFacilityPopupView"), nullptr);
        EXPECT_EQ(Visible<LairZonePopupView>("LairZonePopupView") != nullptr, !blocked);
        Ui().HideCategories(::UI::uGUIManager::UICategory::CloseOnBuildFacility);
        Frames(1);
    }
}

TEST_F(LairScreensTest, TheAnnouncementsShowTheLevelReachedAndCloseWithTheirCallback) {
    // Both facilities are at 3, so the zone and the location are at 3 too and all three
    // announcements have the same number to show.
    SmallLair lair({{"yard", {{"altar", 3}, {"well", 3}}}});
    auto& altar = lair.Facility("altar");
    // Levels are stored from level 1 up, so index 2 is level 3, priced at 300.
    auto& level = *altar.Levels()[2];
    int closed = 0;
    const auto onClose = [&closed] { ++closed; };

    ASSERT_TRUE(ShowLairFacilityUpgradedPopup(Ui(), altar, level, onClose));
    auto* facilityPopup = AfterAFrame<LairFacilityUpgradedPopupView>("LairFacilityUpgradedPopupView");
    ASSERT_NE(facilityPopup, nullptr);
    // The card of the bought level, drawn as the current one.
    auto* card = facilityPopup->_facilityLevelDrawer.Get();
    ASSERT_NE(card, nullptr);
    // The card draws this very level object, not a copy.
    EXPECT_EQ(card->Target().get(), &level);
    EXPECT_TRUE(Active(card->_currentGroup));
    EXPECT_EQ(card->_bloodPrice->GetText(), "300");
    ExpectAnnouncement<LairFacilityUpgradedPopupView>("LairFacilityUpgradedPopupView", closed, 1);

    ASSERT_TRUE(ShowLairZoneUpgradedPopup(Ui(), altar.Zone(), onClose));
    ExpectAnnouncement<LairZoneUpgradedPopupView>("LairZoneUpgradedPopupView", closed, 1);

    // This screen function takes no callback, so closing it must leave the counter at 0.
    ASSERT_TRUE(ShowLairUpgradedPopup(Ui(), lair.location));
    ExpectAnnouncement<LairUpgradedPopupView>("LairUpgradedPopupView", closed, 0);
}

TEST_F(LairScreensTest, ASuccessfulUpgradesClosingGroupTakesTheListPopupsButNotTheAnnouncement) {
    SmallLair lair({{"yard", {{"altar", 1}}}});
    FacilitiesManagerDouble manager(lair);
    auto& altar = lair.Facility("altar");
    // The popups are shown directly instead of by pressing cards, because a press that leads on
    // closes the popup it came from.
    ASSERT_TRUE(ShowLairPopup(Ui(), manager, lair.location));
    ASSERT_TRUE(ShowLairZonePopup(Ui(), manager, altar.Zone()));
    ASSERT_TRUE(ShowLairFacilityPopup(Ui(), manager, altar));
    ASSERT_TRUE(ShowLairFacilityUpgradedPopup(Ui(), altar, *altar.Levels()[0], nullptr));
    Frames(1);
    // Hides by category, not by name. The three list popups belong to this one; the upgrade
    // announcement does not and has to stay up.
    Ui().HideCategories(::UI::uGUIManager::UICategory::CloseOnBuildFacility);
    Frames(1);
    EXPECT_EQ(Visible<LairPopupView>("LairPopupView"), nullptr);
    EXPECT_EQ(Visible<LairZonePopupView>("LairZonePopupView"), nullptr);
    EXPECT_EQ(Visible<LairFacilityPopupView>("LairFacilityPopupView"), nullptr);
    EXPECT_NE(Visible<LairFacilityUpgradedPopupView>("LairFacilityUpgradedPopupView"), nullptr);
}

TEST_F(LairScreensTest, ALevelPictureTheAssetsDoNotHoldIsLeftOutAndTheRestOfTheCardDraws) {
    // Two levels, a client maximum of 5 and picture names switched on. The smaller number decides,
    // so two cards appear, and with the altar at 0 level 1 is the one to buy.
    SmallLair lair({{"yard", {{"altar", 0}}}}, 2, 5, true);
    FacilitiesManagerDouble manager(lair);
    ASSERT_TRUE(ShowLairFacilityPopup(Ui(), manager, lair.Facility("altar")));
    auto* popup = AfterAFrame<LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(popup, nullptr);
    const auto cards = Cards<LairFacilityLevelSelector>(popup->_levelsCollectionDrawer);
    ASSERT_EQ(cards.size(), 2u);
    auto* first = LevelCard(cards[0]);
    ASSERT_NE(first, nullptr);
    // The missing picture leaves the icon without a sprite, while the price and the button are
    // still set as usual.
    EXPECT_EQ(first->_icon->GetSprite(), nullptr);
    EXPECT_EQ(first->_bloodPrice->GetText(), "100");
    EXPECT_TRUE(first->_upgradeButton->Interactable());
    // Each card reports its own missing picture, the one that cannot be bought yet included.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LairFacilityLevelDrawer icon altar_1 "));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LairFacilityLevelDrawer icon altar_2 "));
    // The failed load must be handled inside the card's drawing; an exception escaping from it
    // would be logged with this text.
    EXPECT_FALSE(log->Contains("Draw catch exception"));
}

TEST_F(LairScreensTest, OnlyVisibleLevelsAreListed) {
    // The facility has five levels but the client maximum is 3, so levels 4 and 5 exist in the
    // model and get no card.
    SmallLair lair({{"yard", {{"altar", 1}}}}, 5, 3);
    FacilitiesManagerDouble manager(lair);
    ASSERT_TRUE(ShowLairFacilityPopup(Ui(), manager, lair.Facility("altar")));
    // Read without waiting for a frame: the list is already filled when the show function returns.
    auto* popup = Visible<LairFacilityPopupView>("LairFacilityPopupView");
    ASSERT_NE(popup, nullptr);
    std::vector<int> numbers;
    for (auto* card : Cards<LairFacilityLevelSelector>(popup->_levelsCollectionDrawer))
        numbers.push_back(LevelCard(card)->Target()->Id());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

// Screens the assets do not hold: each function says so and shows nothing.
class LairScreensWithoutPrefabsTest : public UITests::UIManagerFixture {};

// Runs on the plain UI manager fixture, not the shipped one, so none of the six views can be
// found. Each call must return false, log an error naming its view and leave no element behind.
TEST_F(LairScreensWithoutPrefabsTest, EachScreenFunctionReportsAScreenItCannotShow) {
    SmallLair lair({{"yard", {{"altar", 1}}}});
    FacilitiesManagerDouble manager(lair);
    auto& altar = lair.Facility("altar");
    auto& level = *altar.Levels()[0];
    // The calls are wrapped as functions because their parameters differ. They capture the lair
    // and manager by reference and run only inside this test.
    const std::vector<std::pair<const char*, std::function<bool()>>> cases{
        {"LairPopupView", [&] { return ShowLairPopup(*ui, manager, lair.location); }},
        {"LairZonePopupView", [&] { return ShowLairZonePopup(*ui, manager, altar.Zone()); }},
        {"LairFacilityPopupView", [&] { return ShowLairFacilityPopup(*ui, manager, altar); }},
        {"LairFacilityUpgradedPopupView",
         [&] { return ShowLairFacilityUpgradedPopup(*ui, altar, level, nullptr); }},
        {"LairZoneUpgradedPopupView", [&] { return ShowLairZoneUpgradedPopup(*ui, altar.Zone(), nullptr); }},
        {"LairUpgradedPopupView", [&] { return ShowLairUpgradedPopup(*ui, lair.location); }},
    };
    for (const auto& [id, show] : cases) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(show());
        EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                  std::string("The lair screen ") + id + " could not be shown"));
        // Looked up as the common base type, so a single check serves all six view classes.
        EXPECT_EQ(ui->GetUiElement<Core::UI::UIElement>(id, false), nullptr);
    }
}

}  // namespace
}  // namespace LairUITests
