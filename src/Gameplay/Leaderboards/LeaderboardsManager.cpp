/*
 * Keeps the tournaments current by passing each refresh through one shared marker, so server calls
 * for two leaderboards never overlap. A refresh waits for the marker, skips the fetch if its
 * leaderboard is recent enough, and otherwise collects history, rating and profiles before
 * changing any row. Bulk requests and the search for a vampire's places go through the same path.
 * Initialize has to run first, as it fills the map that the lookups use.
 */
#include "Gameplay/Leaderboards/LeaderboardsManager.h"

#include <stdexcept>
#include <utility>

#include "Engine/Clock.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Tasks/Waits.h"

namespace Gameplay::Leaderboards {

LeaderboardsManager::LeaderboardsManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.environment) throw std::invalid_argument("LeaderboardsManager: no environment");
}

Tasks::Task<void> LeaderboardsManager::Initialize() {
    _ratingStatics.clear();
    for (const auto& rating : _dependencies.ratings)
        if (rating && rating->Enabled) _ratingStatics.push_back(rating);
    // Leaderboards are registered before any server answer, so lookups already find them, with no
    // rows yet.
    for (const auto& rating : _ratingStatics) {
        auto leaderboard = std::make_shared<Leaderboard>(rating, _dependencies.environment);
        _leaderboards[leaderboard->Id()] = leaderboard;
        _leaderboardsList.push_back(std::move(leaderboard));
    }
    UpdateActiveLeaderboards().Forget();
    co_return;
}

void LeaderboardsManager::OpenLeaderboardsPopup() {
    _dependencies.environment->OpenLeaderboardTab();
}

std::shared_ptr<Leaderboard> LeaderboardsManager::GetLeaderboard(const std::string& leaderboardId) {
    const auto found = _leaderboards.find(leaderboardId);
    if (found == _leaderboards.end())
        throw std::out_of_range("LeaderboardsManager: no leaderboard " + leaderboardId);
    return found->second;
}

Tasks::Task<std::shared_ptr<Leaderboard>> LeaderboardsManager::RefreshLeaderboardState(
    std::string leaderboardId) {
    const auto found = _leaderboards.find(leaderboardId);
    if (found == _leaderboards.end()) co_return nullptr;
    // This copy is used from here on, so nothing after the waits depends on the map iterator.
    const std::shared_ptr<Leaderboard> leaderboard = found->second;
    // The marker is tested again after each wait because another waiter may have claimed it
    // meanwhile. Nothing suspends between the last test and the claim below, so only one refresh
    // gets through.
    while (_currentRefreshCompletionSource) {
        co_await _currentRefreshCompletionSource->Task();
        co_await Tasks::NextFrame();
    }
    // Checked after the wait, so a caller that waited for this same leaderboard gets the new rows
    // without a second fetch. Refreshed at 12:00:00, it is returned as it is at 12:00:04 and
    // fetched again at 12:00:05.
    const auto last = _lastTimeLeaderboardsRefreshed.find(leaderboardId);
    if (last != _lastTimeLeaderboardsRefreshed.end() &&
        last->second + _minTimeBetweenRefreshes > Engine::Clock::UtcNow())
        co_return leaderboard;

    _currentRefreshCompletionSource.emplace();
    // The marker is released however the refresh ends, or every later refresh would wait for ever.
    auto release = [this] {
        // The marker is taken out before it is completed, so a waiter resumed by the completion
        // finds the place free.
        auto marker = std::move(*_currentRefreshCompletionSource);
        _currentRefreshCompletionSource.reset();
        marker.TrySetResult();
    };
    try {
        co_await FetchLeaderboard(leaderboard);
    } catch (...) {
        release();
        throw;
    }
    // Stamped only on success, so a failed refresh can be retried at once, and before the release,
    // so waiters see the new time.
    _lastTimeLeaderboardsRefreshed[leaderboardId] = Engine::Clock::UtcNow();
    release();
    co_return leaderboard;
}

