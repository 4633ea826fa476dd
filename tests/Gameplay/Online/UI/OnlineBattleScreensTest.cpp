// The PvP battle's shipped screens: the UI provider's HUD and splashes with what each does once shown and
// closed, and the turn countdown.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Texture.h"
#include "Engine/Time.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"
#include "Gameplay/Online/UI/PvpTurnCountdown.h"
#include "Gameplay/Online/UI/PvpTurnTimerView.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/Doubles/ShippedUI.h"
#include "UI/uGUIManager/LoadingManager.h"

namespace {

using Gameplay::Items::InventoryItemPair;
using Gameplay::NewBattle::View::UI::Popups::IBattleSplashEnvironment;
using Gameplay::NewBattle::View::UI::Popups::PvpNewBattleUI;
using Gameplay::NewBattle::View::UI::Popups::SplashLosePopupView;
using namespace Gameplay::Online::UI;
using GameShared::User::Data::OtherRivuruvDto;

class AnnouncingSplashes final : public IBattleSplashEnvironment {
public:
    // Keeps a reference, not a copy: the log belongs to the fixture and must outlive every
    // provider holding this object.
    explicit AnnouncingSplashes(std::vector<std::string>& calls) : _calls(calls) {}
    void GiveReward(const std::vector<InventoryItemPair>& r) override {
        _calls.push_back("GiveReward " + std::to_string(r.size()));
    }
    void ShowRewardNotification(const std::vector<InventoryItemPair>& r) override {
        _calls.push_back("ShowRewardNotification " + std::to_string(r.size()));
    }
    // The three health values differ so that the lose splash's counter, expected as "30/90/100",
    // shows each one in its own place.
    std::uint32_t CurrentHealth() const override { return 30; }
    std::uint32_t MaxHealth() const override { return 90; }
    std::uint32_t HealthLimit() const override { return 100; }
    bool IsScenarioLocation() const override { return false; }
    std::int32_t BloodDrops() const override { return 0; }
    Engine::Subscription OnBloodDropsChanged(std::function<void()> handler) override {
        return changed.Subscribe(std::move(handler));
    }
    void ReplayLocation() override { _calls.push_back("ReplayLocation"); }
    void RestoreHealth() override {}
    void OpenBloodShop() override {}
    // Completes at once and logs nothing; the tests watch the way out through the "LeaveToMenu"
    // entry instead.
    Tasks::Task<void> LeaveLocationAsync() override { co_return; }
    Engine::Event<> changed;

private:
    std::vector<std::string>& _calls;
};

// Joins layer numbers with commas and no trailing one: {1, 2} gives "1,2" and an empty list gives
// "".
std::string Layers(const std::vector<std::uint32_t>& layers) {
    std::string text;
    for (auto l : layers) text += (text.empty() ? "" : ",") + std::to_string(l);
    return text;
}

// Picks which of the provider's asynchronous dependencies throws. Tests set it through the
// fixture's field, and the failure trace prints its number, so Progress appears as 1.
enum class Fails { Nothing, Progress, Profile, Portrait };

class OnlineBattleScreensTest : public CoreTests::EngineFixture {
protected:
    // The base set-up comes first because the shipped UI is built on the runtime it provides.
    void SetUp() override {
        EngineFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        portrait = std::make_shared<Engine::Texture2D>(4, 4);
    }
    // Teardown runs against the order of creation: the provider holds the UI manager, and the UI
    // was built on the runtime, so each goes before what it depends on.
    void TearDown() override {
        provider.reset();
        shipped.reset();
        EngineFixture::TearDown();
    }

