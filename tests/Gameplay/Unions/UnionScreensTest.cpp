// The unions popup on its shipped layout over the real union manager: the active tab puts the allies with
// blood to collect first, the selected vampire's row is scrolled to the scroll view's origin and glows
// along the row's curve.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Gameplay/Unions/UnionManager.h"
#include "Gameplay/Unions/UnionModuleConfig.h"
#include "Gameplay/Unions/UnionsDoubles.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/uGUIManager/UIManager.h"

namespace UnionsTests {
namespace {

using Gameplay::Unions::UnionManager;
using Gameplay::Unions::UnionState;
using Gameplay::Unions::UI::UnionDrawer;
using Gameplay::Unions::UI::UnionPopupView;
using Gameplay::Unions::UI::UnionPopupViewModel;
using namespace std::chrono_literals;

// What waits from an ally: nothing, blood that came an hour ago, or blood past its day to be collected.
enum class Blood { None, Fresh, Expired };

class UnionScreensTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        config = std::make_shared<Gameplay::Unions::UnionModuleConfig>();
        for (auto state : {UnionState::Active, UnionState::Incoming, UnionState::Outgoing})
            config->stateInfos.push_back({state, "title", "on", "off", true});
    }
    void TearDown() override {
        if (auto* view = Popup()) shipped->ui->ViewHide(view);
        Frames(2);
        if (manager) manager->Dispose();
        manager.reset();
        ShippedUIFixture::TearDown();
    }

    // The popup over allies 1, 2, ... with that blood each, and requests to the player from 100 on.
    UnionPopupView* Open(const std::vector<Blood>& allies, std::int64_t selected = 0,
                         std::vector<std::int64_t> incoming = {}) {
        GameShared::User::Data::PlayerProgressDto progress;
        for (std::size_t i = 0; i < allies.size(); ++i) {
            const auto came = environment->now - (allies[i] == Blood::Expired ? 25h : 1h);
            progress.Unions.ActiveUnions.push_back(Entry(static_cast<std::int64_t>(i + 1), "",
                                                         allies[i] == Blood::None ? 0 : 7,
                                                         std::chrono::time_point_cast<Wire::TimeSpan>(came)));
        }
        for (const auto id : incoming) progress.Unions.Incoming.push_back(Entry(id));
        if (auto* shown = Popup()) {
            shipped->ui->ViewHide(shown);
            Frames(2);
        }
        if (manager) manager->Dispose();
        UnionManager::Dependencies dependencies;
        dependencies.environment = environment;
        dependencies.moduleConfig = config;
        dependencies.progress = progress;
        dependencies.settings.timeToAcceptUnionBlood = std::chrono::duration_cast<Wire::TimeSpan>(24h);
        manager = std::make_shared<UnionManager>(std::move(dependencies));
        auto* view = shipped->ui->ViewShow<UnionPopupView, UnionPopupViewModel>(
            UnionPopupViewModel::ViewId,
            std::make_shared<UnionPopupViewModel>(
                Gameplay::Unions::UI::UnionScreensContext{manager.get(), environment, nullptr}, selected));
        Frames(2);
        return view;
    }
    UnionPopupView* Popup() const {
        return shipped->ui->GetUiElement<UnionPopupView>(UnionPopupViewModel::ViewId, false);
    }
    static std::vector<std::int64_t> RowIds(const UnionPopupView& view) {
        std::vector<std::int64_t> ids;
        for (auto* row : view.Rows()) ids.push_back(row->Target() ? row->Target()->rivuruvId : -1);
        return ids;
    }
    static UnionDrawer* Row(const UnionPopupView& view, std::int64_t id) {
        for (auto* row : view.Rows())
            if (row->Target() && row->Target()->rivuruvId == id) return row;
        return nullptr;
    }
    static std::vector<UnionDrawer*> Highlighting(const UnionPopupView& view) {
        std::vector<UnionDrawer*> rows;
        for (auto* row : view.Rows())
            if (row->IsHighlighting()) rows.push_back(row);
        return rows;
    }
    // Where the row stands, vertically, in the scroll view's own space.
    static float RowHeightInScrollView(const UnionPopupView& view, const UnionDrawer& row) {
        return view._scrollRect->GetTransform()->InverseTransformPoint(row.GetTransform()->Position()).y;
    }
    // The rows one under the other, 100 apart, as a vertical layout would place them.
    static void Stack(const UnionPopupView& view) {
        float y = 0.0f;
        for (auto* row : view.Rows()) {
            Engine::Vector2 at{0.0f, y};
            static_cast<Engine::RectTransform*>(row->GetTransform())->SetAnchoredPosition(at);
            y -= 100.0f;
        }
    }
    static float Glow(const UnionDrawer& row) { return row._glowGroup->Alpha(); }

    std::shared_ptr<UnionsEnvironmentDouble> environment = std::make_shared<UnionsEnvironmentDouble>();
    std::shared_ptr<Gameplay::Unions::UnionModuleConfig> config;
    std::shared_ptr<UnionManager> manager;
};

