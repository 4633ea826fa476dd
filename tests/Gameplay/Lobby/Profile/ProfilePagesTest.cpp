// The lobby's profile screen and the vampire profile's pages: the tab lists, the own and the other
// vampire's info page, the clan-only parts, the power state, the bloodline openers, the statistics and the
// equipment page, on the shipped screens.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Leaderboards/LeaderboardsDoubles.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/ProfileDoubles.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Gameplay/Player/ActivityPointsModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace ProfileTests {
namespace {

namespace Profile = Gameplay::Lobby::Profile;
using GameShared::User::Data::VipCategory;
using Profile::ProfileScreenType;
using Profile::RivuruvInfoPopupView;
using Profile::RivuruvInfoPopupViewModel;
using Profile::RivuruvProfileScreenType;

std::string TextOf(const Engine::Ref<Engine::Text>& text) {
    return text.Get() ? text->GetText() : "<none>";
}

class ProfilePagesTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // The second argument is the clan and the fourth the sect, as the table tests below pass
        // them. Clan 2 is drawn with the term "customization/clan_aristo".
        look->SetCustomizationData("Mara", 2, 1, 1, 4, std::nullopt, std::nullopt, {}, true);
        // The one translated key; the character tab's title test expects "Character", while other
        // keys come back as themselves.
        interactions->translations["tomb/rivuruv_profile_character"] = "Character";
        // Must agree with the id OwnPage passes, since the tests expect 77 for the own vampire and
        // 4242 for the other.
        progress.RivuruvId = 77;
        progress.PvpWins = 4;
        progress.PvpLoses = 2;
        record.RivuruvId = 4242;
        record.Name = "Ysolde";
        // The same clan as the own look's 2, which is why the statistics test expects one clan
        // name for both vampires.
        record.Clan = GameShared::User::Data::RivuruvClan::Aristo;
        record.Sect = GameShared::User::Data::RivuruvSect::Pluto;
        // These values differ from the own vampire's matching ones, so a page that read the wrong
        // source would show a wrong number.
        record.Blood = 9;
        record.GloryFragments = 8;
        record.PerkDrafts = 6;
        record.PowerLevel = 33;
        // In order: battles won, battles lost and victims. The statistics page is expected to show
        // 7, 1 and 20 for them.
        record.PveStatistics = {7, 1, 20};
        record.PvpWins = 9;
        record.PvpLoses = 3;
        record.ActiveUnions = 2;
        record.Referrals = 5;
    }
    void TearDown() override {
        // Lets go of the last model before the base class takes down what its SetUp built, the
        // reverse of the setup order.
        shown.reset();
        ShippedUIFixture::TearDown();
    }

    Profile::RivuruvProfilePopupViewModel::Context Context() {
        return {environment, interactions, unions, pages,
                std::make_shared<TestSupport::RecordingScreenOperations>()};
    }
    Profile::ProfilePopupViewModel::Context ScreenContext(bool playToEarn) {
        Profile::ProfilePopupViewModel::Context context;
        context.profile = Context();
        context.playerInfo = player;
        // Reads the fixture's progress each time it is called, so later changes to it are seen. It
        // holds `this`, so the context must not be used after the test ends.
        context.progress = [this] { return progress; };
        // Captured by value because the parameter is gone by the time the screen asks.
        context.isPlayToEarnAvailable = [playToEarn] { return playToEarn; };
        context.leaderboardTab = [] { return std::make_shared<EmptyTabProvider>(); };
        context.playToEarnTab = [] { return std::make_shared<EmptyTabProvider>(); };
        return context;
    }
    RivuruvInfoPopupViewModel::Parts Parts() { return {interactions, pages, unions}; }
    // Built on the live player, so inventory, look and activity changes made through the fixture
    // reach the page. OtherPage is built on the server record instead and ignores them.
    std::shared_ptr<RivuruvInfoPopupViewModel> OwnPage() {
        return std::make_shared<RivuruvInfoPopupViewModel>(player, 77, nullptr, Parts());
    }
    std::shared_ptr<RivuruvInfoPopupViewModel> OtherPage() {
        return std::make_shared<RivuruvInfoPopupViewModel>(
            std::make_shared<const Profile::Data::RivuruvProfileData>(record, nullptr),
            Profile::RivuruvInteractionsActionType::None, nullptr, "", Parts());
    }
    // TView comes first because callers name it, while TModel is deduced from the argument. TModel
    // must be the concrete model type, since both the ViewId and the ViewShow call are taken from
    // it.
    template <class TView, class TModel>
    TView* Show(std::shared_ptr<TModel> model) {
        // Kept before the view opens, so the test can close the page through `shown` and the model
        // outlives the closing. Each Show replaces the previous one.
        shown = model;
        auto* view = shipped->ui->ViewShow<TView, TModel>(TModel::ViewId, model);
        // Gives the opening two frames to finish before anything on the view is checked.
        Frames(2);
        return view;
    }
    RivuruvInfoPopupView* ShowPage(std::shared_ptr<RivuruvInfoPopupViewModel> model) {
        return Show<RivuruvInfoPopupView>(std::move(model));
    }

    // Has to stay declared before `player`, whose initializer uses it; members are initialized in
    // declaration order.
    std::shared_ptr<Gameplay::Customization::CustomizationInfo> look =
        std::make_shared<Gameplay::Customization::CustomizationInfo>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    GameShared::User::Data::PlayerProgressDto progress;
    GameShared::User::Data::OtherRivuruvDto record;
    std::shared_ptr<ProfileEnvironmentDouble> environment = std::make_shared<ProfileEnvironmentDouble>();
    std::shared_ptr<InteractionsEnvironmentDouble> interactions =
        std::make_shared<InteractionsEnvironmentDouble>();
    std::shared_ptr<UnionsDouble> unions = std::make_shared<UnionsDouble>();
    std::shared_ptr<PagesEnvironmentDouble> pages = std::make_shared<PagesEnvironmentDouble>();
    // Held by its base type so that one field serves every kind of page for closing. A test that
    // needs the concrete page casts it back.
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> shown;
};

