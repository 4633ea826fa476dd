#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Services/Analytics/AnalyticEvent.h"

namespace Gameplay::Lobby::Profile {

// The profile openers as a gameplay service: the analytics of why a profile is watched, the server's
// record, the online status and the popup. Made by the gameplay services' table. Main thread.
class RivuruvProfileOpener final : public IRivuruvProfileOpener {
public:
    // std::invalid_argument without a part of the context.
    explicit RivuruvProfileOpener(RivuruvProfilePopupViewModel::Context context);

    Tasks::Task<void> ShowProfileAsync(std::int64_t rivuruvId) override;
    Tasks::Task<void> ShowProfileToBattleAsync(std::int64_t rivuruvId, bool isInvitedInPvp,
                                               std::string enemyStrategyName) override;
    Tasks::Task<void> ShowProfileToUnionAsync(std::int64_t rivuruvId) override;
    Tasks::Task<void> ShowProfileAsync(std::int64_t rivuruvId, RivuruvInteractionsActionType actionType,
                                       std::string enemyStrategyName) override;
    void ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                     const GameShared::User::Data::OtherShortRivuruvDto& record,
                     std::function<void()> closeCallback) override;

    // What the profiles are made with (the lobby's own profile screen shares it).
    const RivuruvProfilePopupViewModel::Context& ProfileContext() const { return _context; }

    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters);
    // CountCurrentUnions / CountMaxUnions; 0 with a limit of 0 (no quotient to report).
    static float UnionQuantityQuota(std::int32_t current, std::int32_t max);

private:
    RivuruvProfilePopupViewModel::Context _context;
};

}  // namespace Gameplay::Lobby::Profile
