// The power popup on its shipped layout: the path of three levels, its step animation, the upgrade area,
// the presses, the result popup, and the lobby's upgrade button.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/PowerMessages.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Power/AppPowerEnvironment.h"
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"
#include "Gameplay/Player/Power/PowerService.h"
#include "Gameplay/Player/Power/PowerTestLadder.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace PowerUITests {
namespace {

using namespace Gameplay::Player::Power::UI;
using Gameplay::Player::Power::PowerService;
using Segment = PowerPathSegmentState;
using Completeness = PowerLevelCompletenessState;

// The app's environment with the server in the test's hand: each upgrade waits for its answer; a reload
// gives level 0 and the fragments the server holds.
class ScriptedServerEnvironment final : public Gameplay::Player::Power::AppPowerEnvironment {
public:
    // The world is kept by reference and not owned, so it has to outlive this object. In both uses
    // below it is declared first and therefore destroyed later.
    ScriptedServerEnvironment(GameplayTests::LadderWorld& world,
                              std::shared_ptr<const GameShared::Static::Statics> statics)
        : AppPowerEnvironment(world.player, std::move(statics)), _world(world) {}
    // The target is recorded before the coroutine suspends, so a test can check it right after the
    // press. It then waits until the test completes answer: true lets the upgrade finish normally,
    // false makes the task fail with an exception for its awaiter.
    Tasks::Task<void> UpgradePowerLevelAsync(std::uint32_t targetLevel) override {
        targets.push_back(targetLevel);
        // Each call puts a new source into answer, so a test answers the latest request. The local
        // copy keeps this call's own source alive even if a later call replaces the member.
        auto pending = answer = std::make_shared<Tasks::TaskCompletionSource<bool>>();
        if (!co_await pending->Task()) throw std::runtime_error("refused");
    }
    // Overwrites the player's fragments with serverGlory, which is 0 unless the test sets it. A
    // test that expects fragments to remain after a reload has to set it beforehand.
    Tasks::Task<std::uint32_t> ReloadPowerLevelAsync() override {
        _world.SetGlory(serverGlory);
        co_return 0u;
    }
    std::vector<std::uint32_t> targets;
    std::shared_ptr<Tasks::TaskCompletionSource<bool>> answer;
    std::int32_t serverGlory = 0;

private:
    GameplayTests::LadderWorld& _world;
};

// Counts the closing messages. It is subscribed by raw pointer, so the test must unsubscribe it
// before it goes out of scope.
class WindowClosedListener final
    : public Core::MessageSystem::IMessageListener<Gameplay::Player::Power::PowerUpgradeWindowClosedMessage> {
public:
    void OnMessage(const Gameplay::Player::Power::PowerUpgradeWindowClosedMessage&) override { ++count; }
    int count = 0;
};

// Levels 0..4: 1 costs 100; 2 costs 200 and needs "location2"; 3 and 4 cost 300 and 400 and need
// "location7" (coming soon). Each level adds one alliance place; level 2 adds a PvE slot too.
std::shared_ptr<GameShared::Static::Statics> Ladder() {
    // The row number is the level. Alliance places and PvE slots are totals and not increments:
    // alliances run from 1 to 5, and the slots go from 1 to 2 at level 2 and stay there. A bonus
    // is therefore the difference between two rows.
    return GameplayTests::MakeLadder({{0, "", 1, 1, {}},
                                      {100, "", 2, 1, {}},
                                      {200, "location2", 3, 2, {}},
                                      {300, "location7", 4, 2, {}},
                                      {400, "location7", 5, 2, {}}});
}

// Checks the path as plain data from BuildPath, with no popup or layout involved.
TEST(PowerPathTest, ThePathHoldsThreeLevelsAroundTheCurrentOneAndOnlyTheFirstOpenStep) {
    // One expected point of the path. limit is the location needed for the step that leaves this
    // level, so level 1 carries "location2", which level 2 requires. It is empty where the next
    // level needs nothing new: level 3 has none, because level 4 asks for the same "location7".
    struct Level {
        std::uint32_t index;
        Completeness state;
        bool mark;
        std::string limit;
    };
    struct Case {
        const char* name;
        std::uint32_t current;
        std::int32_t glory;
        bool location2Done;
        std::vector<Level> levels;
        std::vector<Segment> segments;
    };
    // Finishing "location2" moves the mark from level 1 to level 2, whose "location7" is not
    // finished in any case. With 1000 fragments the prices 100 and 200 are both covered, yet only
    // the first segment is available. With 99 the first price is missed by one. At the top there
    // are two levels but still four segments, the last three of them final.
    const std::vector<Case> cases = {
        {"level 0 starts at 0; the location mark on the first unfinished limit only",
         0,
         1000,
         false,
         {{0, Completeness::Completed, false, ""},
          {1, Completeness::Available, true, "location2"},
          {2, Completeness::Available, false, "location7"}},
         {Segment::Available, Segment::Unavailable, Segment::Unavailable, Segment::Final}},
        {"of two affordable steps only the first is available",
         0,
         1000,
         true,
         {{0, Completeness::Completed, false, ""},
          {1, Completeness::Available, false, "location2"},
          {2, Completeness::Available, true, "location7"}},
         {Segment::Available, Segment::Unavailable, Segment::Unavailable, Segment::Final}},
        {"a level above 0 is the middle point; an unchanged limit is none",
         2,
         1000,
         true,
         {{1, Completeness::Completed, false, "location2"},
          {2, Completeness::Completed, true, "location7"},
          {3, Completeness::Available, false, ""}},
         {Segment::Completed, Segment::Unavailable, Segment::Unavailable, Segment::Final}},
        {"the top of the ladder ends in final steps",
         4,
         1000,
         true,
         {{3, Completeness::Completed, false, ""}, {4, Completeness::Completed, false, ""}},
         {Segment::Completed, Segment::Final, Segment::Final, Segment::Final}},
        {"without the price nothing is available",
         0,
         99,
         true,
         {{0, Completeness::Completed, false, ""},
          {1, Completeness::Available, false, "location2"},
          {2, Completeness::Available, true, "location7"}},
         {Segment::Unavailable, Segment::Unavailable, Segment::Unavailable, Segment::Final}},
    };
    const auto statics = Ladder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps the fragments and finished locations of one case out of the
        // next. The ladder is only read, so one copy serves them all.
        GameplayTests::LadderWorld world;
        world.SetGlory(c.glory);
        if (c.location2Done) world.locations->completedByScenario.insert("location2");
        // The fourth dependency is the message bus, which Start below passes in. It is null here
        // because building a path announces nothing.
        PowerService::Dependencies dependencies{statics,
                                                world.player,
                                                world.locations,
                                                nullptr,
                                                std::make_shared<ScriptedServerEnvironment>(world, statics),
                                                c.current};
        PowerService service(std::move(dependencies));
        // The path starts one level before the current one, so level 2 gives 1, 2 and 3, and level
        // 4 gives 3 and 4. Level 0 is handled apart because subtracting one from an unsigned zero
        // would wrap around.
        const auto path = PowerPathDrawer::BuildPath(c.current == 0 ? 0 : c.current - 1, c.current, *statics,
                                                     service, world.player->Inventory());
        // Asserted and not merely expected, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(path.levels.size(), c.levels.size());
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(path.levels[i]->LevelIndex, c.levels[i].index);
            EXPECT_EQ(path.levels[i]->CompletedState, c.levels[i].state);
            EXPECT_EQ(path.levels[i]->ShowLocationIncompleted, c.levels[i].mark);
            EXPECT_EQ(path.levels[i]->LocationStoryLimit, c.levels[i].limit);
        }
        // Comparing whole vectors checks the number of segments along with their states.
        std::vector<Segment> segments;
        for (const auto& segment : path.segments) segments.push_back(segment->State);
        EXPECT_EQ(segments, c.segments);
    }
}

