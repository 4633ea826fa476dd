/*
 * Checks analytics from its names up to a running app. The first tests cover wire names and text
 * forms without any fixture. The manager tests bind two recording sinks that write into one trace,
 * fire events, and compare the parameters and the order of calls across the sinks. The last tests
 * start an app on built configuration data, hand it the analytics manager, and follow an A/B
 * assignment into both the event text and the client configuration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/Analytics/AnalyticDoubles.h"
#include "Services/Analytics/AnalyticManager.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "Support/AccountSaveScope.h"
#include "Support/ConfigRootBuilder.h"

namespace AnalyticsTest {
namespace {

using namespace std::chrono_literals;
using Meta::AccountManager::AccountPrefsManager;
using Services::Analytics::AbTestData;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticDateTime;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticManager;
using Services::Analytics::AnalyticValue;

// A UTC time point. With the three-hour offset set by the fixture, local time is 15:00 on the same
// day, so local and UTC parameters can never be mistaken for each other.
const auto Noon = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 12h;

class AnalyticManagerTest : public CoreTests::EngineFixture {
protected:
    // The base set-up runs first and its tear-down last. Everything between them is process-wide
    // state that events read, so each value is fixed here and put back in TearDown.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("0123abcd");
        Engine::SystemInfo::SetDeviceName("crypt-pc");
        Engine::SystemInfo::SetDeviceModel("Coffin 3");
        // With the clock pinned, time parameters can be compared for exact equality. Time moves
        // only when a test advances it.
        Engine::Clock::SetUtcNow(Noon);
        Engine::Clock::SetUtcOffset(3h);
        // Opened before the first account reset and released after the last one, so both resets
        // and the whole test body run within its lifetime.
        accountSave.emplace();
        ResetAccount();
        // One trace serves both sinks. Its single sequence of lines proves which sink was called
        // first, which two separate lists could not show.
        trace = std::make_shared<std::vector<std::string>>();
        first = std::make_shared<RecordingSink>(trace, "first");
        second = std::make_shared<RecordingSink>(trace, "second");
        // The null entry in the middle is deliberate: every test that keeps this binding also
        // checks that the manager passes over it and still reaches the second sink.
        manager.Bind({first, nullptr, second});
    }
    // Runs even when a fatal assertion ends a test early, so it clears the gameplay services
    // whether or not the test created them or already removed them. Without this, a registered
    // player would leak login and session numbers into the next test.
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        ResetAccount();
        accountSave.reset();
        // Clears the fixed offset and then unpins the time, because both are static and would
        // otherwise carry over into later tests.
        Engine::Clock::SetUtcOffset(std::nullopt);
        Engine::Clock::UseSystemClock();
        Engine::SystemInfo::Reset();
        EngineFixture::TearDown();
    }
    std::optional<TestSupport::AccountSaveScope> accountSave;

    // Brings the account to the logged-out state the tests start from: id 0, no progress and no
    // wallet. The base parameters then hold an empty dto_id and a wallet without a value.
    static void ResetAccount() {
        AccountPrefsManager::SetRivuruvId(0);
        AccountPrefsManager::SetPlayerProgressDto(nullptr);
        AccountPrefsManager::SetWalletAddress(std::nullopt);
    }

    // Keeps the order and any repeated names, so comparing the result checks the position of each
    // parameter as well as its presence.
    static std::vector<std::string> Names(const Services::Analytics::AnalyticEvent& e) {
        std::vector<std::string> names;
        for (const auto& p : e.Parameters) names.push_back(p.Name());
        return names;
    }

    AnalyticManager manager;
    Trace trace;
    std::shared_ptr<RecordingSink> first;
    std::shared_ptr<RecordingSink> second;
};

// The ids are written as plain numbers rather than enumerators, so inserting or reordering a
// member makes this test fail instead of silently shifting the names. Event ids 28 and 66 and
// parameter id 62 are left out of the tables. A new member needs a row here.
TEST(AnalyticNamesTest, EveryCatalogueIdHasItsWireName) {
    const std::vector<std::pair<int, const char*>> events{{0, "app_launch"},
                                                          {1, "login_step"},
                                                          {2, "preload_assets_started"},
                                                          {3, "preload_assets_completed"},
                                                          {4, "login_method"},
                                                          {5, "login_started"},
                                                          {6, "get_progress"},
                                                          {7, "login_method_done"},
                                                          {8, "login_completed"},
                                                          {9, "session_start"},
                                                          {10, "session_end"},
                                                          {11, "restore_life"},
                                                          {12, "activating_rivuruv_sense"},
                                                          {13, "fps_count"},
                                                          {14, "battle_start"},
                                                          {15, "battle_end"},
                                                          {16, "window_active_shop"},
                                                          {17, "clan_select"},
                                                          {18, "customization_select"},
                                                          {19, "customization_started"},
                                                          {20, "customization_completed"},
                                                          {21, "character_claim_started"},
                                                          {22, "character_claim_completed"},
                                                          {23, "purchase_start"},
                                                          {24, "purchase_pending"},
                                                          {25, "purchase_complete"},
                                                          {26, "subscription_purchase_start"},
                                                          {27, "subscription_activated"},
                                                          {29, "purchase_failed"},
                                                          {30, "purchase_failed_detailed"},
                                                          {31, "gift_received"},
                                                          {32, "location_start"},
                                                          {33, "location_step"},
                                                          {34, "location_end"},
                                                          {35, "item_collected"},
                                                          {36, "item_activated"},
                                                          {37, "item_lost"},
                                                          {38, "blocker_remove"},
                                                          {39, "dialogue_start"},
                                                          {40, "dialogue_end"},
                                                          {41, "cutscene_start"},
                                                          {42, "cutscene_end"},
                                                          {43, "sect_select"},
                                                          {44, "koven_enter"},
                                                          {45, "union_watch"},
                                                          {46, "union_request"},
                                                          {47, "union_accept"},
                                                          {48, "union_decline"},
                                                          {49, "union_delete"},
                                                          {50, "pvp_enter"},
                                                          {51, "pvp_watch"},
                                                          {52, "pvp_start"},
                                                          {53, "pvp_end"},
                                                          {54, "dungeon_enter"},
                                                          {55, "station_pass"},
                                                          {56, "station_failed"},
                                                          {57, "rate_us"},
                                                          {58, "bug_report"},
                                                          {59, "send_feedback"},
                                                          {60, "reward_get"},
                                                          {61, "facility_build"},
                                                          {62, "facility_zone_build"},
                                                          {63, "facility_location_build"},
                                                          {64, "deck_change"},
                                                          {65, "skill_upgrade"},
                                                          {67, "server_info"},
                                                          {68, "rewarded_ad_clicked"},
                                                          {69, "rewarded_ad_loaded"},
                                                          {70, "rewarded_ad_watch_started"},
                                                          {71, "rewarded_ad_watched"},
                                                          {72, "rewarded_ad_try_load"},
                                                          {73, "rewarded_ad_display_error"},
                                                          {74, "rewarded_ad_load_error"},
                                                          {75, "rewarded_ad_revenue_paid"}};
    const std::vector<std::pair<int, const char*>> parameters{{0, "develop"},
                                                              {1, "time"},
                                                              {2, "utc_time"},
                                                              {3, "device"},
                                                              {4, "device_model"},
                                                              {5, "system"},
                                                              {6, "uid"},
                                                              {7, "wallet"},
                                                              {8, "dto_id"},
                                                              {9, "lang"},
                                                              {10, "session_n"},
                                                              {11, "login_n"},
                                                              {12, "login_step"},
                                                              {13, "login_method"},
                                                              {14, "preload_assets_step"},
                                                              {15, "player_max_health"},
                                                              {16, "player_health"},
                                                              {17, "old_player_health"},
                                                              {18, "blood_amount"},
                                                              {19, "old_blood_amount"},
                                                              {20, "count_fps"},
                                                              {21, "battle_type"},
                                                              {22, "enemy_id"},
                                                              {23, "battle_result"},
                                                              {24, "count_turns"},
                                                              {25, "player_skills"},
                                                              {26, "button_id"},
                                                              {27, "window_name"},
                                                              {28, "clan_id"},
                                                              {29, "entity_id"},
                                                              {30, "customization_id"},
                                                              {31, "modifier_id"},
                                                              {32, "purchase_id"},
                                                              {33, "gift_id"},
                                                              {34, "location_id"},
                                                              {35, "item_id"},
                                                              {36, "item_type"},
                                                              {37, "quest_id"},
                                                              {38, "reward_id"},
                                                              {39, "dialogue_id"},
                                                              {40, "cutscene_id"},
                                                              {41, "facility_id"},
                                                              {42, "zone_id"},
                                                              {43, "level"},
                                                              {44, "sect_id"},
                                                              {45, "customisation_step"},
                                                              {46, "purchase_fail_reason"},
                                                              {47, "purchase_fail_message"},
                                                              {48, "online_count"},
                                                              {49, "enemy_rivuruv_id"},
                                                              {50, "union_time_quota"},
                                                              {51, "union_quantity_quota"},
                                                              {52, "scenario_id"},
                                                              {53, "open_type"},
                                                              {54, "station_id"},
                                                              {55, "enemies"},
                                                              {56, "enemies_killed"},
                                                              {57, "rate"},
                                                              {58, "skill_id"},
                                                              {59, "deck_id"},
                                                              {60, "skills_before"},
                                                              {61, "skills_now"},
                                                              {63, "selected_host"},
                                                              {64, "host_ping"},
                                                              {65, "ab_test"},
                                                              {66, "ad_placement"},
                                                              {67, "ad_error"}};
    // Must exist before the lookups start, since an unknown id still yields a name and is
    // otherwise noticed only through the error it logs.
    Engine::CapturingLogSink log;
    // The id is streamed into the failure message, because a mismatch of names alone would not
    // tell which row of the table is wrong.
    for (const auto& [id, name] : events)
        EXPECT_EQ(Services::Analytics::GetEventName(static_cast<AnalyticEventId>(id)), name) << id;
    for (const auto& [id, name] : parameters)
        EXPECT_EQ(Services::Analytics::GetParameterName(static_cast<AnaliticParameterId>(id)), name) << id;
    EXPECT_TRUE(log.Lines().empty()) << "every listed id is known";
    // Members spelled with the Cyrillic Es keep plain wire names.
    EXPECT_EQ(static_cast<int>(AnalyticEventId::CustomizationСompleted), 20);
    // The numeric value ties the enumerator to its row in the table above: 22 is the row of
    // "character_claim_completed".
    EXPECT_EQ(static_cast<int>(AnalyticEventId::CharacterClaimСompleted), 22);
    // Here the member and its wire name differ, so a name cannot be derived from the enumerator's
    // spelling. The same holds for BattleId, which goes out as "enemy_id".
    EXPECT_EQ(Services::Analytics::GetEventName(AnalyticEventId::UseRivuruvSense),
              "activating_rivuruv_sense");
    EXPECT_EQ(Services::Analytics::GetParameterName(AnaliticParameterId::BattleId), "enemy_id");
}

// An unknown id is not fatal: the lookup logs an error and falls back to the decimal form of the
// id. Ids 28 and 62 are gaps inside the ranges, while -4 lies below them, so both kinds of miss
// are covered.
TEST(AnalyticNamesTest, AnIdOutsideTheCatalogueIsLoggedAndNamedByItsNumber) {
    Engine::CapturingLogSink log;
    EXPECT_EQ(Services::Analytics::GetEventName(static_cast<AnalyticEventId>(28)), "28");
    EXPECT_EQ(Services::Analytics::GetEventName(static_cast<AnalyticEventId>(-4)), "-4");
    EXPECT_EQ(Services::Analytics::GetParameterName(static_cast<AnaliticParameterId>(62)), "62");
    // Comparing the full list checks that each lookup logs exactly one error, in call order, and
    // that events and parameters use different messages.
    EXPECT_EQ(log.Lines(Engine::LogType::Error),
              (std::vector<std::string>{"AnalyticEvent GetEventName for unknown event id: 28",
                                        "AnalyticEvent GetEventName for unknown event id: -4",
                                        "AnalyticParameter GetParameterName for unknown key: 62"}));
}

// Fixes the text of each kind of value. Booleans are capitalised, a byte prints as a number and
// not as a character, and dates put the month first: noon plus 5 minutes and 9 seconds becomes
// "03/14/2026 12:05:09". A value that holds nothing gives the same empty text as an empty string,
// so tests that care about the difference compare values instead.
TEST(AnalyticValueTest, TextFormOfEachKind) {
    const std::vector<std::pair<AnalyticValue, std::string>> cases{
        {AnalyticValue(), ""},
        {AnalyticValue(std::string("fang")), "fang"},
        {AnalyticValue(true), "True"},
        {AnalyticValue(false), "False"},
        {AnalyticValue(std::uint8_t{200}), "200"},
        {AnalyticValue(std::int32_t{-7}), "-7"},
        {AnalyticValue(std::int64_t{9000000000}), "9000000000"},
        {AnalyticValue(0.5f), "0.5"},
        {AnalyticValue(0.1), "0.1"},
        {AnalyticValue(AnalyticDateTime{Noon + 5min + 9s}), "03/14/2026 12:05:09"},
        {AnalyticValue(Services::Analytics::AnalyticEnumMember{"Victory"}), "Victory"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Services::Analytics::ValueText(value), text) << text;
    // A pointer converts to bool by a standard conversion, which overload resolution prefers to
    // the user-defined conversion to std::string. A plain variant could therefore store a literal
    // as true, and every text parameter passed as a literal would be lost.
    EXPECT_TRUE(std::holds_alternative<std::string>(AnalyticValue("literal")))
        << "a literal is text, not a bool";
    EXPECT_EQ(
        (Services::Analytics::AnalyticParameter{AnaliticParameterId::Level, std::int32_t{3}}.ToString()),
        "level: 3");
}

// Sets the layout that the other tests index into: ten base parameters at positions 0 to 9, then
// the caller's pairs, then ab_test at the end. With no pairs, ab_test sits at position 10.
TEST_F(AnalyticManagerTest, AnEventWithoutPairsCarriesTheBaseParametersThenAbTest) {
    manager.FireEvent(AnalyticEventId::AppLaunch, {});
    // Fatal on purpose, because the next line takes a reference to the first event and would read
    // past an empty vector.
    ASSERT_EQ(first->events.size(), 1u);
    const auto& e = first->events[0];
    EXPECT_EQ(e.Name(), "app_launch");
    EXPECT_EQ(Names(e),
              (std::vector<std::string>{"develop", "uid", "device", "device_model", "wallet", "dto_id",
                                        "time", "utc_time", "login_n", "session_n", "ab_test"}));
    // Listed in the order of the names above. A missing wallet is a value that holds nothing,
    // while dto_id is an empty string. The local time is noon plus 3 hours. The last entry holds
    // nothing because no A/B data has been given to the manager yet.
    const std::vector<AnalyticValue> expected{false,
                                              std::string("0123abcd"),
                                              std::string("crypt-pc"),
                                              std::string("Coffin 3"),
                                              AnalyticValue(),
                                              std::string(),
                                              AnalyticDateTime{Noon + 3h},
                                              AnalyticDateTime{Noon},
                                              std::int32_t{0},
                                              std::int32_t{0},
                                              AnalyticValue()};
    // Compares the values themselves, so the kind must match too: an int64 zero or an empty string
    // in place of no value would fail.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(e.Parameters[i].Value, expected[i]) << i;
    ASSERT_EQ(second->events.size(), 1u) << "the absent entry between the sinks is skipped";
    EXPECT_EQ(*trace, (std::vector<std::string>{"first event app_launch", "second event app_launch"}));
}

TEST_F(AnalyticManagerTest, CallersPairsFollowTheBaseInOrderEvenWhenTheyRepeatABaseId) {
    // Giving an empty list still counts as giving A/B data, which turns ab_test from a value that
    // holds nothing into an empty string.
    manager.InitializeAbTestData({});
    manager.FireEvent(AnalyticEventId::LoginStep,
                      {{AnaliticParameterId::LoginStep, std::string("login started")},
                       {AnaliticParameterId::Develop, true}});
    const auto& e = first->events.at(0);
    // Ten base parameters, two from the caller and ab_test make 13, so the repeated "develop" is
    // added and not merged. Position 0 keeps the manager's false while position 11 carries the
    // caller's true.
    ASSERT_EQ(e.Parameters.size(), 13u);
    EXPECT_EQ(e.Parameters[10].Name(), "login_step");
    EXPECT_EQ(e.Parameters[10].Value, AnalyticValue(std::string("login started")));
    EXPECT_EQ(e.Parameters[11].Name(), "develop");
    EXPECT_EQ(e.Parameters[11].Value, AnalyticValue(true));
    EXPECT_EQ(e.Parameters[0].Value, AnalyticValue(false));
    EXPECT_EQ(e.Parameters[12].Name(), "ab_test");
    EXPECT_EQ(e.Parameters[12].Value, AnalyticValue(std::string())) << "known, and no test kept";
}

// Fires the same event at four stages of a session. Each stage changes the account or the gameplay
// services and leaves the manager alone, so any difference in the parameters shows that it reads
// its sources anew for each event.
TEST_F(AnalyticManagerTest, BaseValuesFollowTheAccountAndThePlayerModelOfTheGameplay) {
    AccountPrefsManager::SetWalletAddress("0xfeed");
    auto progress = std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    progress->ProgressId = "progress-42";
    // Progress is stored while the account id is still 0. The first event must therefore leave
    // dto_id empty even though a progress id is available.
    AccountPrefsManager::SetPlayerProgressDto(progress);
    manager.FireEvent(AnalyticEventId::GetProgress, {});
    EXPECT_EQ(first->events.at(0).Parameters[4].Value, AnalyticValue(std::string("0xfeed")));
    EXPECT_EQ(first->events.at(0).Parameters[5].Value, AnalyticValue(std::string())) << "not logged in yet";

    AccountPrefsManager::SetRivuruvId(77);
    // The services now exist but hold no player, a state separate from having no services at all.
    // Login and session numbers must fall back to 0 in both.
    Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    manager.FireEvent(AnalyticEventId::GetProgress, {});
    EXPECT_EQ(first->events.at(1).Parameters[5].Value, AnalyticValue(std::string("progress-42")));
    EXPECT_EQ(first->events.at(1).Parameters[8].Value, AnalyticValue(std::int32_t{0}))
        << "no player model yet";

    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    // The two numbers differ, so swapping login_n at position 8 with session_n at position 9 would
    // be caught.
    player->SetLoginCount(4);
    player->SetSessionNumber(11);
    Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<Gameplay::Player::PlayerInfo>(
        player);
    // Moves the pinned clock from 12:00:00 to 12:01:30 UTC, so the local time in the next event
    // must be 15:01:30.
    Engine::Clock::AdvanceBy(90s);
    manager.FireEvent(AnalyticEventId::GetProgress, {});
    const auto& e = first->events.at(2);
    EXPECT_EQ(e.Parameters[8].Value, AnalyticValue(std::int32_t{4}));
    EXPECT_EQ(e.Parameters[9].Value, AnalyticValue(std::int32_t{11}));
    EXPECT_EQ(e.Parameters[6].Value, AnalyticValue(AnalyticDateTime{Noon + 3h + 90s})) << "read at the event";

    // The local pointer still keeps the player alive with session number 11. A manager that held
    // on to the player would go on reporting 11, so the 0 shows that it looks the player up
    // through the services.
    Gameplay::GameplayFlow::GameplayServices::Deinitialize();
    manager.FireEvent(AnalyticEventId::GetProgress, {});
    EXPECT_EQ(first->events.at(3).Parameters[9].Value, AnalyticValue(std::int32_t{0}));
}

// Each test becomes "id: group", and entries are joined by a comma without a space, as in "t1:
// A,t2: B". The group is a 16-bit character, and the last case checks that a letter outside ASCII
// survives the conversion to a narrow string.
TEST_F(AnalyticManagerTest, AbTextJoinsIdAndGroupOfEachTest) {
    const std::vector<std::pair<std::vector<AbTestData>, std::string>> cases{
        {{}, ""},
        {{{"t1", u'A'}}, "t1: A"},
        {{{"t1", u'A'}, {"t2", u'B'}}, "t1: A,t2: B"},
        {{{"t3", u'\u00e9'}}, "t3: \u00e9"},
    };
    for (const auto& [tests, text] : cases) {
        // Each round uses the same manager, so the data must replace what the previous round gave.
        // If it were added instead, the third case would read "t1: A,t1: A,t2: B".
        manager.InitializeAbTestData(tests);
        manager.FireEvent(AnalyticEventId::AppLaunch, {});
        // ab_test is the last parameter whatever the caller adds, so the back of the list finds it
        // without a fixed index.
        EXPECT_EQ(first->events.back().Parameters.back().Value, AnalyticValue(text)) << text;
    }
}

// The id is empty until it is first set. Each call visits all the sinks in binding order before
// the next call begins, so the trace shows both user lines ahead of both token lines.
TEST_F(AnalyticManagerTest, UserIdIsLoggedKeptAndGivenToEverySink) {
    EXPECT_FALSE(manager.AnaliticId().has_value());
    manager.SetUserId("77");
    manager.RequestToken();
    EXPECT_EQ(manager.AnaliticId(), std::optional<std::string>("77"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "[AnalyticManager SetUserId] 77"));
    EXPECT_EQ(*trace,
              (std::vector<std::string>{"first user 77", "second user 77", "first token", "second token"}));
}

// The manager does not shield sinks from one another. The first sink writes its line and throws,
// the exception passes through FireEvent, and the second sink never sees the event. Callers have
// to expect an exception from firing an event, and binding order decides which sinks miss out.
TEST_F(AnalyticManagerTest, AFailingSinkStopsTheHandOverAndReachesTheCaller) {
    first->failSend = true;
    EXPECT_THROW(manager.FireEvent(AnalyticEventId::RateUs, {}), std::runtime_error);
    EXPECT_EQ(*trace, std::vector<std::string>{"first event rate_us"});
}

TEST_F(AnalyticManagerTest, SinksStartOneAfterAnother) {
    // Holds the first sink in the middle of its start-up. The trace can then show that the second
    // sink has not begun, which would be invisible if both finished at once.
    first->gate = std::make_shared<Tasks::TaskCompletionSource<bool>>();
    auto task = manager.InitializeAsync({});
    EXPECT_EQ(*trace, std::vector<std::string>{"first init"});
    // No frame is run after this, so the rest of the start-up, including the whole of the second
    // sink, has to finish inside this call for the next assertion to pass.
    first->gate->TrySetResult(true);
    ASSERT_TRUE(task.IsCompleted());
    // Would rethrow a stored failure, since a completed task may also be a faulted one.
    task.Result();
    EXPECT_EQ(*trace,
              (std::vector<std::string>{"first init", "first init done", "second init", "second init done"}));
}

// The recording sink ignores its token, so it still reaches "init done" after the cancellation.
// The manager itself has to notice the token between sinks and stop before the second. The task
// then ends without a fault, so a caller cannot take completion as proof that all sinks started.
TEST_F(AnalyticManagerTest, CancellationDuringAStartUpLeavesTheRestAndCompletesQuietly) {
    first->gate = std::make_shared<Tasks::TaskCompletionSource<bool>>();
    Tasks::CancellationTokenSource source;
    auto task = manager.InitializeAsync(source.Token());
    // Cancelled while the first sink is waiting and before its gate opens. In the reverse order
    // both sinks would already have started and there would be nothing left to skip.
    source.Cancel();
    first->gate->TrySetResult(true);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(*trace, (std::vector<std::string>{"first init", "first init done"}));
}

// With no gate the sink fails during the call itself, yet InitializeAsync does not throw: the
// exception is kept in the task and comes out of Result. The trace lacks "first init done" and any
// line from the second sink, so start-up stopped at the failure.
TEST_F(AnalyticManagerTest, AFailedStartUpFailsInitializeAndLeavesLaterSinks) {
    first->failInit = true;
    auto task = manager.InitializeAsync({});
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(*trace, std::vector<std::string>{"first init"});
}

// Disposing drops the sinks as well as disposing them. The event fired afterwards adds no line,
// and the second Dispose adds none either, so repeating it is harmless and no sink is disposed
// twice.
TEST_F(AnalyticManagerTest, DisposeDisposesTheSinksInOrderAndLaterEventsReachNone) {
    manager.Dispose();
    manager.FireEvent(AnalyticEventId::AppLaunch, {});
    manager.Dispose();
    EXPECT_EQ(*trace, (std::vector<std::string>{"first dispose", "second dispose"}));
    EXPECT_TRUE(first->events.empty());
}

// The old sinks write into the same trace, so its single line also proves that they were neither
// disposed nor sent the event. Whoever binds new sinks remains responsible for disposing the
// previous ones.
TEST_F(AnalyticManagerTest, BindReplacesTheSinksWithoutTellingTheOldOnes) {
    auto third = std::make_shared<RecordingSink>(trace, "third");
    manager.Bind({third});
    manager.FireEvent(AnalyticEventId::AppLaunch, {});
    EXPECT_EQ(*trace, std::vector<std::string>{"third event app_launch"});
}

// The A/B manager against the static game data of a running app.
class AbTestsManagerTest : public CoreTests::EngineFixture {
protected:
    // Order matters here: the manager gets its sink, the static data is loaded and the creation
    // hook is set before the app component exists, so that the app finds all of them when its
    // frames run.
    void SetUp() override {
        EngineFixture::SetUp();
        trace = std::make_shared<std::vector<std::string>>();
        sink = std::make_shared<RecordingSink>(trace, "sink");
        analytics->Bind({sink});
        global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        ConfigRootFixtures::ConfigRootBuilder root;
        // All the tests override the same "quests" entry with different numbers, so the final
        // value tells which one was applied: 3 is the base, 6 comes from quests_test, 8 from
        // lair_test and 9 from the disabled off_test.
        root.Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
                 Entry("quests", R"({"MaxQuestsToPin": 3})"))
            .Add(&GameShared::Config::SharedConfigRoot::AbTests,
                 Test("quests_test", true, u'B', R"({"MaxQuestsToPin": 6})"))
            .Add(&GameShared::Config::SharedConfigRoot::AbTests,
                 Test("lair_test", true, u'A', R"({"MaxQuestsToPin": 8})"))
            .Add(&GameShared::Config::SharedConfigRoot::AbTests,
                 Test("off_test", false, u'A', R"({"MaxQuestsToPin": 9})"));
        global->InitializeStatics(root.Root());
        rows = std::make_unique<CoreTests::AppServiceRows>(std::make_shared<std::vector<std::string>>());
        // Makes the app use the manager that the test holds, so its sink can be inspected. The
        // pointer is captured by copy under its own name because it is a member, and naming it
        // without that would capture the fixture instead.
        Meta::ServicesFactory::SetCreation<Services::Analytics::IAnalyticManager>(
            [analytics = analytics](Tasks::CancellationToken)
                -> Tasks::Task<std::shared_ptr<Services::Analytics::IAnalyticManager>> {
                co_return analytics;
            });
        auto* app = Engine::GameObject::Create("App")->AddComponent<Core::App>();
        app->SetGlobalConfig(global);
        app->SetAutorun(false);
        // Gives the app component frames in which to start before the test body runs. The first
        // test then asserts that the app really returned this manager.
        Frames(2);
    }
    // The rows are released only after the engine is torn down, so they exist for as long as the
    // app can run.
    void TearDown() override {
        EngineFixture::TearDown();
        rows.reset();
    }

    static GameShared::Config::ClientConfig Entry(std::string key, std::string json) {
        GameShared::Config::ClientConfig entry;
        entry.StaticId = std::move(key);
        entry.JsonData = std::move(json);
        return entry;
    }
    // A test with one group that overrides "quests".
    static GameShared::Config::AbTestConfig Test(std::string id, bool enabled, char16_t letter,
                                                 std::string json) {
        // The name is allowed because override is a keyword only in certain positions of a
        // declaration and an ordinary identifier elsewhere.
        GameShared::Config::AbGroupOverrideConfig override;
        override.ClientConfigId = "quests";
        override.JsonData = std::move(json);
        GameShared::Config::AbGroupConfig group;
        group.Group = letter;
        group.Weight = 1;
        // A single group is enough: a player assigned this letter gets the override, and a
        // configuration left alone keeps the base value.
        group.OverridesConfigs = std::vector<GameShared::Config::AbGroupOverrideConfig>{override};
        GameShared::Config::AbTestConfig test;
        test.StaticId = std::move(id);
        test.Enabled = enabled;
        test.Groups = std::vector<GameShared::Config::AbGroupConfig>{group};
        return test;
    }
    // Reads the A/B text the way a sink receives it, by firing a real event and taking its last
    // parameter. Each call therefore adds one more event to the sink.
    std::string AbText() {
        analytics->FireEvent(AnalyticEventId::AppLaunch, {});
        return Services::Analytics::ValueText(sink->events.back().Parameters.back().Value);
    }

    // Created with the fixture object, so it is ready when SetUp binds the sink and captures it
    // for the app. Both then share one instance.
    std::shared_ptr<AnalyticManager> analytics = std::make_shared<AnalyticManager>();
    std::shared_ptr<RecordingSink> sink;
    Trace trace;
    std::shared_ptr<Core::Data::GlobalConfig::GlobalConfig> global;
    std::unique_ptr<CoreTests::AppServiceRows> rows;
};

// Of the three assignments only quests_test survives: no_test is not in the configuration and
// off_test is disabled. lair_test is enabled but not assigned to the player, so it must not appear
// either. The kept group then has to show up in four places: the manager's data, the log, the
// event text and the client configuration.
TEST_F(AbTestsManagerTest, KeepsEnabledKnownTestsInOrderAndSwitchesTheirGroups) {
    // Fatal because the remaining checks mean nothing if the app runs with another manager.
    ASSERT_EQ(Core::App::AnalyticManager(), analytics);
    analytics->AbTestsManager()->Initialize({{"quests_test", u'B'}, {"no_test", u'A'}, {"off_test", u'A'}});
    EXPECT_EQ(analytics->AbTestsManager()->AbTestsData(), (std::vector<AbTestData>{{"quests_test", u'B'}}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Player AB test data:\nID: quests_test, Group: B\n"));
    EXPECT_EQ(AbText(), "quests_test: B");
    // The base value is 3, so 6 shows that group B was switched on. A result of 8 or 9 would mean
    // that an unassigned or a disabled test had been applied.
    EXPECT_EQ(global->ClientConfigQuests().MaxQuestsToPin, 6) << "the global configuration took the group";
}

// Having no usable test is a normal case: the header is still logged, the event text is empty and
// the configuration keeps its base value of 3 instead of the 9 from the disabled test.
TEST_F(AbTestsManagerTest, OnlyDisabledTestsKeepNothingAndLogTheHeaderAlone) {
    analytics->AbTestsManager()->Initialize({{"off_test", u'A'}});
    EXPECT_TRUE(analytics->AbTestsManager()->AbTestsData().empty());
    const auto lines = log->Lines(Engine::LogType::Log);
    // Looks for a line equal to the header as a whole, so a header followed by test entries would
    // not match.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Player AB test data:\n"), lines.end());
    EXPECT_EQ(AbText(), "");
    EXPECT_EQ(global->ClientConfigQuests().MaxQuestsToPin, 3);
}

}  // namespace
}  // namespace AnalyticsTest
