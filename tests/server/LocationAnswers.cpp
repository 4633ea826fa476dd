/*
 * Builds fixed location progress and answers the location commands of a loopback server through
 * handlers registered with OnCall. The handlers share two locked sets, one of finished locations
 * and one of used actors. The finishing and using commands add ids to them, and
 * GetLocationProgressCommand reads them back, joined with the battle losses, quest states and
 * dialogs that the server keeps. The handlers also hold a reference to the server, so they must
 * not run after it is gone.
 */
#include "server/LocationAnswers.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Network/GameShared/Cheat/Rpc/CheatSkipLocationRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Location/Rpc/GetScenarioLocationsResponse.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

// A set of ids with its own lock, used once for location ids and once for actor ids. The handlers
// hold it through a shared pointer, so it lives as long as the last handler that captured it.
struct LockedLocations {
    std::mutex mutex;
    std::set<std::string> ids;
};

// Sets the id alone; the other members keep the defaults of the DTO.
GameShared::Location::Data::LocationEntityDto Entity(const char* id) {
    GameShared::Location::Data::LocationEntityDto entity;
    entity.Id = id;
    return entity;
}

}  // namespace

GameShared::Location::Data::LocationProgressDto StoryLocationProgress() {
    GameShared::Location::Data::LocationProgressDto progress;
    progress.Victims.push_back(Entity(StoryPeasantId));
    progress.Enemies.push_back(Entity(StoryEnemyId));
    progress.ActionPoints.push_back(Entity(StoryExitId));
    progress.ActionPoints.push_back(Entity(StoryPlayerId));
    progress.ActionPoints.push_back(Entity(StoryElderId));
    progress.ActionPoints.push_back(Entity(StoryLairId));
    return progress;
}

// The second and third locations leave out what `used` names, except their player point, which is
// added unchecked. With "location2_00_chest" in `used`, the first part lists its satchel but no
// chest. An unknown id falls through to the story progress, which does not look at `used`.
GameShared::Location::Data::LocationProgressDto LocationProgressOf(const std::string& locationId,
                                                                   const std::set<std::string>& used) {
    const auto there = [&used](const char* id) { return !used.contains(id); };
    if (locationId == SecondFirstPartId) {
        GameShared::Location::Data::LocationProgressDto progress;
        progress.ActionPoints.push_back(Entity("location2_00_player"));
        for (const char* id : {HarbourGateId, HarbourMastId, HarbourSignpostId, HarbourFerryId})
            if (there(id)) progress.ActionPoints.push_back(Entity(id));
        for (const char* id : {HarbourChestId, HarbourSatchelId})
            if (there(id)) progress.LocationItems.push_back(Entity(id));
        return progress;
    }
    if (locationId == SecondSecondPartId) {
        GameShared::Location::Data::LocationProgressDto progress;
        progress.ActionPoints.push_back(Entity("location2_01_player"));
        for (const char* id : {PierLootboxId, PierTavernId, PierLighthouseId, PierBoatId})
            if (there(id)) progress.ActionPoints.push_back(Entity(id));
        return progress;
    }
    if (locationId == ThirdLocationId) {
        GameShared::Location::Data::LocationProgressDto progress;
        progress.ActionPoints.push_back(Entity("location3_player"));
        if (there(BasilicaAltarId)) progress.ActionPoints.push_back(Entity(BasilicaAltarId));
        for (const char* id : {BasilicaReliquaryId, BasilicaCandlesId})
            if (there(id)) progress.LocationItems.push_back(Entity(id));
        return progress;
    }
    return StoryLocationProgress();
}

