/*
 * Drives a countdown with hand-stepped frames and checks its text, progress bar, animator triggers
 * and callbacks. A countdown starts either from a duration or from an end time on the server's
 * clock; both show the time left at once, update it each second, and finish by calling the
 * completion callback. The second fixture extends the first with a frozen device clock and a
 * server clock set an hour ahead, so that counting on the wrong clock is visible.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "UI/UIElements/UITimer.h"
#include "Utils/AnimatorHashes.h"

namespace UITests {
namespace {

using namespace std::chrono_literals;
using UI::UIElements::UITimer;
using Span = Utils::TimeSpan;

// Lets the tests give computed or fractional durations as a plain number of seconds.
Span S(double seconds) {
    return std::chrono::duration_cast<Span>(std::chrono::duration<double>(seconds));
}

class UITimerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The arguments are days, hours, minutes and seconds, in that order. The short format
        // skips {0}, and any other term has no translation.
        Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
            if (term == "ui_timer_dhms") return "{0}d {1:00}:{2:00}:{3:00}";
            if (term == "ui_timer_hms") return "{1:00}:{2:00}:{3:00}";
            return std::nullopt;
        });
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("timer");
        // The object stays inactive while it is wired, so the timer is first enabled with its text
        // and animator in place.
        object->SetActive(false);
        timer = object->AddComponent<UITimer>();
        text = object->AddComponent<Engine::Text>();
        timer->timers = {text};
        animator = object->AddComponent<Engine::Animator>();
        for (const char* name : {"Init", "Alarm", "Out"})
            animator->AddParameter(name, Engine::AnimatorControllerParameterType::Trigger);
        timer->animator = animator;
        object->SetActive(true);
    }
    void TearDown() override {
        Engine::Localize::SetTranslator(nullptr);
        EngineFixture::TearDown();
    }
    // Reads a trigger and clears it, so a second call reports only what was set since the first.
    bool Fired(const char* trigger) {
        const bool set = animator->GetBool(trigger);
        animator->ResetTrigger(trigger);
        return set;
    }

    UITimer* timer = nullptr;
    Engine::Text* text = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(UITimerTest, ADurationCountsDownOncePerSecondThenCompletes) {
    std::vector<double> updates;
    int completed = 0;
    timer->StartTimer(
        3s, 3s, [&](Span left) { updates.push_back(std::chrono::duration<double>(left).count()); },
        [&] { ++completed; });
    EXPECT_TRUE(Fired("Init"));
    EXPECT_TRUE(Fired("Alarm"));
    EXPECT_EQ(text->GetText(), "0d 00:00:03");
    // Two half-second frames make one tick.
    Frames(2, 0.5f);
    EXPECT_EQ(text->GetText(), "0d 00:00:02");
    EXPECT_FALSE(Fired("Alarm"));
    Frames(4, 0.5f);
    EXPECT_EQ(text->GetText(), "0d 00:00:00");
    EXPECT_TRUE(Fired("Out"));
    EXPECT_EQ(completed, 1);
    // The update callback gets 3, 2 and 1 but not 0: the last tick shows zero and goes to the
    // completion callback instead.
    EXPECT_EQ(updates, (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(UITimerTest, ANothingLeftDurationCompletesAtOnceWithoutUpdates) {
    int updates = 0;
    int completed = 0;
    // With nothing left the callbacks run inside StartTimer, so no frame is needed before the
    // checks.
    timer->StartTimer(
        0s, 10s, [&](Span) { ++updates; }, [&] { ++completed; });
    EXPECT_TRUE(Fired("Init"));
    EXPECT_TRUE(Fired("Out"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 0);
}

TEST_F(UITimerTest, StartingAgainSilencesTheFirstCountdown) {
    int first = 0;
    int second = 0;
    timer->StartTimer(2s, 2s, nullptr, [&] { ++first; });
    timer->StartTimer(10s, 10s, nullptr, [&] { ++second; });
    Frames(10, 0.5f);  // 5 s: the first would have ended
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    // This makes 11 s in all, past the 10 s of the second countdown, which must complete exactly
    // once.
    Frames(12, 0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UITimerTest, DisablingStopsTheCountdown) {
    int completed = 0;
    timer->StartTimer(2s, 2s, nullptr, [&] { ++completed; });
    // Switching the object back on must not resume the countdown; the 5 s that follow would have
    // been enough to finish its 2 s.
    timer->GetGameObject()->SetActive(false);
    timer->GetGameObject()->SetActive(true);
    Frames(10, 0.5f);
    EXPECT_EQ(completed, 0);
}

TEST_F(UITimerTest, TheShortFormatAppliesBelowOneDayAndPartsAreTruncated) {
    timer->lessDayTimer = true;
    // The 10.7 s show as 10, cut off and not rounded up to 11.
    timer->StartTimer(S(23 * 3600 + 59 * 60 + 10.7), S(86400));
    EXPECT_EQ(text->GetText(), "23:59:10");
    // Exactly one day is no longer below a day, so the long format returns even with the short one
    // allowed.
    timer->StartTimer(S(86400), S(86400));
    EXPECT_EQ(text->GetText(), "1d 00:00:00");
    timer->localizeFormat = false;
    // Without localization the format is used literally: 125 s is 2 minutes and 5 seconds, and {2}
    // picks the minutes.
    timer->timerFormat = "{2}m";
    timer->lessDayTimer = false;
    timer->StartTimer(S(125), S(125));
    EXPECT_EQ(text->GetText(), "2m");
    timer->localizeFormat = true;
    // With localization on, the same field is a term to look up, and a term without a translation
    // leaves the text empty.
    timer->timerFormat = "unknown_term";
    timer->StartTimer(S(5), S(5));
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(UITimerTest, TheBarShowsTheElapsedOrTheRemainingPart) {
    auto* bar = Engine::GameObject::Create("bar")->AddComponent<UI::UIElements::ProgressBar>();
    timer->progress = bar;
    // The second argument is the full length: 15 s left of 60 means 45 s elapsed, or 0.75.
    // Inverted, the bar shows the remaining 15/60, or 0.25.
    timer->StartTimer(15s, 60s);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.75f);
    timer->invertedProgress = true;
    timer->StartTimer(15s, 60s);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.25f);
    timer->StopTimer();
    // Cleaning empties the text and leaves the bar full at 1, here with the inverted setting still
    // on.
    timer->Clean();
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 1.0f);
    EXPECT_EQ(text->GetText(), "");
    timer->SetProgressVisible(false);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(UITimerTest, TheTimeParameterReceivesTheText) {
    auto* label = Engine::GameObject::Create("label");
    label->AddComponent<Engine::Text>();
    auto* localize = label->AddComponent<Engine::Localize>();
    // The placeholder is filled with the finished text of the timer, so the surrounding sentence
    // stays in the label.
    localize->SetLiteral("Ends in {[time]}");
    timer->timerParameter = localize;
    timer->StartTimer(61s, 61s);
    EXPECT_EQ(localize->ShownText(), "Ends in 0d 00:01:01");
}

// The server's clock runs an hour ahead of the device's, which is frozen and moved by the test.
class UITimerEndTimeTest : public UITimerTest {
protected:
    void SetUp() override {
        UITimerTest::SetUp();
        // The clock is frozen before the server time is derived from it, which keeps the
        // difference at exactly one hour.
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint{} + std::chrono::hours(500000));
        network = std::make_shared<CoreTests::NetworkManagerDouble>(CoreTests::MakeEventLog(), "network");
        network->ServerTime().SetTime(ServerNow() + std::chrono::hours(1));
        Core::App::SetNetworkManager(network);
    }
    void TearDown() override {
        // The frozen clock is global and would otherwise stay in force for later tests.
        Engine::Clock::UseSystemClock();
        UITimerTest::TearDown();
    }
    // Gives the device's current time in the type used for server times; SetUp adds the hour on
    // top.
    static Wire::DateTime ServerNow() {
        return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
    }
    // One second of game time and of the device's clock, in two frames.
    void Second() {
        for (int i = 0; i < 2; ++i) {
            // The clock moves before the frame runs, so a tick in that frame already reads the new
            // time.
            Engine::Clock::AdvanceBy(500ms);
            Frames(1, 0.5f);
        }
    }
    std::shared_ptr<CoreTests::NetworkManagerDouble> network;
};

TEST_F(UITimerEndTimeTest, CountsDownToTheEndOnTheServersClock) {
    std::vector<double> updates;
    int completed = 0;
    // Measured on the device's clock this end is 1:00:03 away, so a countdown using that clock
    // would show the extra hour.
    const auto end = network->ServerTime().CurrentServerTime() + 3s;
    timer->StartTimer(
        end, 60s, [&](Span left) { updates.push_back(std::chrono::duration<double>(left).count()); },
        [&] { ++completed; });
    EXPECT_TRUE(Fired("Init"));
    EXPECT_TRUE(Fired("Alarm"));
    EXPECT_EQ(text->GetText(), "0d 00:00:03") << "the device's clock is an hour behind and does not count";
    Second();
    EXPECT_EQ(text->GetText(), "0d 00:00:02");
    Second();
    Second();
    EXPECT_EQ(text->GetText(), "0d 00:00:00");
    EXPECT_TRUE(Fired("Out"));
    EXPECT_FALSE(Fired("Alarm"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, (std::vector<double>{3.0, 2.0, 1.0}));
    EXPECT_FALSE(timer->IsCounting());
}

TEST_F(UITimerEndTimeTest, AServerClockCorrectionShowsAtTheNextTick) {
    int completed = 0;
    timer->StartTimer(network->ServerTime().CurrentServerTime() + 10s, 10s, nullptr, [&] { ++completed; });
    // The server jumps ahead by 8 s, but the text changes only with the next tick: 10 less 8 less
    // the second that passed leaves 1.
    network->ServerTime().SetTime(network->ServerTime().CurrentServerTime() + 8s);
    EXPECT_EQ(text->GetText(), "0d 00:00:10");
    Second();
    EXPECT_EQ(text->GetText(), "0d 00:00:01");
    Second();
    EXPECT_EQ(completed, 1);
}

TEST_F(UITimerEndTimeTest, AnEndAlreadyPassedCompletesAtOnceWithoutUpdates) {
    int updates = 0;
    int completed = 0;
    timer->StartTimer(
        network->ServerTime().CurrentServerTime() - 1s, 10s, [&](Span) { ++updates; }, [&] { ++completed; });
    EXPECT_TRUE(Fired("Init"));
    EXPECT_TRUE(Fired("Out"));
    // The end lies 1 s in the past, yet the text stops at zero and shows no negative time.
    EXPECT_EQ(text->GetText(), "0d 00:00:00");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updates, 0);
}

TEST_F(UITimerEndTimeTest, WithoutANetworkManagerStartingFailsAndTheRunningCountdownIsStopped) {
    int completed = 0;
    timer->StartTimer(5s, 5s, nullptr, [&] { ++completed; });
    Core::App::SetNetworkManager(nullptr);
    // An end time cannot be measured without the server's clock, so the start throws. The earlier
    // 5 s countdown is stopped all the same, and the 6 s of frames below confirm that it does not
    // complete.
    EXPECT_THROW(timer->StartTimer(ServerNow() + 5s, 5s), std::logic_error);
    EXPECT_FALSE(timer->IsCounting());
    Frames(12, 0.5f);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace UITests
