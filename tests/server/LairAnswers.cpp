// The double's own answer to the lair facility upgrade: the facility rises one level at a time, paying the
// price of the configuration root's record of that level, and the level is kept in the account's lair.

#include <algorithm>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "server/LoopbackServerImpl.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

namespace {

namespace Records = Network::RpcCommands::Records;
using GameShared::Lair::Data::LairFacilityProgressDto;

// The pointer leads into the progress itself, so a write through it changes the account's lair.
// Adding to the list may invalidate it.
LairFacilityProgressDto* FindFacility(GameShared::User::Data::PlayerProgressDto& progress,
                                      const std::string& facilityId) {
    for (auto& facility : progress.LairProgress.Facilities)
        if (facility.FacilityId == facilityId) return &facility;
    return nullptr;
}

}  // namespace

// Checks the progress, the refusal switch, the level order, the configuration record and the price
// before the level changes, so a refusal leaves the stored level as it was. Another command gets
// nothing rather than an error.
std::optional<Answer> LoopbackServer::Impl::LairCall(const std::string& account, const CallInfo& call) {
    if (call.CommandName != "UpgradeLairFacilityCommand") return std::nullopt;
    const auto found = Progresses.find(account);
    if (found == Progresses.end()) return Fail(GameShared::RpcErrorCode::ProgressNotFound, "no progress");
    if (RefuseLairUpgrades) return Fail(GameShared::RpcErrorCode::NotEnoughResources, "upgrade refused");
    auto& progress = found->second;
    const auto request = RequestOf<Records::UpgradeLairFacilityRequest>(call);
    const std::string facilityId = request.FacilityId.Str();
    const auto* kept = FindFacility(progress, facilityId);
    // A facility the lair does not list yet counts as level 0, so its first upgrade must ask for
    // level 1. At level 2 a request for 3 passes, while 2 or 4 is answered with NotFound.
    const std::int32_t current = kept ? kept->Level : 0;
    if (request.TargetLevel != current + 1)
        return Fail(GameShared::RpcErrorCode::NotFound, "not the next level");
    // The root is read anew for each upgrade, so a body given to SetConfigRoot counts from the
    // next call. This local must outlive `facility` and `level`, which point into it.
    const auto root = ReadConfigRoot(ConfigRoot);
    const auto facility = std::find_if(root.LairFacilities.begin(), root.LairFacilities.end(),
                                       [&](const auto& record) { return record.StaticId == facilityId; });
    if (facility == root.LairFacilities.end())
        return Fail(GameShared::RpcErrorCode::NotFound, "no such facility");
    const auto level = std::find_if(facility->Levels.begin(), facility->Levels.end(),
                                    [&](const auto& record) { return record.Level == request.TargetLevel; });
    if (level == facility->Levels.end()) return Fail(GameShared::RpcErrorCode::NotFound, "no such level");
    // The price is taken after the other checks, and the level rises only once TakeAll has
    // reported success.
    if (!TakeAll(progress, {level->Price.Items.begin(), level->Price.Items.end()}))
        return Fail(GameShared::RpcErrorCode::NotEnoughResources, "price not held");
    if (auto* facilityProgress = FindFacility(progress, facilityId)) {
        facilityProgress->Level = request.TargetLevel;
    } else {
        // The first upgrade adds the facility's entry; later ones find it and change it in place.
        LairFacilityProgressDto added;
        added.FacilityId = facilityId;
        added.Level = request.TargetLevel;
        progress.LairProgress.Facilities.push_back(added);
    }
    return Reply(Records::EmptyResponse{});
}

void LoopbackServer::SetRefuseLairUpgrades(bool refuse) {
    std::lock_guard lock(_impl->Mutex);
    _impl->RefuseLairUpgrades = refuse;
}

// Nothing means the account has no progress; 0 means it has progress but no entry for this
// facility.
std::optional<std::int32_t> LoopbackServer::ProgressLairFacilityLevel(const std::string& address,
                                                                      const std::string& facilityId) const {
    std::lock_guard lock(_impl->Mutex);
    const auto found = _impl->Progresses.find(AccountKey(address));
    if (found == _impl->Progresses.end()) return std::nullopt;
    const auto* facility = FindFacility(found->second, facilityId);
    return facility ? facility->Level : 0;
}

}  // namespace TestServer