    // Wires a provider whose every way out writes into one shared list, which lets tests check
    // order across different dependencies. The lambdas read the fixture's fields when called, not
    // now, so a test may still change them after this returns.
    std::shared_ptr<OnlineBattleUIProvider> MakeProvider() {
        OnlineBattleUIProvider::Dependencies d;
        d.uiManager = shipped->ui;
        d.splashEnvironment = std::make_shared<AnnouncingSplashes>(calls);
        d.finishBattleView = [this] { calls.push_back("FinishBattleView"); };
        d.leaveToMenu = [this] { calls.push_back("LeaveToMenu"); };
        // Logs first, then waits if a test has set up a pending source, and throws only after that
        // wait. The captured pointer lives in the closure rather than in the coroutine's frame, so
        // the stored function has to outlive a suspended call.
        d.updatePlayerProgress = [this]() -> Tasks::Task<void> {
            calls.push_back("UpdatePlayerProgress");
            if (progress) co_await progress->Task();
            if (fails == Fails::Progress) throw std::runtime_error("no progress");
        };
        // Throws before building a profile, or returns a fixed one. The numbers are chosen to be
        // recognisable in the portrait request: sect 2 here is expected there as SectId 3, and
        // level 12 stays 12.
        d.getOtherRivuruvProgress = [this](std::int64_t id) -> Tasks::Task<OtherRivuruvDto> {
            calls.push_back("GetOtherRivuruvProgress " + std::to_string(id));
            if (fails == Fails::Profile) throw std::runtime_error("no profile");
            OtherRivuruvDto profile;
            profile.Name = "Bran";
            profile.Clan = GameShared::User::Data::RivuruvClan::Aristo;
            profile.Gender = static_cast<GameShared::User::Data::RivuruvGender>(1);
            profile.Sect = static_cast<GameShared::User::Data::RivuruvSect>(2);
            profile.Level = 12;
            co_return profile;
        };
        // The look is stored before the possible throw, so a failing capture still leaves its
        // request on record.
        d.capturePortrait = [this](ProfileLook look) -> Tasks::Task<std::shared_ptr<Engine::Texture2D>> {
            looks.push_back(look);
            if (fails == Fails::Portrait) throw std::runtime_error("no portrait");
            co_return portrait;
        };
        auto config = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
        // The battle adds layer 8 and removes 1 and 2. Leaving it has to undo that with the lists
        // swapped, which is why the tests expect "+1,2 -8".
        config->cameraAddLayers = {8};
        config->cameraRemoveLayers = {1, 2};
        d.battleModuleConfig = config;
        d.changeGameplayCameraLayers = [this](const auto& add, const auto& remove) {
            calls.push_back("CameraLayers +" + Layers(add) + " -" + Layers(remove));
        };
        d.switchLocationUiToEmpty = [this] { calls.push_back("LocationUiToEmpty"); };
        d.switchLocationUiToMainLoop = [this] { calls.push_back("LocationUiToMainLoop"); };
        d.activateLocationCharacter = [this] { calls.push_back("LocationCharacterActive"); };
        return std::make_shared<OnlineBattleUIProvider>(std::move(d));
    }

    // Gives null both for an element that is absent and for one that exists but is hidden, so a
    // single null check covers "not on screen".
    template <class TView>
    TView* Shown(const char* id) {
        auto* view = shipped->ui->GetUiElement<TView>(id, false);
        return view && view->IsVisible() ? view : nullptr;
    }
    // True while at least one loading overlay is active, whichever caller opened it.
    bool Loading() const { return !shipped->ui->LoadingManager().ActiveViewModels().empty(); }

