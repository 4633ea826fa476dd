/*
 * Runs the static SavingManager through play sessions against a store in memory and compares the
 * exact text it writes. A change to the registered player model schedules a delayed write;
 * stepping the runtime lets it fire, and Deinitialize flushes it at once. Other tests move, remove
 * and reject records, or let writes fail. The manager, services, clock and log are shared by the
 * process, so the fixture sets them up before each session and undoes them in a set order.
 * StartPlay has to run before model changes are saved.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Runtime.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/SavingManager.h"
#include "SaveStoreDouble.h"
#include "Support/HostileData.h"
#include "Support/TempDir.h"

namespace GameplayTests {
namespace {

using namespace std::chrono;
using Gameplay::GameplayFlow::GameplayServices;
using Gameplay::Player::PlayerInfo;
using Gameplay::Saving::SavingManager;
namespace Data = Gameplay::Saving::Data;

// The record a new account writes with its first save, the player standing in location1.
constexpr const char* NewAccountRecord =
    R"({"playerGuid":"0xA","playerInfoData":{"version":1,"currentLocation":"location1",)"
    R"("visitedLocations":["location1"],"lastLocationCompleted":null,"locationsSaveData":[],)"
    R"("customizationStep":0,"lastLoginDate":"0001-01-01T00:00:00","loginCount":0,)"
    R"("lastSessionDate":"0001-01-01T00:00:00","sessionNumber":0,"rateUsShownCounter":0,)"
    R"("shareBloodVIPOfferCount":0,"rivuruvSenseVIPOfferCount":0,"rivuruvSenseDeactivatedTags":[],)"
    R"("initiatedOriginalPurchase":null,"initiatedRecipePurchase":null,"autoConfirmUseRivuruvSense":false,)"
    R"("autoConfirmUseBloodInDialogs":false,"autoConfirmUseBloodForObstacles":false,)"
    R"("autoConfirmUseSkillForObstacles":false,"autoConfirmLairUpgradesObstacles":false,)"
    R"("battleStateData":null,"questsSaveData":{"PinnedQuestsOnLocations":[]},"amuletStates":[],)"
    R"("equipmentSkillStates":[]}})";

// A record of another account, in the form the save writes it.
std::string OtherRecord(const std::string& guid, const std::string& location) {
    // Derives the record from the new-account text, so the two differ just in guid and location.
    // Both searched pieces must stay in that text exactly as they are, or the replacement throws.
    std::string record = NewAccountRecord;
    record.replace(record.find("0xA"), 3, guid);
    const std::string from = R"("currentLocation":"location1","visitedLocations":["location1"])";
    record.replace(record.find(from), from.size(),
                   R"("currentLocation":")" + location + R"(","visitedLocations":[")" + location + R"("])");
    return record;
}

class SavingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke error lines on purpose; with the default sink off they go to the
        // capturing one, where tests count them.
        Engine::Debug::SetDefaultSinkEnabled(false);
        Engine::Application::Reset();
        Engine::Clock::SetUtcOffset(hours(3));
        runtime = std::make_unique<Engine::Runtime>();
        log = std::make_unique<Engine::CapturingLogSink>();
        // The store must be in place before any Initialize, since that is when the saved text is
        // read.
        SavingManager::SetStore(store);
        GameplayServices::InitializeEmpty();
        // StartPlay hands the manager just a guid. The model it listens to is the one registered
        // here, so a test that swaps the model has to register the new one as well.
        GameplayServices::Instance()->Services().Register<PlayerInfo>(player);
    }
    void TearDown() override {
        // Deinitialize writes a pending save and lets a failure through, so the store has to
        // accept writes again before the teardown calls it.
        store->failWrites = false;
        // Comes before the store is taken away, so a last flush still lands in the double, and
        // before the runtime ends, which holds the delayed write.
        SavingManager::Deinitialize();
        SavingManager::SetStore(nullptr);
        GameplayServices::Deinitialize();
        runtime.reset();
        log.reset();
        Engine::Clock::SetUtcOffset(std::nullopt);
        Engine::Application::Reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // The start of play: select the address's record, then initialize the model with it or without one.
    bool StartPlay(const std::string& guid) {
        // True when the stored list has a record for this guid. Nothing is written in either case
        // unless a move is waiting.
        const bool found = SavingManager::Initialize(guid);
        if (found) {
            player->Initialize(*SavingManager::CurrentPlayerData());
        } else {
            // The record has to exist before the model starts to change, because later saves fill
            // this record.
            SavingManager::CreatePlayerData(guid);
            player->Initialize();
        }
        return found;
    }

    // One default step of 0.1 s is well past the 0.01 s delay of a save, so a single Frame is
    // enough to let a pending write out.
    void Frame(float dt = 0.1f) { runtime->Step(dt); }

    // Shared with the manager, which lets a test inspect the writes or change the text after the
    // manager has let go of it.
    std::shared_ptr<SaveStoreDouble> store = std::make_shared<SaveStoreDouble>();
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>();
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

TEST_F(SavingManagerTest, ANewAccountWritesNothingUntilItsFirstChangeThenItsWholeRecord) {
    EXPECT_FALSE(StartPlay("0xA"));
    ASSERT_NE(SavingManager::CurrentPlayerData(), nullptr);
    EXPECT_EQ(SavingManager::CurrentPlayerData()->version, 1);
    // Creating the record is not a change of the model, so even a full frame writes nothing.
    Frame();
    EXPECT_TRUE(store->writes.empty());

    // Sets the location and also adds it to the visited list, which is why the expected record
    // shows "location1" twice.
    player->CurrentLocationObservable.SetValue("location1");
    EXPECT_TRUE(store->writes.empty()) << "the write waits for the frame loop";
    Frame();
    ASSERT_EQ(store->writes.size(), 1u);
    // The text is compared whole, so the order of keys, the nulls and the empty lists are all part
    // of the format.
    EXPECT_EQ(store->writes[0], std::string("[") + NewAccountRecord + "]");
}

TEST_F(SavingManagerTest, TheWrittenTextCarriesEveryChangeInTheSaveForms) {
    StartPlay("0xA");
    // Midnight on the wall clock. The fixture's offset is +3 hours, so as a local date it is
    // written with "+03:00".
    const auto localMidnight = sys_days(2026y / 12 / 27);
    player->SetLastLoginDate(localMidnight);
    player->SetLoginCount(2);

    auto run = std::make_shared<Data::LocationSaveData>(
        "location3", "",
        Data::DateTimeValue::Local(localMidnight + hours(9) + minutes(30) + milliseconds(500)));
    // The values are chosen for their text: 0.1 and 0.02 must appear short, and 1.0 must keep its
    // point.
    run->effects = Data::EffectsSaveData{Data::FogSaveData{Data::SerializedColor{1.0f, 0.5f, 0.1f}, 0.02f}};
    run->cameraTargetPitch = 12.5f;
    run->cameraTargetYaw = -0.25f;
    run->playerSaveData = Data::ActorSaveData{"player", {1.5f, 0.0f, -2.0f}, 90.0f, 3};
    player->LocationsSaveData.Add(run);
    // The missing creation time of the scenario is written as null, and the two quest ids keep
    // their order.
    player->LocationPinnedQuestsSaveData.Add({"location3", "s1", std::nullopt, {"q1", "q2"}});
    // Enums are saved as numbers: this tag appears as 4 and the active amulet below as 1.
    // Renumbering either enum would change the meaning of stored saves.
    player->RivuruvSenseDeactivatedTags.Add(Core::Gameplay::TagNames::Blood);
    player->InitiatedOriginalPurchase.SetValue("pack_1");
    player->AutoConfirmUseRivuruvSense.SetValue(true);
    // This end time is UTC, so it is written with "Z" while the run's local creation time has an
    // offset; both kinds must live side by side in one record.
    player->GetAmuletState("currency_sun_protection")
        ->SetState(Data::AmuletState::Active,
                   Data::DateTimeValue::Utc(time_point_cast<Wire::TimeSpan>(localMidnight) + hours(10) +
                                            milliseconds(250)));
    // All the changes above fall into one pending save, so one frame gives one write.
    Frame();

    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_EQ(
        store->writes[0],
        R"([{"playerGuid":"0xA","playerInfoData":{"version":1,"currentLocation":null,"visitedLocations":[],)"
        R"("lastLocationCompleted":null,"locationsSaveData":[{"locationId":"location3","scenarioId":"",)"
        R"("createdAt":"2026-12-27T09:30:00.5+03:00","effects":{"fog":{"color":{"r":1.0,"g":0.5,"b":0.1},)"
        R"("density":0.02}},"cameraTargetPitch":12.5,"cameraTargetYaw":-0.25,"playerSaveData":{"id":"player",)"
        R"("position":{"x":1.5,"y":0.0,"z":-2.0},"rotationY":90.0,"state":3}}],"customizationStep":0,)"
        R"("lastLoginDate":"2026-12-27T00:00:00+03:00","loginCount":2,"lastSessionDate":"0001-01-01T00:00:00",)"
        R"("sessionNumber":0,"rateUsShownCounter":0,"shareBloodVIPOfferCount":0,"rivuruvSenseVIPOfferCount":0,)"
        R"("rivuruvSenseDeactivatedTags":[4],"initiatedOriginalPurchase":"pack_1","initiatedRecipePurchase":null,)"
        R"("autoConfirmUseRivuruvSense":true,"autoConfirmUseBloodInDialogs":false,)"
        R"("autoConfirmUseBloodForObstacles":false,"autoConfirmUseSkillForObstacles":false,)"
        R"("autoConfirmLairUpgradesObstacles":false,"battleStateData":null,"questsSaveData":)"
        R"({"PinnedQuestsOnLocations":[{"LocationId":"location3","ScenarioId":"s1","ScenarioCreatedTime":null,)"
        R"("QuestIds":["q1","q2"]}]},"amuletStates":[{"CurrencyId":"currency_sun_protection","State":1,)"
        R"("EndTime":"2026-12-27T10:00:00.25Z"}],"equipmentSkillStates":[]}}])");

    // What was written reads back into an equal model.
    SavingManager::Deinitialize();
    // A fresh model, so whatever it holds after the start must come from the stored text and not
    // from memory.
    auto again = std::make_shared<PlayerInfo>();
    GameplayServices::Instance()->Services().Register<PlayerInfo>(again);
    player = again;
    ASSERT_TRUE(StartPlay("0xA"));
    EXPECT_EQ(player->LastLoginDate(), localMidnight);
    ASSERT_EQ(player->LocationsSaveData.size(), 1u);
    // Compared as whole values, so a lost coordinate, angle or state would show.
    EXPECT_EQ(player->LocationsSaveData[0]->playerSaveData, run->playerSaveData);
    EXPECT_EQ(player->LocationsSaveData[0]->effects, run->effects);
    EXPECT_EQ(player->LocationsSaveData[0]->createdAt, run->createdAt);
    EXPECT_EQ(player->AmuletStates().at(0)->EndTime.Kind, Data::DateTimeKind::Utc);
    EXPECT_EQ(player->InitiatedOriginalPurchase.Value(), "pack_1") << "a pending store purchase survives";
    // The record holds null for it, which the model presents as an empty string.
    EXPECT_EQ(player->InitiatedRecipePurchase.Value(), "");
    store->writes.clear();
    // A change after loading must still reach the store, which shows that the manager listens to
    // the newly registered model.
    player->RateUsShownCounter.SetValue(1);
    Frame();
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_NE(store->writes[0].find(R"("rateUsShownCounter":1)"), std::string::npos);
}

TEST_F(SavingManagerTest, APendingRecipePurchaseIsKeptAndARecordWrittenBeforeItsKeysStillLoads) {
    // An older record: the two keys of a pending recipe purchase are missing.
    std::string older = NewAccountRecord;
    // The two keys are neighbours in the record and are cut out together with their trailing
    // comma, so the rest remains valid JSON.
    const std::string keys = R"("initiatedOriginalPurchase":null,"initiatedRecipePurchase":null,)";
    ASSERT_NE(older.find(keys), std::string::npos);
    older.erase(older.find(keys), keys.size());
    store->text = "[" + older + "]";
    ASSERT_TRUE(StartPlay("0xA"));
    EXPECT_EQ(player->CurrentLocationObservable.Value(), "location1");
    // A missing key gives the same result as a stored null: no purchase is pending.
    EXPECT_EQ(player->InitiatedOriginalPurchase.Value(), "");

    player->InitiatedOriginalPurchase.SetValue("blood_for_aid_kit");
    player->InitiatedRecipePurchase.SetValue("recipe_aid_kit");
    Frame();
    SavingManager::Deinitialize();
    // Registered in place of the first model, so both ids can come from nowhere but the saved
    // text.
    player = std::make_shared<PlayerInfo>();
    GameplayServices::Instance()->Services().Register<PlayerInfo>(player);
    ASSERT_TRUE(StartPlay("0xA"));
    EXPECT_EQ(player->InitiatedOriginalPurchase.Value(), "blood_for_aid_kit");
    EXPECT_EQ(player->InitiatedRecipePurchase.Value(), "recipe_aid_kit");
}

TEST_F(SavingManagerTest, EveryBurstOfChangesIsOneWrite) {
    StartPlay("0xA");
    player->CurrentLocationObservable.SetValue("location1");  // two updates: visited list and location
    player->RateUsShownCounter.SetValue(1);
    player->LocationsSaveData.Add(std::make_shared<Data::LocationSaveData>());
    // The first change scheduled the write; the later ones find it pending and add nothing to the
    // schedule.
    EXPECT_TRUE(SavingManager::IsSaveScheduled());
    Frame();
    EXPECT_EQ(store->writes.size(), 1u);
    Frame();
    EXPECT_EQ(store->writes.size(), 1u) << "nothing changed since";

    player->RateUsShownCounter.SetValue(2);
    // Time since the change: 0.004, then 0.008 s, still under the 0.01 s delay. The third step
    // makes 0.012 s and the write fires. The change at 0.008 s does not restart the delay, or the
    // write would not come before 0.018 s.
    Frame(0.004f);
    Frame(0.004f);
    player->RateUsShownCounter.SetValue(3);  // joins the pending write
    EXPECT_EQ(store->writes.size(), 1u) << "0.01 s have not passed";
    Frame(0.004f);
    ASSERT_EQ(store->writes.size(), 2u);
    // The text is built when the write fires, not when it is scheduled, so it holds the 3 and not
    // the 2.
    EXPECT_NE(store->writes[1].find(R"("rateUsShownCounter":3)"), std::string::npos);
    EXPECT_FALSE(SavingManager::IsSaveScheduled());
}

TEST_F(SavingManagerTest, AWriteThatTheFrameLoopDroppedIsScheduledAgain) {
    StartPlay("0xA");
    player->RateUsShownCounter.SetValue(1);
    runtime.reset();  // the frame loop ends, and its tweens with it
    runtime = std::make_unique<Engine::Runtime>();
    // The new frame loop knows nothing of the old delayed write, so this step saves nothing.
    Frame();
    EXPECT_TRUE(store->writes.empty());
    // The manager must notice that its earlier delayed write is gone. If it merely remembered
    // having scheduled one, this change and all later ones would never be saved.
    player->RateUsShownCounter.SetValue(2);
    Frame();
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_NE(store->writes[0].find(R"("rateUsShownCounter":2)"), std::string::npos);
}

TEST_F(SavingManagerTest, LeavingPlayWritesAPendingSaveAtOnceAndOtherwiseNothing) {
    StartPlay("0xA");
    player->SetSessionNumber(5);  // not an update
    // With no update raised there is nothing pending, and leaving play does not write just to be
    // sure.
    SavingManager::Deinitialize();
    EXPECT_TRUE(store->writes.empty());

    StartPlay("0xA");
    // This change raises an update, and the save takes the whole model with it, including the
    // session number that raised none by itself.
    player->RateUsShownCounter.SetValue(1);
    SavingManager::Deinitialize();
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_NE(store->writes[0].find(R"("sessionNumber":5)"), std::string::npos);
    EXPECT_EQ(SavingManager::CurrentPlayerData(), nullptr);
    // Steps past the delay after the session has ended: a write that was flushed but not cancelled
    // would fire a second time here.
    Frame();
    EXPECT_EQ(store->writes.size(), 1u) << "the delayed write was cancelled";
    // The model outlives the session, so the manager has to drop its subscriptions when it closes.
    player->RateUsShownCounter.SetValue(2);
    Frame();
    EXPECT_EQ(store->writes.size(), 1u) << "no longer listening";
}

TEST_F(SavingManagerTest, OtherAccountsAreWrittenBackUnchanged) {
    const std::string other = OtherRecord("0xB", "location7");
    store->text = "[" + other + "]";
    // The stored list has a record, but for another guid, so this account starts as a new one.
    EXPECT_FALSE(StartPlay("0xA"));
    player->CurrentLocationObservable.SetValue("location1");
    Frame();
    ASSERT_EQ(store->writes.size(), 1u);
    // The other record keeps its place and its exact text; the new one goes to the end of the
    // list.
    EXPECT_EQ(store->writes[0], "[" + other + "," + NewAccountRecord + "]");
}

TEST_F(SavingManagerTest, MigratingToAnAddressWithARecordSelectsItSoLaterChangesLandThere) {
    store->text = "[" + OtherRecord("0xA", "a") + "," + OtherRecord("0xB", "b") + "]";
    ASSERT_TRUE(StartPlay("0xA"));
    const auto sourceData = SavingManager::CurrentPlayerData();

    // The data of 0xA moves under 0xB and replaces what 0xB held; afterwards 0xA has no record and
    // 0xB is the current one.
    SavingManager::Migrate("0xA", "0xB");
    EXPECT_EQ(store->writes.size(), 2u) << "the removal, then the save";
    EXPECT_EQ(SavingManager::DataByGuid("0xA"), nullptr);
    ASSERT_NE(SavingManager::DataByGuid("0xB"), nullptr);
    EXPECT_EQ(SavingManager::CurrentPlayerData(), SavingManager::DataByGuid("0xB")->playerInfoData);
    // A comparison of pointers: the save has put a newly built data object in place, so one
    // fetched before the migration is out of date.
    EXPECT_NE(SavingManager::CurrentPlayerData(), sourceData) << "refreshed from the model";

    player->CurrentLocationObservable.SetValue("c");
    Frame();
    ASSERT_EQ(store->writes.size(), 3u);
    // Begins from "a", the location of the moved data, and not from "b". The change to "c" then
    // sets the location and extends the visited list to a and c.
    std::string expected = OtherRecord("0xB", "a");
    expected.replace(expected.find(R"("currentLocation":"a","visitedLocations":["a"])"),
                     std::string(R"("currentLocation":"a","visitedLocations":["a"])").size(),
                     R"("currentLocation":"c","visitedLocations":["a","c"])");
    EXPECT_EQ(store->writes[2], "[" + expected + "]");
}

TEST_F(SavingManagerTest, MigratingToANewAddressMovesTheRecordAndWithoutASourceDoesNothing) {
    SavingManager::Migrate("0xA", "0xB");  // before Initialize: no records
    EXPECT_TRUE(store->writes.empty());

    StartPlay("0xA");
    player->CurrentLocationObservable.SetValue("location1");
    // No record has this guid, so nothing moves, and the save still pending from the line above is
    // not flushed either.
    SavingManager::Migrate("0xNone", "0xB");
    EXPECT_TRUE(store->writes.empty());
    SavingManager::Migrate("0xA", "0xB");
    // First the list without the old record, then the list with the data under its new guid. The
    // second text already holds the location set above, though no frame has run.
    ASSERT_EQ(store->writes.size(), 2u);
    std::string moved = NewAccountRecord;
    moved.replace(moved.find("0xA"), 3, "0xB");
    EXPECT_EQ(store->writes[1], "[" + moved + "]");
}

// The sign-in moves a guest's save before gameplay starts: the move waits for Initialize, which gives the
// stored data to the new address before it selects, so play goes on from the old save.
TEST_F(SavingManagerTest, AMoveAskedForBeforeInitializeIsMadeByItAndTheNewAddressPlaysOnFromTheOldSave) {
    struct Case {
        const char* name;
        std::string stored;
        std::string from;
        bool found;               // Initialize of 0xNew finds a record
        std::string location;     // where the model stands then
        std::size_t writes;       // by Initialize
        std::string otherRecord;  // a record that must stay as it was; empty: none
    };
    // In the second case both addresses have a record and the moved one wins: the model stands in
    // the crypt, not in the lobby. In the last case the source is unknown, so there is no write
    // and the new address starts without a record.
    const std::vector<Case> cases{
        {"to a new address", "[" + OtherRecord("0xOld", "crypt") + "]", "0xOld", true, "crypt", 1, ""},
        {"over a record of the new address",
         "[" + OtherRecord("0xOld", "crypt") + "," + OtherRecord("0xNew", "lobby") + "]", "0xOld", true,
         "crypt", 1, ""},
        {"beside another account",
         "[" + OtherRecord("0xOther", "mine") + "," + OtherRecord("0xOld", "crypt") + "]", "0xOld", true,
         "crypt", 1, OtherRecord("0xOther", "mine")},
        {"no save of the old address", "[" + OtherRecord("0xOther", "mine") + "]", "0xGone", false, "", 0,
         OtherRecord("0xOther", "mine")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left a session open, and the move has to be requested while none is
        // running.
        SavingManager::Deinitialize();
        store->writes.clear();
        store->text = c.stored;
        player = std::make_shared<PlayerInfo>();
        GameplayServices::InitializeEmpty();
        GameplayServices::Instance()->Services().Register<PlayerInfo>(player);

        SavingManager::MigrateWhenInitialized(c.from, "0xNew");
        EXPECT_TRUE(store->writes.empty()) << "nothing moves before the save is open";
        // The move happens inside Initialize, before it looks for the new guid, which is why a
        // moved record counts as found.
        EXPECT_EQ(StartPlay("0xNew"), c.found);
        // A single write covers both the removal and the new owner, where Migrate in a running
        // session makes two.
        ASSERT_EQ(store->writes.size(), c.writes);
        EXPECT_EQ(SavingManager::DataByGuid(c.from), nullptr);
        EXPECT_EQ(player->CurrentLocationObservable.Value(), c.location);
        if (c.writes == 1) {
            EXPECT_EQ(store->writes[0].find(std::string("\"") + c.from + "\""), std::string::npos);
            // The first and the last occurrence are at the same place, so the guid appears just
            // once.
            EXPECT_EQ(store->writes[0].find(R"("playerGuid":"0xNew")"),
                      store->writes[0].rfind(R"("playerGuid":"0xNew")"))
                << "one record of the new address";
        }
        if (!c.otherRecord.empty() && !store->writes.empty()) {
            EXPECT_NE(store->writes[0].find(c.otherRecord), std::string::npos);
        }
        // Done once: the next start moves nothing again.
        SavingManager::Deinitialize();
        store->writes.clear();
        // Were the request still remembered, this start would try the move again and could write.
        StartPlay("0xNew");
        EXPECT_TRUE(store->writes.empty());
    }
}

TEST_F(SavingManagerTest, RemovingRecordsRewritesTheList) {
    const std::string other = OtherRecord("0xB", "location7");
    store->text = "[" + other + "]";
    StartPlay("0xA");
    // Inside a session a removal rewrites the list even when no record has the guid.
    SavingManager::RemovePlayerData("0xUnknown");
    ASSERT_EQ(store->writes.size(), 1u);
    // The new account's record as created: not refreshed from the model, so its optional lists are null.
    const std::string created = store->writes[0].substr(other.size() + 2);
    // The cut skips the opening bracket and the comma, hence the size plus 2, and keeps the
    // closing bracket at the end of the created part, so none is added here.
    EXPECT_EQ(store->writes[0], "[" + other + "," + created);
    EXPECT_EQ(
        created.rfind(R"({"playerGuid":"0xA","playerInfoData":{"version":1,"currentLocation":null,)", 0), 0u);
    EXPECT_NE(created.find(R"("rivuruvSenseDeactivatedTags":null)"), std::string::npos);
    EXPECT_NE(created.find(R"("questsSaveData":null)"), std::string::npos);
    // Removes the record of the account in play and leaves no current data, while the other
    // account stays in the list.
    SavingManager::RemoveCurrent();
    EXPECT_EQ(SavingManager::CurrentPlayerData(), nullptr);
    EXPECT_EQ(store->writes.back(), "[" + other + "]");
    try {
        // With no account selected there is nothing to remove, and the call throws instead of
        // doing nothing.
        SavingManager::RemoveCurrent();
        FAIL() << "expected a refusal";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Current user not set!");
    }
}

TEST_F(SavingManagerTest, RemovingARecordOutsideASessionEditsTheStoredListAndKeepsTheOthers) {
    const std::string a = OtherRecord("0xA", "location3");
    const std::string b = OtherRecord("0xB", "location7");
    // One row is the stored text, the guid to remove and the writes expected; an empty list of
    // writes means that the store must not be touched.
    struct Case {
        std::string stored;
        std::string removed;
        std::vector<std::string> writes;
    };
    // Unlike in a running session, a guid that is not in the list causes no write here, and
    // neither does an empty store.
    const std::vector<Case> cases{
        {"[" + a + "," + b + "]", "0xA", {"[" + b + "]"}},
        {"[" + a + "," + b + "]", "0xB", {"[" + a + "]"}},
        {"[" + a + "]", "0xC", {}},
        {"", "0xA", {}},
        // A text that cannot be read is left for the next session to set aside.
        {"[{\"playerGuid\":", "0xA", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " without " + c.removed);
        store->text = c.stored;
        store->writes.clear();
        // Without a session the manager has no records in memory, so the removal must read, edit
        // and write the stored text by itself.
        ASSERT_FALSE(SavingManager::IsInitialized());
        SavingManager::RemovePlayerData(c.removed);
        EXPECT_EQ(store->writes, c.writes);
        // Where no write is expected the text must also be unchanged, so that an unreadable save
        // is still there for the next start.
        if (c.writes.empty()) EXPECT_EQ(store->text, c.stored);
    }
}

TEST_F(SavingManagerTest, AnUnreadableSaveIsReportedOnceSetAsideAndPlayStartsAfresh) {
    // Valid JSON with a wrong type: the version is a word. One such field makes the whole text
    // unreadable, and the record is not loaded in part.
    store->text = R"([{"playerGuid":"0xA","playerInfoData":{"version":"one"}}])";
    // Starts as true, so the check below cannot pass unless StartPlay really returned false.
    bool found = true;
    EXPECT_NO_THROW(found = StartPlay("0xA"));
    EXPECT_FALSE(found);
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[SavingManager Initialize] the saved text cannot be read"), std::string::npos);
    // The text is kept whole and unchanged, so the player's data is not lost when play starts
    // afresh.
    EXPECT_EQ(store->aside, R"([{"playerGuid":"0xA","playerInfoData":{"version":"one"}}])");
    EXPECT_EQ(SavingManager::CurrentPlayerData()->version, 1) << "a fresh record";

    SavingManager::Deinitialize();
    // The store was emptied when the text was set aside, and the fresh record was never changed
    // and so never written. This start finds nothing, and nothing to complain about.
    EXPECT_FALSE(SavingManager::Initialize("0xA"));
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 1u) << "reported once";

    for (const char* text : {"{not json", "{}", "[1]", R"([{"playerInfoData":{"loginCount":4294967295}}])"}) {
        // Closes the session of the round before; Initialize on an open one would report an error
        // of its own.
        SavingManager::Deinitialize();
        store->text = text;
        EXPECT_NO_THROW(EXPECT_FALSE(SavingManager::Initialize("0xA"))) << text;
        EXPECT_EQ(store->aside, text);
    }
}

// One table of hostile texts in the save's place: each that cannot be read is set aside whole with one
// short error line and play starts afresh; one that can (a long location id, which the gameplay start
// deals with) is kept.
TEST_F(SavingManagerTest, HostileSavesAreSetAsideWithOneShortErrorLineOrKept) {
    const std::string record = OtherRecord("0xA", "location1");
    // Swaps one piece of a valid record, so the change alone decides the result. The piece must
    // occur in the record, or the replacement throws.
    const auto withInfo = [&](const std::string& from, const std::string& to) {
        std::string text = record;
        text.replace(text.find(from), from.size(), to);
        return "[" + text + "]";
    };
    const auto battle = [&](const std::string& body) {
        return withInfo(R"("battleStateData":null)", R"("battleStateData":)" + body);
    };
    // An empty object takes few bytes, so a million of them are cheap to store in a text but
    // costly once each becomes a fighter.
    const std::string fighters = R"({"PlayerTeam":)" + TestSupport::EmptyObjects(1000000) + "}";
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    // Several texts are valid JSON and fail on their content. The number 18446744073709551615 is
    // 2^64 - 1, the largest unsigned 64-bit value, and must be refused, not wrapped. The team case
    // sits exactly one over its bound. The last id is 10 * 1024 * 1024 characters long and still
    // loads.
    const std::vector<Case> cases{
        {"truncated", "[" + record.substr(0, record.size() / 2), false},
        {"random bytes", TestSupport::Noise(3000), false},
        {"deep nesting in the battle", battle(TestSupport::NestedObject(100000)), false},
        {"huge number", withInfo(R"("loginCount":0)", R"("loginCount":18446744073709551615)"), false},
        {"huge battle number", battle(R"({"RoundIndex":18446744073709551615})"), false},
        {"wrong type", withInfo(R"("visitedLocations":["location1"])", R"("visitedLocations":"location1")"),
         false},
        {"a battle of a million fighters", battle(fighters), false},
        {"a battle without fighters", battle(R"({"RoundIndex":2})"), true},
        // No battle configuration names team places here: the fixed bound holds.
        {"a battle of a few fighters", battle(R"({"PlayerTeam":)" + TestSupport::EmptyObjects(2) + "}"),
         true},
        {"a battle one fighter past the bound",
         battle(R"({"EnemyTeam":)" +
                TestSupport::EmptyObjects(Gameplay::Battle::UnconfiguredBattleTeamLimits.EnemyTeam + 1) +
                "}"),
         false},
        {"a huge location id",
         withInfo(R"("currentLocation":"location1")",
                  R"("currentLocation":")" + std::string(10u << 20, 'x') + R"(")"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavingManager::Deinitialize();
        store->text = c.text;
        store->aside.clear();
        // Cleared for each case, so the count of error lines below belongs to this text alone.
        log->Clear();
        // Starts as the opposite of the expected result, so a call that threw before assigning
        // could not pass by luck.
        bool found = !c.readable;
        EXPECT_NO_THROW(found = SavingManager::Initialize("0xA"));
        EXPECT_EQ(found, c.readable);
        const auto errors = log->Lines(Engine::LogType::Error);
        if (c.readable) {
            // The message after the check is evaluated just when the check fails, that is when
            // there is an error line, so reading the first one is valid.
            EXPECT_TRUE(errors.empty()) << errors.front().substr(0, 300);
            EXPECT_TRUE(store->aside.empty());
            // Reading alone must not rewrite or trim a save that loads.
            EXPECT_EQ(store->text, c.text);
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        // The texts reach megabytes, so the line must not quote them; a parser's message that
        // repeats its input would break this limit.
        EXPECT_LT(errors[0].size(), 400u) << errors[0].substr(0, 400);
        EXPECT_EQ(store->aside, c.text);
        EXPECT_TRUE(store->text.empty());
    }
}

TEST_F(SavingManagerTest, AMissingVersionReadsAsZeroAndAnInterruptedActivationAsPassive) {
    // State 2 is an activation that was under way when the save was made. No one is left to finish
    // it, so it loads as passive. The unknown key is skipped and does not make the record
    // unreadable.
    store->text = R"([{"playerGuid":"0xA","playerInfoData":{"amuletStates":[{"CurrencyId":"c","State":2,)"
                  R"("EndTime":"2026-01-01T00:00:00Z"}],"unknownKey":5}}])";
    ASSERT_TRUE(StartPlay("0xA"));
    EXPECT_EQ(SavingManager::DataByGuid("0xA")->playerInfoData->version, 0);
    EXPECT_EQ(player->AmuletStates().at(0)->State, Data::AmuletState::Passive);
}

TEST_F(SavingManagerTest, AFailedWriteIsLoggedAndLaterChangesAreStillSaved) {
    StartPlay("0xA");
    store->failWrites = true;
    player->RateUsShownCounter.SetValue(1);
    // The write fails inside the frame step, so its exception must be caught and logged there and
    // must not end the frame loop.
    EXPECT_NO_THROW(Frame());
    EXPECT_TRUE(store->writes.empty());
    // The failed write has to clear the schedule as well, or the next change would wait for a
    // write that never comes.
    EXPECT_FALSE(SavingManager::IsSaveScheduled());
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("SavePlayerData catch exception disk full\n", 0), 0u) << errors[0];

    store->failWrites = false;
    // Nothing is retried by itself; this change schedules a new write, which carries the whole
    // model and so makes up for the lost one.
    player->RateUsShownCounter.SetValue(2);
    Frame();
    ASSERT_EQ(store->writes.size(), 1u);
    EXPECT_NE(store->writes[0].find(R"("rateUsShownCounter":2)"), std::string::npos);

    store->failWrites = true;
    player->RateUsShownCounter.SetValue(3);
    // Leaving play is the last chance to save, so here the failure is passed on and not just
    // logged.
    EXPECT_THROW(SavingManager::Deinitialize(), std::runtime_error)
        << "the flush's failure reaches the caller";
    // The session closes although the flush threw, so a later Initialize does not find a half-open
    // one.
    EXPECT_FALSE(SavingManager::IsInitialized());
    EXPECT_EQ(SavingManager::CurrentPlayerData(), nullptr);
}

TEST_F(SavingManagerTest, ASecondInitializeIsReportedAndStartsOver) {
    StartPlay("0xA");
    player->RateUsShownCounter.SetValue(1);
    // Starting over ends the old session first: the pending save of 0xA is written, then the list
    // is read again. 0xB has no record in it, hence false, while 0xA is there from that write.
    EXPECT_FALSE(SavingManager::Initialize("0xB"));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"[SavingManager Initialize] but not Deinitialized"});
    EXPECT_EQ(store->writes.size(), 1u) << "the pending save was written first";
    EXPECT_NE(SavingManager::DataByGuid("0xA"), nullptr) << "and read back";
}

TEST_F(SavingManagerTest, ThePreferencesStoreKeepsTheTextAndSetsAnUnreadableOneAside) {
    TestSupport::TempDir dir;
    Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
    // Without a store set, the manager falls back on the engine's preferences, which now live in
    // the temporary directory.
    SavingManager::SetStore(nullptr);

    // A text cut off after two characters, placed under the save's own key before play starts.
    Engine::PlayerPrefs::SetString(SavingManager::PrefsSaveKey, "[{");
    StartPlay("0xA");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("_saveUserPref_unreadable"), "[{");
    // The key itself is removed, not left with an empty text; the unreadable save now lives under
    // its second key.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("_saveUserPref"));

    player->CurrentLocationObservable.SetValue("location1");
    Frame();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("_saveUserPref"), std::string("[") + NewAccountRecord + "]");

    // The order matters: a last flush needs the preferences open, and their file has to be closed
    // before the temporary directory goes away at the end of the test.
    SavingManager::Deinitialize();
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::SetFilePath("");
}

}  // namespace
}  // namespace GameplayTests
