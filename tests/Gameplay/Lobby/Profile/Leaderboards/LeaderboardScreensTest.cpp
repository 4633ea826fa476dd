// The shipped leaderboard page over the real service and an in-memory server: its tables, the player's own
// row from place 6, the countdown and the tournament end popup, the clicks, the rewards popup, the badges
// and the leader figure.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Leaderboards/Leaderboard.h"
#include "Gameplay/Leaderboards/LeaderboardsDoubles.h"
#include "Gameplay/Leaderboards/LeaderboardsManager.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardAchievement.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardView.h"
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LeaderboardsTests {
namespace {

using Gameplay::Leaderboards::LeaderboardsManager;
using namespace Gameplay::Lobby::Profile::Leaderboards;
using UI::UIElements::Popups::InfoPopupView;
using namespace std::chrono_literals;
using Span = Wire::TimeSpan;

// Runs the leaderboard page, its popups, the badge and the leader figure against doubles that the
// tests steer. The server double supplies the ratings and the server's time, while the screens
// double records which pages a click asked for. A test usually prepares the server and then calls
// Open, which creates the service on first use, shows the page and runs frames so that its load
// can be drawn. To get later ratings, a test moves the clock 10 seconds and loads again, because
// the service throttles its requests. Engine::Clock is shared by the process, so TearDown hands it
// back.
constexpr std::int64_t Me = ScreensEnvironmentDouble::Me;
// A fixed start lets the tests set the server's time as an offset from it, such as Start + Week +
// 10min for a moment in the pause.
const Wire::DateTime Start = Wire::DateTime{} + std::chrono::duration_cast<Span>(std::chrono::hours(480000));
constexpr Span Week = std::chrono::duration_cast<Span>(std::chrono::hours(24 * 7));
// Length of the pause that follows the tournament week.
constexpr Span Hour = std::chrono::duration_cast<Span>(std::chrono::hours(1));

bool Active(const Engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}
// Accepts a reference to a game object or to a component. A component counts as active when its
// game object is; its own enabled flag is not looked at. An empty reference gives false.
template <class T>
bool Active(const Engine::Ref<T>& ref) {
    auto* live = ref.Get();
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        return Active(live);
    else
        return live && Active(live->GetGameObject());
}
// The marker keeps a missing text component apart from one that is present but blank.
std::string TextOf(const Engine::Ref<Engine::Text>& text) {
    return text.Get() ? text.Get()->GetText() : std::string("<none>");
}

class LeaderboardScreensTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        // Sets the clock by hand, so the throttle runs out only when a test advances the time.
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint{} + std::chrono::hours(500000));
        server->sprites.insert({"weekly_hunt_1", "weekly_hunt_2", "weekly_hunt_3"});
        // One day into the week, so 144 hours are left, which the timer draws as 6 days and 00
        // hours.
        server->serverNow = Start + 24h;
        server->ratings["weekly_hunt"].Top = {Entry(7, 90, "Ana"), Entry(Me, 80, "Me"), Entry(9, 70, "Cy")};
        // The player's place and rating, in agreement with the second row of Top.
        server->ratings["weekly_hunt"].Player = {2, 80};
    }
    void TearDown() override {
        // The view belongs to the UI destroyed on the next line, so the raw pointer is dropped
        // first.
        view = nullptr;
        shipped->ui.reset();
        // Without this the hand-set time would carry over into tests that run later in the same
        // process.
        Engine::Clock::UseSystemClock();
        ShippedUIFixture::TearDown();
    }

    // Created on the first call and then reused, so a test can still change the server's answers
    // before the service loads them. The initialisation is waited for, and two frames follow it.
    std::shared_ptr<LeaderboardsManager> Service() {
        if (!manager) {
            manager = std::make_shared<LeaderboardsManager>(LeaderboardsManager::Dependencies{
                {Rating("weekly_hunt", Start, Week, Hour, true, 2)}, server});
            manager->Initialize().Result();
            Frames(2);
        }
        return manager;
    }
    // Each call makes a new view model and shows it under the same view id, so a test may open the
    // page repeatedly. The service behind it stays the same.
    RivuruvLeaderboardPopupView* Open() {
        page =
            std::make_shared<RivuruvLeaderboardPopupViewModel>(LeaderboardScreensContext{Service(), screens});
        view = shipped->ui->ViewShow<RivuruvLeaderboardPopupView, RivuruvLeaderboardPopupViewModel>(
            RivuruvLeaderboardPopupViewModel::ViewId, page);
        Frames(3);
        return view;
    }
    // An item of another type becomes a null entry, so the count still matches the collection.
    std::vector<LeaderboardTableView*> Tables() {
        std::vector<LeaderboardTableView*> tables;
        for (auto* item : view->_leaderboardsCollection.Get()->Items())
            tables.push_back(dynamic_cast<LeaderboardTableView*>(item));
        return tables;
    }
    LeaderboardTableView* Table() {
        auto tables = Tables();
        return tables.empty() ? nullptr : tables.front();
    }
    std::vector<LeaderboardEntryView*> Rows(LeaderboardTableView* table) {
        std::vector<LeaderboardEntryView*> rows;
        for (auto* item : table->_entriesCollection.Get()->Items())
            rows.push_back(dynamic_cast<LeaderboardEntryView*>(item));
        return rows;
    }
    // A popup that was never created and one that is hidden both give null, so a test can simply
    // ask whether it is on screen.
    InfoPopupView* EndPopup() {
        auto* popup = shipped->ui->GetUiElement<InfoPopupView>("InfoPopup", false);
        return popup && popup->IsVisible() ? popup : nullptr;
    }

    std::shared_ptr<LeaderboardsEnvironmentDouble> server = std::make_shared<LeaderboardsEnvironmentDouble>();
    std::shared_ptr<ScreensEnvironmentDouble> screens = std::make_shared<ScreensEnvironmentDouble>();
    std::shared_ptr<LeaderboardsManager> manager;
    std::shared_ptr<RivuruvLeaderboardPopupViewModel> page;
    RivuruvLeaderboardPopupView* view = nullptr;
};