    std::unique_ptr<UITests::ShippedUI> shipped;
    std::vector<std::string> calls;
    // Empty means the progress update finishes without waiting. Once emplaced, it holds the
    // provider at that step until the test sets the result, which opens a window for looking at
    // the screen in between.
    std::optional<Tasks::TaskCompletionSource<void>> progress;
    Fails fails = Fails::Nothing;
    std::vector<ProfileLook> looks;
    std::shared_ptr<Engine::Texture2D> portrait;
    std::shared_ptr<OnlineBattleUIProvider> provider;
};

// The cast proves the HUD is the PvP kind and not merely some battle HUD, and the search through
// its children proves that the turn timer comes with it.
TEST_F(OnlineBattleScreensTest, TheProviderNamesThePvpHudWithItsCountdownAndTheDamageLayer) {
    provider = MakeProvider();
    auto* hud = provider->GetBattleUI();
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(dynamic_cast<PvpNewBattleUI*>(hud), nullptr);
    EXPECT_NE(hud->GetGameObject()->GetComponentInChildren<PvpTurnTimerView>(true), nullptr);
    EXPECT_NE(hud->roundIndexText.Get(), nullptr);
    EXPECT_NE(provider->GetDamageUI(), nullptr);
}

TEST_F(OnlineBattleScreensTest, TheWinSplashShowsTheBeatenOpponentsPortraitUnderTheLoadingOverlay) {
    provider = MakeProvider();
    // Must be set before the popup is requested, because the progress lambda checks for it at the
    // moment it is called.
    progress.emplace();
    auto shown = provider->ShowPopupWin({InventoryItemPair("currency_blood", 25)}, 202);
    Frames(1);
    // The progress update is still pending here, so the overlay is up while the splash is not yet
    // visible.
    EXPECT_TRUE(Loading());
    EXPECT_EQ(shipped->ui->LoadingManager().ActiveViewModels().back()->Mode(),
              ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent);
    EXPECT_EQ(shipped->ui->LoadingManager().ActiveViewModels().back()->LocalizationKey(), "loading");
    EXPECT_EQ(Shown<SplashWinOnlinePopupView>("PvPSplashEndWin"), nullptr);
    progress->TrySetResult();
    // Several frames let the remaining steps run after the release: profile, portrait, battle view
    // clean-up and the splash itself.
    Frames(3);
    auto* splash = Shown<SplashWinOnlinePopupView>("PvPSplashEndWin");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(splash->enemyAvatarImage->GetTexture(), portrait);
    EXPECT_EQ(splash->reward->_countText->GetText(), "25");
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].Name, "Bran");
    EXPECT_EQ(looks[0].ClanId, 2);
    EXPECT_EQ(looks[0].EntityId, 1);
    EXPECT_EQ(looks[0].SectId, 3) << "the sect id is one above the record's sect";
    EXPECT_EQ(looks[0].Level, 12);
    EXPECT_TRUE(looks[0].Initialized);
    // The whole list is compared, so order counts: progress is updated before the opponent's
    // profile is fetched, and the battle view is finished before the location's UI, camera layers
    // and character are restored.
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdatePlayerProgress", "GetOtherRivuruvProgress 202",
                                               "FinishBattleView", "LocationUiToEmpty",
                                               "CameraLayers +1,2 -8", "LocationCharacterActive"}));
    // Emptied so that the next comparison holds only what closing the splash causes.
    calls.clear();
    splash->closeButtons.front()->Press();
    Frames(2);
    // The server granted the rewards already: they are announced, not granted again.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ShowRewardNotification 1", "LocationUiToMainLoop", "LeaveToMenu"}));
}

// Each step of the preparation fails in turn, and the player must still get a splash that can be
// closed. The portrait stays empty even when only the progress update fails, although the later
// steps would succeed: the first failure ends the preparation.
TEST_F(OnlineBattleScreensTest, AFailureBeforeTheWinSplashStillShowsItAndTakesTheOverlayDown) {
    for (Fails failure : {Fails::Progress, Fails::Profile, Fails::Portrait}) {
        SCOPED_TRACE(static_cast<int>(failure));
        // Created anew in each round, so an error logged for one failure cannot satisfy the check
        // for the next.
        Engine::CapturingLogSink log;
        calls.clear();
        fails = failure;
        provider = MakeProvider();
        // No pending source exists in this test, so the progress step never waits, and the empty
        // reward list shows that a win without rewards works too.
        auto shown = provider->ShowPopupWin({}, 202);
        Frames(3);
        auto* splash = Shown<SplashWinOnlinePopupView>("PvPSplashEndWin");
        ASSERT_NE(splash, nullptr);
        EXPECT_FALSE(Loading());
        EXPECT_EQ(splash->enemyAvatarImage->GetTexture(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "OnlineBattleUIProvider ShowPopupWin"));
        splash->closeButtons.front()->Press();
        Frames(2);
        // Counts are used instead of the full list because the preparation calls depend on which
        // step failed. Leaving and finishing must each happen exactly once, on the error path as
        // well.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "LeaveToMenu"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "FinishBattleView"), 1);
    }
}

