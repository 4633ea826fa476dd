// Skills and equipment calls through the whole network manager against the loopback server.

#include <optional>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Integration/FacadeFixture.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Support/ConfigRootBuilder.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::Config::SkillId;

// Two ways of serving answers are used here. The first test gives the double a configuration root
// and lets it keep real progress, so edits and merges are checked by reading that progress back.
// The other tests script one command with OnCall and check only what the client sends and how it
// reads the reply. Either way the server is prepared before ConnectFacade, and Finish then waits
// for a call and hands over its result or throws its error.
class SkillsCallTest : public FacadeFixture {
protected:
    // A root whose new players hold three level-1 fangs in a PvE deck; level 2 takes three copies.
    void ServeSkillsRoot() {
        GameShared::Config::UserStartConfig start;
        // Copies are given as repeated ids. The new progress folds them into one inventory entry
        // with Count 3, not three entries.
        start.SkillsIds = std::vector<SkillId>{{"fang", 1}, {"fang", 1}, {"fang", 1}};
        start.DeckPve = std::vector<SkillId>{{"fang", 1}};
        GameShared::Config::SkillUpgradeConfig upgrade;
        upgrade.StaticId = 2;
        // Equals the number of copies handed out above, so one merge uses them all up and a second
        // one has to fail.
        upgrade.Common = 3;
        server.SetConfigRoot(ConfigRootFixtures::ConfigRootBuilder()
                                 .Add(&GameShared::Config::SharedConfigRoot::Skills, Skill(1))
                                 .Add(&GameShared::Config::SharedConfigRoot::Skills, Skill(2))
                                 .Add(&GameShared::Config::SharedConfigRoot::SkillUpgrades, upgrade)
                                 .Set(&GameShared::Config::SharedConfigRoot::UserStart, start)
                                 .Compressed());
    }
    // Both levels share the StaticId, so only the pair of id and level tells the two records
    // apart.
    static GameShared::Config::SkillConfig Skill(std::int32_t level) {
        GameShared::Config::SkillConfig skill;
        skill.StaticId = "fang";
        skill.Level = level;
        skill.IsInBooster = true;
        return skill;
    }
};

TEST_F(SkillsCallTest, TheDoubleKeepsDeckEditsAndMergesInTheProgressAndRefusesWhatItCannotDo) {
    ServeSkillsRoot();
    ConnectFacade();
    const auto made = Finish(facade->Send<Network::RpcCommands::CreateNewProgressCommand>({}));
    ASSERT_EQ(made.SelectedProgress.Inventory.Skills.size(), 1u);
    EXPECT_EQ(made.SelectedProgress.Inventory.Skills[0].Count, 3u);

    // Adds a second strategy beside the start deck: index 0 stays the PvE deck with one id, index
    // 1 is this PvP deck with two.
    Finish(
        facade->SelectDeckAsync({{"fang", 1}, {"fang", 1}}, GameShared::Config::DeckType::Pvp, "Strategy 1"));
    // The argument names the level to reach, not the one spent: {"fang", 2} consumes copies of
    // {"fang", 1}.
    Finish(facade->MergeSkillsAsync({"fang", 2}));
    const auto after = Finish(facade->Send<Network::RpcCommands::GetSelectedProgressCommand>({})).Progress;
    ASSERT_EQ(after.Inventory.Skills.size(), 1u);  // the three copies became one of level 2
    EXPECT_EQ(after.Inventory.Skills[0].Id, (SkillId{"fang", 2}));
    ASSERT_EQ(after.Skills.Strategies.size(), 2u);
    // The merge must also rewrite the decks, or they would still name level 1, of which no copy is
    // left.
    for (const auto& deck : after.Skills.Strategies)
        for (const auto& id : deck.Order) EXPECT_EQ(id, (SkillId{"fang", 2})) << deck.Name;
    EXPECT_EQ(after.Skills.Strategies[1].DeckType, GameShared::Config::DeckType::Pvp);
    // Slots are renamed one for one and not cut to the copies held: two slots remain although the
    // inventory has a single level 2 fang.
    EXPECT_EQ(after.Skills.Strategies[1].Order.size(), 2u);

    // No copies left to merge, no booster held, and the switch refuses deck edits.
    EXPECT_THROW(Finish(facade->MergeSkillsAsync({"fang", 2})), GameShared::ExceptionWithCode);
    EXPECT_THROW(Finish(facade->OpenBoosterAsync()), GameShared::ExceptionWithCode);
    server.SetRefuseSkillChanges(true);
    // An empty deck makes a leak visible: had the refused edit been stored, the PvE order read
    // below would have 0 ids instead of 1.
    EXPECT_THROW(Finish(facade->SelectDeckAsync({}, GameShared::Config::DeckType::Pve, "Strategy 1")),
                 GameShared::ExceptionWithCode);
    const auto last = Finish(facade->Send<Network::RpcCommands::GetSelectedProgressCommand>({})).Progress;
    EXPECT_EQ(last.Skills.Strategies[0].Order.size(), 1u);
}

