/*
 * Checks that each dungeon call sends its command with the arguments unchanged, using a table of
 * cases run by the shared fixture. Builders make the expected requests field by field, and a case
 * calls the handler with the same values. Two cases also script an answer: one must come back
 * whole, the other is left unused by the caller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meta/NetworkManager/Handlers/DungeonHandler.h"
#include "Meta/NetworkManager/Handlers/HandlerCallFixture.h"

namespace NetworkTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::User::Data::AdWatchedData;

class DungeonHandlerTest : public HandlerCallFixture {
public:
    // Public, since the case lambdas use it from outside the class.
    Meta::NetworkManager::DungeonHandler<FakeRpcCalls> dungeon{calls};
};

// Builds an equal answer on each call, so one copy can be scripted and another serve as the
// expected value.
Records::ResolveDungeonResponse Resolved() {
    Records::ResolveDungeonResponse answer;
    // The dungeon is optional in this answer and has to be created before the next line reaches
    // into it.
    answer.Dungeon.emplace().DungeonScenarioId = "crypt";
    answer.Dungeon->CompletedStationIds = std::vector<Wire::Text>{"st-1"};
    answer.ServerTime = Wire::DateTime(Wire::TimeSpan(638'000'000'000'000'000));
    return answer;
}

// Takes its parameters in the order of the handler's method. Health, kills and kits share one
// type, so the compiler would not notice a mix-up; the won case uses 120, 3 and 1 so that swapped
// values show in the request.
Records::SetDungeonStationResultRequest StationResult(bool success, std::uint32_t health, const char* station,
                                                      std::uint32_t killed, std::uint32_t kits) {
    Records::SetDungeonStationResultRequest request;
    request.IsSuccess = success;
    request.HealthLeft = health;
    request.StationId = station;
    request.EnemiesKilled = killed;
    request.AidKitsUsed = kits;
    return request;
}

Records::TakeDungeonStationAdRewardRequest AdReward(const char* dungeon, const char* station,
                                                    AdWatchedData ad) {
    Records::TakeDungeonStationAdRewardRequest request;
    // Both ids are plain strings, so the cases use distinct ones, "d-1" and "st-5", to expose a
    // swap.
    request.DungeonId = dungeon;
    request.StationId = station;
    request.AdWatchedData = ad;
    return request;
}

using Case = HandlerCase<DungeonHandlerTest>;

TEST_F(DungeonHandlerTest, EachCallSendsItsCommandWithTheArgumentsAsGiven) {
    Records::TakeDungeonStationRewardRequest reward;
    reward.StationId = "st-4";
    const AdWatchedData ad{"user-1", "ad-9"};
    const AdWatchedData blankAd{"", ""};  // set but empty: must not turn into nil
    RunCases(std::vector<Case>{
        {"ResolveGivesTheWholeAnswer", "ResolveDungeonCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             f.Answer("ResolveDungeonCommand", Resolved());
             // Compares the encoded forms, which covers the completed stations and the server time
             // along with the scenario id without a check for each field.
             EXPECT_EQ(WireOf(f.Await(f.dungeon.ResolveDungeonAsync())), WireOf(Resolved()));
         }},
        {"StationWon", "SetDungeonStationResultCommand", Sends(StationResult(true, 120, "st-2", 3, 1)),
         [](auto& f) { f.Await(f.dungeon.SetDungeonStationResultAsync(true, 120, "st-2", 3, 1)); }},
        {"StationLostWithZeroCounts", "SetDungeonStationResultCommand",
         Sends(StationResult(false, 0, "st-3", 0, 0)),
         [](auto& f) { f.Await(f.dungeon.SetDungeonStationResultAsync(false, 0, "st-3", 0, 0)); }},
        {"StationReward", "TakeDungeonStationRewardCommand", Sends(reward),
         [](auto& f) { f.Await(f.dungeon.TakeDungeonStationRewardAsync("st-4")); }},
        {"AdReward", "TakeDungeonStationAdRewardCommand", Sends(AdReward("d-1", "st-5", ad)),
         [ad](auto& f) { f.Await(f.dungeon.TakeDungeonStationAdRewardAsync("d-1", "st-5", ad)); }},
        {"AdRewardWithEmptyStrings", "TakeDungeonStationAdRewardCommand", Sends(AdReward("", "", blankAd)),
         [blankAd](auto& f) { f.Await(f.dungeon.TakeDungeonStationAdRewardAsync("", "", blankAd)); }},
        {"PassDropsTheNewDungeon", "ForceStartNewDungeonCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             // The answer carries a new dungeon, yet the call is awaited for its completion alone:
             // the case shows that a filled answer does not disturb it.
             Records::ForceStartNewDungeonResponse answer;
             answer.Dungeon.DungeonScenarioId = "new";
             f.Answer("ForceStartNewDungeonCommand", answer);
             f.Await(f.dungeon.DungeonPassAsync());
         }},
    });
}

}  // namespace
}  // namespace NetworkTests