// Both rounds expect the same calls, so a failed progress update changes nothing the player sees
// on a loss. The opponent's profile is not requested here, since this splash has no portrait to
// fill.
TEST_F(OnlineBattleScreensTest, TheLoseSplashComesWithoutAnOverlayAndItsButtonLeavesTheRoom) {
    for (Fails failure : {Fails::Nothing, Fails::Progress}) {
        SCOPED_TRACE(static_cast<int>(failure));
        calls.clear();
        fails = failure;
        provider = MakeProvider();
        progress.emplace();
        auto shown = provider->ShowPopupLose();
        Frames(1);
        // Checked while the update is held back: unlike a win, a loss shows neither overlay nor
        // splash during the wait.
        EXPECT_FALSE(Loading());
        EXPECT_EQ(Shown<SplashLosePopupView>("PvPSplashEndLose"), nullptr);
        progress->TrySetResult();
        Frames(3);
        EXPECT_FALSE(Loading());
        auto* splash = Shown<SplashLosePopupView>("PvPSplashEndLose");
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(calls,
                  (std::vector<std::string>{"UpdatePlayerProgress", "FinishBattleView", "LocationUiToEmpty",
                                            "CameraLayers +1,2 -8", "LocationCharacterActive"}));
        EXPECT_EQ(splash->counter->GetText(), "30/90/100");
        calls.clear();
        ASSERT_EQ(splash->closeButtons.size(), 1u);
        splash->closeButtons.front()->Press();
        Frames(2);
        // No reward entry appears between the press and the exit, in contrast to the win splash,
        // which announces its rewards first.
        EXPECT_EQ(calls, (std::vector<std::string>{"LocationUiToMainLoop", "LeaveToMenu"}));
        progress.reset();
    }
}

TEST_F(OnlineBattleScreensTest, AProviderNeedsItsWaysOutOfTheBattle) {
    // Builds a fresh set for each use, because the provider takes it by move. The camera, location
    // and battle config entries are left unset, and the constructor is still expected to accept
    // the set.
    auto d = [this] {
        OnlineBattleUIProvider::Dependencies deps;
        deps.uiManager = shipped->ui;
        deps.splashEnvironment = std::make_shared<AnnouncingSplashes>(calls);
        deps.finishBattleView = [] {};
        deps.leaveToMenu = [] {};
        deps.updatePlayerProgress = []() -> Tasks::Task<void> { co_return; };
        deps.getOtherRivuruvProgress = [](std::int64_t) -> Tasks::Task<OtherRivuruvDto> { co_return {}; };
        deps.capturePortrait = [](ProfileLook) -> Tasks::Task<std::shared_ptr<Engine::Texture2D>> {
            co_return nullptr;
        };
        return deps;
    };
    // The baseline: the untouched set is accepted, so each throw below can only come from the one
    // entry that was dropped.
    EXPECT_NO_THROW(OnlineBattleUIProvider{d()});
    // Each function clears a single dependency. The constructor must refuse at once with
    // invalid_argument, rather than let the gap surface when a battle ends.
    for (auto drop : std::vector<std::function<void(OnlineBattleUIProvider::Dependencies&)>>{
             [](auto& x) { x.leaveToMenu = nullptr; }, [](auto& x) { x.finishBattleView = nullptr; },
             [](auto& x) { x.uiManager = nullptr; }, [](auto& x) { x.capturePortrait = nullptr; }}) {
        auto deps = d();
        drop(deps);
        EXPECT_THROW(OnlineBattleUIProvider{std::move(deps)}, std::invalid_argument);
    }
}

