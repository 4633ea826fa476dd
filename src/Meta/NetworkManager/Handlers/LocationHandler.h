/*
 * Turns actions in a location into typed server commands and hands back the parts of the answers
 * that callers need. A public method fills the command's Request from its arguments, moves it into
 * the private Send and awaits the result; most then drop the answer, while the reading calls and
 * UseLocationCheckpointAsync return it or a part of it. Send passes the request on to the owner,
 * and the reference to that owner is the only state the methods share. No method checks or records
 * what was called before it, so the order of calls is entirely the caller's concern.
 */
#pragma once
// What the player does inside a location, reported to the server, and the location state read back: one
// command per call, sent through the owner's call path (the network manager, or a test double with the
// same Send) with the plain options. The arguments go into the request unchecked; optional values and
// lists go out as given. Main thread; nothing is caught: failures reach the caller as the call path passes
// them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Tasks/Task.h"

namespace Meta::NetworkManager {

// TOwner needs no base class: it has to offer a member template Send<TCommand> that takes the
// command's Request and returns a task of its Response. Members of a class template are
// instantiated on use, so an owner that doesn't fit shows up as a compile error only where a
// method is called.
template <class TOwner>
class LocationHandler {
public:
    using AdWatchedData = GameShared::User::Data::AdWatchedData;
    using CheckpointDto = GameShared::Location::Data::CheckpointDto;
    using ClientVariable = GameShared::Location::Data::ClientVariable;
    using DamageType = GameShared::User::Data::DamageType;
    using LocationProgressDto = GameShared::Location::Data::LocationProgressDto;
    using SharedVector3 = GameShared::Config::SharedVector3;
    using SkillId = GameShared::Config::SkillId;
    using GetScenarioLocationsResponse = Network::RpcCommands::GetScenarioLocationsCommand::Response;

    // Keeps a reference and takes no ownership, so the owner must outlive this handler and the
    // tasks it has started.
    explicit LocationHandler(TOwner& owner) : _owner(owner) {}