// The leaderboard is touched only after the last call has returned; a failure on the way leaves
// the old rows whole. Profiles are asked for the first 25 rows, VIP categories for all of them.
Tasks::Task<void> LeaderboardsManager::FetchLeaderboard(const std::shared_ptr<Leaderboard>& leaderboard) {
    auto history = co_await GetRatingHistory();
    auto response = co_await _dependencies.environment->GetRating(leaderboard->Id());
    auto profiles = co_await GetLeaderboardRivuruvs(response.Top, MaxVisibleLeaderboardCharacters);
    std::vector<std::int64_t> ids;
    ids.reserve(response.Top.size());
    for (const auto& entry : response.Top) ids.push_back(entry.RivuruvId);
    co_await _dependencies.environment->RequestVipCategories(std::move(ids));

    // Filtering keeps the order of the history, which UpdateRating relies on when it takes the
    // last result as the newest.
    std::vector<GameShared::Rating::Data::RatingResult> own;
    for (const auto& result : history)
        if (result.RatingId.Str() == leaderboard->Id()) own.push_back(result);
    leaderboard->UpdateRating(response.Top, own, response.Player.Value, response.Player.Position,
                              std::move(profiles));
}

Tasks::Task<std::vector<std::shared_ptr<Leaderboard>>> LeaderboardsManager::RequestActiveLeaderboards() {
    // A copy: the list may be rebuilt while a refresh waits.
    const auto leaderboards = _leaderboardsList;
    for (const auto& leaderboard : leaderboards) co_await RefreshLeaderboardState(leaderboard->Id());
    // The member is returned, not the copy, so a rebuild made during the waits is included.
    co_return _leaderboardsList;
}

Tasks::Task<std::vector<ILeaderboardsManager::LeaderboardPlace>>
LeaderboardsManager::GetRivuruvLeaderboardEntries(std::int64_t rivuruvId, Tasks::CancellationToken token) {
    auto leaderboards = co_await RequestActiveLeaderboards();
    std::vector<LeaderboardPlace> places;
    // The token is read once, after the refreshes; cancelling does not cut them short.
    if (token.IsCancellationRequested()) co_return places;
    for (const auto& leaderboard : leaderboards) {
        for (const auto& entry : leaderboard->Entries()) {
            if (entry->RivuruvId() != rivuruvId || entry->Position() < 1 || entry->Position() > 3) continue;
            places.emplace_back(leaderboard, entry->Position());
            break;
        }
    }
    co_return places;
}

// Refreshes in the order of the static data and then rebuilds the list from the map in that order.
// A refresh that fails ends the task before the rebuild, so the list filled by Initialize stays.
Tasks::Task<void> LeaderboardsManager::UpdateActiveLeaderboards() {
    // Nobody awaits this refresh: it keeps the service alive while a call is out, or a session dropped
    // during the start-up (a failed gameplay start) would leave it resuming into freed memory.
    const auto keepAlive = weak_from_this().lock();
    for (const auto& rating : _ratingStatics) co_await RefreshLeaderboardState(rating->StaticId);
    std::vector<std::shared_ptr<Leaderboard>> rebuilt;
    for (const auto& rating : _ratingStatics) rebuilt.push_back(_leaderboards.at(rating->StaticId));
    _leaderboardsList = std::move(rebuilt);
}

// Leaderboards refreshed one after another within 5 s share a single history call. The result and
// its time are stored only once the call succeeds, and callers get a copy.
Tasks::Task<std::vector<GameShared::Rating::Data::RatingResult>> LeaderboardsManager::GetRatingHistory() {
    if (_ratingResults && _lastTimeHistoryRefreshed + _minTimeBetweenRefreshes > Engine::Clock::UtcNow())
        co_return *_ratingResults;
    auto response = co_await _dependencies.environment->GetRatingHistory();
    _ratingResults.emplace(response.History.begin(), response.History.end());
    _lastTimeHistoryRefreshed = Engine::Clock::UtcNow();
    co_return *_ratingResults;
}

// Ids keep the order of the entries, since UpdateRating pairs profile i with row i.
Tasks::Task<std::vector<GameShared::User::Data::OtherShortRivuruvDto>>
LeaderboardsManager::GetLeaderboardRivuruvs(const std::vector<GameShared::Rating::Data::RatingEntry>& entries,
                                            std::size_t amount) {
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < entries.size() && i < amount; ++i) ids.push_back(entries[i].RivuruvId);
    if (ids.empty()) co_return std::vector<GameShared::User::Data::OtherShortRivuruvDto>{};
    co_return co_await _dependencies.environment->GetOtherRivuruvsShortProgress(std::move(ids));
}

}  // namespace Gameplay::Leaderboards
