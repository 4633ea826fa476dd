// The shipped PvP history popup: tabs from the module's tab list, rows newest first with the opponent's
// name, VIP icon, date and photo, the buttons, and the embedded statistics panel with its refresh.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "OnlinePopupsDoubles.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace OnlinePopupsTests {
namespace {

using Gameplay::Online::PvpHistoryResult;
using Gameplay::Online::PvpHistoryStateInfo;
using Gameplay::Online::PvpHistoryType;
using Gameplay::Online::UI::PvpHistoryDrawer;
using Gameplay::Online::UI::PvpHistoryPopupView;
using Gameplay::Online::UI::PvpHistoryPopupViewModel;
using Gameplay::Online::UI::PvpHistoryTypeSelectorDrawer;
using GameShared::User::Data::VipCategory;

// The environment double prints the raw tick count, so At(300) appears in a row as "t300".
GameShared::DateTime At(std::int64_t ticks) {
    return GameShared::DateTime{GameShared::TimeSpan{ticks}};
}

// The avatar hash is derived from the id, so id 4242 asks for "avatar-4242" and an image request
// can be traced to its row.
PvpHistoryResult Row(std::string name, std::int64_t id, std::int64_t ticks,
                     std::optional<VipCategory> vip = std::nullopt) {
    return {std::move(name), id, "avatar-" + std::to_string(id), At(ticks), vip};
}

// The order here is the order of the tabs, and the first entry is the one selected when the popup
// opens.
const std::vector<PvpHistoryStateInfo> Tabs = {
    {PvpHistoryType::Won, "popup/pvp_history_won", "icon_won_on", "icon_won_off"},
    {PvpHistoryType::Lost, "popup/pvp_history_lost", "icon_lost_on", ""}};

class PvpHistoryPopupTest : public UITests::ShippedUIFixture {
protected:
    // Each call builds a new history model but shows it under the same view id. The replaced model
    // is released from the fixture, so a test that reopens the popup works with the latest one.
    PvpHistoryPopupView* Open(std::vector<PvpHistoryResult> wins, std::vector<PvpHistoryResult> looses) {
        model =
            std::make_shared<PvpHistoryPopupViewModel>(std::move(wins), std::move(looses), Tabs, environment);
        auto* view = shipped->ui->ViewShow<PvpHistoryPopupView, PvpHistoryPopupViewModel>(
            PvpHistoryPopupViewModel::ViewId, model);
        Frames(2);
        return view;
    }
    // Gives the row drawers in drawn order. An item of another type would come out as a null
    // pointer, so the callers rely on the list holding history rows only.
    std::vector<PvpHistoryDrawer*> Rows(PvpHistoryPopupView& view) {
        std::vector<PvpHistoryDrawer*> rows;
        for (auto* item : view._pvpHistoryEntriesDrawer->Items())
            rows.push_back(dynamic_cast<PvpHistoryDrawer*>(item));
        return rows;
    }
    // Reads the finished text, with any VIP suffix already attached, so one comparison covers
    // order, name and icon.
    std::vector<std::string> Names(PvpHistoryPopupView& view) {
        std::vector<std::string> names;
        for (auto* row : Rows(view)) names.push_back(row->_nameText->GetText());
        return names;
    }
    PvpHistoryTypeSelectorDrawer* Tab(PvpHistoryPopupView& view, std::size_t index) {
        return dynamic_cast<PvpHistoryTypeSelectorDrawer*>(view._pvpCategoriesDrawer->Items().at(index));
    }

    std::shared_ptr<PopupsEnvironmentDouble> environment = std::make_shared<PopupsEnvironmentDouble>();
    std::shared_ptr<PvpHistoryPopupViewModel> model;
};

TEST_F(PvpHistoryPopupTest, EachTabListsItsRowsNewestFirstAndSwitchingNeedsNoRequest) {
    // The wins are given as 100, 300, 200 and the losses as 10, 20, so neither list is already
    // newest first and the popup has to sort both.
    auto* view = Open({Row("Old", 1, 100), Row("Newest", 2, 300, VipCategory::Gold), Row("Middle", 3, 200)},
                      {Row("Lost early", 4, 10), Row("Lost late", 5, 20, VipCategory::Diamond)});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->_pvpCategoriesDrawer->Items().size(), 2u);
    EXPECT_EQ(view->_titleText->Term(), "popup/pvp_history_won");
    // Ticks 300, 200, 100 give this order; Gold has the enum number 0, hence "<vip 0>".
    EXPECT_EQ(Names(*view), (std::vector<std::string>{"Newest <vip 0>", "Middle", "Old"}));
    EXPECT_EQ(Rows(*view).front()->_dateText->GetText(), "t300");
    // The active picture's object marks the selected tab, so exactly one of the two is on, and the
    // pair swaps after the switch below.
    EXPECT_TRUE(Tab(*view, 0)->_iconActive->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Tab(*view, 1)->_iconActive->GetGameObject()->ActiveSelf());
    // Each tab draws its own two pictures; an empty id shows none.
    ASSERT_NE(Tab(*view, 0)->_iconActive->GetSprite(), nullptr);
    EXPECT_EQ(Tab(*view, 0)->_iconActive->GetSprite()->Name(), "icon_won_on");
    ASSERT_NE(Tab(*view, 0)->_iconPassive->GetSprite(), nullptr);
    EXPECT_EQ(Tab(*view, 0)->_iconPassive->GetSprite()->Name(), "icon_won_off");
    ASSERT_NE(Tab(*view, 1)->_iconActive->GetSprite(), nullptr);
    EXPECT_EQ(Tab(*view, 1)->_iconActive->GetSprite()->Name(), "icon_lost_on");
    EXPECT_EQ(Tab(*view, 1)->_iconPassive->GetSprite(), nullptr);
    // Opening has already asked for statistics, so the count is remembered here and compared after
    // the switch instead of being expected as zero.
    const int requests = environment->statisticsRequests;