TEST_F(UnionScreensTest, TheActiveTabSwapsTheAlliesWithBloodToCollectToTheFront) {
    constexpr auto N = Blood::None;
    constexpr auto F = Blood::Fresh;
    constexpr auto X = Blood::Expired;
    struct Case {
        std::vector<Blood> allies;
        std::vector<std::int64_t> rows;
    };
    // The collectable ones keep their order; the others give up their places to them by swaps.
    for (const auto& test :
         {Case{{N, F, N, F}, {2, 4, 3, 1}}, Case{{F, F, N}, {1, 2, 3}}, Case{{N, N, F}, {3, 2, 1}},
          Case{{N, X, F, X}, {3, 2, 1, 4}}, Case{{N, N}, {1, 2}}}) {
        auto* view = Open(test.allies);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(RowIds(*view), test.rows) << testing::PrintToString(RowIds(*view));
    }
}

TEST_F(UnionScreensTest, OtherTabsKeepTheListOrder) {
    auto* view = Open({Blood::None, Blood::Fresh}, 0, {103, 101, 102});
    ASSERT_NE(view, nullptr);
    view->Target()->OpenUnionCategory(UnionState::Incoming);
    Frames(1);
    EXPECT_EQ(RowIds(*view), (std::vector<std::int64_t>{103, 101, 102}));
    view->Target()->OpenUnionCategory(UnionState::Active);
    Frames(1);
    EXPECT_EQ(RowIds(*view), (std::vector<std::int64_t>{2, 1}));
}

TEST_F(UnionScreensTest, ScrollingBringsTheRowToTheScrollViewsOriginAndStaysThereOnRedraws) {
    auto* view = Open({Blood::None, Blood::None, Blood::None, Blood::None});
    ASSERT_NE(view, nullptr);
    Stack(*view);
    auto* content = view->_scrollRect->Content();
    ASSERT_NE(content, nullptr);
    content->SetAnchoredPosition({7.0f, 0.0f});
    auto* third = Row(*view, 3);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(RowHeightInScrollView(*view, *third), -200.0f);

    ASSERT_TRUE(view->ScrollTo(3));
    EXPECT_FLOAT_EQ(RowHeightInScrollView(*view, *third), 0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 7.0f);
    EXPECT_EQ(Highlighting(*view), std::vector<UnionDrawer*>{third});
    // Each redraw scrolls to the row again: it is already there.
    ASSERT_TRUE(view->ScrollTo(3));
    EXPECT_FLOAT_EQ(RowHeightInScrollView(*view, *third), 0.0f);
    // From there to another row.
    auto* first = Row(*view, 1);
    ASSERT_TRUE(view->ScrollTo(1));
    EXPECT_FLOAT_EQ(RowHeightInScrollView(*view, *first), 0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 7.0f);

    // A vampire without a row moves nothing.
    const auto before = content->AnchoredPosition();
    EXPECT_FALSE(view->ScrollTo(42));
    EXPECT_EQ(content->AnchoredPosition().y, before.y);
}

TEST_F(UnionScreensTest, OnlyTheSelectedVampiresRowOnTheShownTabIsHighlighted) {
    struct Case {
        std::int64_t selected;
        std::int64_t highlighted;  // 0: none
    };
    // Ally 2 is on the active tab, the request of 100 on another tab, nobody is 0.
    for (const auto& test : {Case{2, 2}, Case{100, 0}, Case{0, 0}, Case{9, 0}}) {
        auto* view = Open({Blood::None, Blood::None}, test.selected, {100});
        ASSERT_NE(view, nullptr);
        const auto rows = Highlighting(*view);
        if (test.highlighted == 0) {
            EXPECT_TRUE(rows.empty()) << test.selected;
        } else {
            ASSERT_EQ(rows.size(), 1u) << test.selected;
            EXPECT_EQ(rows[0]->Target()->rivuruvId, test.highlighted);
        }
    }
}

TEST_F(UnionScreensTest, TheHighlightFollowsTheCurveOnceAndARestartTakesOver) {
    auto* view = Open({Blood::None, Blood::None});
    ASSERT_NE(view, nullptr);
    auto* row = Row(*view, 1);
    ASSERT_NE(row, nullptr);
    // Up to full opacity at half the second, back to none at its end (the row's default curve).
    row->_glowUpDuration = 1.0f;
    row->Highlight();
    EXPECT_EQ(Glow(*row), 0.0f);
    std::vector<float> glow;
    for (int i = 0; i < 60; ++i) {
        Frames(1, 0.02f);
        glow.push_back(Glow(*row));
    }
    const auto peak = std::max_element(glow.begin(), glow.end());
    EXPECT_GT(*peak, 0.95f);
    EXPECT_NEAR(static_cast<double>(peak - glow.begin()), 24.0, 1.0);
    EXPECT_NEAR(glow[11], 0.48f, 0.05f);
    EXPECT_NEAR(glow[36], 0.52f, 0.05f);
    EXPECT_EQ(glow.back(), 0.0f);
    EXPECT_FALSE(row->IsHighlighting());

    // A second highlight stops the first: it starts from none again, and the first one's end, when it
    // would have come, neither dims it nor ends it.
    row->Highlight();
    Frames(30, 0.02f);
    ASSERT_GT(Glow(*row), 0.5f);
    row->Highlight();
    EXPECT_EQ(Glow(*row), 0.0f);
    Frames(22, 0.02f);
    EXPECT_TRUE(row->IsHighlighting());
    EXPECT_GT(Glow(*row), 0.8f);
    Frames(40, 0.02f);
    EXPECT_EQ(Glow(*row), 0.0f);
    EXPECT_FALSE(row->IsHighlighting());
}

}  // namespace
}  // namespace UnionsTests