// A second call on the same server replaces the handlers of the same names, and the new ones start
// with sets of their own.
void AnswerLocationCalls(LoopbackServer& server,
                         std::optional<GameShared::Config::SharedVector3> playerPosition,
                         std::set<std::string> completedAtStart) {
    namespace Commands = Network::RpcCommands;
    // The clock is read when the call comes in, not at registration, so a long test does not hand
    // out a stale time.
    server.OnCall("GetScenarioLocationsCommand", [](const CallInfo&) {
        auto answer = std::make_shared<GameShared::Location::Rpc::GetScenarioLocationsResponse>();
        answer->Locations.SetEmpty();
        // The client sets its server clock from this answer.
        answer->ServerTimeNow =
            std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
        return Reply(answer);
    });
    // The locations finished through an action point or skipped, kept while these answers are set.
    auto completed = std::make_shared<LockedLocations>();
    completed->ids = std::move(completedAtStart);
    // The account's progress keeps the finished location too, so that a client started anew finds it
    // complete (as the story's creation stages need).
    const auto complete = [completed, &server](const CallInfo& call, bool actionPoint) {
        try {
            // The request must be read as the record of its own command: the flag tells the action
            // point from the skips, and the command name tells the two skips apart.
            const auto id =
                actionPoint ? RequestOf<Commands::UseActionPointCommand::Request>(call).LocationStaticId.Str()
                : call.CommandName == "CheatSkipLocationCommand"
                    ? RequestOf<GameShared::Cheat::Rpc::CheatSkipLocationRequest>(call).LocationStaticId.Str()
                    : RequestOf<Commands::SkipLocationCommand::Request>(call).LocationStaticId.Str();
            {
                // The inner block releases this lock before the server is called, so it is not
                // held while the server's own code runs.
                std::lock_guard lock(completed->mutex);
                completed->ids.insert(id);
            }
            server.CompleteLinkProgressLocation(call.Link, id);
        } catch (const std::exception&) {
            // A request that does not read completes nothing.
        }
        // The empty success goes out even when the request could not be read.
        return Reply(GameShared::EmptyResponse{});
    };
    server.OnCall("UseActionPointCommand", [complete](const CallInfo& call) { return complete(call, true); });
    server.OnCall("SkipLocationCommand", [complete](const CallInfo& call) { return complete(call, false); });
    // The developer tools' skip of a location.
    server.OnCall("CheatSkipLocationCommand",
                  [complete](const CallInfo& call) { return complete(call, false); });
    // The actors taken, destroyed or cleared by a skill: gone from their location's progress.
    auto used = std::make_shared<LockedLocations>();
    // One handler serves three commands whose requests name the actor in different members. The
    // ids are kept without their location, which is enough because the ids declared for these
    // locations begin with the location's own.
    const auto use = [used](const CallInfo& call) {
        try {
            std::string id;
            if (call.CommandName == "TakeLocationItemCommand")
                id = RequestOf<Commands::TakeLocationItemCommand::Request>(call).LocationItemId.Str();
            else if (call.CommandName == "DestroyActorCommand")
                id = RequestOf<Commands::DestroyActorCommand::Request>(call).ActorId.Str();
            else
                id = RequestOf<Commands::UseSkillOnLocationCommand::Request>(call).SkillUsage.ActorId.Str();
            std::lock_guard lock(used->mutex);
            used->ids.insert(id);
        } catch (const std::exception&) {
            // A request that does not read uses nothing.
        }
        return Reply(GameShared::EmptyResponse{});
    };
    // Each registration copies the lambda, but the copies share one `used` set through the shared
    // pointer.
    for (const char* command :
         {"TakeLocationItemCommand", "DestroyActorCommand", "UseSkillOnLocationCommand"})
        server.OnCall(command, use);
    // Starts from the story location and then fits the answer to the requested one. An unreadable
    // request keeps that start: the story's entities without the killed enemies, and the counted
    // losses.
    server.OnCall("GetLocationProgressCommand", [&server, playerPosition, completed,
                                                 used](const CallInfo& call) {
        Commands::GetLocationProgressCommand::Response answer;
        answer.LocationProgress = StoryLocationProgress();
        // The location battles of the run: killed enemies are gone, losses counted.
        const auto killed = server.KilledLocationEnemies();
        std::erase_if(answer.LocationProgress.Enemies, [&killed](const auto& enemy) {
            return std::find(killed.begin(), killed.end(), enemy.Id) != killed.end();
        });
        answer.LocationProgress.BattleLoses = server.LocationBattleLoses();
        try {
            const auto request = RequestOf<Commands::GetLocationProgressCommand::Request>(call);
            // These three ids have lists of their own; another id keeps the story lists, already
            // without the killed enemies. The four lists are moved over one by one, because
            // replacing the whole progress would lose the BattleLoses set above.
            if (const auto id = request.LocationStaticId.Str();
                id == SecondFirstPartId || id == SecondSecondPartId || id == ThirdLocationId) {
                std::lock_guard lock(used->mutex);
                auto progress = LocationProgressOf(id, used->ids);
                answer.LocationProgress.Enemies = std::move(progress.Enemies);
                answer.LocationProgress.Victims = std::move(progress.Victims);
                answer.LocationProgress.ActionPoints = std::move(progress.ActionPoints);
                answer.LocationProgress.LocationItems = std::move(progress.LocationItems);
            }
            answer.LocationProgress.QuestPersistence = server.LocationQuestStates(request.LocationStaticId);
            const auto dialogs = server.LocationDialogs(request.LocationStaticId.Str());
            answer.LocationProgress.Variables = dialogs.Variables;
            for (const auto& dialog : dialogs.Dialogs) answer.LocationProgress.Dialogs.push_back(dialog);
            // Held to the end of the try block. The calls into the server come before it, so they
            // run without this lock.
            std::lock_guard lock(completed->mutex);
            answer.LocationProgress.LocationCompleted =
                completed->ids.contains(request.LocationStaticId.Str());
        } catch (const std::exception&) {
            // A request that does not read names no location: no quest states.
        }
        // Outside the try block, so the given position also reaches the answer to an unreadable
        // request. The value is fixed at registration: SetLocationPlayerPositionCommand below does
        // not change it.
        if (playerPosition) answer.LocationProgress.PlayerPosition = *playerPosition;
        // Compressed only when the call asks for it, so a client that ignores the mark fails to read.
        return Reply(answer, call.UseCompression ? BodyForm::Lz4Block : BodyForm::Plain);
    });
    // Acknowledged without keeping anything, so a later progress answer shows no trace of the
    // position or checkpoint sent here.
    for (const char* command : {"RemoveProtectionFromLocationCommand", "FailEventLocationCommand",
                                "SetLocationPlayerPositionCommand", "SetLocationCheckpointCommand"})
        server.OnCall(command, [](const CallInfo&) { return Reply(GameShared::EmptyResponse{}); });
    server.OnCall("UseLocationCheckpointCommand",
                  [](const CallInfo&) { return Fail(GameShared::RpcErrorCode::NotFound, "no checkpoint"); });
    // The double keeps no scenario run, announces no next one and has no dungeon: the map's purchase and
    // passes are refused as the server refuses them without one.
    server.OnCall("BuyScenarioFullInfoCommand", [](const CallInfo& call) {
        // Declared outside the try block because the refusal below names it; after an unreadable
        // request it is empty and the text ends after "of".
        std::string id;
        try {
            id = RequestOf<Commands::BuyScenarioFullInfoCommand::Request>(call).LocationStaticId.Str();
        } catch (const std::exception&) {
            // A request that does not read names no location.
        }
        return Fail(GameShared::RpcErrorCode::NotFound, "no scenario run of " + id);
    });
    server.OnCall("ForceStartPredictedScenarioCommand", [](const CallInfo&) {
        return Fail(GameShared::RpcErrorCode::NotFound, "no announced scenario");
    });
    server.OnCall("ForceStartNewDungeonCommand",
                  [](const CallInfo&) { return Fail(GameShared::RpcErrorCode::NotFound, "no dungeon"); });
    // A default-built response, whichever account asks.
    server.OnCall("GetTransferStatusCommand",
                  [](const CallInfo&) { return Reply(Commands::GetTransferStatusCommand::Response{}); });
}

}  // namespace TestServer