    ASSERT_TRUE(Tab(*view, 1)->_buttons.front()->Press());
    Frames(1);
    EXPECT_EQ(view->_titleText->Term(), "popup/pvp_history_lost");
    // Both lists came with the model, so the second tab can be drawn without a new request: 20
    // before 10, and Diamond as "<vip 2>".
    EXPECT_EQ(Names(*view), (std::vector<std::string>{"Lost late <vip 2>", "Lost early"}));
    EXPECT_TRUE(Tab(*view, 1)->_iconActive->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Tab(*view, 0)->_iconActive->GetGameObject()->ActiveSelf());
    EXPECT_EQ(environment->statisticsRequests, requests) << "a tab switch asks nothing";
}

TEST_F(PvpHistoryPopupTest, AnOpponentsMarkupInTheirNameIsShownAsTextNotApplied) {
    auto* view = Open({Row("<size=200>Big</size>", 1, 100, VipCategory::Gold), Row("a<b", 2, 50)}, {});
    ASSERT_NE(view, nullptr);
    // The angle brackets of the name turn into their full-width look-alikes, while the suffix
    // keeps plain ones. The name is therefore neutralised before the icon markup is added; doing
    // it afterwards would break the icon as well.
    EXPECT_EQ(Names(*view),
              (std::vector<std::string>{"\uFF1Csize=200\uFF1EBig\uFF1C/size\uFF1E <vip 0>", "a\uFF1Cb"}));
}