// Runs the real PowerService and the shipped popups, with just the server's answers controlled by
// the test. Most tests call Start, which builds the service, and then Open.
class PowerPopupTest : public UITests::ShippedUIFixture {
protected:
    // The static configs are replaced by the test ladder after the base has created its config.
    // The service container must exist before Start, which registers the power service in it.
    void SetUp() override {
        ShippedUIFixture::SetUp();
        shipped->config->SetStaticConfigs(statics);
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    }
    // Undoes SetUp in reverse: the service is disposed while the container and the UI still exist,
    // and the base goes last. The null check is for a test that never calls Start.
    void TearDown() override {
        if (service) service->Dispose();
        service.reset();
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        ShippedUIFixture::TearDown();
    }

    // The fragments are set before the service is built, so its first evaluation already sees
    // them. Calling it again replaces the service, and the caller must dispose the old one first.
    void Start(std::uint32_t level, std::int32_t glory) {
        world.SetGlory(glory);
        service = std::make_shared<PowerService>(PowerService::Dependencies{
            statics, world.player, world.locations, Core::App::MessageBus(), environment, level});
        service->Initialize();
        // The lobby button's service; a test that starts several services registers only the first.
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        if (!services.TryGetService<Gameplay::Player::Power::IPowerService>())
            services.Register<Gameplay::Player::Power::IPowerService>(service);
    }
    // Goes through the service, as the game does, so the service supplies the popup's model. The
    // result can be null, which is why most callers assert it first.
    PowerPopupView* Open() {
        service->OpenPowerPanel();
        Frames(2);
        return shipped->ui->GetUiElement<PowerPopupView>(PowerPopupViewModel::ViewId, false);
    }
    // Returns null both when the popup has not been created and when it is hidden, so one
    // comparison with nullptr means that no result is on screen.
    PowerUpgradedPopupView* Upgraded() {
        auto* view =
            shipped->ui->GetUiElement<PowerUpgradedPopupView>(PowerUpgradedPopupViewModel::ViewId, false);
        return view && view->IsVisible() ? view : nullptr;
    }
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object->ActiveSelf(); }
    // The pointers belong to the popup's collection and follow its order. They should be fetched
    // again after the popup is reopened, as Animated does on each call.
    static std::vector<PowerPathLevelDrawer*> Levels(PowerPopupView& view) {
        std::vector<PowerPathLevelDrawer*> levels;
        for (auto* drawer : view.powerPathDrawer->pathLevelsDrawer->Items())
            levels.push_back(dynamic_cast<PowerPathLevelDrawer*>(drawer));
        return levels;
    }
    static std::vector<PowerPathSegmentView*> Segments(PowerPopupView& view) {
        std::vector<PowerPathSegmentView*> segments;
        for (auto* drawer : view.powerPathDrawer->pathSegmentsDrawer->Items())
            segments.push_back(dynamic_cast<PowerPathSegmentView*>(drawer));
        return segments;
    }
    // How many level points have been given their animation state.
    static int Animated(PowerPopupView& view) {
        int count = 0;
        for (auto* level : Levels(view))
            if (level->animator->GetBool("isAvailable") || level->animator->GetBool("isCompleted")) ++count;
        return count;
    }
    // Time passes in frames of 0.05 s, so 1.1 seconds is about 22 frames. The cast drops a
    // remainder shorter than one frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.05f), 0.05f); }

    // statics and world have to stay above environment, which is built from both of them.
    std::shared_ptr<GameShared::Static::Statics> statics = Ladder();
    GameplayTests::LadderWorld world;
    std::shared_ptr<ScriptedServerEnvironment> environment =
        std::make_shared<ScriptedServerEnvironment>(world, statics);
    std::shared_ptr<PowerService> service;
};

