/*
 * Works out which phase a repeating tournament is in and rebuilds the rows of its top list from
 * server data. The phase is computed on request from the static record, the last finish time and
 * the server clock, so no timer or stored state has to be kept in step. UpdateRating supplies that
 * finish time along with the rows, the player's own standing and the profiles. Icons and prizes
 * are looked up by place, counted from 1.
 */
#include "Gameplay/Leaderboards/Leaderboard.h"

#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Leaderboards/ILeaderboardsEnvironment.h"

namespace Gameplay::Leaderboards {

LeaderboardEntry::LeaderboardEntry(std::uint32_t position, const GameShared::Rating::Data::RatingEntry& entry,
                                   std::string localizedName, std::vector<Items::InventoryItemPair> rewards,
                                   std::weak_ptr<Gameplay::Leaderboards::Leaderboard> leaderboard,
                                   GameShared::User::Data::OtherShortRivuruvDto progress)
    : _position(position),
      _rivuruvId(entry.RivuruvId),
      _value(entry.Value),
      _avatar(entry.Avatar),
      _localizedName(std::move(localizedName)),
      _rewards(std::move(rewards)),
      _leaderboard(std::move(leaderboard)),
      _rivuruvProgress(std::move(progress)) {}

// The initialisers run before the checks in the body, so they test the record themselves; reading
// StaticId from a null record would crash before the exception could be thrown.
Leaderboard::Leaderboard(std::shared_ptr<const RatingStaticRecord> ratingStatic,
                         std::shared_ptr<ILeaderboardsEnvironment> environment)
    : _ratingStatic(std::move(ratingStatic)),
      _environment(std::move(environment)),
      _playerRating(_ratingStatic ? _ratingStatic->StaticId : std::string(), 0),
      _playerPosition(_ratingStatic ? _ratingStatic->StaticId : std::string(), 0) {
    if (!_ratingStatic) throw std::invalid_argument("Leaderboard: no rating");
    if (!_environment) throw std::invalid_argument("Leaderboard: no environment");
    _commonPositionIcon = _environment->GetSprite(CommonPositionIconId);
}

// Cycles are counted from an anchor: the rating's Start, or the end of the pause after the last
// recorded finish. With a Duration of 7 days, a pause of 1 day and no finish, a moment 10 days
// after Start gives 10 % 8 = 2 days into the second cycle, so Active with 5 days left.
LeaderboardState Leaderboard::GetLeaderboardState(const RatingStaticRecord& rating,
                                                  std::optional<Wire::DateTime> lastFinishTime,
                                                  Wire::DateTime now, Wire::TimeSpan& lastTime) {
    // Cleared first because the Disabled and the endless Active results return without setting it,
    // and the caller's old value would otherwise remain.
    lastTime = Wire::TimeSpan::zero();
    if (!rating.Enabled) return LeaderboardState::Disabled;
    const Wire::TimeSpan period = rating.Duration + rating.DelayAfterFinish;
    const Wire::DateTime anchor = lastFinishTime ? *lastFinishTime + rating.DelayAfterFinish : rating.Start;
    if (!lastFinishTime && now < rating.Start) {
        lastTime = rating.Start - now;
        return LeaderboardState::WaitingBeforeStart;
    }
    const Wire::TimeSpan elapsed = now - anchor;
    // The anchor is still ahead, so the pause after the recorded finish is running. Returning here
    // also keeps a negative elapsed time away from the remainder below.
    if (lastFinishTime && elapsed < Wire::TimeSpan::zero()) {
        lastTime = anchor - now;
        return LeaderboardState::OnDelayAfterFinish;
    }
    // A cycle and pause of no length make no cycle: the tournament runs without an end to count down to.
    if (period <= Wire::TimeSpan::zero()) return LeaderboardState::Active;
    const Wire::TimeSpan phase = elapsed % period;
    if (phase < rating.Duration) {
        lastTime = rating.Duration - phase;
        return LeaderboardState::Active;
    }
    // The phase is past the playing time. With 7 days of play and 1 of pause, a phase of 7 days 6
    // hours leaves 18 hours.
    lastTime = rating.DelayAfterFinish - (phase - rating.Duration);
    return LeaderboardState::OnDelayAfterFinish;
}

std::string Leaderboard::Title() const {
    return "tomb/" + Id();
}

std::string Leaderboard::TournamentTitle() const {
    return "tomb/" + Id() + "_of_the_season";
}

void Leaderboard::UpdateRating(const std::vector<GameShared::Rating::Data::RatingEntry>& entries,
                               const std::vector<GameShared::Rating::Data::RatingResult>& ratingHistory,
                               std::int64_t playerRating, std::uint32_t playerPosition,
                               std::vector<GameShared::User::Data::OtherShortRivuruvDto> otherRivuruvsShort) {
    _entries.clear();
    // Rows point back weakly: the leaderboard owns them, and a shared pointer would form a cycle
    // that never frees either.
    const std::weak_ptr<Leaderboard> self = weak_from_this();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto position = static_cast<std::uint32_t>(i + 1);
        std::string name =
            entry.Name.empty() ? _environment->GetTranslation(GhoulNameTerm) : std::string(entry.Name);
        // Profiles are fetched for the first entries only: a row past them has none.
        auto progress = i < otherRivuruvsShort.size() ? otherRivuruvsShort[i]
                                                      : GameShared::User::Data::OtherShortRivuruvDto{};
        _entries.push_back(std::make_shared<LeaderboardEntry>(
            position, entry, std::move(name), TryGetReward(position), self, std::move(progress)));
    }
    _playerRating.SetValue(playerRating);
    _playerPosition.SetValue(playerPosition);
    // Moved only now, since the loop above reads the profiles by index.
    _topRivuruvsShort = std::move(otherRivuruvsShort);
    // The last element is taken as the newest, so the caller must pass this rating's results
    // oldest first. An empty history clears the time, and the phase is counted from Start again.
    if (ratingHistory.empty())
        _lastFinishTime.reset();
    else
        _lastFinishTime = ratingHistory.back().Created;
}

LeaderboardState Leaderboard::GetLeaderboardState(Wire::TimeSpan& lastTime) const {
    return GetLeaderboardState(*_ratingStatic, _lastFinishTime, _environment->ServerNow(), lastTime);
}

LeaderboardState Leaderboard::CurrentState() const {
    Wire::TimeSpan lastTime{};
    return GetLeaderboardState(lastTime);
}

std::shared_ptr<Engine::Sprite> Leaderboard::GetPositionIcon(std::uint32_t position) const {
    if (position >= 1 && position <= 3)
        return _environment->GetSprite(Engine::Format(PositionIconFormat, Id(), position));
    return _commonPositionIcon;
}

std::vector<Items::InventoryItemPair> Leaderboard::TryGetReward(std::uint32_t position) const {
    const auto& prizes = _ratingStatic->Prizes;
    // Place 0 must be refused before the subtraction, which would wrap round. With 3 prizes, place
    // 3 reads index 2 and place 4 wins nothing.
    if (position == 0 || prizes.size() < position) return {};
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(prizes[position - 1].Items);
}

}  // namespace Gameplay::Leaderboards
