/*
 * Drives a notifications controller through application pause and focus messages and checks which
 * local notifications end up pending, with what text and at what delivery time. A fake facility
 * stores what it is asked to schedule, and the fixture holds the settings, records and gameplay
 * state that the controller reads through callbacks. A test therefore edits those fields first,
 * sends the message, and reads the fake straight afterwards. The two clocks are fixed five minutes
 * apart, which makes the expected delays exact. The last test leaves the controller aside and
 * checks the log line of the headless facility.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/ApplicationMessages.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Gameplay/Notifications/HeadlessLocalNotifications.h"
#include "Gameplay/Notifications/NotificationsController.h"

namespace NotificationsTests {
namespace {

using Gameplay::Notifications::LocalNotification;
using Gameplay::Notifications::NotificationsController;
using Gameplay::Notifications::NotificationsGameplayState;
using GameShared::Static::Core::NotificationClientConfig;

// A facility that keeps what it is given.
class FakeNotifications final : public Gameplay::Notifications::ILocalNotifications {
public:
    // Keeps the callback without running it, so the facility stays uninitialized until the test
    // calls Ready. This lets the start be split into a request and a later completion.
    void Initialize(std::vector<Gameplay::Notifications::NotificationChannel> given,
                    std::function<void()> onComplete) override {
        channels = std::move(given);
        complete = std::move(onComplete);
    }
    bool IsInitialized() const override { return initialized; }
    std::shared_ptr<LocalNotification> CreateNotification() override {
        // A null result stands for a facility that cannot supply a notification object; the
        // controller has to cope with it.
        return givesNone ? nullptr : std::make_shared<LocalNotification>();
    }
    void Schedule(std::shared_ptr<LocalNotification> notification) override {
        // Stores a copy of the object, so the list shows the values at the moment of scheduling
        // even if the shared object is changed later.
        scheduled.push_back(*notification);
    }
    void CancelAllScheduledNotifications() override {
        // Emptying the list makes it mirror what is still pending, not a history of what was ever
        // scheduled. The counter keeps the history.
        scheduled.clear();
        ++cancels;
    }
    void DismissAllDisplayedNotifications() override { ++dismissals; }
    // Needs an earlier Initialize, because calling an empty std::function throws. The flag is
    // raised before the callback so that code run by the callback already sees an initialized
    // facility.
    void Ready() {
        initialized = true;
        complete();
    }

    std::vector<Gameplay::Notifications::NotificationChannel> channels;
    std::function<void()> complete;
    bool initialized = false;
    bool givesNone = false;
    std::vector<LocalNotification> scheduled;
    int cancels = 0;
    int dismissals = 0;
};

using Clock = std::chrono::system_clock;
// A whole number of days since the epoch, hence midnight, which keeps the offsets in the tests
// easy to read.
const Clock::time_point LocalNow = Clock::time_point(std::chrono::hours(24 * 20000));
const Wire::DateTime ServerNow = Wire::DateTime(std::chrono::hours(24 * 20000)) + std::chrono::minutes(5);

class NotificationsControllerTest : public CoreTests::EngineFixture {
protected:
    // Brings the controller to the point where its facility is ready and a default gameplay state
    // exists. Tests then change only what matters to them.
    void SetUp() override {
        EngineFixture::SetUp();
        config->progressionChannelName = "progression";
        // Days 1 and 3 give two progression reminders, 24 h and 72 h after the local time.
        config->scheduleTimeInDays = {1, 3};
        config->shareBloodScheduleCount = 2;
        config->dungeonScheduleCount = 3;
        // One enabled record for each kind. The {0} in the body is the slot for an argument, such
        // as the player's title or a number of minutes.
        for (const char* id : {"LevelIncomplete", "CharacterIncomplete", "ComeBack", "ShareBloodReady",
                               "DungeonActive", "DungeonExpires", "EventActive", "EventExpires"})
            records.push_back({id, true, std::string("title_") + id, std::string("text_") + id + " {0}"});
        NotificationsController::Dependencies dependencies;
        dependencies.notifications = facility;
        dependencies.moduleConfig = config;
        dependencies.messageBus = bus;
        // This callback and the next two capture the fixture and read its fields at call time, so
        // a test can change a field between two messages without building a new controller.
        dependencies.notificationsEnabled = [this] { return enabled; };
        dependencies.gameplay = [this] { return state; };
        dependencies.clientConfigs = [this] { return records; };
        // The added "~" marks a string that went through translation, so an untranslated term
        // would show up in a comparison.
        dependencies.translate = [](const std::string& term) { return "~" + term; };
        dependencies.serverTime = [] { return ServerNow; };
        dependencies.localNow = [] { return Engine::LocalDateTime{LocalNow, std::chrono::hours(2)}; };
        controller = std::make_shared<NotificationsController>(std::move(dependencies));
        // Initialize must come before Ready, since it hands the fake the callback that Ready runs.
        // The gameplay state is filled in only after both, so the start itself runs with no state.
        controller->Initialize();
        facility->Ready();
        state = NotificationsGameplayState{};
        state->playerTitleTerm = "title_fledgling";
    }
    void TearDown() override {
        controller->Dispose();
        EngineFixture::TearDown();
    }
    // Stands for the application going to the background. The tests read the schedule right after
    // this call, so they rely on the message being handled before SendMessage returns.
    void Background() { bus->SendMessage(Core::ApplicationPauseMessage(true)); }
    std::vector<std::string> Bodies() const {
        std::vector<std::string> bodies;
        for (const auto& n : facility->scheduled) bodies.push_back(n.body);
        return bodies;
    }
    // Delay from the fixed device time, so expectations can be written as plain durations.
    static Clock::duration FromNow(const LocalNotification& n) { return n.deliveryTime.time - LocalNow; }

    std::shared_ptr<FakeNotifications> facility = std::make_shared<FakeNotifications>();
    std::shared_ptr<Gameplay::Notifications::NotificationsModuleConfig> config =
        std::make_shared<Gameplay::Notifications::NotificationsModuleConfig>();
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    std::vector<NotificationClientConfig> records;
    std::optional<NotificationsGameplayState> state;
    bool enabled = true;
    std::shared_ptr<NotificationsController> controller;
};

// SetUp has already run the start, so the body only inspects its traces: one channel whose id
// comes from the settings, one cancel and one dismissal.
TEST_F(NotificationsControllerTest, TheChannelIsSetUpAndEverythingIsClearedOnceTheFacilityIsReady) {
    ASSERT_EQ(facility->channels.size(), 1u);
    EXPECT_EQ(facility->channels[0].id, "progression");
    EXPECT_EQ(facility->channels[0].name, "Progression Channel");
    EXPECT_EQ(facility->channels[0].description, "Notifications about game progression state");
    EXPECT_EQ(facility->cancels, 1);
    EXPECT_EQ(facility->dismissals, 1);
}

// With a default state the first location is incomplete, which selects LevelIncomplete. Template
// and title are translated separately and then joined: "~text_LevelIncomplete {0}" with
// "~title_fledgling" gives "~text_LevelIncomplete ~title_fledgling".
TEST_F(NotificationsControllerTest, ANewPlayerGetsTheLevelReminderOnEachConfiguredDay) {
    Background();
    ASSERT_EQ(facility->scheduled.size(), 2u);
    for (const auto& n : facility->scheduled) {
        EXPECT_EQ(n.title, "~title_LevelIncomplete");
        EXPECT_EQ(n.body, "~text_LevelIncomplete ~title_fledgling");
        EXPECT_EQ(n.group, "progression");
        EXPECT_TRUE(n.autoCancel);
        EXPECT_EQ(n.smallIcon, "icon_small");
        EXPECT_EQ(n.largeIcon, "icon_large");
    }
    EXPECT_EQ(FromNow(facility->scheduled[0]), std::chrono::hours(24));
    EXPECT_EQ(FromNow(facility->scheduled[1]), std::chrono::hours(72));
}

TEST_F(NotificationsControllerTest, TheProgressionKindFollowsTheFirstLocationAndTheCharacter) {
    struct Case {
        bool locationDone;
        bool created;
        const char* title;
    };
    // The first row shows the precedence: an incomplete first location wins even when the
    // character exists. Index 0 belongs to the current row because each pass to the background
    // replaces the earlier set.
    for (const auto& c : std::vector<Case>{{false, true, "~title_LevelIncomplete"},
                                           {true, false, "~title_CharacterIncomplete"},
                                           {true, true, "~title_ComeBack"}}) {
        state->firstLocationComplete = c.locationDone;
        state->characterCreated = c.created;
        Background();
        ASSERT_FALSE(facility->scheduled.empty());
        EXPECT_EQ(facility->scheduled[0].title, c.title);
    }
}

TEST_F(NotificationsControllerTest, ServerTimesAreShiftedToTheDeviceClock) {
    // The server clock is 5 minutes ahead: a reset at server time T fires at device time T - 5 min.
    records = {{"ShareBloodReady", true, "t", "b"}};
    state->shareBloodAvailable = true;
    // ServerNow corresponds to LocalNow, so this reset is due in 6 h on the device. Without the
    // shift it would come out as 6 h 5 min. The second of the two configured reminders adds the 24
    // h period: 30 h.
    state->shareBloodResetDate = ServerNow + std::chrono::hours(6);
    state->refreshUnionBloodPeriod = std::chrono::hours(24);
    Background();
    ASSERT_EQ(facility->scheduled.size(), 2u);
    EXPECT_EQ(FromNow(facility->scheduled[0]), std::chrono::hours(6));
    EXPECT_EQ(FromNow(facility->scheduled[1]), std::chrono::hours(30));

    // The previous two reminders are still pending here, so an empty list proves both that they
    // were cancelled and that no new ones were added.
    state->shareBloodAvailable = false;
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
}

TEST_F(NotificationsControllerTest, BothDungeonSeriesAreScheduledOneCycleApartAndNotForALockedDungeon) {
    records = {{"DungeonActive", true, "a", "active {0}"}, {"DungeonExpires", true, "e", "expires in {0}"}};
    state->dungeonLocked = false;
    state->dungeonCreatedAt = ServerNow - std::chrono::hours(1);
    state->dungeonLifetime = std::chrono::hours(10);
    state->dungeonWaitPeriod = std::chrono::hours(2);
    Background();
    ASSERT_EQ(facility->scheduled.size(), 6u);
    // A cycle is 10 h of lifetime plus 2 h of waiting. Counted from creation at -1 h, the active
    // reminders fall at 11, 23 and 35 h, and the expiry reminders, 30 minutes before each end, at
    // 8.5, 20.5 and 32.5 h. The active series occupies the first three places.
    const auto created = -std::chrono::hours(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FromNow(facility->scheduled[i]), created + std::chrono::hours(12) * (i + 1));
        EXPECT_EQ(FromNow(facility->scheduled[3 + i]),
                  created + std::chrono::hours(10) - std::chrono::minutes(30) + std::chrono::hours(12) * i);
        EXPECT_EQ(facility->scheduled[3 + i].body, "~expires in 30");
    }
    // The expiry series goes on when the other kind is off.
    records[0].enabled = false;
    Background();
    EXPECT_EQ(facility->scheduled.size(), 3u);
    // Either flag alone must silence both series. The state is saved and restored around each
    // round, so the second flag is tested without the first.
    for (const auto& flag :
         {&NotificationsGameplayState::dungeonLocked, &NotificationsGameplayState::dungeonTutorial}) {
        auto saved = *state;
        (*state).*flag = true;
        Background();
        EXPECT_TRUE(facility->scheduled.empty());
        *state = saved;
    }
}

TEST_F(NotificationsControllerTest, EventRemindersNeedUnlockedEventLocations) {
    records = {{"EventActive", true, "a", "starts {0}"}, {"EventExpires", true, "e", "ends in {0}"}};
    state->nextEventStart = ServerNow + std::chrono::hours(3);
    // These are remaining durations, not points in time, so the clock difference plays no part.
    // With 30 minutes of warning they give 1 h 30 min and 4 h 30 min.
    state->eventScenariosTimeLeft = {std::chrono::hours(2), std::chrono::hours(5)};
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
    state->eventLocationsUnlocked = true;
    Background();
    ASSERT_EQ(facility->scheduled.size(), 3u);
    EXPECT_EQ(FromNow(facility->scheduled[0]), std::chrono::hours(3));
    EXPECT_EQ(FromNow(facility->scheduled[1]), std::chrono::hours(2) - std::chrono::minutes(30));
    EXPECT_EQ(FromNow(facility->scheduled[2]), std::chrono::hours(5) - std::chrono::minutes(30));
    EXPECT_EQ(facility->scheduled[2].body, "~ends in 30");
}

TEST_F(NotificationsControllerTest, OnlyTheFirstRecordOfAKindCountsAndAKindWithoutOneIsOff) {
    // The disabled record comes first and decides for its kind; the enabled duplicate behind it
    // must not be used as a fallback.
    records = {{"ComeBack", false, "t1", "b1"}, {"ComeBack", true, "t2", "b2"}};
    state->firstLocationComplete = true;
    state->characterCreated = true;
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
    records = {};
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
}

// Losing focus and being paused can both arrive for one trip to the background. Two reminders, not
// four, show that the second message replaces the set of the first.
TEST_F(NotificationsControllerTest, FocusLostThenPauseLeavesOneSetAndComingBackRemovesEverything) {
    bus->SendMessage(Core::ApplicationFocusMessage(false));
    bus->SendMessage(Core::ApplicationPauseMessage(true));
    EXPECT_EQ(facility->scheduled.size(), 2u);
    // Remembered because the start has already dismissed once; only the increase caused by
    // regaining focus is of interest.
    const int dismissals = facility->dismissals;
    bus->SendMessage(Core::ApplicationFocusMessage(true));
    EXPECT_TRUE(facility->scheduled.empty());
    EXPECT_EQ(facility->dismissals, dismissals + 1);
}

TEST_F(NotificationsControllerTest,
       NothingIsScheduledWhenSwitchedOffOutsideGameplayOrWithoutANotificationObject) {
    // Three separate conditions are tried in turn, and each is put back before the next, so an
    // empty list can be traced to a single cause.
    enabled = false;
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
    enabled = true;
    state.reset();
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
    state = NotificationsGameplayState{};
    facility->givesNone = true;
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
}

TEST_F(NotificationsControllerTest, ADisposedControllerNoLongerListens) {
    // TearDown disposes the same controller again, so Dispose has to tolerate a second call.
    controller->Dispose();
    Background();
    EXPECT_TRUE(facility->scheduled.empty());
}

TEST_F(NotificationsControllerTest, TheHeadlessFacilityWritesEachScheduledNotificationAsOneLogLine) {
    Gameplay::Notifications::HeadlessLocalNotifications headless;
    bool ready = false;
    // The flag is checked on the next line without any frame in between, so this facility must
    // report completion from within Initialize.
    headless.Initialize({}, [&] { ready = true; });
    EXPECT_TRUE(ready && headless.IsInitialized());
    auto notification = headless.CreateNotification();
    notification->title = "Come back";
    notification->body = "Your blood waits";
    notification->group = "progression";
    notification->deliveryTime.time =
        Clock::time_point(std::chrono::hours(24 * 20000) + std::chrono::hours(5));
    // Drops whatever was logged up to here, because the comparison below is against the complete
    // list of lines.
    log->Clear();
    headless.Schedule(notification);
    EXPECT_EQ(log->Lines(),
              std::vector<std::string>{"LocalNotifications Schedule [progression] \"Come back\": \"Your "
                                       "blood waits\" at 2024-10-04 05:00:00 local"});
}

}  // namespace
}  // namespace NotificationsTests