// The countdown on the device's clock, which the test freezes and moves.
class PvpTurnTimerTest : public CoreTests::EngineFixture {
protected:
    // The clock is pinned to a fixed moment before the timer exists, so time passes only when a
    // test moves it. The timer's parts are built by hand and assigned to its fields, as no shipped
    // layout is loaded here.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Clock::SetUtcNow(Engine::Clock::TimePoint{} + std::chrono::hours(1000));
        auto* object = Engine::GameObject::Create("Timer");
        timer = object->AddComponent<PvpTurnTimerView>();
        auto make = [&](const char* name) {
            return Engine::GameObject::Create(name, object->GetTransform());
        };
        auto* player = make("Player");
        auto* enemy = make("Enemy");
        timer->playerTimerRoot = player;
        timer->enemyTimerRoot = enemy;
        timer->playerTimerText = player->AddComponent<Engine::Text>();
        // The bars hang beside the two roots, not under them, so switching a root off leaves its
        // bar's own active state alone.
        timer->playerTimerProgressBar = make("PlayerBar")->AddComponent<Engine::Image>();
        timer->enemyTimerText = enemy->AddComponent<Engine::Text>();
        timer->enemyTimerProgressBar = make("EnemyBar")->AddComponent<Engine::Image>();
        timer->autoHitObject = make("AutoHit");
        Frames(1);
    }
    void TearDown() override {
        // The clock is shared by the whole process; left frozen, it would stop time for tests that
        // run afterwards.
        Engine::Clock::UseSystemClock();
        EngineFixture::TearDown();
    }
    // The time base for the end times given to StartTimer: they are absolute moments on this
    // scale, not durations.
    static float Now() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }
    // Moves the clock first and then runs one frame with the same step in seconds, so the frame's
    // delta and the clock agree: 900 ms becomes 0.9.
    void Advance(std::chrono::milliseconds step) {
        Engine::Clock::AdvanceBy(step);
        Frames(1, std::chrono::duration<float>(step).count());
    }
    // Not owned here: the component belongs to the game object made in SetUp.
    PvpTurnTimerView* timer = nullptr;
};

TEST_F(PvpTurnTimerTest, TheCountdownFillsOverTheTurnAndEndsOnceAtZero) {
    int ended = 0;
    timer->StartTimer(true, Now() + 2.0f, [&] { ++ended; });
    EXPECT_TRUE(timer->playerTimerRoot->ActiveSelf());
    EXPECT_FALSE(timer->enemyTimerRoot->ActiveSelf());
    EXPECT_FALSE(timer->autoHitObject->ActiveSelf());
    // The text is written by the frame update, not by the start, so it is still empty at this
    // point.
    EXPECT_EQ(timer->playerTimerText->GetText(), "");
    Advance(std::chrono::milliseconds(900));
    // 0.9 s of a 2 s turn gives a fill of 0.45. The remaining 1.1 s is cut down to whole seconds
    // and reads "00:01".
    EXPECT_NEAR(timer->playerTimerProgressBar->FillAmount(), 0.45f, 0.02f);
    EXPECT_EQ(timer->playerTimerText->GetText(), "00:01");
    EXPECT_EQ(ended, 0);
    Advance(std::chrono::milliseconds(1600));
    // 2.5 s have now passed, beyond the 2 s end, so the fill is capped at 1 and the text at zero.
    EXPECT_FLOAT_EQ(timer->playerTimerProgressBar->FillAmount(), 1.0f);
    EXPECT_EQ(timer->playerTimerText->GetText(), "00:00");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer->IsPlaying());
    Advance(std::chrono::milliseconds(500));
    // Frames after the end must not run the callback again.
    EXPECT_EQ(ended, 1);
}

TEST_F(PvpTurnTimerTest, TheOpponentsCountdownUsesItsOwnParts) {
    timer->StartTimer(false, Now() + 90.0f, nullptr);
    EXPECT_FALSE(timer->playerTimerRoot->ActiveSelf());
    EXPECT_TRUE(timer->enemyTimerRoot->ActiveSelf());
    Advance(std::chrono::milliseconds(500));
    // 89.5 s remain, cut down to 89, which is one minute and 29 seconds. The player's text stays
    // empty because only the active side is written.
    EXPECT_EQ(timer->enemyTimerText->GetText(), "01:29");
    EXPECT_EQ(timer->playerTimerText->GetText(), "");
    EXPECT_GT(timer->enemyTimerProgressBar->FillAmount(), 0.0f);
}