    // Strings are taken by value here and in the other coroutines, because the coroutine frame
    // then owns them across the suspension; a reference parameter could dangle once the caller's
    // full expression ends.
    Tasks::Task<void> SetDamageProtectionAsync(std::string locationId, DamageType damageType) {
        Network::RpcCommands::SetDamageProtectionCommand::Request request;
        // This command and RemoveProtectionFromLocationCommand name the field LocationId; the
        // other commands that carry a location use LocationStaticId for the same argument.
        request.LocationId = std::move(locationId);
        request.DamageType = damageType;
        // The answer is dropped. Awaiting still matters: it ends this task after the call has
        // finished and rethrows a failure of the call here, from where it passes to the caller.
        co_await Send<Network::RpcCommands::SetDamageProtectionCommand>(std::move(request));
    }
    Tasks::Task<void> RemoveProtectionFromLocationAsync(std::string locationId) {
        Network::RpcCommands::RemoveProtectionFromLocationCommand::Request request;
        request.LocationId = std::move(locationId);
        co_await Send<Network::RpcCommands::RemoveProtectionFromLocationCommand>(std::move(request));
    }
    // The location's whole progress; absent parts of the answer stay absent.
    Tasks::Task<LocationProgressDto> GetLocationProgressAsync(std::string locationId) {
        Network::RpcCommands::GetLocationProgressCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        auto response = co_await Send<Network::RpcCommands::GetLocationProgressCommand>(std::move(request));
        // The explicit move is needed to avoid a copy: a co_return moves a whole local by itself,
        // but not a member of one.
        co_return std::move(response.LocationProgress);
    }
    // Both ids are plain strings, so swapping them compiles and sends a wrong request; the
    // location comes first in this method and in the others that take a second id.
    Tasks::Task<void> BiteLocationVictimAsync(std::string locationId, std::string victimId) {
        Network::RpcCommands::BiteLocationVictimCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.LocationVictimId = std::move(victimId);
        co_await Send<Network::RpcCommands::BiteLocationVictimCommand>(std::move(request));
    }
    // The two counters are unsigned, so a negative value converts silently before it gets here: -1
    // would go out as 4294967295. Callers have to clamp to 0 themselves.
    Tasks::Task<void> KillLocationEnemyAsync(std::string locationId, std::string enemyId,
                                             std::uint32_t healthLeft, std::uint32_t aidKitsUsed,
                                             std::optional<AdWatchedData> adWatchedData) {
        Network::RpcCommands::KillLocationEnemyCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.LocationEnemyId = std::move(enemyId);
        request.HealthLeft = healthLeft;
        request.AidKitsUsed = aidKitsUsed;
        request.AdWatchedData = std::move(adWatchedData);
        co_await Send<Network::RpcCommands::KillLocationEnemyCommand>(std::move(request));
    }
    // Takes the same battle figures as KillLocationEnemyAsync but has no advertisement data to
    // pass, and goes out as a command of its own.
    Tasks::Task<void> FailLocationBattleAsync(std::string locationId, std::string enemyId,
                                              std::uint32_t healthLeft, std::uint32_t aidKitsUsed) {
        Network::RpcCommands::FailLocationBattleCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.LocationEnemyId = std::move(enemyId);
        request.HealthLeft = healthLeft;
        request.AidKitsUsed = aidKitsUsed;
        co_await Send<Network::RpcCommands::FailLocationBattleCommand>(std::move(request));
    }
    Tasks::Task<void> TakeLocationItemAsync(std::string locationId, std::string itemId) {
        Network::RpcCommands::TakeLocationItemCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.LocationItemId = std::move(itemId);
        co_await Send<Network::RpcCommands::TakeLocationItemCommand>(std::move(request));
    }
    Tasks::Task<void> UseActionPointAsync(std::string locationId, std::string actionPointId) {
        Network::RpcCommands::UseActionPointCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.ActionPointId = std::move(actionPointId);
        co_await Send<Network::RpcCommands::UseActionPointCommand>(std::move(request));
    }
    Tasks::Task<void> UseInteractiveObjectAsync(std::string locationId, std::string interactiveObjectId) {
        Network::RpcCommands::UseInteractiveObjectCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.InteractiveObjectId = std::move(interactiveObjectId);
        co_await Send<Network::RpcCommands::UseInteractiveObjectCommand>(std::move(request));
    }
    Tasks::Task<void> DestroyActorAsync(std::string locationId, std::string actorId) {
        Network::RpcCommands::DestroyActorCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.ActorId = std::move(actorId);
        co_await Send<Network::RpcCommands::DestroyActorCommand>(std::move(request));
    }
    Tasks::Task<void> UseSkillOnLocationAsync(std::string locationId, SkillId skillId, std::string actorId) {
        Network::RpcCommands::UseSkillOnLocationCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        // Skill and actor sit in the nested SkillUsage record, while the location stays at the top
        // level of the request.
        request.SkillUsage.SkillId = std::move(skillId);
        request.SkillUsage.ActorId = std::move(actorId);
        co_await Send<Network::RpcCommands::UseSkillOnLocationCommand>(std::move(request));
    }
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string locationId, SharedVector3 position) {
        Network::RpcCommands::SetLocationPlayerPositionCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        // Position fields differ by command: PlayerPosition here, Position in
        // SetLocationCheckpointAsync. The two methods take the same argument types, so calling one
        // in place of the other compiles and reports a checkpoint instead of a move, or the
        // reverse.
        request.PlayerPosition = position;
        co_await Send<Network::RpcCommands::SetLocationPlayerPositionCommand>(std::move(request));
    }
    // Returns nothing about the location after the restart; a caller that needs its state reads it
    // with GetLocationProgressAsync.
    Tasks::Task<void> RestartLocationAsync(std::string locationId) {
        Network::RpcCommands::RestartLocationCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        co_await Send<Network::RpcCommands::RestartLocationCommand>(std::move(request));
    }
#if RV_DEVELOPER_COMMANDS
    // Exists only when RV_DEVELOPER_COMMANDS is nonzero, so callers need the same guard. An
    // undefined macro counts as 0 in #if, which would remove the method without any message. It
    // sends a different command from SkipLocationAsync, which is present in all builds.
    Tasks::Task<void> CheatSkipLocationAsync(std::string locationId) {
        Network::RpcCommands::CheatSkipLocationCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        co_await Send<Network::RpcCommands::CheatSkipLocationCommand>(std::move(request));
    }
#endif
    Tasks::Task<void> SkipLocationAsync(std::string locationId) {
        Network::RpcCommands::SkipLocationCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        co_await Send<Network::RpcCommands::SkipLocationCommand>(std::move(request));
    }
    // The whole answer (a reference record: nullptr when the server answers nil); the facade sets the server
    // clock from it.
    Tasks::Task<GetScenarioLocationsResponse> GetScenarioLocationsAsync() {
        // Not a coroutine: the task from Send is returned as it is, with no frame of its own.
        // Adding a co_await here means changing the return to co_return as well. The {} builds a
        // request with no fields set by this method.
        return Send<Network::RpcCommands::GetScenarioLocationsCommand>({});
    }
    // Goes out as ForceStartPredictedScenarioCommand.
    Tasks::Task<void> ScenarioPassAsync() {
        co_await Send<Network::RpcCommands::ForceStartPredictedScenarioCommand>({});
    }
    Tasks::Task<void> BuyScenarioFullInfoAsync(std::string locationId) {
        Network::RpcCommands::BuyScenarioFullInfoCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        co_await Send<Network::RpcCommands::BuyScenarioFullInfoCommand>(std::move(request));
    }
    Tasks::Task<void> TakeScenarioLocationRewardAsync(std::string locationId) {
        Network::RpcCommands::TakeScenarioLocationRewardCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        co_await Send<Network::RpcCommands::TakeScenarioLocationRewardCommand>(std::move(request));
    }
    // Identified by a scenario id, not by a location id as in TakeScenarioLocationRewardAsync. The
    // advertisement data is mandatory here, whereas KillLocationEnemyAsync accepts its absence.
    Tasks::Task<void> TakeScenarioLocationAdRewardAsync(std::string scenarioId, AdWatchedData adWatchedData) {
        Network::RpcCommands::TakeScenarioLocationAdRewardCommand::Request request;
        request.ScenarioId = std::move(scenarioId);
        request.AdWatchedData = std::move(adWatchedData);
        co_await Send<Network::RpcCommands::TakeScenarioLocationAdRewardCommand>(std::move(request));
    }
    Tasks::Task<void> FailEventLocationAsync(std::string locationId) {
        Network::RpcCommands::FailEventLocationCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        co_await Send<Network::RpcCommands::FailEventLocationCommand>(std::move(request));
    }
    // The request names no location, and this method sets nothing in it.
    Tasks::Task<void> UseRivuruvSenseAsync() {
        co_await Send<Network::RpcCommands::UseRivuruvSenseCommand>({});
    }
    // spendBlood absent goes out as nil; empty lists go out as empty lists.
    Tasks::Task<void> SetLocationDialogAsync(std::string locationId, std::string dialogId,
                                             std::optional<std::uint32_t> spendBlood,
                                             Wire::List<ClientVariable> variables,
                                             Wire::List<ClientVariable> globalVariables) {
        Network::RpcCommands::SetLocationDialogCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.Dialog = std::move(dialogId);
        // An optional that holds 0 is a present value and is passed on as 0, which is distinct
        // from an absent one.
        request.SpendBlood = spendBlood;
        // Both lists have the same type, so the compiler can't catch a swap: the fourth argument
        // belongs in Variables, the fifth in GlobalVariables.
        request.Variables = std::move(variables);
        request.GlobalVariables = std::move(globalVariables);
        co_await Send<Network::RpcCommands::SetLocationDialogCommand>(std::move(request));
    }
    Tasks::Task<void> SetLocationCheckpointAsync(std::string locationId, SharedVector3 position) {
        Network::RpcCommands::SetLocationCheckpointCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.Position = position;
        co_await Send<Network::RpcCommands::SetLocationCheckpointCommand>(std::move(request));
    }
    // Unlike the setter above, this one gives back the checkpoint from the server's answer.
    // Nothing is applied locally; acting on it is left to the caller.
    Tasks::Task<CheckpointDto> UseLocationCheckpointAsync(std::string locationId) {
        Network::RpcCommands::UseLocationCheckpointCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        auto response = co_await Send<Network::RpcCommands::UseLocationCheckpointCommand>(std::move(request));
        co_return std::move(response.Checkpoint);
    }
    // Goes out as TakeQuestLocationRewardCommand.
    Tasks::Task<void> TakeLocationQuestRewardAsync(std::string locationId, std::string questId) {
        Network::RpcCommands::TakeQuestLocationRewardCommand::Request request;
        request.LocationStaticId = std::move(locationId);
        request.QuestStaticId = std::move(questId);
        co_await Send<Network::RpcCommands::TakeQuestLocationRewardCommand>(std::move(request));
    }

private:
    // TCommand can't be deduced, because Request is a nested type of it, so callers have to spell
    // it out. That also fixes the parameter type, which is what lets them pass {} for an empty
    // request.
    template <class TCommand>
    Tasks::Task<typename TCommand::Response> Send(typename TCommand::Request request) {
        // The word template is required because the type of _owner depends on TOwner; without it
        // the < would be read as less-than. As this function returns without awaiting, its request
        // parameter is gone before the task need be finished, so the owner's Send has to take the
        // request over by value and not keep a reference to it.
        return _owner.template Send<TCommand>(std::move(request));
    }

    // Being a reference, it can't be reseated: the handler can't be assigned to, and a copy talks
    // to the same owner.
    TOwner& _owner;
};

}  // namespace Meta::NetworkManager