TEST_F(SkillsCallTest, ABoosterGivesTheServersSkillsInOrder) {
    Records::OpenBoosterResponse answer;
    // Mist stands before fang, so a client that sorted the ids would fail the comparison.
    answer.Result = std::vector<SkillId>{{"mist", 2}, {"fang", 1}};
    server.OnCall("OpenBoosterCommand",
                  [answer](const TestServer::CallInfo&) { return TestServer::Reply(answer); });
    ConnectFacade();
    EXPECT_EQ(Finish(facade->OpenBoosterAsync()), (std::vector<SkillId>{{"mist", 2}, {"fang", 1}}));
}

#if RV_DEVELOPER_COMMANDS
TEST_F(SkillsCallTest, TheDeveloperEquipmentCallSendsOneSideAndMayGetNoNewId) {
    server.OnCall("CheatModifyEquipmentCommand", [](const TestServer::CallInfo&) {
        return TestServer::Reply(Records::CheatModifyEquipmentResponse{});
    });
    ConnectFacade();
    EXPECT_EQ(Finish(facade->CheatAddEquipmentAsync({"sword", 3})), std::nullopt);
    const auto calls = server.Calls();
    // Connecting adds nothing to Calls(), so the cheat is entry 0.
    ASSERT_EQ(calls.size(), 1u);
    const auto sent = TestServer::RequestOf<Records::CheatModifyEquipmentRequest>(calls[0]);
    ASSERT_TRUE(sent.EquipmentToAdd.has_value());
    EXPECT_EQ(sent.EquipmentToAdd->StaticId, "sword");
    EXPECT_EQ(sent.EquipmentToAdd->Level, 3);
    EXPECT_FALSE(sent.EquipmentToRemove.has_value());
}
#endif

TEST_F(SkillsCallTest, AnUpgradeGivesTheLevelTheServerSent) {
    Records::TryUpgradeEquipmentResponse answer;
    answer.NewEquipmentLevel = 4;
    // The request is checked inside the handler with EXPECT, because the ASSERT macros return
    // without a value and cannot be used in a lambda that returns a reply.
    server.OnCall("TryUpgradeEquipmentCommand", [answer](const TestServer::CallInfo& call) {
        const auto sent = TestServer::RequestOf<Records::TryUpgradeEquipmentRequest>(call);
        EXPECT_EQ(sent.EquipmentId, 12u);
        // The two flags are passed with different values (false for the tutorial, true for the
        // fuse), so swapping them on the way would show.
        EXPECT_TRUE(sent.UseFuse);
        EXPECT_FALSE(sent.UseTutorial);
        return TestServer::Reply(answer);
    });
    ConnectFacade();
    EXPECT_EQ(Finish(facade->TryUpgradeEquipmentAsync(12, false, true)), 4);
}

}  // namespace
}  // namespace IntegrationTests
