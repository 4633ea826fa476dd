/*
 * Checks that the skill calls send the right command with their arguments and hand back the field
 * the server answered. The tests are tables of cases run by RunCases: a case gives a name, the
 * command expected, the request expected and a lambda that makes the call on the fixture. Lambdas
 * for calls with a result first queue an answer and then compare what Await returns. The cases for
 * the developer calls exist only in builds where RV_DEVELOPER_COMMANDS is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Meta/NetworkManager/Handlers/HandlerCallFixture.h"
#include "Meta/NetworkManager/Handlers/SkillsHandler.h"

namespace NetworkTests {
namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::Config::DeckType;
using GameShared::Config::SkillId;

// The handler is public because the case lambdas reach it through their fixture argument.
class SkillsHandlerTest : public HandlerCallFixture {
public:
    Meta::NetworkManager::SkillsHandler<FakeRpcCalls> skills{calls};
};

Records::SelectDeckRequest Deck(std::vector<SkillId> skills, DeckType type, const char* name) {
    Records::SelectDeckRequest request;
    // Assigning a vector makes the list present even when it has no entries, which is what the
    // empty deck case expects on the wire instead of nil.
    request.Deck = std::move(skills);
    request.DeckType = type;
    request.DeckName = name;
    return request;
}

#if RV_DEVELOPER_COMMANDS
// The expected request of a developer call. An add sets only the first side and a remove only the
// second; the other is passed as std::nullopt and must stay unset.
Records::CheatModifySkillRequest Modify(std::optional<SkillId> add, std::optional<SkillId> remove,
                                        std::uint32_t amount) {
    Records::CheatModifySkillRequest request;
    request.SkillToAdd = std::move(add);
    request.SkillToRemove = std::move(remove);
    request.Amount = amount;
    return request;
}
#endif

using Case = HandlerCase<SkillsHandlerTest>;

#if RV_DEVELOPER_COMMANDS
// One command serves both developer calls; each fills only its own side.
TEST_F(SkillsHandlerTest, TheDeveloperCallsFillOnlyTheirOwnSide) {
    // Captured by value in both cases. The remove case uses an amount of 0, which has to be sent
    // as given.
    const SkillId fang{"fang", 3};
    RunCases(std::vector<Case>{
        {"CheatAddFillsOnlyTheAddSide", "CheatModifySkillCommand", Sends(Modify(fang, std::nullopt, 2)),
         [=](auto& f) { f.Await(f.skills.CheatAddSkillAsync(fang, 2)); }},
        {"CheatRemoveFillsOnlyTheRemoveSide", "CheatModifySkillCommand", Sends(Modify(std::nullopt, fang, 0)),
         [=](auto& f) { f.Await(f.skills.CheatRemoveSkillAsync(fang, 0)); }},
    });
}
#endif

TEST_F(SkillsHandlerTest, EachCallSendsItsCommandWithTheArgumentsAndGivesTheAnswersField) {
    const SkillId fang{"fang", 3};
    const SkillId mist{"mist", 1};
    Records::MergeSkillsRequest merge;
    merge.TargetSkill = fang;
    Records::SetDeactivatedSkillsRequest deactivated;
    // The order differs from the deck case, mist before fang, and must reach the request
    // unchanged.
    deactivated.SkillIds = std::vector{mist, fang};
    RunCases(std::vector<Case>{
        {"Deck", "SelectDeckCommand", Sends(Deck({fang, mist}, DeckType::Pvp, "duel")),
         [=](auto& f) {
             f.Await(f.skills.SelectDeckAsync({fang, mist}, DeckType::Pvp, "duel"));
         }},
        {"EmptyDeckIsSentEmptyNotNil", "SelectDeckCommand", Sends(Deck({}, DeckType::Location, "")),
         [](auto& f) { f.Await(f.skills.SelectDeckAsync({}, DeckType::Location, "")); }},
        {"Merge", "MergeSkillsCommand", Sends(merge),
         [=](auto& f) { f.Await(f.skills.MergeSkillsAsync(fang)); }},
        {"Deactivated", "SetDeactivatedSkillsCommand", Sends(deactivated),
         [=](auto& f) {
             f.Await(f.skills.SetDeactivatedSkillsAsync({mist, fang}));
         }},
        {"BoosterInTheServersOrder", "OpenBoosterCommand", Sends(Records::EmptyRequest{}),
         [=](auto& f) {
             Records::OpenBoosterResponse answer;
             // The same skill comes twice with another between, so sorting the result or removing
             // duplicates would fail the comparison.
             answer.Result = std::vector{mist, fang, mist};
             f.Answer("OpenBoosterCommand", answer);
             EXPECT_EQ(f.Await(f.skills.OpenBooster()), (std::vector<SkillId>{mist, fang, mist}));
         }},
        {"EmptyBooster", "OpenBoosterCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             Records::OpenBoosterResponse answer;
             // An opened booster may hold nothing: the list is present and empty, and the caller
             // gets an empty vector rather than an error.
             answer.Result.SetEmpty();
             f.Answer("OpenBoosterCommand", answer);
             EXPECT_TRUE(f.Await(f.skills.OpenBooster()).empty());
         }},
        {"PhrasesInTheServersOrder", "OpenPhrasesBookCommand", Sends(Records::EmptyRequest{}),
         [](auto& f) {
             Records::OpenPhrasesBookResponse answer;
             // The phrases are neither sorted nor filtered, so the empty text keeps its place at
             // the end. The caller gets plain std::string values instead of Wire::Text.
             answer.Result = std::vector<Wire::Text>{"taunt_2", "greet_1", ""};
             f.Answer("OpenPhrasesBookCommand", answer);
             EXPECT_EQ(f.Await(f.skills.OpenPhrasesBook()),
                       (std::vector<std::string>{"taunt_2", "greet_1", ""}));
         }},
    });
}

}  // namespace
}  // namespace NetworkTests