// The lists are compared as vectors, so the order counts as well as the content: without the offer
// three tabs, with it the same three and PlayToEarnTab last. The screen is only built, never
// shown.
TEST_F(ProfilePagesTest, TheProfileScreenListsItsTabsInOrderWithPlayToEarnOnlyWhenOffered) {
    struct Case {
        bool playToEarn;
        std::vector<ProfileScreenType> tabs;
    };
    for (const auto& c : {Case{false,
                               {ProfileScreenType::CharacterTab, ProfileScreenType::EquipmentTab,
                                ProfileScreenType::LeaderboardTab}},
                          Case{true,
                               {ProfileScreenType::CharacterTab, ProfileScreenType::EquipmentTab,
                                ProfileScreenType::LeaderboardTab, ProfileScreenType::PlayToEarnTab}}}) {
        SCOPED_TRACE(c.playToEarn);
        const Profile::ProfilePopupViewModel screen(ScreenContext(c.playToEarn), nullptr);
        std::vector<ProfileScreenType> ids;
        for (const auto& tab : screen.Tabs()) ids.push_back(tab->Id());
        EXPECT_EQ(ids, c.tabs);
        // Outside the case table because it holds in both cases, whatever the offer.
        EXPECT_FALSE(screen.IsAvailable(ProfileScreenType::ReferralTab));
        EXPECT_EQ(screen.DefaultTabId(), ProfileScreenType::CharacterTab);
    }
}

TEST_F(ProfilePagesTest, TheCharacterTabIsTheOwnProfileKeptForEveryShowingAndTheEquipmentPageIsNewEachTime) {
    // Set before the screen is built; the same 3 has to come out at the end as the statistics
    // page's Unions.
    unions->current = 3;
    const Profile::ProfilePopupViewModel screen(ScreenContext(false), nullptr);
    // The tab exposes only the general provider, and Profile() belongs to the concrete one. The
    // index relies on the tab order checked in the previous test.
    auto character = std::dynamic_pointer_cast<Profile::DefaultRivuruvProfilePopupViewModelProvider>(
        screen.Tabs()[0]->ViewModelProvider());
    ASSERT_NE(character, nullptr);
    const auto& own = character->Profile();
    EXPECT_FALSE(own->IsBaseWindow());
    EXPECT_TRUE(own->DrawPlayerAvatar());
    EXPECT_EQ(own->CustomAvatar(), "");
    EXPECT_EQ(own->RivuruvId(), 77);
    EXPECT_EQ(own->RivuruvTitle(), "Character");
    EXPECT_EQ(own->OnlineStatus(), Profile::OnlineStatus::None);
    std::vector<RivuruvProfileScreenType> ids;
    for (const auto& tab : own->Tabs()) ids.push_back(tab->Id());
    EXPECT_EQ(ids, (std::vector{RivuruvProfileScreenType::InfoTab, RivuruvProfileScreenType::StatisticsTab,
                                RivuruvProfileScreenType::InventoryTab}));
    // Compares identity, not content: two calls must give the same model, so the character tab
    // keeps its state between showings. The equipment tab below must give two different ones.
    EXPECT_EQ(character->ViewModel(), character->ViewModel());
    EXPECT_EQ(own->StatisticsTab()->Page()->Unions, 3);

    const auto& equipment = screen.Tabs()[1]->ViewModelProvider();
    EXPECT_NE(equipment->ViewModel(), equipment->ViewModel());
}