TEST_F(LeaderboardScreensTest, ThePageShowsOneTableOfTheServersRowsWithThePlayersOwnMarked) {
    Open();
    ASSERT_EQ(Tables().size(), 1u);
    auto* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_title.Get()->Term(), "tomb/weekly_hunt");
    const auto rows = Rows(table);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::tuple<std::string, std::string, std::string, bool, std::string>> expected = {
        {"1", "Ana", "90", false, "weekly_hunt_1"},
        {"2", "Me", "80", true, "weekly_hunt_2"},
        {"3", "Cy", "70", false, "weekly_hunt_3"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [position, name, rating, own, icon] = expected[i];
        EXPECT_EQ(TextOf(rows[i]->_position), position) << i;
        EXPECT_EQ(TextOf(rows[i]->_name), name) << i;
        EXPECT_EQ(TextOf(rows[i]->_rating), rating) << i;
        // The player's row is marked by its highlighted background and by IsPlayer, and the two
        // must agree.
        EXPECT_EQ(rows[i]->IsPlayer(), own) << i;
        EXPECT_EQ(rows[i]->_backgroundPlayer.Get()->Enabled(), own) << i;
        EXPECT_EQ(rows[i]->_positionIcon.Get()->GetSprite()->Name(), icon) << i;
    }
}

TEST_F(LeaderboardScreensTest, HidingThePageCancelsTheLoadAndAFailedLoadKeepsWhatItShowed) {
    Open();
    ASSERT_EQ(Tables().size(), 1u);

    // A load held by the server, then the page is hidden: nothing is drawn when the answer comes.
    Engine::Clock::AdvanceBy(10s);
    server->ratings["weekly_hunt"].Top.push_back(Entry(10, 60, "Di"));
    // Holds the server's answer back, which leaves the load unfinished while the page is hidden.
    server->ratingGate.emplace();
    view->Redraw();
    Frames(2);
    shipped->ui->ViewHide(view);
    Frames(2);
    // Copied before the reset, which would otherwise destroy the only handle to the waiting load.
    // With the gate removed first, later loads are not held.
    auto gate = *server->ratingGate;
    server->ratingGate.reset();
    gate.TrySetResult();
    Frames(2);
    EXPECT_TRUE(Tables().empty());

    // Shown again it draws the new rows; a refused refresh then ends the next load and the page keeps them.
    Open();
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Rows(Table()).size(), 4u);
    Engine::Clock::AdvanceBy(10s);
    // The server now has five rows but refuses the request, so a page still showing four has kept
    // its earlier content.
    server->ratings["weekly_hunt"].Top.push_back(Entry(11, 50, "Ed"));
    server->failRating.insert("weekly_hunt");
    view->Redraw();
    Frames(3);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Rows(Table()).size(), 4u);
}