TEST_F(PowerPopupTest, TheUpgradeAreaNamesTheNextLevelItsPriceAndWhetherItCanBeBought) {
    // 150 fragments cover the price of level 1, which is 100 and needs no location, so the step
    // can be bought.
    Start(0, 150);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->upgradeToPowerLocalizationParams[0]->ShownText(), "1");
    EXPECT_EQ(view->gloryFragmentsToUpgradeTexts[0]->GetText(), "100");
    EXPECT_TRUE(Active(view->canUpgradeObjects[0]));
    EXPECT_FALSE(Active(view->cannotUpgradeObjects[0]));
    // The levels shown are 0, 1 and 2, so index and level number agree in the checks below.
    const auto levels = Levels(*view);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1]->levelTexts[0]->GetText(), "1");
    EXPECT_EQ(levels[1]->powerParamsManager[0]->ShownText(), "1");
    EXPECT_TRUE(levels[1]->bonusesView->GetGameObject()->ActiveSelf()) << "a coming level shows its bonuses";
    EXPECT_FALSE(levels[0]->bonusesView->GetGameObject()->ActiveSelf()) << "level 0 has none";
    EXPECT_EQ(levels[1]->bonusesView->alliances->text->GetText(), "power/bonus_alliances")
        << "the key without a translation";
    // Level 1 has the same single PvE slot as level 0, so the slot bonus stays hidden, while the
    // alliances go from 1 to 2 and are shown.
    EXPECT_FALSE(levels[1]->bonusesView->strategySlotsPve->GetGameObject()->ActiveSelf());
}

