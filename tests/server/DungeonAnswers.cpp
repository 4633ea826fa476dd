// The double's dungeon: each account gets the configuration root's first dungeon scenario, created at its
// first resolve on the double's clock. A station's result is kept (a loss closes the dungeon), its reward
// is taken once into the currencies after a won result, and a pass starts the dungeon anew. Every answer
// carries the double's time as the server time.

#include <algorithm>
#include <chrono>
#include <exception>

#include "Engine/Format.h"
#include "Network/GameShared/Dungeon/Rpc/ForceStartNewDungeonResponse.h"
#include "Network/GameShared/Dungeon/Rpc/ResolveDungeonResponse.h"
#include "Network/GameShared/Dungeon/Rpc/SetDungeonStationResultRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TakeDungeonStationAdRewardRequest.h"
#include "Network/GameShared/Dungeon/Rpc/TakeDungeonStationRewardRequest.h"
#include "Network/GameShared/EmptyResponse.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

using GameShared::RpcErrorCode;
using GameShared::Dungeon::Data::DungeonDto;

// Casts the system clock to the wire's time unit, so times in answers have the precision the
// protocol carries.
Wire::DateTime Now() {
    return std::chrono::time_point_cast<Wire::TimeSpan>(std::chrono::system_clock::now());
}

bool Contains(const Wire::List<Wire::Text>& list, const std::string& id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Str() == id; });
}

// A wire list can be nil as well as empty, so a nil one is made empty before the push.
void Add(Wire::List<Wire::Text>& list, const std::string& id) {
    if (list.IsNil()) list.SetEmpty();
    list.push_back(id);
}

// Without a configured scenario the id keeps its default, and EntryOf then finds no entry for any
// station. Both lists are set to empty so that they are not left nil in the answers.
DungeonDto NewDungeon(const GameShared::Config::SharedConfigRoot& root) {
    DungeonDto dungeon;
    if (!root.DungeonScenarios.empty()) dungeon.DungeonScenarioId = root.DungeonScenarios.front().StaticId;
    dungeon.CompletedStationIds.SetEmpty();
    dungeon.RewardTakenStationIds.SetEmpty();
    dungeon.CreatedAt = Now();
    return dungeon;
}

// Looks the station up in the scenario this dungeon was created with. The pointer leads into root,
// so it is valid only while root lives; DungeonCall keeps its copy to the end of the call. Null
// means the station is not part of the scenario.
const GameShared::Config::DungeonScenarioEntryConfig* EntryOf(
    const GameShared::Config::SharedConfigRoot& root, const DungeonDto& dungeon, const std::string& station) {
    for (const auto& scenario : root.DungeonScenarios) {
        if (scenario.StaticId.Str() != dungeon.DungeonScenarioId.Str()) continue;
        for (const auto& entry : scenario.Entries)
            if (entry.StationId.Str() == station) return &entry;
    }
    return nullptr;
}

}  // namespace

