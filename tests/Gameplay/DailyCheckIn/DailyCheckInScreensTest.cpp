/*
 * Checks the daily check-in from the inside out: first the pure calculations for the current
 * reward, the scroll position and the progress line, then the popup models, then the reward card.
 * The models talk to a service double whose answer to a take stays open until the test completes
 * it, which makes the time between click and answer visible. A frame is run after each answer so
 * that the waiting code can go on. The card draws through an environment double that records what
 * it was asked for and what it made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clock.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInGeometry.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/GameConstants.h"
#include "Tasks/TaskCompletionSource.h"

namespace DailyCheckInTests {
namespace {

using Gameplay::DailyCheckIn::DailyCheckInReward;
using Gameplay::DailyCheckIn::UI::DailyCheckInGeometry;
using Gameplay::DailyCheckIn::UI::DailyCheckInPopupViewModel;
using Gameplay::DailyCheckIn::UI::DailyRewardPopupViewModel;

// The next index is the last one plus one, within a list of five. After 1 comes 2; after 4 the sum
// 5 is past the end, so the series starts again at 0. A missed period also goes back to 0,
// whatever was taken before. Only these two count as a reset: a first visit starts at 0 without
// one.
TEST(DailyCheckInGeometryTest, TheCurrentRewardFollowsTheSeries) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> last;
        bool failed;
        std::int32_t index;
        bool reset;
    };
    const std::vector<Case> cases = {
        {"first ever", std::nullopt, false, 0, false},
        {"series goes on", 1u, false, 2, false},
        {"last of the list taken", 4u, false, 0, true},
        {"a missed period", 1u, true, 0, true},
    };
    for (const auto& c : cases) {
        const auto current = DailyCheckInGeometry::CurrentReward(c.last, c.failed, 5);
        EXPECT_EQ(current.index, c.index) << c.name;
        EXPECT_EQ(current.wasReset, c.reset) << c.name;
    }
}

// The position is the card's centre minus half the viewport, divided by the content width beyond
// the viewport, and held between 0 and 1.
TEST(DailyCheckInGeometryTest, CenteringClampsToTheScrollRange) {
    // Padding 500, viewport 1000, content 2200: card x 700 gives (500 + 700 - 500) / 1200.
    EXPECT_FLOAT_EQ(DailyCheckInGeometry::CenterOnReward(500, 700, 1000, 2200), 700.0f / 1200.0f);
    // The edges: x 0 gives exactly 0; x 5000 gives 5000 / 1200, cut to 1. Content of 900 in a
    // viewport of 1000 leaves nothing to scroll, so the answer is 0 rather than a division by a
    // negative range. With x -300 the sum 100 - 300 - 500 is below zero and is cut to 0.
    EXPECT_FLOAT_EQ(DailyCheckInGeometry::CenterOnReward(500, 0, 1000, 2200), 0.0f);
    EXPECT_FLOAT_EQ(DailyCheckInGeometry::CenterOnReward(500, 5000, 1000, 2200), 1.0f);
    EXPECT_FLOAT_EQ(DailyCheckInGeometry::CenterOnReward(0, 100, 1000, 900), 0.0f);
    EXPECT_FLOAT_EQ(DailyCheckInGeometry::CenterOnReward(100, -300, 1000, 2000), 0.0f);
}

// Positions are centres. The background runs from the first card to the last, so its centre is
// (100 + 700) / 2 = 400 and its width 600, whatever has been collected.
TEST(DailyCheckInGeometryTest, TheProgressLineJoinsTheCollectedStepsAndSpansAllCards) {
    const std::vector<float> xs = {100, 300, 500, 700};
    for (std::int32_t current : {0, 2, 3, 9}) {
        const auto line = DailyCheckInGeometry::Progress(xs, current);
        EXPECT_FLOAT_EQ(line.background.x, 400);
        EXPECT_FLOAT_EQ(line.background.width, 600);
        EXPECT_EQ(line.checkpoints, xs);
        // Four cards have three gaps, so a current index of 9 still gives three segments and 0
        // gives none. The first segment joins 100 and 300: centre 200, width 200.
        ASSERT_EQ(line.segments.size(), static_cast<std::size_t>(std::min(current, 3))) << current;
        for (std::size_t i = 0; i < line.segments.size(); ++i) {
            EXPECT_FLOAT_EQ(line.segments[i].x, 200 + 200 * static_cast<float>(i));
            EXPECT_FLOAT_EQ(line.segments[i].width, 200);
        }
    }
}

// A service whose state the tests set directly through its public fields; it records the takes and
// leaves their outcome to the test.
class Service final : public Gameplay::DailyCheckIn::IDailyCheckInService {
public:
    // The four rewards have equal contents but are separate objects, so a comparison of pointers
    // tells which one was picked.
    Service() {
        for (int i = 0; i < 4; ++i)
            rewards.push_back(
                std::make_shared<DailyCheckInReward>(Gameplay::Ads::RewardWithAd{}, "v", 1, false));
    }
    void Initialize() override {}
    const std::vector<std::shared_ptr<DailyCheckInReward>>& GetRewards() const override { return rewards; }
    // Notes the kind of take before it waits, so the call can be checked while the answer is still
    // open. An exception set on the source comes out of the await and reaches the caller.
    Tasks::Task<bool> TryTakeReward(bool watchAd) override {
        takes.push_back(watchAd);
        co_return co_await next.Task();
    }
    bool TryShowDailyCheckIn() override { return false; }
    bool CanTakeReward() const override { return true; }
    bool IsDailyPeriodFailed() const override { return failed; }
    bool IsVipFree() const override { return false; }
    std::optional<std::uint32_t> LastActivatedRewardIndex() const override { return last; }
    Wire::TimeSpan NextRewardPeriod() const override { return std::chrono::hours(24); }
    void Dispose() override {}

    std::vector<std::shared_ptr<DailyCheckInReward>> rewards;
    std::optional<std::uint32_t> last;
    bool failed = false;
    std::vector<bool> takes;
    // Completes only once; a test that needs several answers has to put in a new source before
    // each take.
    Tasks::TaskCompletionSource<bool> next;
};

class DailyCheckInScreensTest : public CoreTests::EngineFixture {
protected:
    std::shared_ptr<DailyRewardPopupViewModel> RewardPopup() {
        return std::make_shared<DailyRewardPopupViewModel>(service->rewards[1], service,
                                                           [this] { ++closes; });
    }
    std::shared_ptr<Service> service = std::make_shared<Service>();
    int closes = 0;
};

// The clock is set to one second before the end of a 24-hour period counted from the start
// constant, so one second must remain. It is set before the model is made, because the period is
// the one the popup opened in.
TEST_F(DailyCheckInScreensTest, ThePopupClosesAtTheEndOfThePeriodItOpenedInOnTheDeviceClock) {
    const auto start = GameShared::GameConstants::StartOfWednesday;
    Engine::Clock::SetUtcNow(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        start + std::chrono::hours(24 * 3) - std::chrono::seconds(1)));
    // Last index 2 of four rewards leads to 3, the end of the list, still without starting again.
    service->last = 2u;
    DailyCheckInPopupViewModel model(service, nullptr);
    EXPECT_EQ(model.CurrentRewardIndex(), 3);
    EXPECT_EQ(model.CurrentReward(), service->rewards[3]);
    EXPECT_EQ(model.GetTimeUntilPeriodExpiration(), std::chrono::seconds(1));
    // The set time is shared by the whole process, so the system clock is restored for the tests
    // that follow.
    Engine::Clock::UseSystemClock();
}

// Closing and giving the buttons back are separate outcomes: NotAllowed does both, a plain "not
// granted" or another refusal only gives the buttons back, and a granted reward closes with the
// buttons still taken.
TEST_F(DailyCheckInScreensTest, ATakeRunsOnceAtATimeAndEveryFailureGivesTheButtonsBack) {
    struct Case {
        const char* name;
        // Each case fills exactly one of the two optionals; the branch below completes the take
        // with a value or with an exception accordingly.
        std::optional<bool> granted;                   // the service's answer, or
        std::optional<GameShared::RpcErrorCode> code;  // its refusal
        bool closed;
        bool takenAfter;
    };
    const std::vector<Case> cases = {
        {"granted", true, std::nullopt, true, true},
        {"not granted (no ad)", false, std::nullopt, false, false},
        {"NotAllowed", std::nullopt, GameShared::RpcErrorCode::NotAllowed, true, false},
        {"another refusal", std::nullopt, GameShared::RpcErrorCode::ProgressNotFound, false, false},
    };
    for (const auto& c : cases) {
        service->next = Tasks::TaskCompletionSource<bool>();
        service->takes.clear();
        closes = 0;
        auto model = RewardPopup();
        // The second click comes while the first take is still waiting. Only the doubled one
        // reaches the service, so the record holds a single true, and the reward counts as taken
        // before any answer.
        model->ProcessClickGetX2Button();
        model->ProcessClickGetButton();
        EXPECT_EQ(service->takes, std::vector<bool>{true}) << c.name;
        EXPECT_TRUE(model->RewardTaken()) << c.name;
        if (c.granted)
            service->next.TrySetResult(*c.granted);
        else
            service->next.TrySetException(std::make_exception_ptr(GameShared::ExceptionWithCode(*c.code)));
        Frames(1);
        EXPECT_EQ(closes, c.closed ? 1 : 0) << c.name;
        EXPECT_EQ(model->RewardTaken(), c.takenAfter) << c.name;
    }
}

TEST_F(DailyCheckInScreensTest, AFailureOtherThanTheServersAlsoGivesTheButtonsBack) {
    auto model = RewardPopup();
    // Called directly rather than through a click, so that the test holds the task and can see
    // that the exception is passed on after the buttons have been given back.
    auto take = model->TakeReward(false);
    service->next.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    Frames(1);
    EXPECT_THROW(take.Result(), std::runtime_error);
    EXPECT_FALSE(model->RewardTaken());
    EXPECT_EQ(closes, 0);
}

// The card's reward visual: the plain reward (not the ad-doubled one) with the card's count, made from the
// template of the visual the reward controller names; a visual it refuses leaves no card and says why.
class RewardCards final : public Gameplay::Shop::UI::IGiftCardEnvironment {
public:
    // Refuses one visual by throwing before anything is recorded. For the others the text is built
    // first, because the items are moved into the result afterwards. At least one item is
    // required: an empty list would throw at the first access.
    std::optional<Gameplay::Shop::Configs::RewardWithCountConfig> RewardConfig(
        const std::string& visual, std::uint32_t count,
        std::vector<Gameplay::Items::InventoryItemPair> items) override {
        if (visual == "no_product")
            throw std::out_of_range("GetRewardWithCountConfig product not found: " + visual);
        asked.push_back(visual + " x" + std::to_string(count) + " " + items.at(0).Id() + " " +
                        std::to_string(items.at(0).Count()));
        return Gameplay::Shop::Configs::RewardWithCountConfig("reward_blood", count, 0, false,
                                                              std::move(items));
    }
    std::string CardTemplate(const std::string&) override { return "ShopProductCard"; }
    // The visual drawer is added here because the card is expected to find it on the object it
    // receives.
    Engine::GameObject* CreateObject(const std::string& id, Engine::Transform* parent) override {
        auto* object = Engine::GameObject::Create(id, parent);
        object->AddComponent<Gameplay::Shop::UI::RewardVisualDataDrawer>();
        // Keeps the pointers even after the objects are destroyed, so only the number of entries
        // may be relied on, not what they point to.
        made.push_back(object);
        return object;
    }
    void DestroyObject(Engine::GameObject* object) override { Engine::Object::Destroy(object); }
    std::vector<std::string> asked;
    std::vector<Engine::GameObject*> made;
};

// Draws the same card three times: a first visual, an equal one that must replace it, and a
// refused one that must leave the container empty.
TEST_F(DailyCheckInScreensTest, ACardShowsThePlainRewardsVisualAndReplacesItOnTheNextDraw) {
    auto* card =
        Engine::GameObject::Create("Card")->AddComponent<Gameplay::DailyCheckIn::UI::DailyRewardCardDrawer>();
    card->_rewardContainer = Engine::GameObject::Create("Reward", card->GetTransform())->GetTransform();
    auto cards = std::make_shared<RewardCards>();
    card->SetEnvironment(cards);
    Gameplay::Ads::RewardWithAd reward;
    // The two amounts differ so that the record shows which was used: 40 is the plain reward, 80
    // the one with the ad.
    reward.Reward = {{"currency_blooddrop", 40}};
    reward.RewardWithAdWatched = {{"currency_blooddrop", 80}};
    card->Draw(DailyCheckInReward(reward, "blood_pack_small", 40, false));
    EXPECT_EQ(cards->asked, std::vector<std::string>{"blood_pack_small x40 currency_blooddrop 40"});
    ASSERT_NE(card->InstantiatedObject(), nullptr);
    EXPECT_EQ(card->InstantiatedObject()->GetTransform()->Parent(), card->_rewardContainer.Get());
    ASSERT_NE(card->InstantiatedDrawer(), nullptr);
    EXPECT_EQ(card->InstantiatedDrawer()->Target()->RewardWithCountConfig.Count(), 40u);

    auto* first = card->InstantiatedObject();
    // The data is the same as before, yet a second object is expected: a draw rebuilds the visual
    // without comparing. A frame passes before the children are counted, so that the removal of
    // the first has taken effect.
    card->Draw(DailyCheckInReward(reward, "blood_pack_small", 40, false));
    Frames(1);
    EXPECT_EQ(cards->made.size(), 2u);
    EXPECT_NE(card->InstantiatedObject(), first);
    EXPECT_EQ(card->_rewardContainer->ChildCount(), 1u) << "the earlier visual is gone";

    // The exception must not leave Draw. The old visual goes even though no new one can be made,
    // and the reason ends up in the log.
    card->Draw(DailyCheckInReward(reward, "no_product", 40, false));
    Frames(1);
    EXPECT_EQ(card->InstantiatedObject(), nullptr);
    EXPECT_EQ(card->_rewardContainer->ChildCount(), 0u);
    // Compares the whole list of errors, so it also proves that the two earlier draws logged none.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{
                  "DailyRewardCardDrawer GetRewardWithCountConfig product not found: no_product"});
}

}  // namespace
}  // namespace DailyCheckInTests