// Follows one animation through three openings: interrupted, played to its end, and skipped
// because it has been seen.
TEST_F(PowerPopupTest, ThePathAnimatesStepByStepTheFirstTimeOnlyAndAHideCancelsIt) {
    Start(0, 0);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Animated(*view), 1) << "the first pair at once";
    // The margin of 0.1 s gets past the one-second step without coming near the next one.
    Seconds(1.1f);
    EXPECT_EQ(Animated(*view), 2) << "one more after a second";
    shipped->ui->ViewHide(view);
    // Three seconds would have been enough for the rest of the path, so a sequence still running
    // after the hide would have stored the level by now.
    Seconds(3.0f);
    EXPECT_EQ(service->GetLastSeenPowerLevelAnimation(), std::nullopt) << "cancelled: not seen";

    view = Open();
    // The reopened path starts from the beginning and not from where it was interrupted. 3.2
    // seconds is enough for all three points.
    Seconds(3.2f);
    EXPECT_EQ(Animated(*view), 3);
    // force tells the two ways apart: it is false when the point was animated in turn and true
    // when the final state is set at once.
    EXPECT_FALSE(Levels(*view)[0]->animator->GetBool("force"));
    // The stored value is level 0, which is different from having no value, so the optional is
    // compared as a whole.
    EXPECT_EQ(service->GetLastSeenPowerLevelAnimation(), std::optional<std::uint32_t>(0));

    shipped->ui->ViewHide(view);
    Frames(2);
    view = Open();
    EXPECT_EQ(Animated(*view), 3) << "seen before: set at once";
    for (auto* level : Levels(*view)) EXPECT_TRUE(level->animator->GetBool("force"));
    const auto segments = Segments(*view);
    ASSERT_EQ(segments.size(), 4u);
    // The fragments are 0 and the first step costs 100, so its segment is locked.
    EXPECT_TRUE(segments[0]->animator->GetBool("isLocked")) << "no fragments for the first step";
    EXPECT_FALSE(segments[3]->animator->GetBool("isEnd")) << "the last segment is not animated";
}