// Handles five commands on one dungeon per account. Resolve, restart and result return from their
// own branches; the two reward commands share the code after them. Dungeons and Progresses are
// changed without taking Mutex here.
std::optional<Answer> LoopbackServer::Impl::DungeonCall(const std::string& account, const CallInfo& call) {
    const auto& name = call.CommandName;
    if (name != "ResolveDungeonCommand" && name != "SetDungeonStationResultCommand" &&
        name != "TakeDungeonStationRewardCommand" && name != "TakeDungeonStationAdRewardCommand" &&
        name != "ForceStartNewDungeonCommand")
        return std::nullopt;
    // Logged before any check, so refused and malformed calls show up here too, unlike in
    // DungeonResults.
    DungeonCalls.push_back(name);
    const auto root = ReadConfigRoot(ConfigRoot);
    auto found = Dungeons.find(account);
    // Whichever of the five commands comes first creates the dungeon, and the account needs no
    // progress for it.
    if (found == Dungeons.end()) found = Dungeons.emplace(account, NewDungeon(root)).first;
    auto& dungeon = found->second;
    try {
        if (name == "ResolveDungeonCommand")
            return Reply(GameShared::Dungeon::Rpc::ResolveDungeonResponse{dungeon, Now()});
        if (name == "ForceStartNewDungeonCommand") {
            // Replaces the whole record, so completed stations, taken rewards and the closed state
            // of the old dungeon go together and CreatedAt is new.
            dungeon = NewDungeon(root);
            return Reply(GameShared::Dungeon::Rpc::ForceStartNewDungeonResponse{dungeon});
        }
        if (name == "SetDungeonStationResultCommand") {
            const auto request = RequestOf<GameShared::Dungeon::Rpc::SetDungeonStationResultRequest>(call);
            const std::string station = request.StationId.Str();
            // Checked first, so after a loss any further result gets DungeonClosed, even one for
            // an unknown or already completed station.
            if (dungeon.IsClosed) return Fail(RpcErrorCode::DungeonClosed, "the dungeon is closed");
            if (!EntryOf(root, dungeon, station)) return Fail(RpcErrorCode::DungeonNotHaveStation, station);
            if (Contains(dungeon.CompletedStationIds, station))
                return Fail(RpcErrorCode::DungeonAlreadyFinishedStation, station);
            // Only results that pass the three checks are kept. Station s1 won with 12 kills is
            // recorded as "s1 win 12".
            DungeonResults.push_back(Engine::Format(
                "{0} {1} {2}", station, request.IsSuccess ? "win" : "loss", request.EnemiesKilled));
            // A lost station is not added to the completed ones, so its reward is later refused
            // with DungeonNotFinishedStation.
            if (request.IsSuccess)
                Add(dungeon.CompletedStationIds, station);
            else
                dungeon.IsClosed = true;
            return Reply(GameShared::EmptyResponse{});
        }
        // The name filter at the top leaves only the two reward commands here. They differ in the
        // request type to decode and in whether the claim is tracked.
        const bool ad = name == "TakeDungeonStationAdRewardCommand";
        const std::string station =
            ad ? RequestOf<GameShared::Dungeon::Rpc::TakeDungeonStationAdRewardRequest>(call).StationId.Str()
               : RequestOf<GameShared::Dungeon::Rpc::TakeDungeonStationRewardRequest>(call).StationId.Str();
        const auto* entry = EntryOf(root, dungeon, station);
        if (!entry) return Fail(RpcErrorCode::DungeonNotHaveStation, station);
        // Depends on the station's own win and not on IsClosed, so stations won before a loss can
        // still pay out.
        if (!Contains(dungeon.CompletedStationIds, station))
            return Fail(RpcErrorCode::DungeonNotFinishedStation, station);
        // Only the plain reward is entered in RewardTakenStationIds; the ad claim neither reads
        // nor changes that list.
        if (!ad) {
            if (Contains(dungeon.RewardTakenStationIds, station))
                return Fail(RpcErrorCode::DungeonRewardAlreadyTaken, station);
            Add(dungeon.RewardTakenStationIds, station);
        }
        // An account without progress still gets a successful answer, but nothing is credited.
        if (const auto progress = Progresses.find(account); progress != Progresses.end()) {
            auto& currencies = progress->second.Inventory.Currency;
            for (const auto& pair : entry->Reward.Items) {
                // Adds to the existing entry of a currency, or creates one when the account holds
                // none, so an id already held is not listed a second time.
                auto held = std::find_if(currencies.begin(), currencies.end(),
                                         [&](const auto& item) { return item.Id == pair.Id; });
                if (held == currencies.end())
                    currencies.push_back({pair.Id.Str(), pair.Count});
                else
                    held->Count += pair.Count;
            }
        }
        return Reply(GameShared::EmptyResponse{});
    } catch (const std::exception& error) {
        return Fail(RpcErrorCode::UnhandledException, error.what());
    }
}

// Marks an existing entry as completed or appends a completed one, so repeated calls leave a
// single entry for the location. Returns false only when the address has no progress. It takes
// Mutex itself, so a caller must not hold it already.
bool LoopbackServer::CompleteProgressLocation(const std::string& address, const std::string& locationId) {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return false;
    auto& locations = found->second.LocationsData.Locations;
    for (auto& location : locations)
        if (location.StaticId.Str() == locationId) {
            location.Completed = true;
            return true;
        }
    locations.push_back({locationId, true});
    return true;
}

// The command names in order of arrival, copied under the lock.
std::vector<std::string> LoopbackServer::DungeonCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->DungeonCalls;
}

// The accepted station results as text, in order, in the form DungeonCall writes them.
std::vector<std::string> LoopbackServer::DungeonResults() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->DungeonResults;
}

}  // namespace TestServer
