// The test battle's popups as shipped: the setup popup's dropdowns show the saved choice, a choice is saved
// at once, and the start button hands over the toggle and the count; the statistics popup shows the
// series.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/PlayerPrefs.h"
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"
#include "TestBattleFixture.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace TestBattleTests {
namespace {

using namespace Gameplay::TestBattle;

class TestBattleScreensTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        prefs = std::make_unique<ScopedPrefsFile>();
        statics = LocalStatics();
    }
    void TearDown() override {
        ShippedUIFixture::TearDown();
        prefs.reset();
    }
    static std::string Shown(const Engine::Ref<::UI::UIElements::DropdownView>& dropdown) {
        return dropdown.Get()->defaultElementLocalize.front().Get()->Term();
    }

    std::unique_ptr<ScopedPrefsFile> prefs;
    std::shared_ptr<GameShared::Static::Statics> statics;
};

TEST_F(TestBattleScreensTest, TheSetupPopupShowsSavesAndStartsTheChoice) {
    std::vector<TestBattleStartData> started;
    auto model = std::make_shared<TestBattleStartPopupViewModel>(
        statics, [&started](const TestBattleStartData& data) { started.push_back(data); });
    auto* view = shipped->ui->ViewShow<TestBattleStartPopupView, TestBattleStartPopupViewModel>(
        TestBattleStartPopupViewModel::ViewId, model);
    Frames(2);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->enemyIdDropdowns.size(), 3u);
    EXPECT_EQ(Shown(view->playerStrategyDropdowns[0]), "Strategy 1");
    EXPECT_EQ(Shown(view->enemyStrategyDropdowns[2]), "Strategy 1");
    EXPECT_EQ(Shown(view->enemyIdDropdowns[0]), "hunter");
    EXPECT_EQ(Shown(view->enemyIdDropdowns[1]), "");
    EXPECT_EQ(view->enemyIdDropdowns[0].Get()->CreatedElements().size(), 3u);

    view->enemyIdDropdowns[1].Get()->OnElementSelected(2);
    EXPECT_EQ(model->EnemyStaticIds, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(Shown(view->enemyIdDropdowns[1]), "ghoul_brute");
    EXPECT_NE(Engine::PlayerPrefs::GetString("TestBattleStrategies").find(R"("EnemyStaticIds":[1,2,0])"),
              std::string::npos);

    view->autoBattleToggle.Get()->SetIsOn(true);
    view->autoBattleCountField.Get()->SetText("abc");
    EXPECT_THROW(view->OnStartBattleClicked(), std::invalid_argument);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(view->IsVisible());
    view->autoBattleCountField.Get()->SetText("12");
    view->startBattleButton.Get()->Press();
    Frames(2);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].AutoBattle);
    EXPECT_EQ(started[0].AutoBattleCount, 12);
    EXPECT_EQ(started[0].EnemyStaticIds, (std::vector<std::string>{"hunter", "ghoul_brute", ""}));
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(TestBattleScreensTest, TheStatisticsPopupShowsTheBattlesAndTheWinRate) {
    auto* view = shipped->ui->ViewShow<TestBattleStatisticsPopupView, TestBattleStatisticsPopupViewModel>(
        TestBattleStatisticsPopupViewModel::ViewId,
        std::make_shared<TestBattleStatisticsPopupViewModel>(8, 3));
    Frames(2);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->battleCount.Get()->GetText(), "8");
    EXPECT_EQ(view->winRate.Get()->GetText(), "38%");
}

}  // namespace
}  // namespace TestBattleTests