// When both the location and the fragments are missing, the location takes precedence, and just
// one of the two notices is visible.
TEST_F(PowerPopupTest, APressWithoutTheLocationOrThePriceShowsWhichIsMissing) {
    struct Case {
        const char* name;
        std::uint32_t level;
        std::int32_t glory;
        bool location2Done;
        bool gloryNotice;
    };
    // From level 1 the next step costs 200 and needs "location2". From level 2 the price of 300 is
    // well covered by 5000, but "location7" is not finished, so the location notice is still the
    // one expected.
    const std::vector<Case> cases = {
        {"location and fragments missing: the location", 1, 0, false, false},
        {"fragments missing", 1, 0, true, true},
        {"coming soon counts as a missing location", 2, 5000, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is shared by all the rows, so the locations finished for the previous row have
        // to be removed first.
        world.locations->completedByScenario.clear();
        if (c.location2Done) world.locations->completedByScenario.insert("location2");
        // Start overwrites the pointer without disposing it, so the service of the previous row is
        // shut down here. TearDown disposes the last one.
        if (service) service->Dispose();
        Start(c.level, c.glory);
        auto* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(Active(view->cannotUpgradeObjects[0]));
        // The press is accepted even though the step cannot be bought, because it has to explain
        // why. This test uses the second upgrade button, while others use the first.
        view->upgradeButtons[1]->Press();
        auto* notice = view->cannotUpgradeNotification.Get();
        EXPECT_TRUE(notice->IsShowing());
        EXPECT_EQ(Active(notice->notEnoughGloryObjects[0]), c.gloryNotice);
        EXPECT_EQ(Active(notice->notCompletedLocationObjects[0]), !c.gloryNotice);
        // The refusal is local: no request may reach the server.
        EXPECT_TRUE(environment->targets.empty());
        shipped->ui->ViewHide(view);
        Seconds(3.0f);
    }
}

TEST_F(PowerPopupTest, AnAcceptedUpgradeShowsTheNewLevelAndItsClosingRedrawsAndAnnounces) {
    Start(1, 250);
    // The location is entered both in the world's locations and in the player's own list. Both
    // happen before Open, so the first drawing already finds the step allowed, with 250 fragments
    // against a price of 200.
    world.locations->completedByScenario.insert("location2");
    world.player->CompleteLocations.Add("location2");
    WindowClosedListener listener;
    Core::App::MessageBus()->Subscribe(&listener);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Active(view->canUpgradeObjects[0]));

    view->upgradeButtons[0]->Press();
    // The request has gone out by the time Press returns, but its task is still waiting, so no
    // result may be shown yet.
    EXPECT_EQ(environment->targets, std::vector<std::uint32_t>{2});
    EXPECT_EQ(Upgraded(), nullptr) << "not before the server's answer";
    // Completing the source lets the waiting upgrade go on, and the two frames give the result
    // popup time to appear.
    environment->answer->TrySetResult(true);
    Frames(2);
    auto* upgraded = Upgraded();
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->powerParamsManagers[0]->ShownText(), "2");
    auto& bonuses = *upgraded->powerUpgradeBonusesView;
    // From level 1 to level 2 the alliances go from 2 to 3 and the PvE slots from 1 to 2, so both
    // lines are shown. Mana is not raised by the ladder, so its line stays hidden.
    EXPECT_TRUE(Active(bonuses.receivedRewardsGroupObjects[0]));
    EXPECT_TRUE(bonuses.alliances->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bonuses.strategySlotsPve->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bonuses.strategyMana->GetGameObject()->ActiveSelf());
    // The popup behind still offers level 2 although it has just been reached. It catches up when
    // the result is closed.
    EXPECT_EQ(view->upgradeToPowerLocalizationParams[0]->ShownText(), "2") << "redrawn only after the close";

    upgraded->closeButtons[0]->Press();
    Frames(2);
    // One close gives exactly one message, and the popup underneath moves on to level 3 at its
    // price of 300.
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(view->upgradeToPowerLocalizationParams[0]->ShownText(), "3");
    EXPECT_EQ(view->gloryFragmentsToUpgradeTexts[0]->GetText(), "300");
    // Level 3 needs the unfinished "location7", so this holds whatever fragments are left.
    EXPECT_TRUE(Active(view->cannotUpgradeObjects[0]));
    // The listener lives on the stack, so the bus must forget it before the test returns.
    Core::App::MessageBus()->Unsubscribe(&listener);
}

TEST_F(PowerPopupTest, ARefusedUpgradeShowsNoResultAndRedrawsTheServersLevel) {
    // 100 is exactly the price of level 1, so having just enough is accepted.
    Start(0, 100);
    // The reload after a refusal takes its fragments from here. Left at 0, the step could no
    // longer be bought and the last check would fail.
    environment->serverGlory = 100;
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    view->upgradeButtons[0]->Press();
    // False makes the environment's task throw. The service has to absorb that and reload, which
    // puts it at level 0 with 100 fragments, and the popup offers level 1 again.
    environment->answer->TrySetResult(false);
    Frames(2);
    EXPECT_EQ(Upgraded(), nullptr);
    EXPECT_EQ(service->PowerLevelObservable().Value(), 0u);
    EXPECT_EQ(view->upgradeToPowerLocalizationParams[0]->ShownText(), "1");
    EXPECT_TRUE(Active(view->canUpgradeObjects[0]));
}