TEST_F(LeaderboardScreensTest, ThePlayersOwnRowShowsFromPlace6) {
    struct Case {
        std::uint32_t place;
        bool shown;
    };
    // Places 5 and 6 lie on the two sides of the limit. Place 1500 shows that this row writes the
    // number in full, while a table row shortens it to 1k+.
    for (const auto& c : std::vector<Case>{{0, false}, {5, false}, {6, true}, {1500, true}}) {
        server->ratings["weekly_hunt"].Player = {c.place, 12};
        // Lets the service ask again; otherwise the new place could be held back by the throttle.
        Engine::Clock::AdvanceBy(10s);
        Open();
        auto* table = Table();
        ASSERT_NE(table, nullptr) << c.place;
        EXPECT_EQ(Active(table->_playerEntry), c.shown) << c.place;
        if (c.shown) {
            EXPECT_EQ(TextOf(table->_playerPosition), std::to_string(c.place));
            EXPECT_EQ(TextOf(table->_playerRating), "12");
            EXPECT_EQ(TextOf(table->_playerName), "Me [VIP]");
            EXPECT_EQ(table->_positionIcon.Get()->GetSprite()->Name(), "rank_common");
            // The counter runs on through the cases, and two of them press the button, so the
            // press is measured against its value just before.
            const int before = screens->ownPageShown;
            table->_playerProfileButton.Get()->Press();
            EXPECT_EQ(screens->ownPageShown, before + 1);
        }
    }
}

TEST_F(LeaderboardScreensTest, ARowWritesItsPlaceInTheShortForm) {
    Open();
    auto* row = Rows(Table()).front();
    const auto leaderboard = Service()->GetLeaderboard("weekly_hunt");
    std::vector<GameShared::Rating::Data::RatingEntry> top;
    // Ratings fall from 5000, so the list is already in order and index 1499 is place 1500.
    for (int i = 0; i < 1500; ++i) top.push_back(Entry(1 + i, 5000 - i));
    leaderboard->UpdateRating(top, {}, 0, 0, {});
    // Binds an existing row to the entry by hand, so the check does not depend on how many rows
    // the page draws.
    row->Bind(leaderboard->Entries()[1499]);
    EXPECT_EQ(TextOf(row->_position), "1k+");
    EXPECT_EQ(row->_positionIcon.Get()->GetSprite()->Name(), "rank_common");
}

TEST_F(LeaderboardScreensTest, TheTimeLeftIsWrittenInDaysAndTwoDigitParts) {
    Open();
    auto* table = Table();
    // 26 hours, 3 minutes and 4 seconds: the full day is split off and leaves 2 hours. The day is
    // written without padding, the other parts with two digits.
    table->UpdateTimerText(std::chrono::duration_cast<Span>(24h + 2h + 3min + 4s));
    EXPECT_EQ(TextOf(table->_tournamentDay), "1");
    EXPECT_EQ(TextOf(table->_tournamentHour), "02");
    EXPECT_EQ(TextOf(table->_tournamentMin), "03");
    EXPECT_EQ(TextOf(table->_tournamentSec), "04");
    // Drawn from the phase: 6 days less a day are left of the week.
    table->Redraw();
    EXPECT_EQ(TextOf(table->_tournamentDay), "6");
    EXPECT_EQ(TextOf(table->_tournamentHour), "00");
}

TEST_F(LeaderboardScreensTest, TheTimerButtonShowsTheEndPopupOnlyDuringThePause) {
    Open();
    auto* table = Table();
    // The server's time is still inside the week, so the press must not open the popup.
    table->_timerButton.Get()->Press();
    Frames(2);
    EXPECT_EQ(EndPopup(), nullptr);

    // Only the server's time changes, with no redraw in between, so the press itself has to work
    // out the current phase.
    server->serverNow = Start + Week + 10min;
    table->_timerButton.Get()->Press();
    Frames(2);
    auto* popup = EndPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->popupText), "T(tomb/weekly_hunt_of_the_season) is over");
}