TEST_F(PvpTurnTimerTest, AnEndNotLaterThanNowEndsOnTheNextFrame) {
    struct Case {
        const char* name;
        float endFromNow;
    };
    for (const Case& c : {Case{"ends now", 0.0f}, Case{"ended before", -5.0f}}) {
        SCOPED_TRACE(c.name);
        int ended = 0;
        timer->StartTimer(true, Now() + c.endFromNow, [&] { ++ended; });
        // The callback does not run inside StartTimer, even when the end has already passed; it
        // waits for the next frame.
        EXPECT_EQ(ended, 0);
        Advance(std::chrono::milliseconds(20));
        EXPECT_EQ(ended, 1);
        // A turn with no positive length has no progress to show, so the bar stays at 0, although
        // an ordinary countdown finishes at 1.
        EXPECT_FLOAT_EQ(timer->playerTimerProgressBar->FillAmount(), 0.0f);
        EXPECT_EQ(timer->playerTimerText->GetText(), "00:00");
    }
}

TEST_F(PvpTurnTimerTest, TheStartAndEndBeingEqualShowsNoProgress) {
    // Frozen clock: the start equals the end until time moves.
    timer->StartTimer(true, Now(), nullptr);
    // Runs a frame without moving the clock, so elapsed time and turn length are both 0. Dividing
    // them would give NaN; the bar must read 0.
    Frames(1);
    EXPECT_FLOAT_EQ(timer->playerTimerProgressBar->FillAmount(), 0.0f);
}

TEST_F(PvpTurnTimerTest, AfterTheAutoHitTheCountdownStandsStill) {
    int ended = 0;
    timer->StartTimer(true, Now() + 1.0f, [&] { ++ended; });
    Advance(std::chrono::milliseconds(250));
    const auto fill = timer->playerTimerProgressBar->FillAmount();
    timer->StartAutoHit();
    EXPECT_EQ(timer->State(), TurnTimerState::AutoHit);
    EXPECT_FALSE(timer->playerTimerRoot->ActiveSelf());
    EXPECT_TRUE(timer->autoHitObject->ActiveSelf());
    // Goes well past the original 1 s end: the fill stays near a quarter, and the end callback
    // never runs once the automatic hit has begun.
    Advance(std::chrono::milliseconds(2000));
    EXPECT_FLOAT_EQ(timer->playerTimerProgressBar->FillAmount(), fill);
    EXPECT_EQ(ended, 0);
}