// Level 4 is the last row of the ladder, so there is no next level to name or buy, however many
// fragments the player has.
TEST_F(PowerPopupTest, AtTheTopLevelTheUpgradeButtonsAreOffAndAPressDoesNothing) {
    Start(4, 5000);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    for (const auto& button : view->upgradeButtons) {
        EXPECT_FALSE(button->IsInteractable());
        // Press returns false when the button does not accept it, so this is more than a check of
        // how the button looks.
        EXPECT_FALSE(button->Press());
    }
    // Calls the handler directly, past the disabled button, to show that it also stops by itself:
    // no notice appears and nothing is sent.
    view->UpgradePress();
    EXPECT_FALSE(view->cannotUpgradeNotification->IsShowing());
    EXPECT_TRUE(environment->targets.empty());
    EXPECT_TRUE(Active(view->cannotUpgradeObjects[0]));
}

// Shows the result popup directly, without a service, for a change that does not occur in play:
// from level 3 down to level 2. The alliances fall from 4 to 3 and the PvE slots stay at 2, so no
// line has a gain to show.
TEST_F(PowerPopupTest, ALevelThatRaisesNothingShowsNoBonusGroup) {
    auto* upgraded = shipped->ui->ViewShow<PowerUpgradedPopupView, PowerUpgradedPopupViewModel>(
        PowerUpgradedPopupViewModel::ViewId,
        std::make_shared<PowerUpgradedPopupViewModel>(
            statics->Get<GameShared::Static::Core::PowerLevelStatic>(3u),
            statics->Get<GameShared::Static::Core::PowerLevelStatic>(2u), nullptr));
    Frames(2);
    auto& bonuses = *upgraded->powerUpgradeBonusesView;
    EXPECT_FALSE(Active(bonuses.receivedRewardsGroupObjects[0])) << "a fall is no bonus";
    EXPECT_FALSE(bonuses.alliances->GetGameObject()->ActiveSelf());
}

TEST_F(PowerPopupTest, TheLobbyButtonFollowsTheAvailabilityAndLeadsToTheProfile) {
    // Start also registers the service that the lobby button uses, so it comes before the panel is
    // fetched and shown.
    Start(0, 0);
    auto* navigation =
        shipped->ui->GetUiElement<Gameplay::Lobby::Navigation::NavigationPanel>("NavigationPanel", true);
    navigation->Show();
    Frames(2);
    auto* button = navigation->GetGameObject()->GetComponentInChildren<PowerUpgradeButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(Active(button->canUpgradeStateObjects[0]));
    EXPECT_TRUE(Active(button->cannotUpgradeStateObjects[0]));
    // 100 fragments pay for level 1. The button switches within the call, with no frame in
    // between, so it reacts to the change and does not poll.
    world.SetGlory(100);
    EXPECT_TRUE(Active(button->canUpgradeStateObjects[0]));
    EXPECT_FALSE(Active(button->cannotUpgradeStateObjects[0]));

    // The press does not buy anything: it moves the lobby to the profile screen.
    button->button->Press();
    EXPECT_EQ(navigation->NavigationScreen(), Gameplay::Lobby::Navigation::LobbyScreenType::Profile);

    // The button is switched off while it shows that an upgrade is possible. A button still
    // listening would turn to the other state when the fragments drop to 0, so an unchanged state
    // proves that it has unsubscribed.
    button->GetGameObject()->SetActive(false);
    world.SetGlory(0);
    EXPECT_TRUE(Active(button->canUpgradeStateObjects[0])) << "disabled: it no longer listens";
}

}  // namespace
}  // namespace PowerUITests
