#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Meta/NetworkManager/Handlers/HandlerWireFixture.h"
#include "Meta/NetworkManager/Handlers/LocationHandler.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace NetworkTests {
namespace {

namespace Commands = Network::RpcCommands;
using Handler = Meta::NetworkManager::LocationHandler<FakeRpcCalls>;
using GameShared::Config::SharedVector3;
using GameShared::Config::SkillId;
using GameShared::Location::Data::ClientVariable;
using GameShared::User::Data::AdWatchedData;
using GameShared::User::Data::DamageType;

AdWatchedData Ad() {
    AdWatchedData ad;
    ad.UserId = "user";
    ad.AdId = "ad";
    return ad;
}
ClientVariable Variable(std::string id, std::int32_t value) {
    ClientVariable variable;
    variable.Id = std::move(id);
    variable.Int = value;
    return variable;
}

class LocationHandlerTest : public HandlerWireFixture {
protected:
    Handler handler{calls};
};

TEST_F(LocationHandlerTest, EachCallSendsItsCommandWithItsArgumentsInKeyOrder) {
    const std::vector<HandlerCall<Handler>> cases = {
        {"SetDamageProtectionCommand",
         [](Handler& h) { return h.SetDamageProtectionAsync("loc", DamageType::Water); },
         FirstRequest<Commands::SetDamageProtectionCommand>, R"(["loc",1])"},
        {"RemoveProtectionFromLocationCommand",
         [](Handler& h) { return h.RemoveProtectionFromLocationAsync("loc"); },
         FirstRequest<Commands::RemoveProtectionFromLocationCommand>, R"(["loc"])"},
        {"GetLocationProgressCommand",
         [](Handler& h) -> Tasks::Task<void> { co_await h.GetLocationProgressAsync("loc"); },
         FirstRequest<Commands::GetLocationProgressCommand>, R"(["loc"])"},
        {"BiteLocationVictimCommand", [](Handler& h) { return h.BiteLocationVictimAsync("loc", "victim"); },
         FirstRequest<Commands::BiteLocationVictimCommand>, R"(["loc","victim"])"},
        {"KillLocationEnemyCommand",
         [](Handler& h) { return h.KillLocationEnemyAsync("loc", "enemy", 40, 2, std::nullopt); },
         FirstRequest<Commands::KillLocationEnemyCommand>, R"(["loc","enemy",40,2,null])"},
        {"KillLocationEnemyCommand",
         [](Handler& h) { return h.KillLocationEnemyAsync("loc", "enemy", 0, 0, Ad()); },
         FirstRequest<Commands::KillLocationEnemyCommand>, R"(["loc","enemy",0,0,["user","ad"]])"},
        {"FailLocationBattleCommand",
         [](Handler& h) { return h.FailLocationBattleAsync("loc", "enemy", 7, 1); },
         FirstRequest<Commands::FailLocationBattleCommand>, R"(["loc","enemy",7,1])"},
        {"TakeLocationItemCommand", [](Handler& h) { return h.TakeLocationItemAsync("loc", "item"); },
         FirstRequest<Commands::TakeLocationItemCommand>, R"(["loc","item"])"},
        {"UseActionPointCommand", [](Handler& h) { return h.UseActionPointAsync("loc", "point"); },
         FirstRequest<Commands::UseActionPointCommand>, R"(["loc","point"])"},
        {"UseInteractiveObjectCommand", [](Handler& h) { return h.UseInteractiveObjectAsync("loc", "door"); },
         FirstRequest<Commands::UseInteractiveObjectCommand>, R"(["loc","door"])"},
        {"DestroyActorCommand", [](Handler& h) { return h.DestroyActorAsync("loc", "actor"); },
         FirstRequest<Commands::DestroyActorCommand>, R"(["loc","actor"])"},
        {"UseSkillOnLocationCommand",
         [](Handler& h) { return h.UseSkillOnLocationAsync("loc", SkillId("fang", 1), "actor"); },
         FirstRequest<Commands::UseSkillOnLocationCommand>, R"(["loc",[["fang",1],null,"actor"]])"},
        {"SetLocationPlayerPositionCommand",
         [](Handler& h) { return h.SetLocationPlayerPositionAsync("loc", SharedVector3(1.5f, -2.f, 0.25f)); },
         FirstRequest<Commands::SetLocationPlayerPositionCommand>, R"(["loc",[1.5,-2,0.25]])"},
        {"RestartLocationCommand", [](Handler& h) { return h.RestartLocationAsync("loc"); },
         FirstRequest<Commands::RestartLocationCommand>, R"(["loc"])"},
#if RV_DEVELOPER_COMMANDS
        {"CheatSkipLocationCommand", [](Handler& h) { return h.CheatSkipLocationAsync("loc"); },
         FirstRequest<Commands::CheatSkipLocationCommand>, R"(["loc"])"},
#endif
        {"SkipLocationCommand", [](Handler& h) { return h.SkipLocationAsync("loc"); },
         FirstRequest<Commands::SkipLocationCommand>, R"(["loc"])"},
        {"GetScenarioLocationsCommand",
         [](Handler& h) -> Tasks::Task<void> { co_await h.GetScenarioLocationsAsync(); },
         FirstRequest<Commands::GetScenarioLocationsCommand>, "[]"},
        {"ForceStartPredictedScenarioCommand", [](Handler& h) { return h.ScenarioPassAsync(); },
         FirstRequest<Commands::ForceStartPredictedScenarioCommand>, "[]"},
        {"BuyScenarioFullInfoCommand", [](Handler& h) { return h.BuyScenarioFullInfoAsync("loc"); },
         FirstRequest<Commands::BuyScenarioFullInfoCommand>, R"(["loc"])"},
        {"TakeScenarioLocationRewardCommand",
         [](Handler& h) { return h.TakeScenarioLocationRewardAsync("loc"); },
         FirstRequest<Commands::TakeScenarioLocationRewardCommand>, R"(["loc"])"},
        {"TakeScenarioLocationAdRewardCommand",
         [](Handler& h) { return h.TakeScenarioLocationAdRewardAsync("scenario", Ad()); },
         FirstRequest<Commands::TakeScenarioLocationAdRewardCommand>, R"(["scenario",["user","ad"]])"},
        {"FailEventLocationCommand", [](Handler& h) { return h.FailEventLocationAsync("loc"); },
         FirstRequest<Commands::FailEventLocationCommand>, R"(["loc"])"},
        {"UseRivuruvSenseCommand", [](Handler& h) { return h.UseRivuruvSenseAsync(); },
         FirstRequest<Commands::UseRivuruvSenseCommand>, "[]"},
        {"SetLocationDialogCommand",
         [](Handler& h) {
             return h.SetLocationDialogAsync("loc", "dialog", 3u,
                                             Wire::List<ClientVariable>{Variable("a", 1)},
                                             Wire::List<ClientVariable>{Variable("g", -4)});
         },
         FirstRequest<Commands::SetLocationDialogCommand>, R"(["loc","dialog",3,[["a",1]],[["g",-4]]])"},
        {"SetLocationDialogCommand",
         [](Handler& h) {
             Wire::List<ClientVariable> none;
             none.SetEmpty();
             return h.SetLocationDialogAsync("loc", "dialog", std::nullopt, std::move(none),
                                             Wire::List<ClientVariable>{Variable("g", 2)});
         },
         FirstRequest<Commands::SetLocationDialogCommand>, R"(["loc","dialog",null,[],[["g",2]]])"},
        {"SetLocationCheckpointCommand",
         [](Handler& h) { return h.SetLocationCheckpointAsync("loc", SharedVector3(0.f, 3.f, -1.5f)); },
         FirstRequest<Commands::SetLocationCheckpointCommand>, R"(["loc",[0,3,-1.5]])"},
        {"UseLocationCheckpointCommand",
         [](Handler& h) -> Tasks::Task<void> { co_await h.UseLocationCheckpointAsync("loc"); },
         FirstRequest<Commands::UseLocationCheckpointCommand>, R"(["loc"])"},
        {"TakeQuestLocationRewardCommand",
         [](Handler& h) { return h.TakeLocationQuestRewardAsync("loc", "quest"); },
         FirstRequest<Commands::TakeQuestLocationRewardCommand>, R"(["loc","quest"])"},
    };
    CheckCalls(handler, cases);
}

TEST_F(LocationHandlerTest, ProgressAndCheckpointComeBackAsAnsweredWithAbsentPartsAbsent) {
    Commands::GetLocationProgressCommand::Response progress;
    progress.LocationProgress.LocationCompleted = true;
    progress.LocationProgress.BattleLoses = 3;
    progress.LocationProgress.Dialogs.push_back("intro");
    Commands::UseLocationCheckpointCommand::Response checkpoint;
    checkpoint.Checkpoint.Position = SharedVector3(4.f, 5.f, 6.f);
    checkpoint.Checkpoint.Health = 77;
    calls.Answers["GetLocationProgressCommand"] = {progress};
    calls.Answers["UseLocationCheckpointCommand"] = {checkpoint};

    auto progressCall = handler.GetLocationProgressAsync("loc");
    RunUntilDone(progressCall);
    EXPECT_EQ(WireText(progressCall.Result()), WireText(progress.LocationProgress));
    EXPECT_FALSE(progressCall.Result().PlayerPosition.has_value());
    EXPECT_FALSE(progressCall.Result().Checkpoint.has_value());

    auto checkpointCall = handler.UseLocationCheckpointAsync("loc");
    RunUntilDone(checkpointCall);
    EXPECT_EQ(WireText(checkpointCall.Result()), "[[4,5,6],77]");
}

TEST_F(LocationHandlerTest, PositionAndCheckpointCallsWriteNoInformationLinesButTheirServerErrors) {
    calls.Outcomes = {
        nullptr, [] { throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "gone"); }};
    auto position = handler.SetLocationPlayerPositionAsync("loc", SharedVector3(1.f, 1.f, 1.f));
    RunUntilDone(position);
    auto checkpoint = handler.SetLocationCheckpointAsync("loc", SharedVector3(1.f, 1.f, 1.f));
    RunUntilDone(checkpoint);
    EXPECT_FALSE(position.IsFaulted());
    EXPECT_THROW(checkpoint.Result(), GameShared::ExceptionWithCode);
    EXPECT_EQ(log->Lines(), (std::vector<std::string>{"SetLocationCheckpointCommand: gone (NotFound)"}));
}

TEST_F(LocationHandlerTest, AServerRefusalReachesTheCallerAndIsNotResent) {
    calls.Outcomes = {
        [] { throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotFound, "no checkpoint"); }};
    auto task = handler.UseLocationCheckpointAsync("loc");
    RunUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        ADD_FAILURE() << "no refusal";
    } catch (const GameShared::ExceptionWithCode& error) {
        EXPECT_EQ(error.Code, GameShared::RpcErrorCode::NotFound);
    }
    EXPECT_EQ(calls.Sent.size(), 1u);
}

}  // namespace
}  // namespace NetworkTests
