// The double's PvP history and global statistics: every fight it finishes is kept (tests may add more),
// the history of a vampire is the kept fights he won or lost, oldest first, and the statistics are counted
// from what the double holds at the moment of the call.

#include <algorithm>
#include <exception>
#include <set>

#include "Network/GameShared/Global/Rpc/GetGlobalStatisticsResponse.h"
#include "Network/GameShared/Pvp/Rpc/PvpRequests.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

namespace GlobalData = GameShared::Global::Data;
using GameShared::User::Data::RivuruvSect;

// TEntry appears only in the result and must be named by the caller, while TList is deduced. A
// sect seen for the first time gets a fresh entry at the end. The reference holds until the next
// addition to the same list, so callers use it at once.
template <class TEntry, class TList>
TEntry& SectEntry(TList& list, RivuruvSect sect) {
    for (auto& entry : list)
        if (entry.Sect == sect) return entry;
    TEntry entry{};
    entry.Sect = sect;
    list.push_back(entry);
    return list.back();
}

}  // namespace

// Needs a decided fight: Winner must be 0 or 1, as it indexes Infos directly and the loser is
// taken as 1 - Winner. Names and avatars are copied in, so the entry does not depend on the fight
// afterwards.
void LoopbackServer::Impl::RecordFinishedFightLocked(const ServerFight& fight) {
    const auto& winner = fight.Infos[fight.Winner].RoomPlayerInfo;
    const auto& loser = fight.Infos[1 - fight.Winner].RoomPlayerInfo;
    GameShared::Pvp::Data::PvpHistoryEntry entry;
    entry.SetWinnerRivuruvId(winner.RivuruvId);
    entry.SetWinnerName(winner.Name.Str());
    entry.SetWinnerAvatar(winner.AvatarId.Str());
    entry.SetLooserRivuruvId(loser.RivuruvId);
    entry.SetLooserName(loser.Name.Str());
    entry.SetLooserAvatar(loser.AvatarId.Str());
    // The moment of recording stands as the time of the fight.
    entry.SetTime(std::chrono::time_point_cast<GameShared::TimeSpan>(std::chrono::system_clock::now()));
    PvpHistory.push_back(std::move(entry));
}

// The calling account is not used: the history is chosen by the id in the request, and the
// statistics cover the whole server.
std::optional<Answer> LoopbackServer::Impl::StatisticsCall(const std::string& /*account*/,
                                                           const CallInfo& call) {
    if (call.CommandName == "GetPvpHistoryCommand") {
        GameShared::Pvp::Rpc::GetPvpHistoryRequest request;
        try {
            request = RequestOf<GameShared::Pvp::Rpc::GetPvpHistoryRequest>(call);
        } catch (const std::exception& error) {
            return Fail(GameShared::RpcErrorCode::UnhandledException, error.what());
        }
        GameShared::Pvp::Rpc::GetPvpHistoryResponse response;
        std::vector<GameShared::Pvp::Data::PvpHistoryEntry> entries;
        // A fight matches from either side, and the stored order is kept. With fights 1 beats 2, 3
        // beats 1 and 2 beats 3, a request for 1 gets the first two.
        for (const auto& entry : PvpHistory)
            if (entry.WinnerRivuruvId() == request.RivuruvId || entry.LooserRivuruvId() == request.RivuruvId)
                entries.push_back(entry);
        response.LastPvp = std::move(entries);
        return Reply(response);
    }
    // Leaves any other command to the next handler in BuiltInCall. The counter below thus counts
    // statistics calls but not history calls.
    if (call.CommandName != "GetGlobalStatisticsCommand") return std::nullopt;
    ++StatisticsCalls;
    GlobalData::GlobalStatisticsDto statistics;
    auto& persistent = statistics.PersistentStatistics;
    auto& online = statistics.OnlineStatistics;
    std::vector<GlobalData::GlobalPersistentSectStatisticsDto> persistentSects;
    std::vector<GlobalData::GlobalOnlineSectStatisticsDto> onlineSects;
    // A set of accounts, so a player with two open links is counted online once.
    std::set<std::string> connected;
    // The list holds weak pointers: lock() gives null for a session that is gone, and otherwise
    // keeps it alive during the check. A link that is open but not yet authorized does not make
    // its account online.
    for (auto& weak : Sockets)
        if (auto session = weak.lock(); session && session->Open && session->Authorized)
            connected.insert(session->Account);
    // Uses find so that asking about a room does not create it; a room that does not exist has
    // nobody in it.
    const auto inRoom = [this](const std::string& account, int type) {
        const auto room = Rooms.find(type);
        if (room == Rooms.end()) return false;
        return std::any_of(room->second.Members.begin(), room->second.Members.end(),
                           [&](const RoomMember& member) { return member.Account == account; });
    };
    // The loop runs over progresses, so a connected account without a progress appears in none of
    // the numbers.
    for (const auto& [account, progress] : Progresses) {
        const bool isOnline = connected.contains(account);
        ++persistent.RivuruvsTotal;
        // The bound is exclusive: level 3 is not counted, level 4 is.
        if (progress.Level > 3) ++persistent.RivuruvsAboveLevel3;
        if (isOnline) {
            ++online.RivuruvsTotal;
            if (progress.Level > 3) ++online.RivuruvsAboveLevel3;
            if (inRoom(account, 0)) ++online.RivuruvsInArena;
        }
        // Must come after the totals, so that a player who has no sect yet still counts there and
        // is missing only from the lists by sect.
        if (!progress.Sect) continue;
        ++SectEntry<GlobalData::GlobalPersistentSectStatisticsDto>(persistentSects, *progress.Sect)
              .RivuruvsTotal;
        if (!isOnline) continue;
        // The online list is built apart from the persistent one, so a sect whose players are all
        // offline has an entry in the latter only.
        auto& sect = SectEntry<GlobalData::GlobalOnlineSectStatisticsDto>(onlineSects, *progress.Sect);
        ++sect.RivuruvsTotal;
        if (inRoom(account, 1)) ++sect.InSectRoom;
    }
    // Includes the fights that tests added with AddPvpHistory.
    persistent.PvpFightsTotal = static_cast<std::int64_t>(PvpHistory.size());
    persistent.SectStatistics = std::move(persistentSects);
    online.SectStatistics = std::move(onlineSects);
    GameShared::Global::Rpc::GetGlobalStatisticsResponse response;
    response.Statistics = std::move(statistics);
    return Reply(response);
}

// The entry is built before the lock is taken and leaves the avatars unset. It goes to the end of
// the history whatever its time, so a test that wants the oldest first must add its fights in that
// order.
void LoopbackServer::AddPvpHistory(std::int64_t winnerId, const std::string& winnerName, std::int64_t loserId,
                                   const std::string& loserName, std::chrono::system_clock::time_point time) {
    GameShared::Pvp::Data::PvpHistoryEntry entry;
    entry.SetWinnerRivuruvId(winnerId);
    entry.SetWinnerName(winnerName);
    entry.SetLooserRivuruvId(loserId);
    entry.SetLooserName(loserName);
    entry.SetTime(std::chrono::time_point_cast<GameShared::TimeSpan>(time));
    std::lock_guard lock(_impl->Mutex);
    _impl->PvpHistory.push_back(std::move(entry));
}

int LoopbackServer::StatisticsCalls() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->StatisticsCalls;
}

}  // namespace TestServer
