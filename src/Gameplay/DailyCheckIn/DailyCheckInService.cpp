/*
 * Mirrors the server's check-in record and turns it into a reward list, a local decision on
 * offering the popup, and the request that takes a reward. Initialize reads the static data, loads
 * the saved state and builds the show conditions; until then the reward list is empty and
 * TryShowDailyCheckIn offers nothing. Both the offer and the take start with CanTakeReward, which
 * compares the current server period with the last taken one. A successful take replaces the
 * mirrored index and period with the server's answer, while a NotAllowed refusal reloads them from
 * the player's progress.
 */
#include "Gameplay/DailyCheckIn/DailyCheckInService.h"

#include <exception>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Ads/IAdsService.h"
#include "Gameplay/Shop/IOffersConditionFactory.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Core/DailyCheckInCommonStatic.h"
#include "Network/GameShared/Static/Core/DailyCheckInRewardStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::DailyCheckIn {

using GameShared::Static::Core::CommonStatic;
using GameShared::Static::Core::DailyCheckInCommonStatic;
using GameShared::Static::Core::DailyCheckInRewardStatic;

DailyCheckInService::DailyCheckInService(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {}

std::int64_t DailyCheckInService::PeriodIndex(Wire::DateTime time, Wire::TimeSpan period) {
    return GameShared::GameConstants::GetPeriodNumber(time, period);
}

void DailyCheckInService::Initialize() {
    if (const auto& statics = _dependencies.statics) {
        // Static data without the check-in's records (tools, tests): no rewards and one endless period.
        try {
            if (const auto common = statics->Get<DailyCheckInCommonStatic>())
                _nextRewardPeriod = common->NextRewardPeriod;
            if (const auto common = statics->Get<CommonStatic>())
                _adWatchedRewardMultiplier = common->AdWatchedRewardMultiplier;
        } catch (const std::exception& error) {
            Engine::Debug::Log(std::string("DailyCheckInService no check-in static data: ") + error.what());
        }
    }
    // Runs after the static data is read, because each reward is built with
    // _adWatchedRewardMultiplier.
    RefreshStateFromPlayerSave();
    // Drops the conditions of an earlier Initialize, so a second call does not leave duplicates in
    // the list.
    Dispose();
    if (_dependencies.conditionFactory)
        for (const auto& condition : _dependencies.showConditions)
            _cachedShowConditions.push_back(_dependencies.conditionFactory->Create(condition));
}

void DailyCheckInService::Dispose() {
    for (const auto& condition : _cachedShowConditions)
        if (condition) condition->Dispose();
    _cachedShowConditions.clear();
}

void DailyCheckInService::RefreshStateFromPlayerSave() {
    // Cleared before the early returns below, so missing static data leaves an empty list and not
    // the previous one.
    _rewards.clear();
    const auto saved = _dependencies.environment->SavedCheckIn();
    _lastActivatedRewardIndex = saved ? saved->LastTakenRewardIndex : std::nullopt;
    _lastActivatedRewardPeriod = saved ? saved->LastTakenRewardPeriod : std::nullopt;
    const auto& statics = _dependencies.statics;
    if (!statics) return;
    std::uint32_t count = 0;
    try {
        count = static_cast<std::uint32_t>(statics->GetAll<DailyCheckInRewardStatic>().size());
    } catch (const std::exception& error) {
        Engine::Debug::Log(std::string("DailyCheckInService no check-in rewards: ") + error.what());
        return;
    }
    for (std::uint32_t index = 0; index < count; ++index) {
        // Records are numbered 0 .. n-1; a gap fails here with the missing id.
        const auto record = statics->Get<DailyCheckInRewardStatic>(index);
        // Every reward up to the last taken one counts as activated: with a last index of 2,
        // rewards 0, 1 and 2 are, and 3 is not.
        const bool activated = _lastActivatedRewardIndex && index <= *_lastActivatedRewardIndex;
        _rewards.push_back(std::make_shared<DailyCheckInReward>(
            Ads::RewardWithAd(record->Reward, _adWatchedRewardMultiplier), record->Visual, record->Count,
            activated));
    }
}

std::int64_t DailyCheckInService::CurrentPeriod() const {
    return PeriodIndex(_dependencies.environment->ServerNow(), _nextRewardPeriod);
}

// A take in period 10 blocks a second one in period 10, and 11 opens it again. The test is for a
// different period, not for a later one.
bool DailyCheckInService::CanTakeReward() const {
    if (!_lastActivatedRewardPeriod) return true;
    return CurrentPeriod() != *_lastActivatedRewardPeriod;
}

// The series holds only while the next period has not passed: after a take in period 10, period 11
// gives a difference of 1 and holds, period 12 gives 2 and fails. Without an earlier take there is
// no series to lose.
bool DailyCheckInService::IsDailyPeriodFailed() const {
    if (!_lastActivatedRewardPeriod) return false;
    return CurrentPeriod() - *_lastActivatedRewardPeriod > 1;
}

bool DailyCheckInService::IsVipFree() const {
    const auto& subscriptions = _dependencies.subscriptions;
    return subscriptions && subscriptions->CurrentVipCategory().has_value();
}

// An empty list passes. An entry the factory returned as null counts as not met, so it blocks the
// popup.
bool DailyCheckInService::CheckShowConditions() const {
    for (const auto& condition : _cachedShowConditions)
        if (!condition || !condition->Check()) return false;
    return true;
}

bool DailyCheckInService::TryShowDailyCheckIn() {
    // A calendar without rewards has nothing to offer.
    if (_rewards.empty() || !CanTakeReward()) return false;
    if (!CheckShowConditions()) return false;
    _dependencies.environment->ShowDailyCheckInPopup(shared_from_this());
    return true;
}

Tasks::Task<bool> DailyCheckInService::TryTakeReward(bool watchAd) {
    if (!CanTakeReward()) {
        Engine::Debug::LogError("Failed to take reward [time period check]");
        co_return false;
    }
    // The service stays while the take runs, even when the session ends meanwhile.
    const auto self = shared_from_this();
    std::optional<GameShared::User::Data::AdWatchedData> adWatchedData;
    if (watchAd) {
        const auto ads = _dependencies.ads ? _dependencies.ads() : nullptr;
        if (!ads) {
            Engine::Debug::LogError("DailyCheckInService TryTakeReward: no ads service");
            co_return false;
        }
        // The ad comes before the server request; without its data the take ends with false and no
        // request is sent.
        adWatchedData = co_await ads->TryShowAd(Ads::AdType::DailyLogin);
        if (!adWatchedData) co_return false;
    }
    const bool adWatched = adWatchedData.has_value();
    GameShared::User::Rpc::TakeDailyCheckInResponse response;
    bool refresh = false;
    // C++ does not allow co_await inside a catch handler, so the error is kept here, the refresh
    // is awaited after the handler and the error is then rethrown. Other exception types skip this
    // path and leave the mirrored state as it was.
    std::exception_ptr failure;
    try {
        response = co_await _dependencies.environment->TakeDailyCheckInRewardAsync(std::move(adWatchedData));
    } catch (const GameShared::ExceptionWithCode& error) {
        refresh = error.Code == GameShared::RpcErrorCode::NotAllowed;
        failure = std::current_exception();
    }
    if (failure) {
        if (refresh) {
            Engine::Debug::Log(
                "Trying to take daily reward with incorrect time, NotAllowed, refresh player progress");
            co_await _dependencies.environment->RefreshPlayerProgressAsync();
            RefreshStateFromPlayerSave();
        }
        std::rethrow_exception(failure);
    }
    _lastActivatedRewardIndex = response.CurrentRewardIndex;
    _lastActivatedRewardPeriod = response.LastRewardTakenPeriod;
    // No index in the answer means nothing is granted locally, though the take still returns true.
    if (const auto index = response.CurrentRewardIndex) {
        if (*index < _rewards.size()) {
            const auto& reward = _rewards[*index]->RewardWithAd;
            // VIP and a watched ad select the same reward; having both does not add up.
            _dependencies.environment->GiveReward(IsVipFree() || adWatched ? reward.RewardWithAdWatched
                                                                           : reward.Reward);
        } else {
            Engine::Debug::LogWarning(
                Engine::Format("DailyCheckInService TryTakeReward: the server granted reward {0}, the list "
                               "holds {1}: not granted locally",
                               *index, _rewards.size()));
        }
    }
    co_return true;
}

}  // namespace Gameplay::DailyCheckIn