TEST_F(PvpHistoryPopupTest, ARowShowsThePhotoWhenOneArrivesAndOpensTheProfile) {
    struct Case {
        const char* what;
        bool picture;
    };
    for (const auto& c : {Case{"no photo", false}, Case{"a photo", true}}) {
        SCOPED_TRACE(c.what);
        // With null the double still runs the callback, so the first case covers an answer without
        // a picture, not a missing answer.
        environment->picture =
            c.picture ? std::make_shared<Engine::Sprite>("face", Engine::Rect{0, 0, 4, 4}, Engine::Vector2{})
                      : nullptr;
        // The environment outlives one pass of the loop, and the exact comparisons below expect
        // one entry from this pass.
        environment->imageRequests.clear();
        environment->profiles.clear();
        auto* view = Open({Row("Mara", 4242, 1)}, {});
        auto rows = Rows(*view);
        ASSERT_EQ(rows.size(), 1u);
        auto* row = rows.front();
        EXPECT_EQ(environment->imageRequests, std::vector<std::string>{"avatar-4242"});
        // The placeholder and the photo exclude each other: exactly one of them is active in
        // either case.
        EXPECT_EQ(row->_defaultPhoto->ActiveSelf(), !c.picture);
        EXPECT_EQ(row->_playerPhoto->GetGameObject()->ActiveSelf(), c.picture);
        ASSERT_TRUE(row->_profileButton->Press());
        EXPECT_EQ(environment->profiles, std::vector<std::int64_t>{4242});
        // Closes the popup so the next pass opens it afresh with its own picture.
        model->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(PvpHistoryPopupTest, AnEmptyHistoryStillFillsTheStatisticsAndTheButtonsWork) {
    // The six values all differ, so a counter wired to a wrong field shows a wrong number instead
    // of passing by chance.
    environment->statistics.PersistentStatistics.RivuruvsAboveLevel3 = 11;
    environment->statistics.PersistentStatistics.PvpFightsTotal = 22;
    environment->statistics.PersistentStatistics.RivuruvsTotal = 33;
    environment->statistics.OnlineStatistics.RivuruvsAboveLevel3 = 4;
    environment->statistics.OnlineStatistics.RivuruvsInArena = 5;
    environment->statistics.OnlineStatistics.RivuruvsTotal = 6;
    auto* view = Open({}, {});
    EXPECT_TRUE(Rows(*view).empty());
    auto* panel = view->pvpStatisticsPopupView.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(environment->statisticsRequests, 1);
    struct Counter {
        // Refers to the panel's own field, so the loop reads the text from the live panel without
        // copying the handle.
        Engine::Ref<Engine::Text>& text;
        const char* value;
    };
    // The persistent record feeds 11, 22 and 33, the online record 4, 5 and 6. Both records have
    // fields of the same names, RivuruvsAboveLevel3 and RivuruvsTotal, which are easy to mix up.
    for (const auto& c : {Counter{panel->inPvpCounter, "11"}, Counter{panel->onlineCounter, "4"},
                          Counter{panel->inArenaCounter, "5"}, Counter{panel->battlesCounter, "22"},
                          Counter{panel->totalPlayersCounter, "33"}, Counter{panel->totalOnlineCounter, "6"}})
        EXPECT_EQ(c.text->GetText(), c.value);

    ASSERT_TRUE(view->_openButtons->Press());
    ASSERT_TRUE(view->faqButton->Press());
    EXPECT_EQ(environment->joins, 1);
    EXPECT_EQ(environment->faqs, 1);
    // The press reaches the environment but does not hide the popup, unlike the close click.
    EXPECT_TRUE(view->IsVisible()) << "the join leaves the popup to the rooms service";
}

TEST_F(PvpHistoryPopupTest, TheStatisticsRefreshEveryTenSecondsWhileShownAndStopWithTheHost) {
    auto* view = Open({}, {});
    EXPECT_EQ(environment->statisticsRequests, 1) << "at once";
    // Nineteen half-second frames stay below the ten-second interval; the next two bring the total
    // to 10.5 s and cross it once.
    Frames(19, 0.5f);  // 9.5 s
    EXPECT_EQ(environment->statisticsRequests, 1);
    Frames(2, 0.5f);
    EXPECT_EQ(environment->statisticsRequests, 2) << "10 s after the answer";
    // Ten more seconds hold exactly one further interval, so the loop repeats rather than firing a
    // single time.
    Frames(20, 0.5f);
    EXPECT_EQ(environment->statisticsRequests, 3);

    model->ProcessClickClose();
    Frames(2);
    ASSERT_FALSE(view->pvpStatisticsPopupView->IsAutoRefreshing());
    // Thirty seconds would be enough for three refreshes if the loop had survived the close.
    Frames(60, 0.5f);
    EXPECT_EQ(environment->statisticsRequests, 3) << "hidden: no more requests";

    // Shown again: the kept model, a new loop that asks at once.
    const auto kept = view->statisticsPopupModelView();
    // The same view object comes back for this id, which is why the older pointer can still be
    // read below. The history model is new, the statistics model is not.
    Open({}, {});
    EXPECT_EQ(view->statisticsPopupModelView(), kept);
    EXPECT_EQ(environment->statisticsRequests, 4);
}

TEST_F(PvpHistoryPopupTest, CountersShowADashUntilTheFirstAnswer) {
    // Set before opening, because the panel asks as soon as it is shown and would otherwise get
    // its answer at once.
    environment->pending.emplace();
    environment->statistics.OnlineStatistics.RivuruvsTotal = 9;
    auto* view = Open({}, {});
    auto* panel = view->pvpStatisticsPopupView.Get();
    EXPECT_EQ(panel->totalOnlineCounter->GetText(), "-");
    EXPECT_EQ(panel->battlesCounter->GetText(), "-");
    // The waiting request receives this record; nothing is asked a second time.
    environment->pending->TrySetResult(environment->statistics);
    Frames(2);
    EXPECT_EQ(panel->totalOnlineCounter->GetText(), "9");
    // The fight total was left at its default, so an answered zero reads "0" and stays distinct
    // from the dash of an unanswered counter.
    EXPECT_EQ(panel->battlesCounter->GetText(), "0");
}

TEST_F(PvpHistoryPopupTest, OnlyTheWonAndLostTabsHaveRows) {
    auto* view = Open({Row("A", 1, 1)}, {Row("B", 2, 2)});
    EXPECT_EQ(view->GetSelectedHistoryEntries(Tabs[0]).front()->Name, "A");
    EXPECT_EQ(view->GetSelectedHistoryEntries(Tabs[1]).front()->Name, "B");
    // A type outside the two known ones has no list to choose from, and the view throws instead of
    // returning an empty list.
    PvpHistoryStateInfo other{static_cast<PvpHistoryType>(7), "x", "", ""};
    EXPECT_THROW(view->GetSelectedHistoryEntries(other), std::out_of_range);
}

}  // namespace
}  // namespace OnlinePopupsTests