TEST_F(LeaderboardScreensTest, TheCountdownEndingAtTheFinishShowsTheEndPopupAndReloadsThePage) {
    server->serverNow = Start + Week - 2s;
    Open();
    EXPECT_EQ(TextOf(Table()->_tournamentSec), "02");
    // Forgets the requests of the first load, so that a rating call found below must come from the
    // reload.
    server->calls.clear();
    Engine::Clock::AdvanceBy(10s);
    // One second into the pause, so that the reload finds the next phase already begun.
    server->serverNow = Start + Week + 1s;
    // Up to 200 steps of 0.05 make 10 seconds of frame time, ample for the 2 seconds left. The
    // loop ends as soon as the popup is visible.
    for (int i = 0; i < 200 && !EndPopup(); ++i) Frames(1, 0.05f);
    EXPECT_NE(EndPopup(), nullptr);
    Frames(3);
    // The reload asked the server again (the throttle had run out).
    EXPECT_NE(std::find(server->calls.begin(), server->calls.end(), "rating weekly_hunt"),
              server->calls.end());
    ASSERT_NE(Table(), nullptr);
    // 3599 seconds of the hour-long pause remain, which is 59 minutes and 59 seconds.
    EXPECT_EQ(TextOf(Table()->_tournamentMin), "59");
}

TEST_F(LeaderboardScreensTest, ClicksOpenTheOwnCharacterPageOrTheOtherProfileAndHideTheFaqMeanwhile) {
    Open();
    auto rows = Rows(Table());
    // The second row is the player's own, so it leads to the player's own page and requests no
    // profile.
    rows[1]->_openCharacterButton.Get()->Press();
    EXPECT_EQ(screens->ownPageShown, 1);
    EXPECT_TRUE(screens->profiles.empty());

    rows[0]->_openCharacterButton.Get()->Press();
    ASSERT_EQ(screens->profiles.size(), 1u);
    EXPECT_EQ(screens->profiles[0], (std::pair<std::int64_t, std::string>{7, "avatar7"}));
    EXPECT_FALSE(Active(view->_buttonFAQ));
    // Plays the closing of the other vampire's profile, which has to bring the FAQ button back.
    screens->close();
    EXPECT_TRUE(Active(view->_buttonFAQ));
}

TEST_F(LeaderboardScreensTest, TheRewardsAndFaqPopupsHideTheFaqButtonUntilTheyClose) {
    Open();
    Table()->_rewardsButton.Get()->Press();
    Frames(2);
    auto* rewards = shipped->ui->GetUiElement<RivuruvLeaderboardRewardsPopupView>(
        RivuruvLeaderboardPopupViewModel::RewardsViewId, false);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->IsVisible());
    EXPECT_FALSE(Active(view->_buttonFAQ));
    // The rewards popup takes its place icons from the same sprites as the table's rows.
    EXPECT_EQ(rewards->_firstPlaceIcon.Get()->GetSprite()->Name(), "weekly_hunt_1");
    EXPECT_EQ(rewards->_thirdPlaceIcon.Get()->GetSprite()->Name(), "weekly_hunt_3");
    rewards->closeButtons.front().Get()->Press();
    Frames(2);
    EXPECT_TRUE(Active(view->_buttonFAQ));

    view->_buttonFAQ.Get()->Press();
    Frames(2);
    auto* faq = shipped->ui->GetUiElement<RivuruvLeaderboardFaqPopupView>(
        RivuruvLeaderboardPopupViewModel::FaqViewId, false);
    ASSERT_NE(faq, nullptr);
    EXPECT_TRUE(faq->IsVisible());
    EXPECT_FALSE(Active(view->_buttonFAQ));
    faq->closeButtons.front().Get()->Press();
    Frames(2);
    EXPECT_TRUE(Active(view->_buttonFAQ));
}

