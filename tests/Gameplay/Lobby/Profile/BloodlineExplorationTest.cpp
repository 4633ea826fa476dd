// The bloodline browsers: the clan carousel's start, the selected clan centred with its neighbours round the
// ring, the locked but browsable clans and their information popup, and the sect list's selection.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace ProfileTests {
namespace {

namespace Exploration = Gameplay::Lobby::Profile::Exploration;
using Gameplay::Customization::BloodlineCatalogue;
using Gameplay::Customization::UI::ClanInfoPopupViewModel;

// Drives the clan and sect browsers frame by frame and checks the catalogue that feeds them.
// ShowClans builds a view model over the catalogue's clans, shows the popup and keeps the model in
// clans, so a test can press buttons in the view and read the outcome from both the model and the
// drawers. Information popups are not opened here: their view models are collected in infos. A
// press sets the carousel moving, so positions are read after Settle. The last test needs no
// screen and queries the catalogue directly.
class BloodlineExplorationTest : public UITests::ShippedUIFixture {
protected:
    void TearDown() override {
        shown.reset();
        ShippedUIFixture::TearDown();
    }

    // Id 0 means no selection. It has to become a null here, because ClanByID(0) returns a clan,
    // as the catalogue test at the end shows.
    Exploration::BloodlineClanExplorationPopupView* ShowClans(int selectedId) {
        auto model = std::make_shared<Exploration::BloodlineClanExplorationPopupViewModel>(
            catalogue.AvailableClans(), selectedId ? catalogue.ClanByID(selectedId) : nullptr,
            [this](std::shared_ptr<ClanInfoPopupViewModel> info) { infos.push_back(std::move(info)); });
        clans = model;
        shown = model;
        auto* view = shipped->ui->ViewShow<Exploration::BloodlineClanExplorationPopupView,
                                           Exploration::BloodlineClanExplorationPopupViewModel>(
            Exploration::BloodlineClanExplorationPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    std::vector<Core::UI::Drawers::UIDrawer<>*> Entries(
        Exploration::BloodlineClanExplorationPopupView* view) {
        return view->carousel->collection->Items();
    }
    // Runs the frames until the carousel has stopped; false when it never does.
    bool Settle(Exploration::BloodlineClanExplorationPopupView* view) {
        // The limit of 200 frames keeps a carousel that never stops from hanging the run; the
        // caller then gets false and its assertion fails.
        for (int i = 0; i < 200 && view->carousel->IsAnimating(); ++i) Frames(1);
        return !view->carousel->IsAnimating();
    }
    // Height within the carousel: 0 is the centre and positive values lie above it.
    static float Y(Core::UI::Drawers::UIDrawer<>* entry) { return entry->GetTransform()->LocalPosition().y; }
    static bool Active(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

    // Enables clans 1, 2 and 3 and sects 1 and 3. The others are still listed, but as locked.
    BloodlineCatalogue catalogue{{1, 2, 3}, {1, 3}};
    std::shared_ptr<Exploration::BloodlineClanExplorationPopupViewModel> clans;
    // Held by the base type, so that the model of either popup fits.
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> shown;
    std::vector<std::shared_ptr<ClanInfoPopupViewModel>> infos;
};

TEST_F(BloodlineExplorationTest, TheCarouselCentresTheSelectedClanAndWrapsItsNeighbours) {
    struct Case {
        int selected;
        int activeIndex;
        // The entries just above and below the active one, round the ring.
        int above, below;
    };
    // Entries follow the ids from 1, so clan 5 has index 4. The first and last clans exercise the
    // wrap: above index 0 comes 12, and below index 12 comes 0.
    for (const auto& c : {Case{1, 0, 12, 1}, Case{5, 4, 3, 5}, Case{13, 12, 11, 0}}) {
        SCOPED_TRACE(c.selected);
        auto* view = ShowClans(c.selected);
        ASSERT_NE(view, nullptr);
        // Settle is not called before this, so the carousel has to start at the selected clan
        // instead of travelling to it.
        EXPECT_FLOAT_EQ(view->carousel->drawIndex(), static_cast<float>(c.activeIndex));
        const auto entries = Entries(view);
        ASSERT_EQ(entries.size(), 13u);
        const auto at = [&](int i) { return entries[static_cast<std::size_t>(i)]; };
        const float step = view->carousel->distanceActive;
        EXPECT_FLOAT_EQ(Y(at(c.activeIndex)), 0.0f);
        EXPECT_FLOAT_EQ(Y(at(c.above)), step);
        EXPECT_FLOAT_EQ(Y(at(c.below)), -step);
        auto* centred =
            dynamic_cast<Gameplay::Customization::Drawers::ClanSelectorDrawer*>(at(c.activeIndex));
        ASSERT_NE(centred, nullptr);
        EXPECT_FLOAT_EQ(centred->_canvasGroup->Alpha(), 1.0f) << "the centre shows in full";
        EXPECT_EQ(view->clanDrawer->nameText->Term(), catalogue.ClanByID(c.selected)->name);
        // Closes this round's popup and lets two frames pass before the next round shows the
        // browser again.
        clans->ProcessClickClose();
        Frames(2);
    }
}

// An index of 0 would look the same with clan 1 selected, so the null selection is checked as
// well.
TEST_F(BloodlineExplorationTest, WithoutASelectionTheActiveEntryIsTheFirst) {
    auto* view = ShowClans(0);
    EXPECT_EQ(clans->Selected(), nullptr);
    EXPECT_FLOAT_EQ(view->carousel->drawIndex(), 0.0f);
    EXPECT_EQ(view->clanDrawer->nameText->Term(), "");
}

TEST_F(BloodlineExplorationTest, ALockedClanCanBeBrowsedAndItsInformationOpened) {
    auto* view = ShowClans(1);
    // These pointers are read again after the press, so selecting a clan must move the existing
    // drawers and not rebuild them.
    auto entries = Entries(view);
    // Clan 5 is not enabled: shown locked, and its selector still selects it.
    auto* locked = dynamic_cast<Exploration::ClanSelector*>(entries[4]);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Active(locked->_lockedStateElements[0].Get()));
    EXPECT_FALSE(Active(locked->_availableStateElements[0].Get()));
    std::vector<int> raised;
    auto subscription = clans->OnSelect().Subscribe([&](const auto& clan) { raised.push_back(clan->id); });
    ASSERT_TRUE(locked->_buttons[0]->Press());
    EXPECT_EQ(clans->Selected()->id, 5);
    // The braces make a list holding the single id 5, so a second notification for the same press
    // would fail here.
    EXPECT_EQ(raised, std::vector<int>{5});
    // The press changes the model at once, but the carousel travels over several frames. Its
    // position is therefore compared with a tolerance once it has stopped.
    ASSERT_TRUE(Settle(view));
    EXPECT_NEAR(view->carousel->drawIndex(), 4.0f, 1e-4f) << "the carousel moved to the chosen clan";
    EXPECT_NEAR(Y(entries[4]), 0.0f, 1e-3f);
    EXPECT_TRUE(Active(locked->_selectedStateElements[0].Get()));
    EXPECT_EQ(view->clanDrawer->nameText->Term(), "customization/clan_vipery");

    ASSERT_TRUE(view->infoButton->Press());
    // The callback given to the view model in ShowClans receives the popup's model, already bound
    // to the locked clan.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0]->Clan()->id, 5);
}

TEST_F(BloodlineExplorationTest, TheSectListSelectsTheTappedSect) {
    auto model = std::make_shared<Exploration::BloodlineSectExplorationPopupViewModel>(
        catalogue.AvailableSects(), catalogue.SectById(1));
    shown = model;
    auto* view = shipped->ui->ViewShow<Exploration::BloodlineSectExplorationPopupView,
                                       Exploration::BloodlineSectExplorationPopupViewModel>(
        Exploration::BloodlineSectExplorationPopupViewModel::ViewId, model);
    Frames(2);
    const auto entries = view->sectsDrawer->Items();
    ASSERT_EQ(entries.size(), 3u);
    struct Case {
        std::size_t entry;
        bool available;
        const char* name;
    };
    // Sect 1 is selected at the start, so visiting entries 1, 2 and 0 makes each press a real
    // change. Entry 1 is the locked sect 2, which can be selected too.
    for (const auto& c :
         {Case{1, false, "customization/sect_lyssa"}, Case{2, true, "customization/sect_melinoe"},
          Case{0, true, "customization/sect_pluto"}}) {
        SCOPED_TRACE(c.name);
        auto* selector = dynamic_cast<Exploration::SectSelector*>(entries[c.entry]);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(Active(selector->_availableStateElements[0].Get()), c.available);
        ASSERT_TRUE(selector->_buttons[0]->Press());
        EXPECT_EQ(model->Selected()->id, static_cast<int>(c.entry) + 1);
        EXPECT_EQ(view->sectDrawer->nameText->Term(), c.name);
        // Looks at the whole list, since the entry selected before must also lose its mark.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto* other = dynamic_cast<Exploration::SectSelector*>(entries[i]);
            EXPECT_EQ(Active(other->_selectedStateElements[0].Get()), i == c.entry) << i;
        }
    }
}

TEST(BloodlineCatalogueTest, LooksUpClansAndSectsAndLogsUnknownIds) {
    // Just one clan and one sect are enabled, yet both lists keep their full length because they
    // include the locked ones.
    const BloodlineCatalogue catalogue({2}, {3});
    EXPECT_EQ(catalogue.AvailableClans().size(), 13u);
    EXPECT_EQ(catalogue.AvailableSects().size(), 3u);
    struct Case {
        int id;
        bool clan, available;
    };
    // Ids 0 and 13 are the ends of the accepted range; 14 is the first beyond it and gives null.
    for (const auto& c :
         {Case{0, true, false}, Case{2, true, true}, Case{13, true, false}, Case{14, false, false}}) {
        SCOPED_TRACE(c.id);
        const auto clan = catalogue.ClanByID(c.id);
        // Stops the test on a mismatch; an expected null then skips the availability check below.
        ASSERT_EQ(clan != nullptr, c.clan);
        if (clan) EXPECT_EQ(clan->Available(), c.available);
    }
    EXPECT_TRUE(catalogue.SectById(3)->Available());
    EXPECT_FALSE(catalogue.SectById(1)->Available());
    EXPECT_EQ(catalogue.SectById(0), nullptr);
}

}  // namespace
}  // namespace ProfileTests