// The own numbers come from the inventory and the power service, the other's from `record`. The
// power service says 45 in both cases, so the expected 33 proves that another vampire's page takes
// the level from his record. The record has a name too, yet the name text is expected to be hidden
// there.
TEST_F(ProfilePagesTest, TheOwnPageShowsNameVipOfferPowerAndCurrentCountsAndAnotherVampiresPageHisRecord) {
    player->Inventory().SetItem("currency_blooddrop", 120);
    player->Inventory().SetItem("currency_glory_fragments", 7);
    player->Inventory().SetItem("currency_perk_draft", 3);
    pages->powerLevel.SetValue(45);
    struct Case {
        const char* name;
        bool own;
        bool nameShown, vipOffer, power, panel;
        const char *blood, *glory, *perks, *powerLevel;
    };
    for (const auto& c : {Case{"own", true, true, true, true, false, "120", "7", "3", "45"},
                          Case{"other", false, false, false, false, true, "9", "8", "6", "33"}}) {
        SCOPED_TRACE(c.name);
        auto* view = ShowPage(c.own ? OwnPage() : OtherPage());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Active(view->nameText), c.nameShown);
        if (c.nameShown) EXPECT_EQ(TextOf(view->nameText), "Mara");
        EXPECT_EQ(Active(view->getVipGroup), c.vipOffer);
        // Hidden in both cases: the own look has no subscription here and the other page shows no
        // such text.
        EXPECT_FALSE(Active(view->vipLevelText));
        EXPECT_EQ(Active(view->powerButtonObjects[0]), c.power);
        EXPECT_EQ(Active(view->interactionsView), c.panel);
        EXPECT_EQ(TextOf(view->bloodText), c.blood);
        EXPECT_EQ(TextOf(view->gloryFragmentsText), c.glory);
        EXPECT_EQ(TextOf(view->perkDraftsText), c.perks);
        EXPECT_EQ(view->powerDrawer->textParams->ShownText(), c.powerLevel);
        EXPECT_TRUE(view->powerDrawer->IsDrawFixedPower());
        EXPECT_TRUE(view->levelTitleDrawer->IsDrawFixedLevel());
        EXPECT_TRUE(Active(view->additionalCurrencyObjects[0]));
        // Closes the page and lets the closing run, so the next case opens its own page instead of
        // meeting this one.
        shown->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(ProfilePagesTest, AVipLookShowsItsSubscriptionInsteadOfTheOffer) {
    // Platinum has the number 1, hence the expected "vip:1". The offer and the subscription text
    // exclude each other, so both are checked.
    look->VipCategory().SetValue(VipCategory::Platinum);
    auto* view = ShowPage(OwnPage());
    EXPECT_FALSE(Active(view->getVipGroup));
    EXPECT_TRUE(Active(view->vipLevelText));
    EXPECT_EQ(TextOf(view->vipLevelText), "vip:1");
}

TEST_F(ProfilePagesTest, TheClanPartsFollowTheLooksClanAndTheirAvailability) {
    // The third case uses clan 5 and sect 2, which are in neither list. That separates having a
    // clan from having an available one: the clan-only parts stay visible while the clan group and
    // the sect are hidden.
    pages->enabledClans = {1, 2, 3};
    pages->enabledSects = {1};
    struct Case {
        int clan, sect;
        bool clanOnly, clanGroup, sectShown;
        const char* clanName;
    };
    // Clan 0 stands for no clan and still draws a name, "customization/clan_ghoul". Likewise clan
    // 5 keeps its name although its group is hidden.
    for (const auto& c : {Case{0, 0, false, false, false, "customization/clan_ghoul"},
                          Case{2, 1, true, true, true, "customization/clan_aristo"},
                          Case{5, 2, true, false, false, "customization/clan_vipery"}}) {
        SCOPED_TRACE(c.clan);
        // Changed before the page is built, so each case checks the first drawing and not a
        // redraw.
        look->SetCustomizationData("Mara", c.clan, 1, c.sect, 4, std::nullopt, std::nullopt, {}, true);
        auto* view = ShowPage(OwnPage());
        EXPECT_EQ(Active(view->clanOnlyObjects[0]), c.clanOnly);
        EXPECT_EQ(Active(view->clanGroup), c.clanGroup);
        EXPECT_EQ(Active(view->sectDrawer), c.sectShown);
        EXPECT_EQ(view->clanDrawer->nameText->Term(), c.clanName);
        shown->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(ProfilePagesTest, ThePowerButtonsFollowThePowerServiceAndOpenItsPanel) {
    for (const bool upgrade : {true, false}) {
        SCOPED_TRACE(upgrade);
        pages->upgradeAvailable.SetValue(upgrade);
        auto* view = ShowPage(OwnPage());
        EXPECT_EQ(Active(view->upgradeAvailableObjects[0]), upgrade);
        EXPECT_EQ(Active(view->noUpgradeObjects[0]), !upgrade);
        shown->ProcessClickClose();
        Frames(2);
    }
    // The loop ended with no upgrade available, so this press also shows that the power button
    // opens the panel without one.
    auto* view = ShowPage(OwnPage());
    ASSERT_TRUE(view->powerButtons[0]->Press());
    EXPECT_EQ(pages->powerPanels, 1);
}

TEST_F(ProfilePagesTest, TheOwnPageRedrawsOnThePlayersChangesOnlyWhileShown) {
    player->Inventory().SetItem("currency_blooddrop", 120);
    auto* view = ShowPage(OwnPage());
    // No frames run between the change and the check, so the redraw has to happen within SetItem
    // itself. The power level and the subscription below are held to the same.
    player->Inventory().SetItem("currency_blooddrop", 130);
    EXPECT_EQ(TextOf(view->bloodText), "130");
    pages->powerLevel.SetValue(51);
    EXPECT_EQ(view->powerDrawer->textParams->ShownText(), "51");
    // Gold has the number 0, so the text turns from hidden to "vip:0" on a page that is already
    // open.
    look->VipCategory().SetValue(VipCategory::Gold);
    EXPECT_EQ(TextOf(view->vipLevelText), "vip:0");
    shown->ProcessClickClose();
    Frames(2);
    // The closed page must no longer listen: the text stays at 130 although the inventory now says
    // 140. The view is still read here, so this relies on closing leaving the view object alive.
    player->Inventory().SetItem("currency_blooddrop", 140);
    EXPECT_EQ(TextOf(view->bloodText), "130");
}

// The look's own ids win even when not enabled: sect 3 is chosen in the first case though only 1
// is enabled. Without a clan and sect the first enabled ids are taken, 4 and 2 in the second case.
// With nothing enabled both fall back to 1.
TEST_F(ProfilePagesTest, TheBloodlineButtonsOpenTheBrowsersOnTheLooksClanAndSectOrTheFirstAvailable) {
    struct Case {
        int clan, sect;
        std::vector<int> enabledClans, enabledSects;
        int startClan, startSect;
    };
    for (const auto& c :
         {Case{2, 3, {1, 2, 3}, {1}, 2, 3}, Case{0, 0, {4, 5}, {2, 3}, 4, 2}, Case{0, 0, {}, {}, 1, 1}}) {
        SCOPED_TRACE(c.clan);
        pages->enabledClans = c.enabledClans;
        pages->enabledSects = c.enabledSects;
        pages->clanPopups.clear();
        pages->sectPopups.clear();
        look->SetCustomizationData("Mara", c.clan, 1, c.sect, 4, std::nullopt, std::nullopt, {}, true);
        auto* view = ShowPage(OwnPage());
        if (c.clan > 0) {
            ASSERT_TRUE(view->clanInfoButton->Press());
            ASSERT_TRUE(view->sectInfoButton->Press());
        } else {
            // A clanless character's page hides the bloodline buttons; the page still knows where to start.
            EXPECT_FALSE(Active(view->clanInfoButton));
            view->Target()->OnShowClanInfoClicked();
            view->Target()->OnShowSectInfoClicked();
        }
        ASSERT_EQ(pages->clanPopups.size(), 1u);
        ASSERT_EQ(pages->sectPopups.size(), 1u);
        EXPECT_EQ(pages->clanPopups[0]->Selected()->id, c.startClan);
        // All 13 clans are listed in every case, even with none enabled; the enabled ids affect
        // where the browser starts, not how many clans it holds.
        EXPECT_EQ(pages->clanPopups[0]->ClanConfigs().size(), 13u);
        EXPECT_EQ(pages->sectPopups[0]->Selected()->id, c.startSect);
        shown->ProcessClickClose();
        Frames(2);
    }
}

// The own totals come from four places: activity points (11, 5, 6), the progress (4, 2), the union
// count passed to the model (3) and the number of referrals (2). The other vampire's all come from
// `record`.
TEST_F(ProfilePagesTest, TheStatisticsPageShowsTheOwnTotalsOrTheOtherVampiresRecord) {
    player->ActivityPoints().SetEntry(Gameplay::ActivityPoints::ActivityId::VictimKill, 11, "location1");
    player->ActivityPoints().SetEntry(Gameplay::ActivityPoints::ActivityId::BattleWon, 5, "location1");
    player->ActivityPoints().SetEntry(Gameplay::ActivityPoints::ActivityId::BattleLost, 6, "location1");
    // Only the number of referrals is shown, so two ids give "2" whatever they are.
    player->Referrals.Add(501);
    player->Referrals.Add(502);
    using Numbers = std::vector<std::string>;
    struct Case {
        const char* name;
        std::shared_ptr<Profile::RivuruvStatisticsPopupViewModel> model;
        Numbers numbers;
    };
    // Expected numbers follow the order in which the texts are read in the loop: victims, battles
    // won, battles lost, PvP wins, PvP losses, unions, referrals.
    const std::vector<Case> cases{
        {"own",
         std::make_shared<Profile::RivuruvStatisticsPopupViewModel>(player, progress, 3, pages),
         {"11", "5", "6", "4", "2", "3", "2"}},
        {"other",
         std::make_shared<Profile::RivuruvStatisticsPopupViewModel>(
             std::make_shared<const Profile::Data::RivuruvProfileData>(record, nullptr), pages),
         {"20", "7", "1", "9", "3", "2", "5"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = Show<Profile::RivuruvStatisticsPopupView>(c.model);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ((Numbers{TextOf(view->victimsText), TextOf(view->battleWonText),
                           TextOf(view->battleLostText), TextOf(view->pvpWinText), TextOf(view->pvpLoseText),
                           TextOf(view->unionsText), TextOf(view->referralPointsText)}),
                  c.numbers);
        // One term fits both cases because the own look has clan 2 and the record has Aristo.
        EXPECT_EQ(view->clanDrawer->nameText->Term(), "customization/clan_aristo");
        // Only the own page leads to the referral program.
        EXPECT_EQ(Active(view->referralButton), c.model->IsPlayer());
        if (c.model->IsPlayer()) {
            ASSERT_TRUE(view->referralButton->Press());
            // Exactly 1 because the press happens only in the own case and nothing else opens the
            // program.
            EXPECT_EQ(pages->referralPrograms, 1);
        }
        shown->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(ProfilePagesTest, TheInfoPageShowsTheLeaderboardPlacesOfItsVampireInTheirOrder) {
    const auto server = std::make_shared<LeaderboardsTests::LeaderboardsEnvironmentDouble>();
    server->sprites.insert(
        {"weekly_hunt_1", "weekly_hunt_2", "weekly_hunt_3", "blood_moon_1", "blood_moon_2", "blood_moon_3"});
    const auto leaderboards = std::make_shared<Gameplay::Leaderboards::LeaderboardsManager>(
        Gameplay::Leaderboards::LeaderboardsManager::Dependencies{
            {LeaderboardsTests::Rating("weekly_hunt", {}, std::chrono::hours(1), {}, true, 3),
             LeaderboardsTests::Rating("blood_moon", {}, std::chrono::hours(1), {}, true, 3)},
            server});
    // Has to finish before the leaderboards are looked up by id below.
    leaderboards->Initialize().Result();
    struct Case {
        const char* name;
        bool own;
        std::int64_t asked;
    };
    for (const auto& c : {Case{"own", true, 77}, Case{"other", false, 4242}}) {
        SCOPED_TRACE(c.name);
        auto* view = ShowPage(c.own ? OwnPage() : OtherPage());
        // Requests pile up over the cases, so the last one belongs to the page just shown.
        ASSERT_EQ(pages->placeRequests.back(), c.asked);
        EXPECT_TRUE(view->achievementsList->Items().empty());
        // Answers the request that ShowPage has just caused. The places are given against both the
        // configured order of the boards and the order of the places, so the expectation below
        // holds only if the page keeps the order it received.
        pages->places->TrySetResult(
            PagesEnvironmentDouble::Places{{leaderboards->GetLeaderboard("blood_moon"), 2},
                                           {leaderboards->GetLeaderboard("weekly_hunt"), 1}});
        // The waiting page continues and builds its cards during these frames; before them the
        // list is still empty.
        Frames(2);
        const auto cards = view->achievementsList->Items();
        ASSERT_EQ(cards.size(), 2u);
        std::vector<std::string> drawn;
        for (auto* card : cards) {
            auto* drawer = dynamic_cast<Profile::Leaderboards::PlayerLeaderboardAchievementDrawer*>(card);
            ASSERT_NE(drawer, nullptr);
            drawn.push_back(drawer->Target()->TournamentTitle() + " " + TextOf(drawer->_achievementValue));
        }
        // Takes the expected title from the same class the cards use, so the test does not depend
        // on its wording. The place 1 is a filler, as only the title is read.
        const auto title = [&](const char* id) {
            return Profile::Leaderboards::LeaderboardAchievement(leaderboards->GetLeaderboard(id), 1)
                .TournamentTitle();
        };
        EXPECT_EQ(drawn, (std::vector<std::string>{title("blood_moon") + " 2", title("weekly_hunt") + " 1"}));
        shown->ProcessClickClose();
        Frames(2);
    }

    // A page closed before the places arrive drops them.
    ShowPage(OwnPage());
    // The cast relies on ShowPage having just stored this page in `shown`. The copy keeps the
    // model alive after closing, so its list can still be read.
    const auto page = std::static_pointer_cast<RivuruvInfoPopupViewModel>(shown);
    // Taken while this page's request is the latest, as another request would replace the source.
    auto late = pages->places;
    page->ProcessClickClose();
    Frames(2);
    // The answer arrives only after the closing has run. The frames that follow give a late
    // continuation the chance to add a card, without which the empty check would prove nothing.
    late->TrySetResult(PagesEnvironmentDouble::Places{{leaderboards->GetLeaderboard("weekly_hunt"), 3}});
    Frames(2);
    EXPECT_TRUE(page->Achievements()->empty());
}

// Both buttons are pressed on one showing, so opening the database must leave the page usable for
// the help button.
TEST_F(ProfilePagesTest, TheEquipmentPageOpensTheDatabaseAndTheProgressHelp) {
    auto* view = Show<Profile::RivuruvEquipmentPopupView>(
        std::make_shared<Profile::RivuruvEquipmentPopupViewModel>(player, pages, nullptr));
    ASSERT_TRUE(view->databaseButton->Press());
    ASSERT_TRUE(view->helpButton->Press());
    EXPECT_EQ(pages->databases, 1);
    EXPECT_EQ(pages->progressHelps, 1);
}

// Only the outer screen is shown by the test. The info page must come up by itself, through the
// screen's default tab and then the profile's own, so it is looked up by its ViewId instead of
// being returned by Show.
TEST_F(ProfilePagesTest, TheProfileScreenOpensOnTheOwnInfoPage) {
    auto* view = Show<Profile::ProfilePopupView>(
        std::make_shared<Profile::ProfilePopupViewModel>(ScreenContext(false), nullptr));
    ASSERT_NE(view, nullptr);
    auto* page = shipped->ui->GetUiElement<RivuruvInfoPopupView>(RivuruvInfoPopupViewModel::ViewId, false);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Active(page->GetGameObject()));
    // Guards the two checks below, which read through the page's model. IsPlayer tells the own
    // page from another vampire's.
    ASSERT_NE(page->Target(), nullptr);
    EXPECT_TRUE(page->Target()->IsPlayer());
    EXPECT_EQ(TextOf(page->nameText), "Mara");
}

}  // namespace
}  // namespace ProfileTests