// The fight's countdown on that timer: the running turn on the player's side with the server's seconds
// left, every later turn the full turn time on the side of the last skill use's target; only the player's
// own time running out plays the automatic hit.
TEST_F(PvpTurnTimerTest, TheFightsCountdownFollowsTheTurnsAndOnlyThePlayersEndHitsAutomatically) {
    using std::chrono::milliseconds;
    // One way of beginning a turn and what must follow: whose side shows, the text after 900 ms,
    // the further wait that passes the end, and whether the automatic hit plays.
    struct Case {
        const char* name;
        std::function<void(PvpTurnCountdown&)> begin;
        bool playerSide;
        const char* textAfterASecond;
        milliseconds untilEnd;
        bool autoHit;
    };
    // With 5 s left, 0.9 s leaves 4.1, shown as "00:04", and another 4.2 s passes the end. A full
    // 15 s turn leaves 14.1, shown as "00:14", and needs 14.2 s more. Negative seconds are over by
    // the first frame.
    const std::vector<Case> cases = {
        {"the running turn", [](auto& c) { c.Start(5.0); }, true, "00:04", milliseconds(4200), true},
        {"the opponent's turn", [](auto& c) { c.OnSkillUsed(false); }, false, "00:14", milliseconds(14200),
         false},
        {"the player's turn", [](auto& c) { c.OnSkillUsed(true); }, true, "00:14", milliseconds(14200), true},
        {"a running turn already over", [](auto& c) { c.Start(-3.0); }, true, "00:00", milliseconds(0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The countdown is new in each case but the timer is shared, so the opponent's case, which
        // follows an automatic hit, also shows that a new turn clears that state.
        PvpTurnCountdown countdown([this] { return timer; }, 15.0f);
        c.begin(countdown);
        // Read before any frame runs: with the timer available, the side switches as soon as the
        // turn begins.
        EXPECT_EQ(timer->playerTimerRoot->ActiveSelf(), c.playerSide);
        EXPECT_EQ(timer->enemyTimerRoot->ActiveSelf(), !c.playerSide);
        // Read off a whole second: the timer's float seconds put an exact boundary on either side of it.
        Advance(milliseconds(900));
        auto* text = c.playerSide ? timer->playerTimerText.Get() : timer->enemyTimerText.Get();
        EXPECT_EQ(text->GetText(), c.textAfterASecond);
        // A wait of 0 ms still runs one more frame.
        Advance(c.untilEnd);
        EXPECT_FALSE(timer->IsPlaying());
        EXPECT_EQ(timer->State() == TurnTimerState::AutoHit, c.autoHit);
        EXPECT_EQ(timer->autoHitObject->ActiveSelf(), c.autoHit);
    }
}

// The HUD shows after the fight's data: the countdown waits for the timer and keeps its end time, the latest
// turn wins, and a fight that ended before the HUD showed leaves the timer alone.
TEST_F(PvpTurnTimerTest, TheFightsCountdownWaitsForTheTimerToShow) {
    using std::chrono::milliseconds;
    bool shown = false;
    {
        // The timer is asked for through a function that can answer null, standing for a HUD not
        // yet shown. The countdown has to ask again on later frames, as nothing tells it when the
        // answer changes.
        PvpTurnCountdown countdown([&] { return shown ? timer : nullptr; }, 15.0f);
        countdown.Start(10.0);
        Advance(milliseconds(3000));
        EXPECT_FALSE(timer->IsPlaying());
        shown = true;
        Advance(milliseconds(100));
        ASSERT_TRUE(timer->IsPlaying());
        EXPECT_TRUE(timer->playerTimerRoot->ActiveSelf());
        Advance(milliseconds(100));
        // 3.2 s of the 10 have passed, so 6.8 remain and the text reads "00:06". Counting 10 s
        // from the moment the timer appeared would show "00:09".
        EXPECT_EQ(timer->playerTimerText->GetText(), "00:06") << "the end stays where the server put it";
    }
    for (bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "not stopped");
        shown = false;
        // Puts the timer into a finished state on the player's side. Without this, a countdown
        // left playing by the previous part could be mistaken for the new one's work.
        timer->StartTimer(true, Now(), nullptr);
        Advance(milliseconds(20));
        PvpTurnCountdown countdown([&] { return shown ? timer : nullptr; }, 15.0f);
        countdown.Start(10.0);
        // Replaces the waiting player's turn before it was ever shown, so the opponent's side must
        // appear once the timer is available.
        countdown.OnSkillUsed(false);
        if (stopped) countdown.Stop();
        Advance(milliseconds(500));
        shown = true;
        Advance(milliseconds(100));
        // After Stop the timer keeps the finished state set above: not playing, with the
        // opponent's root off.
        EXPECT_EQ(timer->IsPlaying(), !stopped);
        EXPECT_EQ(timer->enemyTimerRoot->ActiveSelf(), !stopped);
    }
}

// The doubled backslash is a single one in the string and makes the colon literal. Fractions are
// dropped, so 59.9 gives "00:59", and negative time reads as zero. Each part shows only its own
// unit: 61 s as "ss" is "01", with the minute left out, and 3725 s is 1 h, 2 min and 5 s.
TEST(PvpTurnTimerFormatTest, TimeSpanFormats) {
    struct Case {
        const char* format;
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{"mm\\:ss", 0.0f, "00:00"}, Case{"mm\\:ss", 59.9f, "00:59"}, Case{"mm\\:ss", 125.0f, "02:05"},
          Case{"m\\:ss", 65.0f, "1:05"}, Case{"hh\\:mm\\:ss", 3725.0f, "01:02:05"},
          Case{"mm\\:ss", -3.0f, "00:00"}, Case{"ss", 61.0f, "01"}}) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(PvpTurnTimerView::FormatSeconds(c.format, c.seconds), c.text);
    }
}

}  // namespace
