/*
 * Runs the equipment upgrade popup against doubles for the service, shop, messages and random
 * source, first through its view model alone and then through the shipped view. A press checks the
 * price, asks the service and compares the returned level with the piece's own to tell success
 * from failure. The view tests drive an animation state machine that moves only as frames run, so
 * each one waits for the ready state before it presses. Holdings are set before the view model is
 * made, because the talisman toggle takes its starting value from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Equipment/UI/EquipmentUIFixture.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradeAnimationsView.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradePopup.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace EquipmentUITests {
namespace {

using namespace Gameplay::Equipment::UI;
using AnimState = EquipmentUpgradeAnimationState;

// Records each request as one line with the kind of shop first, so a single comparison covers the
// shop chosen, the button, the window and the number of calls.
class ShopDouble final : public IEquipmentUpgradeShop {
public:
    std::vector<std::string> opened;
    void ShowSpecialsShop(const std::string& buttonId, const std::string& windowId) override {
        opened.push_back("shop " + buttonId + " " + windowId);
    }
    void ShowFuseTalismanPurchase(const std::string& buttonId, const std::string& windowId) override {
        opened.push_back("talisman " + buttonId + " " + windowId);
    }
};

// Draws the failure animation it is told to.
class FixedRandom final : public Engine::RandomSource {
public:
    // Returned whatever range is asked for, so a test has to pick a number that the caller can
    // use.
    int next = 0;
    int Range(int, int) override { return next; }
};

class EquipmentUpgradePopupTest : public EquipmentUIFixture {
protected:
    // Each call makes a new view model over the same doubles, so holdings and the service's answer
    // carry over from one model to the next, while the toggle starts afresh.
    std::shared_ptr<EquipmentUpgradePopupViewModel> Model(const EquipmentPtr& piece) {
        return std::make_shared<EquipmentUpgradePopupViewModel>(piece, manager, player, shop, messages);
    }

    // Keeps the view model in the fixture so that a test can read it beside the view. The random
    // source is replaced before any further frame runs and before a press can draw a failure
    // animation.
    EquipmentUpgradePopupView* Open(const EquipmentPtr& piece) {
        model = Model(piece);
        auto* view = shipped->ui->ViewShow<EquipmentUpgradePopupView, EquipmentUpgradePopupViewModel>(
            EquipmentUpgradePopupViewModel::ViewId, model);
        view->equipmentUpgradeAnimationsView->SetRandomSource(random);
        return view;
    }

    // Frames until the animations reach the state (or a bound is hit).
    bool FramesUntil(EquipmentUpgradePopupView& view, AnimState state) {
        // The state is tested before the frame is run, so a state that is already reached costs no
        // frame and the view is left exactly where it arrived. The bound makes a stuck animation
        // fail the test instead of hanging it.
        for (int i = 0; i < 30; ++i) {
            if (view.equipmentUpgradeAnimationsView->AnimationState() == state) return true;
            Frames(1);
        }
        // Looks once more because the thirtieth frame runs after the last test inside the loop.
        return view.equipmentUpgradeAnimationsView->AnimationState() == state;
    }

    std::shared_ptr<ShopDouble> shop = std::make_shared<ShopDouble>();
    std::shared_ptr<UpgradeMessages> messages = std::make_shared<UpgradeMessages>();
    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>();
    // Stays null until Open is called; the tests that build their own through Model leave it so.
    std::shared_ptr<EquipmentUpgradePopupViewModel> model;
};

// A missing price opens the shop and sends nothing; drafts come first, then the talisman when it is to be
// spent; with everything held the service is asked, with the talisman when chosen.
TEST_F(EquipmentUpgradePopupTest, ThePriceChecksOpenTheShopOrAskTheService) {
    struct Case {
        const char* name;
        int drafts;
        int talismans;
        bool useFuse;
        UpgradeResult result;
        std::vector<std::string> shop;
        std::vector<std::string> calls;
    };
    // The first upgrade costs 10 drafts, so 9 is one short and 10 is exactly enough. The second
    // row lacks both the drafts and the chosen talisman, and only the drafts' shop may open. The
    // third differs from the fourth only in the toggle: with no talisman held, choosing it turns a
    // sent upgrade into a talisman offer.
    const std::vector<Case> cases{
        {"drafts missing",
         9,
         1,
         false,
         UpgradeResult::NotEnoughCurrency,
         {"shop Upgrade EquipmentUpgradePopupView"},
         {}},
        {"drafts and talisman missing",
         0,
         0,
         true,
         UpgradeResult::NotEnoughCurrency,
         {"shop Upgrade EquipmentUpgradePopupView"},
         {}},
        {"talisman chosen but missing",
         10,
         0,
         true,
         UpgradeResult::NotEnoughCurrency,
         {"talisman Upgrade EquipmentUpgradePopupView"},
         {}},
        {"price held, no talisman",
         10,
         0,
         false,
         UpgradeResult::Success,
         {},
         {"upgrade sword tutorial=0 fuse=0"}},
        {"price and talisman held",
         10,
         1,
         true,
         UpgradeResult::Success,
         {},
         {"upgrade sword tutorial=0 fuse=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The doubles are shared by all rows, so the records of the row before must go or the
        // exact comparisons below would see them.
        shop->opened.clear();
        manager->calls.clear();
        // The service would grant the upgrade in every row, so a NotEnoughCurrency result can only
        // come from the check before the request.
        manager->upgradeTo = 2;
        Hold("currency_perk_draft", c.drafts);
        // Held in every row, so only the drafts and the talisman decide the outcome.
        Hold("currency_glory_fragments", 1);
        Hold(Gameplay::Equipment::IEquipmentManager::FuseItemId, c.talismans);
        auto vm = Model(Piece("sword", 1));
        EXPECT_EQ(vm->UseFuse(), c.talismans > 0) << "the toggle starts on exactly with a talisman held";
        // Overrides the starting value, since the rows also need the two mixed cases: a talisman
        // held but not chosen, and one chosen but not held.
        vm->SetUseFuse(c.useFuse);
        auto task = vm->ProcessUpgradeButtonClicked();
        Frames(2);
        // Stops the test here when the task is still open, so Result is read from a finished task
        // only.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.result);
        EXPECT_EQ(shop->opened, c.shop);
        EXPECT_EQ(manager->calls, c.calls);
    }
}

// The piece starts at level 1, and the level the service returns is compared with that: 2 is a
// success, while 1 means that the try was made and failed. An empty answer is a refusal, which is
// neither of the two and arrives as an exception.
TEST_F(EquipmentUpgradePopupTest, TheServersLevelDecidesTheResultAndARefusalReachesTheCaller) {
    Hold("currency_perk_draft", 10);
    Hold("currency_glory_fragments", 1);
    struct Case {
        std::optional<std::int32_t> serverLevel;
        UpgradeResult result;
    };
    for (const auto& c : std::vector<Case>{{2, UpgradeResult::Success}, {1, UpgradeResult::Fail}}) {
        manager->upgradeTo = c.serverLevel;
        // The view model is a temporary and the test keeps only the task, so the upgrade has to
        // finish without the test holding its model.
        auto task = Model(Piece("sword", 1))->ProcessUpgradeButtonClicked();
        Frames(2);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.result);
    }
    manager->upgradeTo = std::nullopt;
    auto refused = Model(Piece("sword", 1))->ProcessUpgradeButtonClicked();
    Frames(2);
    // A refused task counts as completed too; the exception comes out only when Result is read.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_THROW(refused.Result(), std::runtime_error);
    EXPECT_TRUE(shipped->ui->LoadingManager().ActiveViewModels().empty()) << "the overlay is gone again";
}

TEST_F(EquipmentUpgradePopupTest, TheChanceIsShownInWholePercentWithHalvesToTheEvenNeighbour) {
    struct Case {
        double chance;
        std::int32_t percent;
    };
    // The first three chances are exact in binary and land on a half: 12.5 goes down to 12, 62.5
    // down to 62 and 37.5 up to 38. Rounding halves upward would give 13 and 63 instead.
    for (const auto& c :
         std::vector<Case>{{0.125, 12}, {0.625, 62}, {0.375, 38}, {1.0, 100}, {0.0, 0}, {0.333, 33}}) {
        SCOPED_TRACE(c.chance);
        EXPECT_EQ(EquipmentUpgradePopupViewModel::ChancePercent(c.chance), c.percent);
    }
    // 0.625 is exact as a float as well, so the value on the screen meets the same half as the
    // table above and must also show 62.
    manager->chances[1] = 0.625f;
    auto* view = Open(Piece("sword", 1));
    Frames(2);
    EXPECT_EQ(view->chanceLocalizationParams.front()->ShownText(), "62");
}

TEST_F(EquipmentUpgradePopupTest, ThePercentageCountsUpTruncatedAndStaysAtZeroWithoutDuration) {
    struct Case {
        double now, start, end;
        std::int32_t percent;
        const char* text;
    };
    // Halfway to 75 is 37.5 and shows 37%, and 99.9 shows 99%, so the full number appears only at
    // the end. Times before the start or past the end are held to 0% and to the target. Equal
    // start and end give 0% instead of a division by zero.
    const std::vector<Case> cases{
        {0.0, 0.0, 1.0, 100, "0%"},   {0.5, 0.0, 1.0, 75, "37%"}, {0.999, 0.0, 1.0, 100, "99%"},
        {2.0, 0.0, 1.0, 100, "100%"}, {5.0, 5.0, 5.0, 100, "0%"}, {-1.0, 0.0, 1.0, 100, "0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EquipmentUpgradeAnimationsView::PercentsText(c.now, c.start, c.end, c.percent), c.text)
            << c.now << " of " << c.start << ".." << c.end;
}

// One opening, two tries: a failure (the drawn animation, the server's level in the message), then a
// success below the last level that returns to the popup with the next preview, then a success to the
// last level whose close closes the popup.
TEST_F(EquipmentUpgradePopupTest, TheResultCycleReturnsToTheReadyPopupAndAnnouncesEachResult) {
    // Enough for all three tries, so no press is diverted to the shop.
    Hold("currency_perk_draft", 100);
    Hold("currency_glory_fragments", 10);
    auto sword = Piece("sword", 1);
    auto* view = Open(sword);
    auto* animations = view->equipmentUpgradeAnimationsView.Get();
    auto* animator = animations->animator.Get();
    ASSERT_TRUE(FramesUntil(*view, AnimState::ReadyToUpgrade));
    EXPECT_EQ(view->upgradedEquipmentDrawer->levelText->GetText(), "II") << "the next level's preview";

    // The drawn number is zero-based and the animator's index starts at one, so a draw of 2 must
    // set index 3.
    random->next = 2;
    // The service answers with the level the piece already has, which counts as a failed try.
    manager->upgradeTo = 1;
    view->upgradeButtons.front()->Press();
    Frames(1);
    EXPECT_EQ(animations->AnimationState(), AnimState::InFailProcess);
    EXPECT_EQ(animator->GetInteger("FailAnimationIndex"), 3);
    EXPECT_TRUE(animator->GetBool("FailVisible"));
    // Neither a second press nor a close may act while the failure plays. One recorded call proves
    // that the press sent nothing, and reaching Fail below proves that the close did not cut the
    // animation short.
    view->upgradeButtons.front()->Press();
    view->ProcessClickClose();
    EXPECT_EQ(manager->calls.size(), 1u) << "presses during the animation are ignored";
    ASSERT_TRUE(FramesUntil(*view, AnimState::Fail));
    EXPECT_EQ(messages->sent, std::vector<std::string>{"failed 1->1"});
    view->ProcessClickClose();
    // The close changes the state and clears the animator's flag at once, with no frame run in
    // between; getting back to ready then takes frames.
    EXPECT_EQ(animations->AnimationState(), AnimState::ExitingFromFail);
    EXPECT_FALSE(animator->GetBool("FailVisible"));
    ASSERT_TRUE(FramesUntil(*view, AnimState::ReadyToUpgrade));

    manager->upgradeTo = 2;
    view->upgradeButtons.front()->Press();
    ASSERT_TRUE(FramesUntil(*view, AnimState::Success));
    EXPECT_EQ(messages->sent.back(), "success 1->2");
    EXPECT_EQ(animations->equipmentToUpgradeDrawer->levelText->GetText(), "I") << "the snapshot before";
    EXPECT_EQ(animations->upgradedEquipmentDrawer->levelText->GetText(), "II");
    view->ProcessClickClose();
    ASSERT_TRUE(FramesUntil(*view, AnimState::ReadyToUpgrade));
    EXPECT_TRUE(view->IsVisible());
    // Level 3 is still ahead, so the popup stays open and both drawers move on by one level.
    EXPECT_EQ(view->equipmentToUpgradeDrawer->levelText->GetText(), "II");
    EXPECT_EQ(view->upgradedEquipmentDrawer->levelText->GetText(), "III");

    // Level 3 is the last one and leaves no next preview to return to, so this close takes the
    // other path.
    manager->upgradeTo = 3;
    view->upgradeButtons.front()->Press();
    ASSERT_TRUE(FramesUntil(*view, AnimState::Success));
    view->ProcessClickClose();
    Frames(2);
    EXPECT_FALSE(view->IsVisible()) << "a success to the last level closes the popup";
    EXPECT_EQ(messages->sent, (std::vector<std::string>{"failed 1->1", "success 1->2", "success 2->3"}));
}

TEST_F(EquipmentUpgradePopupTest, AFailureThatUsedTheLastTalismanTurnsTheToggleOffOnClose) {
    Hold("currency_perk_draft", 100);
    Hold("currency_glory_fragments", 10);
    // Set before Open so that the toggle starts on and the single talisman is spent by the first
    // try.
    Hold(Gameplay::Equipment::IEquipmentManager::FuseItemId, 1);
    auto* view = Open(Piece("sword", 1));
    ASSERT_TRUE(FramesUntil(*view, AnimState::ReadyToUpgrade));
    // The toggle and the button that offers a talisman exclude each other: the toggle shows while
    // one is held, the button when none is.
    EXPECT_TRUE(view->useTalismanToggle->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->getTalismanButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->useTalismanToggle->IsOn());

    manager->upgradeTo = 1;
    view->upgradeButtons.front()->Press();
    ASSERT_TRUE(FramesUntil(*view, AnimState::Fail));
    EXPECT_EQ(manager->calls, std::vector<std::string>{"upgrade sword tutorial=0 fuse=1"});
    // The holding drops after the result and before the close, and the checks below run without a
    // frame, so the popup must be up to date when the close returns.
    Hold(Gameplay::Equipment::IEquipmentManager::FuseItemId, 0);  // the service took it
    view->ProcessClickClose();
    EXPECT_FALSE(model->UseFuse());
    EXPECT_FALSE(view->useTalismanToggle->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->getTalismanButton->GetGameObject()->ActiveSelf());
    view->getTalismanButton->Press();
    // The button names itself GetTalisman here, while the same purchase opened by a failed price
    // check is named after the upgrade button.
    EXPECT_EQ(shop->opened, std::vector<std::string>{"talisman GetTalisman EquipmentUpgradePopupView"});
}

TEST_F(EquipmentUpgradePopupTest, ARefusedUpgradeStartsNoAnimationAndThePopupStaysReady) {
    Hold("currency_perk_draft", 100);
    Hold("currency_glory_fragments", 10);
    auto* view = Open(Piece("sword", 1));
    ASSERT_TRUE(FramesUntil(*view, AnimState::ReadyToUpgrade));
    manager->upgradeTo = std::nullopt;
    view->upgradeButtons.front()->Press();
    // Gives an animation or a message started by mistake the time to show itself before the
    // checks.
    Frames(5);
    EXPECT_EQ(view->equipmentUpgradeAnimationsView->AnimationState(), AnimState::ReadyToUpgrade);
    EXPECT_TRUE(messages->sent.empty());
    // The view catches the exception and logs it, so a refusal ends in an error line with the
    // service's text instead of leaving the press.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "EquipmentUpgradePopupView upgrade failed: refused"));
    view->ProcessClickClose();
    Frames(2);
    EXPECT_FALSE(view->IsVisible()) << "a close when ready closes the popup";
}

}  // namespace
}  // namespace EquipmentUITests