TEST_F(LeaderboardScreensTest, ABadgeShowsItsPlaceAndTheTournamentTitleAsATooltip) {
    const auto leaderboard = Service()->GetLeaderboard("weekly_hunt");
    struct Case {
        std::uint32_t place;
        float seconds;
        Span shown;
    };
    // The second case also proves that a new tooltip model replaces the first, because its time
    // must be zero and not the earlier 2 seconds.
    for (const auto& c :
         std::vector<Case>{{1, 2.0f, std::chrono::duration_cast<Span>(2s)}, {3, 0.0f, Span::zero()}}) {
        auto achievement = std::make_shared<LeaderboardAchievement>(leaderboard, c.place);
        EXPECT_EQ(achievement->AchievementIcon()->Name(), "weekly_hunt_" + std::to_string(c.place));
        EXPECT_EQ(achievement->AchievementPosition(), std::to_string(c.place));
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Badge", nullptr);
        auto* drawer = object->AddComponent<PlayerLeaderboardAchievementDrawer>();
        // The drawer is put together by hand, and its icon and text must be assigned before Bind
        // fills them.
        drawer->_achievementIcon =
            Engine::GameObject::Create<Engine::RectTransform>("Icon", object->GetTransform())
                ->AddComponent<Engine::Image>();
        drawer->_achievementValue =
            Engine::GameObject::Create<Engine::RectTransform>("Value", object->GetTransform())
                ->AddComponent<Engine::Text>();
        drawer->_tooltipShowTimeSeconds = c.seconds;
        drawer->Bind(achievement);
        EXPECT_EQ(drawer->_achievementIcon.Get()->GetSprite()->Name(),
                  "weekly_hunt_" + std::to_string(c.place));
        EXPECT_EQ(TextOf(drawer->_achievementValue), std::to_string(c.place));
        drawer->OnAchievementButtonClicked();
        Frames(2);
        auto* tooltip = shipped->ui->GetUiElement<UI::UIElements::Popups::InfoTooltipPopupView>(
            "InfoTooltipPopupView", false);
        ASSERT_NE(tooltip, nullptr);
        auto model = tooltip->Target();
        ASSERT_NE(model, nullptr);
        // The tooltip uses the season's title, not the shorter term that heads the table.
        EXPECT_EQ(model->Title, "tomb/weekly_hunt_of_the_season");
        EXPECT_EQ(model->ShowTime, c.shown);
        Engine::Object::Destroy(object);
    }
}

TEST_F(LeaderboardScreensTest, TheLeaderFigureShowsTheVampireInItsPlaceOrADash) {
    struct Case {
        std::uint32_t place;
        bool shown;
        std::string name;
    };
    // Set before the service is created, since it loads the ratings at that point. With two
    // entries, place 3 has nobody in it.
    server->ratings["weekly_hunt"].Top = {Entry(7, 90, "Ana"), Entry(8, 80, "Bo")};
    Service();
    // The expected name is profile8 and not Bo: the figure shows the name from the vampire's
    // profile, not the one in the rating entry.
    for (const auto& c : std::vector<Case>{{2, true, "profile8"}, {3, false, "-"}}) {
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Leader", nullptr);
        // Kept inactive while its fields are filled, so that the figure becomes active with its
        // leaderboard, place and manager already set.
        object->SetActive(false);
        auto* figure = object->AddComponent<LeaderboardView>();
        figure->_leaderboardId = "weekly_hunt";
        figure->_position = c.place;
        figure->_leaderboardManager = Service();
        figure->_characterCreator =
            Engine::GameObject::Create<Engine::RectTransform>("Preview", object->GetTransform())
                ->AddComponent<Gameplay::Customization::CharacterCreator>(Core::App::AssetsManager());
        figure->_userName = Engine::GameObject::Create<Engine::RectTransform>("Name", object->GetTransform())
                                ->AddComponent<Engine::Text>();
        object->SetActive(true);
        Frames(2);
        EXPECT_EQ(TextOf(figure->_userName), c.name) << c.place;
        EXPECT_EQ(Active(figure->_characterCreator), c.shown) << c.place;
        EXPECT_EQ(figure->ShownLook() != nullptr, c.shown) << c.place;
        // Compares pointers, so the preview must hold the very look that the figure reports, not
        // an equal copy.
        if (c.shown)
            EXPECT_EQ(figure->_characterCreator->Target(),
                      std::shared_ptr<Gameplay::Player::ICustomizationInfo>(figure->ShownLook()))
                << "the preview's look";
        Engine::Object::Destroy(object);
    }
}

}  // namespace
}  // namespace LeaderboardsTests
