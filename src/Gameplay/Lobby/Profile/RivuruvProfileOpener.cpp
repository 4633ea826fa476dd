/*
 * Opens another vampire's profile popup, either from an id whose record is first loaded from the
 * server or from a record the caller already holds. The PvP and union entries report an analytics
 * event and then join the common coroutine, which awaits the record, builds the profile data,
 * reads the online status and shows the popup. ShowProfile takes the same steps without waiting.
 * On both paths a GameShared::ExceptionWithCode is logged instead of reaching the caller.
 */
#include "Gameplay/Lobby/Profile/RivuruvProfileOpener.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace Gameplay::Lobby::Profile {

using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;

namespace {

void LogLoadFailure(const std::exception& exception) {
    Engine::Debug::LogError(std::string("GetOtherRivuruvProgress ") + exception.what());
}

}  // namespace

RivuruvProfileOpener::RivuruvProfileOpener(RivuruvProfilePopupViewModel::Context context)
    : _context(std::move(context)) {
    if (!_context.environment || !_context.interactions || !_context.unions)
        throw std::invalid_argument("RivuruvProfileOpener: the whole context is required");
}

Tasks::Task<void> RivuruvProfileOpener::ShowProfileAsync(std::int64_t rivuruvId) {
    return ShowProfileAsync(rivuruvId, RivuruvInteractionsActionType::None, {});
}

// Not a coroutine itself: the event goes out during the call, before the load begins, so a profile
// that then fails to load has still been reported as watched.
Tasks::Task<void> RivuruvProfileOpener::ShowProfileToBattleAsync(std::int64_t rivuruvId, bool isInvitedInPvp,
                                                                 std::string enemyStrategyName) {
    FireEvent(AnalyticEventId::PvpWatch, {{AnaliticParameterId::EnemyRivuruvId, rivuruvId}});
    return ShowProfileAsync(
        rivuruvId,
        isInvitedInPvp ? RivuruvInteractionsActionType::InvitePvp : RivuruvInteractionsActionType::StartPvp,
        std::move(enemyStrategyName));
}

float RivuruvProfileOpener::UnionQuantityQuota(std::int32_t current, std::int32_t max) {
    if (max == 0) return 0.0f;
    // Cast before dividing, since an integer quotient would drop the fraction: 3 of 4 gives 0.75,
    // not 0.
    return static_cast<float>(current) / static_cast<float>(max);
}

Tasks::Task<void> RivuruvProfileOpener::ShowProfileToUnionAsync(std::int64_t rivuruvId) {
    const auto& unions = *_context.unions;
    // Fractional minutes, as the duration counts in double: 90 seconds left are reported as 1.5.
    // Without a time limit the wait is 0 and TimeForUnlock is not asked.
    const double waitMinutes =
        unions.IsTimeLimited() ? std::chrono::duration<double, std::ratio<60>>(unions.TimeForUnlock()).count()
                               : 0.0;
    FireEvent(AnalyticEventId::UnionWatch,
              {{AnaliticParameterId::EnemyRivuruvId, rivuruvId},
               {AnaliticParameterId::UnionTimeQuota, waitMinutes},
               {AnaliticParameterId::UnionQuantityQuota,
                UnionQuantityQuota(unions.CountCurrentUnions(), unions.CountMaxUnions())}});
    return ShowProfileAsync(rivuruvId, RivuruvInteractionsActionType::SendUnion, {});
}

Tasks::Task<void> RivuruvProfileOpener::ShowProfileAsync(std::int64_t rivuruvId,
                                                         RivuruvInteractionsActionType actionType,
                                                         std::string enemyStrategyName) {
    // The service may be disposed with the session while the record loads.
    const auto context = _context;
    // From here on only the local context, the parameters kept in the coroutine's frame and a free
    // function are used. Reading a member after the co_await would tie the load to this object's
    // life again.
    try {
        const auto record = co_await context.environment->LoadOtherRivuruvAsync(rivuruvId);
        auto data = std::make_shared<const Data::RivuruvProfileData>(record, context.looks);
        const auto status = context.environment->GetPlayerOnlineStatus(rivuruvId);
        auto viewModel = std::make_shared<RivuruvProfilePopupViewModel>(
            context, std::move(data), actionType, std::move(enemyStrategyName), nullptr, status);
        context.environment->ShowProfilePopup(std::move(viewModel));
    } catch (const GameShared::ExceptionWithCode& exception) {
        // The awaiting caller sees a normal completion after this. Other exception types, such as
        // the view model's std::invalid_argument, leave through the task.
        LogLoadFailure(exception);
    }
}

void RivuruvProfileOpener::ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                                       const GameShared::User::Data::OtherShortRivuruvDto& record,
                                       std::function<void()> closeCallback) {
    // Nothing suspends here, so the members are used directly, without a copy of the context. The
    // close callback goes on to the popup, whereas the loading path passes none.
    try {
        auto data = std::make_shared<const Data::RivuruvProfileData>(rivuruvId, std::move(avatarId), record,
                                                                     _context.looks);
        const auto status = _context.environment->GetPlayerOnlineStatus(rivuruvId);
        auto viewModel = std::make_shared<RivuruvProfilePopupViewModel>(
            _context, std::move(data), RivuruvInteractionsActionType::CheckInLeaderboards, std::string(),
            std::move(closeCallback), status);
        _context.environment->ShowProfilePopup(std::move(viewModel));
    } catch (const GameShared::ExceptionWithCode& exception) {
        LogLoadFailure(exception);
    }
}

void RivuruvProfileOpener::FireEvent(AnalyticEventId eventId,
                                     const Services::Analytics::AnalyticParameters& parameters) {
    _context.environment->FireEvent(eventId, parameters);
}

}  // namespace Gameplay::Lobby::Profile
