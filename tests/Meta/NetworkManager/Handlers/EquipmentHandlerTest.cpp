/*
 * Checks the equipment handler's requests and the values it takes from the answers, with tables of
 * cases run by the shared fixture. The builders make the expected requests, and a case scripts an
 * answer first when the result matters. The developer calls have their own builders and test,
 * compiled in only when the build flag is on, while the regular calls are tested in every build.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Meta/NetworkManager/Handlers/EquipmentHandler.h"
#include "Meta/NetworkManager/Handlers/HandlerCallFixture.h"

namespace NetworkTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::Config::IdLevel;

class EquipmentHandlerTest : public HandlerCallFixture {
public:
    // Public, since the case lambdas use it through a fixture reference.
    Meta::NetworkManager::EquipmentHandler<FakeRpcCalls> equipment{calls};
};

// The two flags are neighbours of the same type. The cases send true with false and false with
// true, so a swap fails in both.
Records::TryUpgradeEquipmentRequest Upgrade(std::uint32_t id, bool tutorial, bool fuse) {
    Records::TryUpgradeEquipmentRequest request;
    request.EquipmentId = id;
    request.UseTutorial = tutorial;
    request.UseFuse = fuse;
    return request;
}

#if RV_DEVELOPER_COMMANDS
// An empty optional means that this side of the command is not used. An undefined macro counts as
// 0 in the condition above, so without its definition this part would drop out of the build with
// no error.
Records::CheatModifyEquipmentRequest Modify(std::optional<IdLevel> add, std::optional<std::uint32_t> remove) {
    Records::CheatModifyEquipmentRequest request;
    request.EquipmentToAdd = std::move(add);
    request.EquipmentToRemove = remove;
    return request;
}

// Without an id it stands for an answer that names no new item.
Records::CheatModifyEquipmentResponse Added(std::optional<std::uint32_t> id) {
    Records::CheatModifyEquipmentResponse answer;
    answer.AddedEquipmentId = id;
    return answer;
}
#endif

using Case = HandlerCase<EquipmentHandlerTest>;

#if RV_DEVELOPER_COMMANDS
// One command serves both developer calls; each fills only its own side.
TEST_F(EquipmentHandlerTest, TheDeveloperCallsFillOnlyTheirOwnSideAndGiveTheNewId) {
    const IdLevel sword{"sword", 2};
    RunCases(std::vector<Case>{
        {"CheatAddGivesTheNewId", "CheatModifyEquipmentCommand", Sends(Modify(sword, std::nullopt)),
         [=](auto& f) {
             f.Answer("CheatModifyEquipmentCommand", Added(905));
             EXPECT_EQ(f.Await(f.equipment.CheatAddEquipmentAsync(sword)), std::optional<std::uint32_t>(905));
         }},
        {"CheatAddWithoutNewIdIsEmpty", "CheatModifyEquipmentCommand", Sends(Modify(sword, std::nullopt)),
         [=](auto& f) {
             // A missing id has to stay missing: it must not reach the caller as 0, which would
             // look like a real id.
             f.Answer("CheatModifyEquipmentCommand", Added(std::nullopt));
             EXPECT_EQ(f.Await(f.equipment.CheatAddEquipmentAsync(sword)), std::nullopt);
         }},
        {"CheatRemoveFillsOnlyTheRemoveSide", "CheatModifyEquipmentCommand",
         Sends(Modify(std::nullopt, 905u)),
         [](auto& f) {
             // The answer holds an id although nothing was added. The remove call is only awaited,
             // so the 77 has no effect on the outcome.
             f.Answer("CheatModifyEquipmentCommand", Added(77));
             f.Await(f.equipment.CheatRemoveEquipmentAsync(905));
         }},
    });
}
#endif

TEST_F(EquipmentHandlerTest, EachCallSendsItsCommandWithTheArgumentsAndGivesTheAnswersField) {
    Records::SelectEquipmentDeckRequest worn;
    // Not in ascending order, so a handler that sorted the ids would send 4, 11 and fail the
    // comparison.
    worn.EquipmentIds = std::vector<std::uint32_t>{11, 4};
    Records::SelectEquipmentDeckRequest nothingWorn;
    // Makes the list present but empty. Left untouched it would not state that the player wears
    // nothing, and that is the difference this case is about.
    nothingWorn.EquipmentIds.SetEmpty();
    Records::SelectEmoteDeckRequest emotes;
    emotes.EmoteIds = std::vector<Wire::Text>{"wave", "bow"};
    Records::SelectEmoteDeckRequest noEmotes;
    // The same rule for emotes: clearing the deck is sent as an empty list.
    noEmotes.EmoteIds.SetEmpty();
    RunCases(std::vector<Case>{
        // The level comes back as sent, even below the level the item had.
        {"UpgradeGivesTheNewLevelAsSent", "TryUpgradeEquipmentCommand", Sends(Upgrade(17, true, false)),
         [](auto& f) {
             Records::TryUpgradeEquipmentResponse answer;
             // Level 1 is an unlikely outcome of an upgrade, which shows that the handler passes
             // the number on without correcting or checking it.
             answer.NewEquipmentLevel = 1;
             f.Answer("TryUpgradeEquipmentCommand", answer);
             EXPECT_EQ(f.Await(f.equipment.TryUpgradeEquipmentAsync(17, true, false)), 1);
         }},
        {"UpgradeWithFuse", "TryUpgradeEquipmentCommand", Sends(Upgrade(3, false, true)),
         [](auto& f) {
             Records::TryUpgradeEquipmentResponse answer;
             answer.NewEquipmentLevel = 6;
             f.Answer("TryUpgradeEquipmentCommand", answer);
             EXPECT_EQ(f.Await(f.equipment.TryUpgradeEquipmentAsync(3, false, true)), 6);
         }},
        {"Worn", "SelectEquipmentDeckCommand", Sends(worn),
         [](auto& f) {
             // The list is given in the order of the expected request, since the order is part of
             // the comparison.
             f.Await(f.equipment.SelectEquipmentDeckAsync({11, 4}));
         }},
        {"NothingWornIsSentEmptyNotNil", "SelectEquipmentDeckCommand", Sends(nothingWorn),
         [](auto& f) { f.Await(f.equipment.SelectEquipmentDeckAsync({})); }},
        {"Emotes", "SelectEmoteDeckCommand", Sends(emotes),
         [](auto& f) {
             f.Await(f.equipment.SelectEmoteDeckAsync({"wave", "bow"}));
         }},
        {"NoEmotesIsSentEmptyNotNil", "SelectEmoteDeckCommand", Sends(noEmotes),
         [](auto& f) { f.Await(f.equipment.SelectEmoteDeckAsync({})); }},
    });
}

}  // namespace
}  // namespace NetworkTests
