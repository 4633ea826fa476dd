// The shipped arena entry popup: its text, its battle button following the player's health and blood drops
// while it is open, and the two ways out reaching the caller once and only one of them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Online/AppOnlineRooms.h"
#include "Gameplay/Online/UI/PvPDestinationPopup.h"
#include "OnlinePopupsDoubles.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace OnlinePopupsTests {
namespace {

using Gameplay::Online::UI::PvPDestinationPopupView;
using Gameplay::Online::UI::PvPDestinationPopupViewModel;

// The player starts with 100 health and exactly this price in blood drops, so health alone blocks
// the entry at first.
constexpr std::uint32_t HealthToEnter = 200;
constexpr std::int32_t BloodPrice = 5;

class PvPDestinationPopupTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        environment->player = std::make_shared<Gameplay::Player::PlayerInfo>();
        auto& player = *environment->player;
        // The limit is raised first because the model cuts the maximum to the limit and the
        // current health to the maximum; in another order the 300 could be cut down.
        player.SetHealthLimit(300);
        player.SetMaxHealth(300);
        player.SetCurrentHealth(100);
        player.Inventory().SetItem("currency_blooddrop", BloodPrice);
    }

    // Shows the popup on a new model whose two exits only count. The enter condition reads the
    // live player at each call, so a test can change health or blood afterwards and watch the
    // button.
    PvPDestinationPopupView* Open() {
        // Captured by shared pointer: the condition keeps reading this player even if the
        // environment is given another one later.
        auto player = environment->player;
        model = std::make_shared<PvPDestinationPopupViewModel>(
            [this] { ++joins; }, [this] { ++closes; },
            [player] {
                return player->CurrentHealth() >= HealthToEnter &&
                       player->Inventory().ContainsItem("currency_blooddrop", BloodPrice);
            },
            HealthToEnter, BloodPrice, environment);
        auto* view = shipped->ui->ViewShow<PvPDestinationPopupView, PvPDestinationPopupViewModel>(
            PvPDestinationPopupViewModel::ViewId, model);
        // Lets the screen manager run before the test looks at the view.
        Frames(2);
        return view;
    }

    std::shared_ptr<PopupsEnvironmentDouble> environment = std::make_shared<PopupsEnvironmentDouble>();
    std::shared_ptr<PvPDestinationPopupViewModel> model;
    int joins = 0;
    int closes = 0;
};

TEST_F(PvPDestinationPopupTest, TheBattleButtonFollowsHealthAndBloodDropsWhileOpen) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->descriptionText->GetText(), "Heal to 200 and bring 5 blood");
    auto& player = *environment->player;
    struct Step {
        const char* what;
        std::uint32_t health;
        std::int32_t blood;
        bool pressable;
    };
    EXPECT_FALSE(view->battleButton->Interactable()) << "opened with too little health";
    // The steps run on one open popup, each from the state the last one left. Both limits are
    // inclusive: 200 health with 5 drops is enough, 4 drops are not, and 150 health is not even
    // with 9 drops.
    for (const auto& step : std::vector<Step>{{"healed", 200, 5, true},
                                              {"spent a blood drop", 200, 4, false},
                                              {"bought blood drops", 200, 9, true},
                                              {"hurt", 150, 9, false},
                                              {"healed again", 300, 9, true}}) {
        SCOPED_TRACE(step.what);
        // No frame runs between the two changes and the check, so the button has to follow the
        // model's change events directly rather than a per-frame poll.
        player.SetCurrentHealth(step.health);
        player.Inventory().SetItem("currency_blooddrop", step.blood);
        EXPECT_EQ(view->battleButton->Interactable(), step.pressable);
    }
    // Changing the button's state must not by itself count as a way out.
    EXPECT_EQ(joins + closes, 0);
}

TEST_F(PvPDestinationPopupTest, PressAndCloseNeverBothReachTheCaller) {
    struct Case {
        const char* what;
        bool pressFirst;
        int joins, closes;
    };
    for (const auto& c : {Case{"press, then close", true, 1, 0}, Case{"close, then press", false, 0, 1}}) {
        SCOPED_TRACE(c.what);
        // Both cases share the fixture, so counts from the first would leak into the second.
        joins = closes = 0;
        // SetUp leaves the health at 100, where the battle button refuses a press; 200 makes the
        // button a real competitor to closing.
        environment->player->SetCurrentHealth(HealthToEnter);
        auto* view = Open();
        // Both buttons are fetched before the first press, because the second one is pressed when
        // the popup is already on its way out.
        auto* battle = view->battleButton.Get();
        auto* close = view->closeButtons.front().Get();
        if (c.pressFirst) {
            EXPECT_TRUE(battle->Press());
            // The result of the late press is left open; what counts is that the caller hears
            // nothing more.
            close->Press();
        } else {
            EXPECT_TRUE(close->Press());
            battle->Press();
            // Goes past the button straight to the model, so the model itself has to ignore a
            // start after a close, not just the disabled button.
            model->ProcessStartBattle();
        }
        Frames(2);
        EXPECT_EQ(joins, c.joins);
        EXPECT_EQ(closes, c.closes);
        EXPECT_FALSE(view->IsVisible());
    }
}

TEST_F(PvPDestinationPopupTest, AnUnpressableButtonReachesNobody) {
    auto* view = Open();
    // With 100 health against the needed 200 the condition is false, so the press reports failure
    // and the popup stays open.
    EXPECT_FALSE(view->battleButton->Press());
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(joins + closes, 0);
}

// The rooms service's wait for the popup in the running app: one answer for each way the popup goes.
TEST_F(PvPDestinationPopupTest, TheWaitEndsWithThePressOrWithAnyOtherWayThePopupGoes) {
    struct Case {
        const char* what;
        std::function<void(PvPDestinationPopupView&)> leave;
        bool pressed;
    };
    // The third case leaves through the screen manager without touching a button; the wait still
    // has to end, with false, or its caller would hang.
    const std::vector<Case> cases = {
        {"battle button", [](PvPDestinationPopupView& view) { view.battleButton->Press(); }, true},
        {"close button", [](PvPDestinationPopupView& view) { view.closeButtons.front()->Press(); }, false},
        {"hidden by the screen manager",
         [this](PvPDestinationPopupView& view) { shipped->ui->ViewHide(&view); }, false},
    };
    Gameplay::Online::AppOnlineRoomsEnvironment rooms(environment, nullptr, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The condition is constantly true, so the battle button can be pressed although the
        // player has only 100 health.
        auto wait = rooms.ShowArenaEntryPopupAsync([] { return true; }, HealthToEnter, BloodPrice);
        Frames(2);
        // The rooms service opens the popup on its own, so the view is looked up by id instead of
        // coming from Open.
        auto* view =
            shipped->ui->GetUiElement<PvPDestinationPopupView>(PvPDestinationPopupViewModel::ViewId, false);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->IsVisible());
        // Shows that the wait is tied to the popup going away and does not finish merely because
        // it was shown.
        EXPECT_FALSE(wait.IsCompleted());
        c.leave(*view);
        Frames(2);
        // An assertion rather than an expectation: the result below is read only from a finished
        // wait.
        ASSERT_TRUE(wait.IsCompleted());
        EXPECT_EQ(std::move(wait).Result(), c.pressed);
        EXPECT_FALSE(view->IsVisible());
    }
}

}  // namespace
}  // namespace OnlinePopupsTests
