/*
 * Checks the player model against its three sources of state: the cached progress record, the
 * local save and later server records. Most tests start the model through the shared fixture and
 * then compare its values, what the look double was told, the captured log and the number of
 * update events. That event matters throughout: it stands for a change to locally saved data, so
 * loading and server values must not raise it. The cached record, services, clock and log settings
 * are global, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/PowerServiceDouble.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "PlayerCustomizationDouble.h"

namespace GameplayTests {
namespace {

using ActivityId = Gameplay::ActivityPoints::ActivityId;
using Gameplay::Player::PlayerInfo;
using GameShared::Config::ItemPair;
using GameShared::User::Data::PlayerProgressDto;
using Meta::AccountManager::AccountPrefsManager;
using Saving = Gameplay::Saving::Data::PlayerInfoData;

Wire::DateTime At(std::int64_t unixSeconds) {
    return Wire::DateTime(std::chrono::seconds(unixSeconds));
}

class PlayerInfoTest : public ::testing::Test {
protected:
    // Silences the default sink, since some tests provoke error lines on purpose; the fixture's
    // own capturing sink is what they read.
    void SetUp() override { Engine::Debug::SetDefaultSinkEnabled(false); }
    // Each of these is process-wide. A frozen clock or a leftover cached record would otherwise
    // change the outcome of the next test.
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        AccountPrefsManager::SetPlayerProgressDto(nullptr);
        Engine::Clock::UseSystemClock();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // Initializes without a saved record from a cached progress record, and counts the update events.
    void Start(PlayerProgressDto cached = {}) {
        // Has to come before Initialize, which takes its first progress values from this cached
        // record.
        AccountPrefsManager::SetPlayerProgressDto(
            std::make_shared<const PlayerProgressDto>(std::move(cached)));
        player->Initialize();
        // Subscribed after Initialize, so the count starts at zero and covers just what the test
        // does itself. A test that cares about events during loading subscribes on its own first.
        counter = player->OnPlayerInfoUpdated.Subscribe([this] { ++updates; });
    }

    static PlayerProgressDto Health(std::uint32_t max, std::uint32_t current) {
        PlayerProgressDto record;
        record.Level = 2;
        record.MaxHealth = max;
        record.Health = current;
        return record;
    }

    std::shared_ptr<PlayerCustomizationDouble> look = std::make_shared<PlayerCustomizationDouble>();
    // Built on the look double above, which therefore has to be declared first.
    std::shared_ptr<PlayerInfo> player = std::make_shared<PlayerInfo>(look);
    Engine::CapturingLogSink log;
    int updates = 0;
    Engine::Subscription counter;
};

TEST_F(PlayerInfoTest, ServerHealthIsClampedToTheLimitAndTheMaximum) {
    struct Case {
        std::uint32_t max, current, expectedMax, expectedCurrent;
    };
    // The maximum is cut to the limit of 100 first, then the current health to that maximum:
    // 250/80 becomes 100/80, and 50/80 becomes 50/50. A maximum of zero leaves no health, and the
    // largest 32-bit value is cut without wrapping round.
    const std::vector<Case> cases = {
        {250, 80, 100, 80},
        {50, 80, 50, 50},
        {100, 100, 100, 100},
        {0, 10, 0, 0},
        {4294967295u, 4294967295u, 100, 100},
    };
    Start();
    for (const auto& c : cases) {
        // Applied to the same player again and again, so a case also has to lift what the one
        // before it lowered, as 50/50 to 100/100.
        player->InitializePlayerProgress(Health(c.max, c.current));
        EXPECT_EQ(player->MaxHealth(), c.expectedMax) << c.max << "/" << c.current;
        EXPECT_EQ(player->CurrentHealth(), c.expectedCurrent) << c.max << "/" << c.current;
        EXPECT_EQ(player->HealthLimit(), 100u);
    }
}

TEST_F(PlayerInfoTest, LoweringTheMaximumLowersTheCurrentHealthRaisingItDoesNot) {
    Start(Health(100, 90));
    struct Step {
        std::function<void()> action;
        std::uint32_t max, current, missing;
    };
    // The steps build on each other from 100/90. Lowering the maximum to 60 pulls the health down
    // to 60, raising it to 90 leaves 60 and so 30 missing, a health of 200 stops at 90, and a
    // maximum of 1000 stops at the limit of 100 with 10 missing.
    const std::vector<Step> steps = {
        {[&] { player->SetMaxHealth(60); }, 60, 60, 0},
        {[&] { player->SetMaxHealth(90); }, 90, 60, 30},
        {[&] { player->SetCurrentHealth(200); }, 90, 90, 0},
        {[&] { player->SetMaxHealth(1000); }, 100, 90, 10},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].action();
        EXPECT_EQ(player->MaxHealth(), steps[i].max) << "step " << i;
        EXPECT_EQ(player->CurrentHealth(), steps[i].current) << "step " << i;
        EXPECT_EQ(player->MissingHealth(), steps[i].missing) << "step " << i;
    }
    EXPECT_EQ(updates, 0) << "health is not a saved value";
}

TEST_F(PlayerInfoTest, OnlyARealChangeOfTheMaximumStampsItAndTheRecordDateWins) {
    auto record = Health(80, 80);
    record.LastMaxHealthChange = At(1'700'000'000);
    Start(record);
    EXPECT_EQ(player->LastMaxHealthChange(), At(1'700'000'000));

    // Freezes the clock at a time later than the record's date, so a stamp from the clock cannot
    // be mistaken for the one from the record.
    Engine::Clock::SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
    // Setting the value it already has is no change, and the date stays that of the record.
    player->SetMaxHealth(80);
    EXPECT_EQ(player->LastMaxHealthChange(), At(1'700'000'000));
    player->SetMaxHealth(70);
    EXPECT_EQ(player->LastMaxHealthChange(), At(1'800'000'000));

    // Going from 70 to 90 is a real change and would stamp the frozen time, but the record brings
    // its own date and that one has to remain.
    record.MaxHealth = 90;
    player->InitializePlayerProgress(record);
    EXPECT_EQ(player->LastMaxHealthChange(), At(1'700'000'000));
}

TEST_F(PlayerInfoTest, LevelUpStopsAtSevenWithItsErrorLine) {
    struct Case {
        int from;
        bool raised;
        int to;
    };
    // Six is the last level that can be raised. A level already above seven is refused as well and
    // is left at 9, not pulled back to 7.
    const std::vector<Case> cases = {{1, true, 2}, {5, true, 6}, {6, true, 7}, {7, false, 7}, {9, false, 9}};
    Start();
    for (const auto& c : cases) {
        player->SetLevel(c.from);
        // SetLevel has effects of its own, so log and look are emptied after it and hold just the
        // traces of LevelUp.
        log.Clear();
        look->levels.clear();
        EXPECT_EQ(player->LevelUp(), c.raised) << c.from;
        EXPECT_EQ(player->Level(), c.to) << c.from;
        // The plain line is written for a refused attempt too; the error line comes in addition to
        // it.
        EXPECT_EQ(log.Lines(Engine::LogType::Log), std::vector<std::string>{"LevelUp"});
        EXPECT_EQ(log.Lines(Engine::LogType::Error),
                  c.raised ? std::vector<std::string>{} : std::vector<std::string>{"LevelUp above max"});
        EXPECT_EQ(look->levels, c.raised ? std::vector<int>{c.to} : std::vector<int>{}) << "the look follows";
    }
}

TEST_F(PlayerInfoTest, HealingFromBloodTakesWhatIsMissingAndWhatIsHeld) {
    struct Case {
        std::uint32_t request, current;
        int blood;
        bool healed;
        std::uint32_t amount, currentAfter;
        int bloodAfter;
    };
    // A request of 0 asks for as much as possible. The amount is the smallest of request, missing
    // health and held blood: 30 missing with 12 drops heals 12, 5 missing takes 5 and leaves 7,
    // and a request of 50 with 10 missing takes 10. With zero or negative blood nothing is healed
    // and the count stays as it was.
    const std::vector<Case> cases = {
        {0, 70, 12, true, 12, 82, 0},    {0, 95, 12, true, 5, 100, 7}, {3, 70, 12, true, 3, 73, 9},
        {50, 90, 40, true, 10, 100, 30}, {0, 70, 0, false, 0, 70, 0},  {0, 70, -4, false, 0, 70, -4},
    };
    for (const auto& c : cases) {
        // A separate model for each case, built without a look, so no blood or health carries
        // over.
        PlayerInfo model;
        model.SetHealthLimit(100);
        model.SetMaxHealth(100);
        model.SetCurrentHealth(c.current);
        model.Inventory().SetItem("currency_blooddrop", c.blood);
        // Starts at a value no case expects, which proves that the call writes the amount even
        // when it heals nothing.
        std::uint32_t amount = 99;
        EXPECT_EQ(model.RestoreHealthFromInventory(c.request, amount), c.healed)
            << c.current << " " << c.blood;
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(model.CurrentHealth(), c.currentAfter);
        EXPECT_EQ(model.Inventory().GetItemOrCreate("currency_blooddrop")->Count(), c.bloodAfter);
    }

    // At full health the method has to give up before it looks for the blood item, since looking
    // it up could create an empty entry.
    PlayerInfo full;
    full.SetHealthLimit(100);
    full.SetMaxHealth(100);
    full.SetCurrentHealth(100);
    std::uint32_t amount = 99;
    EXPECT_FALSE(full.RestoreHealthFromInventory(0, amount));
    EXPECT_EQ(amount, 0u);
    EXPECT_TRUE(full.Inventory().Items().empty()) << "the blood item is not created at full health";
}

TEST_F(PlayerInfoTest, TheServerInventoryReplacesTheHeldCounts) {
    Start();
    player->Inventory().SetItem("old", 4);
    player->Inventory().SetItem("dup", 9);
    PlayerProgressDto record;
    // "dup" is listed here with 3 and appears twice among the rewards below, which makes it the
    // awkward case: two separate entries for one id.
    record.Inventory.Currency = {ItemPair("coin", 3), ItemPair("dup", 3), ItemPair("huge", 4294967295u)};
    record.Inventory.RandomRewards = {"coffin_rare", "dup", "coffin_rare", "dup"};
    int inventoryEvents = 0;
    // Subscribed after the two items are set by hand, so it counts the events of the record alone.
    auto watch = player->Inventory().OnInventoryUpdated.Subscribe([&] { ++inventoryEvents; });
    player->InitializePlayerProgress(record);

    std::vector<std::pair<std::string, int>> held;
    for (const auto& item : player->Inventory().Items()) held.emplace_back(item->Id(), item->Count());
    // An item the server no longer lists stays in the inventory with a count of 0 and keeps its
    // place, while new ones are added behind. The reward count of 2 is applied last for "dup" and
    // wins over the 3. The huge count is cut to the largest int.
    EXPECT_EQ(held, (std::vector<std::pair<std::string, int>>{
                        {"old", 0}, {"dup", 2}, {"coin", 3}, {"huge", 2147483647}, {"coffin_rare", 2}}));
    // old 4->0, dup 9->5 (sum of its pairs), coin, huge, coffin, then dup 5->3->2 by its own pairs.
    EXPECT_EQ(inventoryEvents, 7);
    // The count is cut, not dropped, and the error line gives the original number.
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "PlayerInfo item huge count 4294967295 is out of range"));
    EXPECT_EQ(updates, 0);
}

TEST_F(PlayerInfoTest, AServerRecordFillsTheServerValuesAndKeepsWhatItDoesNotList) {
    Start();
    PlayerProgressDto first;
    // Fills each group of server values, so the sparse second record can show which of them are
    // cleared and which are kept.
    first.Level = 3;
    first.Referral.ReferralLink = "https://r/1";
    first.Referral.ReferrerRivuruvId = 77;
    first.Referral.ReferralsRivuruvIds = {1, 2};
    first.LairProgress.Facilities = {{"crypt", 2}, {"altar", 1}};
    first.SubscriptionData.GoldVipDays = 3;
    first.SubscriptionData.PlatinumVipDays = 4;
    first.SubscriptionData.ZylTokens = 12.5;
    first.SubscriptionData.EarnNfts = {"nft1"};
    first.SubscriptionData.ActiveSubscription.emplace();
    first.SubscriptionData.ActiveSubscription->TransactionId = "t1";
    first.SubscriptionData.ActiveSubscription->StartDayNumber = 5;
    first.DungeonTutorialStarted = true;
    first.ReceivedClientGifts = {7u, 9u};
    first.ArcadeGame.LastPlayed = {At(10)};
    player->InitializePlayerProgress(first);

    // Leaves out the referrer, the link, the crypt, the subscription, the gifts and the tutorial
    // flag.
    PlayerProgressDto second;
    second.Level = 4;
    second.Referral.ReferralsRivuruvIds = {3};
    second.LairProgress.Facilities = {{"altar", 5}};
    std::vector<int> levelsSeen;
    // Subscribed between the two records, so it sees the second one only, and sees it as the
    // applied record.
    auto seen = player->OnPlayerProgressDtoInitialized.Subscribe(
        [&](const PlayerProgressDto& applied) { levelsSeen.push_back(applied.Level); });
    player->InitializePlayerProgress(second);

    EXPECT_EQ(levelsSeen, std::vector<int>{4});
    EXPECT_EQ(player->Level(), 4);
    EXPECT_EQ(player->Referrer.Value(), 77) << "a record without a referrer keeps the known one";
    // The list is replaced, not merged: 1 and 2 are gone.
    EXPECT_EQ(player->Referrals.Items(), std::vector<std::int64_t>{3});
    EXPECT_EQ(player->ReferralLink.Value(), "");
    // Facilities are merged by id: the crypt is absent from the second record and keeps level 2,
    // while the altar goes from 1 to 5.
    EXPECT_EQ(player->GetOrCreateLairFacility("crypt")->Level.Value(), 2);
    EXPECT_EQ(player->GetOrCreateLairFacility("altar")->Level.Value(), 5);
    // Unlike the referrer, an absent subscription means there is none, and the VIP days fall to 0
    // with it.
    EXPECT_FALSE(player->Subscription().has_value());
    EXPECT_EQ(player->VipDays(), 0u);
    EXPECT_TRUE(player->EarnNfts.empty());
    EXPECT_TRUE(player->ReceivedGifts().empty());
    EXPECT_FALSE(player->DungeonTutorialStarted());
    EXPECT_EQ(updates, 0) << "server values raise no update";

    // Applying the full record again brings the cleared values back, so clearing them left nothing
    // behind that blocks a later fill.
    player->InitializePlayerProgress(first);
    ASSERT_TRUE(player->Subscription().has_value());
    EXPECT_EQ(player->Subscription()->TransactionId, "t1");
    EXPECT_EQ(player->Subscription()->StartDayNumber, 5);
    // The days of both tiers are added: 3 gold and 4 platinum.
    EXPECT_EQ(player->VipDays(), 7u);
    EXPECT_DOUBLE_EQ(player->ZylTokens.Value(), 12.5);
    EXPECT_EQ(player->EarnNfts.Items(), std::vector<std::string>{"nft1"});
    EXPECT_EQ(player->ReceivedGifts(), (std::vector<std::uint32_t>{7, 9}));
    EXPECT_EQ(player->ArcadeGamesLastPlayedWithReward(), std::vector<Wire::DateTime>{At(10)});
    EXPECT_TRUE(player->DungeonTutorialStarted());
}

TEST_F(PlayerInfoTest, ActivityIsRebuiltPerLocationFromEachRecord) {
    Start();
    PlayerProgressDto record;
    // Statistics without a location are counted for "location1", so these numbers meet the entry
    // listed for that location further down.
    record.TempUserStatistics.EnemyKills = 5;
    record.TempUserStatistics.VictimBites = 2;
    record.TempUserStatistics.BattlesLost = 1;
    record.DungeonVictims = 3;
    record.DungeonPveWins = 4;
    record.DungeonPveLoses = 6;
    GameShared::User::Data::RivuruvLocationStatisticsDto location3;
    location3.LocationStaticId = "location3";
    location3.Statistics.EnemyKills = 10;
    location3.Statistics.VictimBites = 20;
    GameShared::User::Data::RivuruvLocationStatisticsDto again1;
    again1.LocationStaticId = "location1";
    // Adds to the location that the general statistics already use: 1 + 100 gives the 101 expected
    // below.
    again1.Statistics.BattlesLost = 100;
    record.TempLocationUserStatistics = {location3, again1};
    player->InitializePlayerProgress(record);

    auto& activity = player->ActivityPoints();
    auto won = activity.GetEntry(ActivityId::BattleWon);
    // Won battles come from the enemy kills: 5 general, 4 dungeon wins and 10 from location3, 19
    // together.
    EXPECT_EQ(won->GetCountByLocation("location1"), 5);
    EXPECT_EQ(won->GetCountByLocation("location_dungeon"), 4);
    EXPECT_EQ(won->GetCountByLocation("location3"), 10);
    EXPECT_EQ(won->totalCount.Value(), 19);
    auto kills = activity.GetEntry(ActivityId::VictimKill);
    // Here the dungeon victims go to location1 and not to the dungeon: 2 bites + 3 victims = 5,
    // and location3 adds 20 for a total of 25.
    EXPECT_EQ(kills->GetCountByLocation("location1"), 5);
    EXPECT_EQ(kills->totalCount.Value(), 25);
    auto lost = activity.GetEntry(ActivityId::BattleLost);
    EXPECT_EQ(lost->GetCountByLocation("location1"), 101);
    // 101 for location1 and 6 for the dungeon losses.
    EXPECT_EQ(lost->totalCount.Value(), 107);

    // The same record a second time must not add up to 38; the counts are rebuilt from nothing.
    player->InitializePlayerProgress(record);
    // Code that keeps an entry across a refresh holds an outdated object, so entries have to be
    // fetched again.
    EXPECT_NE(activity.GetEntry(ActivityId::BattleWon), won) << "entries are new objects after a refresh";
    EXPECT_EQ(activity.GetEntry(ActivityId::BattleWon)->totalCount.Value(), 19);
}

TEST_F(PlayerInfoTest, EachSavedValueChangeRaisesOneUpdateAndNothingElseDoes) {
    Start();
    struct Case {
        const char* what;
        std::function<void()> change;
        int updates;
    };
    // One object shared by two cases, so the second sets the very same battle and raises nothing.
    auto battle = std::make_shared<Gameplay::Battle::BattleStateData>("enemy", std::nullopt, 0u);
    // The cases run in order on one player and lean on each other. The first raises two updates,
    // one for the location and one because it also joins the visited list, which is why
    // "location2" is a known id two lines later. The replaced run needs the run added before it. A
    // replacement counts as a change even with the same object.
    const std::vector<Case> cases = {
        {"a new current location", [&] { player->CurrentLocationObservable.SetValue("location2"); }, 2},
        {"the same current location", [&] { player->CurrentLocationObservable.SetValue("location2"); }, 0},
        {"an empty visited id", [&] { player->AddVisitedLocation(""); }, 0},
        {"a known visited id", [&] { player->AddVisitedLocation("location2"); }, 0},
        {"a new visited id", [&] { player->AddVisitedLocation("location9"); }, 1},
        {"a battle to resume", [&] { player->SetBattleStateData(battle); }, 1},
        {"the same battle", [&] { player->SetBattleStateData(battle); }, 0},
        {"the rate-us counter", [&] { player->RateUsShownCounter.SetValue(1); }, 1},
        {"an auto-confirm flag", [&] { player->AutoConfirmUseBloodInDialogs.SetValue(true); }, 1},
        {"a purchase id", [&] { player->InitiatedRecipePurchase.SetValue("recipe"); }, 1},
        {"a customization step", [&] { player->CustomizationStepObservable.SetValue(3); }, 1},
        {"the customization stage", [&] { player->CustomizationStageObservable.SetValue(3); }, 0},
        {"a deactivated sense tag",
         [&] { player->RivuruvSenseDeactivatedTags.Add(Core::Gameplay::TagNames::Blood); }, 1},
        {"a location run",
         [&] { player->LocationsSaveData.Add(std::make_shared<Gameplay::Saving::Data::LocationSaveData>()); },
         1},
        {"a replaced run", [&] { player->LocationsSaveData.Set(0, player->LocationsSaveData[0]); }, 1},
        {"pinned quests", [&] { player->LocationPinnedQuestsSaveData.Add({}); }, 1},
        {"a new amulet state", [&] { (void)player->GetAmuletState("currency_sun_protection"); }, 0},
        {"an amulet's new state",
         [&] {
             // Fetching the state raised nothing in the case before, but the state it created is
             // already watched, so this change is reported.
             player->GetAmuletState("currency_sun_protection")
                 ->SetState(Gameplay::Saving::Data::AmuletState::Active, {});
         },
         1},
        {"new skill timers", [&] { player->GetEquipmentSkillStates("sword")->SetTimers({}, {}); }, 1},
        {"the inventory", [&] { player->Inventory().AddItem("coin", 5); }, 0},
        {"the session counters", [&] { player->SetLoginCount(4); }, 0},
        {"the health", [&] { player->SetCurrentHealth(0); }, 0},
        {"the rate-us flag", [&] { player->SetRateUsWasShown(true); }, 0},
    };
    for (const auto& c : cases) {
        // Reset for each case, so a failure names the change that caused it.
        updates = 0;
        c.change();
        EXPECT_EQ(updates, c.updates) << c.what;
    }
    // The empty and the repeated id left no trace in the list.
    EXPECT_EQ(player->VisitedLocations.Items(), (std::vector<std::string>{"location2", "location9"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "PlayerInfo CurrentLocationObservable: location2"));
}

TEST_F(PlayerInfoTest, ASavedRecordIsAppliedWithoutAnyUpdate) {
    PlayerProgressDto cached;
    cached.Level = 5;
    cached.Name = "Vlad";
    cached.Clan = GameShared::User::Data::RivuruvClan::Lunacy;
    cached.Gender = GameShared::User::Data::RivuruvGender::Female;
    cached.Sect = GameShared::User::Data::RivuruvSect::Lyssa;
    cached.Customization.emplace();
    // Done by hand instead of through Start, because this test initializes from a saved record and
    // has to listen from before that.
    AccountPrefsManager::SetPlayerProgressDto(std::make_shared<const PlayerProgressDto>(cached));

    Saving data(1);
    // Deliberately not among the visited locations below; loading adds it, which gives location1
    // and location4.
    data.currentLocation = "location4";
    data.visitedLocations = {"location1"};
    data.customizationStep = 2;
    data.loginCount = 3;
    data.lastSessionDate = Gameplay::Saving::Data::DateTimeValue::Local(
        std::chrono::system_clock::time_point(std::chrono::seconds(1'000)));
    // Saved in the middle of its activation. Such a state is not resumed after loading but falls
    // back to passive.
    auto activating = std::make_shared<Gameplay::Saving::Data::AmuletSaveData>("currency_sun_protection");
    activating->State = Gameplay::Saving::Data::AmuletState::OnActivation;
    data.amuletStates = {activating};
    data.rivuruvSenseDeactivatedTags =
        std::vector<Core::Gameplay::TagNames>{Core::Gameplay::TagNames::Danger};
    // The stage is not saved, so a leftover 9 shows whether Initialize really resets it to 0.
    player->CustomizationStageObservable.SetValue(9);
    // Subscribed before Initialize, unlike in Start, so an update raised while loading would be
    // caught.
    counter = player->OnPlayerInfoUpdated.Subscribe([this] { ++updates; });
    player->Initialize(data);

    EXPECT_EQ(updates, 0);
    EXPECT_EQ(player->VisitedLocations.Items(), (std::vector<std::string>{"location1", "location4"}));
    EXPECT_EQ(player->CustomizationStepObservable.Value(), 2);
    EXPECT_EQ(player->CustomizationStageObservable.Value(), 0);
    EXPECT_EQ(player->LoginCount(), 3);
    // The save has no login date, and the model reports its earliest date instead.
    EXPECT_EQ(player->LastLoginDate(), PlayerInfo::EarliestDate);
    EXPECT_EQ(player->LastSessionDate(), std::chrono::system_clock::time_point(std::chrono::seconds(1'000)));
    EXPECT_EQ(player->AmuletStates().at(0)->State, Gameplay::Saving::Data::AmuletState::Passive);
    EXPECT_EQ(player->RivuruvSenseDeactivatedTags.Items(),
              std::vector<Core::Gameplay::TagNames>{Core::Gameplay::TagNames::Danger});
    EXPECT_TRUE(player->CharacterCreated());
    EXPECT_EQ(player->Level(), 5);
    ASSERT_TRUE(look->data.has_value());
    EXPECT_EQ(look->data->name, "Vlad");
    // Lunacy, Female and Lyssa reach the look as the plain numbers 3, 1 and 2.
    EXPECT_EQ(look->data->clanId, 3);
    EXPECT_EQ(look->data->entityId, 1);
    EXPECT_EQ(look->data->sectId, 2);
    EXPECT_EQ(look->data->level, 0) << "the look is set up before the record's level";
    EXPECT_TRUE(look->data->hasCustomization);
    EXPECT_FALSE(look->data->initialized);
    // The level follows as a separate call once the record is applied, so the look gets 5 exactly
    // once.
    EXPECT_EQ(look->levels, std::vector<int>{5});

    updates = 0;
    // The model keeps the very object from the save, so a change made through this pointer reaches
    // its update event.
    activating->SetState(Gameplay::Saving::Data::AmuletState::Active, {});
    EXPECT_EQ(updates, 1) << "saved states are hooked";
}

TEST_F(PlayerInfoTest, ANewAccountStartsAtFullHealthOfLevelOneBeforeItsRecord) {
    std::vector<std::uint32_t> maxima;
    // Listens from before the start, because the first of the two values is replaced within the
    // same Initialize call.
    auto watch = player->MaxHealthObservable.OnValueChanged.Subscribe(
        [&](const std::uint32_t& value) { maxima.push_back(value); });
    PlayerProgressDto cached = Health(40, 30);
    cached.Name = "NoClan";
    Start(cached);
    // First the full health of level one, then the record's 40. The look sees the same two stages
    // as levels 1 and 2.
    EXPECT_EQ(maxima, (std::vector<std::uint32_t>{100, 40}));
    EXPECT_EQ(player->CurrentHealth(), 30u);
    EXPECT_EQ(look->levels, (std::vector<int>{1, 2}));
    EXPECT_FALSE(player->CharacterCreated()) << "no clan, no customization";

    const auto data = player->GetData();
    EXPECT_EQ(data.version, 1);
    // A location that was never set is saved as absent, whereas the tag list is saved as present
    // but empty.
    EXPECT_FALSE(data.currentLocation.has_value());
    ASSERT_TRUE(data.rivuruvSenseDeactivatedTags.has_value());
    EXPECT_TRUE(data.rivuruvSenseDeactivatedTags->empty());
    ASSERT_TRUE(data.questsSaveData.has_value());
    // A login that never happened is written as the minimum date.
    EXPECT_EQ(data.lastLoginDate, Gameplay::Saving::Data::DateTimeValue::MinValue());
}

TEST_F(PlayerInfoTest, TheWornEquipmentReachesTheLookEachTimeItIsRefreshed) {
    Start();
    const std::vector<GameShared::Config::IdLevel> worn{{"sword", 2}, {"cloak", 1}};
    player->SetCustomizationEquipment(worn);
    EXPECT_EQ(look->lastEquipment, worn);

    // Shorter than the first set: the cloak has to disappear from the look, so the set is replaced
    // and not merged.
    const std::vector<GameShared::Config::IdLevel> later{{"sword", 3}};
    player->SetCustomizationEquipment(later);
    EXPECT_EQ(look->lastEquipment, later) << "a later change replaces the levels";
    EXPECT_EQ(updates, 0) << "the look is not part of the local save";
}

TEST_F(PlayerInfoTest, ThePowerLevelIsTheSessionsPowerServiceObservable) {
    using Gameplay::GameplayFlow::GameplayServices;
    // Standard out_of_range derives from logic_error, so this check would accept either; the one
    // below is the stricter of the two.
    EXPECT_THROW(player->PowerService(), std::logic_error) << "no session";

    GameplayServices::InitializeEmpty();
    // The session exists now but holds no power service yet, and the lookup throws instead of
    // inventing a level.
    EXPECT_THROW(player->PowerLevel(), std::out_of_range) << "before the power service's step";
    auto power = std::make_shared<GameplayTests::PowerServiceDouble>();
    GameplayServices::Instance()->Services().Register<Gameplay::Player::Power::IPowerService>(power);

    EXPECT_EQ(player->PowerService(), power);
    std::vector<std::uint32_t> seen;
    auto watch = player->PowerLevel().OnValueChanged.Subscribe(
        [&](const std::uint32_t& level) { seen.push_back(level); });
    // Set on the service, not on the player: the value and the event both show up through the
    // player, so it passes on the service's own observable and keeps no copy.
    power->PowerLevelObservable().SetValue(4);
    EXPECT_EQ(player->PowerLevel().Value(), 4u);
    EXPECT_EQ(seen, std::vector<std::uint32_t>{4});
    // The callback writes to a local list, so it is detached here; the session and its services go
    // later, in TearDown.
    watch.Unsubscribe();
}

}  // namespace
}  // namespace GameplayTests
