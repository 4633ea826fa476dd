#pragma once

// One repeating tournament of an enabled rating and the rows of its top list, as the last refresh of the
// leaderboards service left them. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Leaderboards/LeaderboardState.h"
#include "Network/GameShared/Rating/Data/RatingEntry.h"
#include "Network/GameShared/Rating/Data/RatingResult.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Network/GameShared/User/Data/OtherShortRivuruvDto.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Utils/ObservableVars/Observable.h"

namespace Engine {
class Sprite;
}

namespace Gameplay::Leaderboards {

class ILeaderboardsEnvironment;
class Leaderboard;

// One row of a top list; made only by its leaderboard.
class LeaderboardEntry {
public:
    LeaderboardEntry(std::uint32_t position, const GameShared::Rating::Data::RatingEntry& entry,
                     std::string localizedName, std::vector<Items::InventoryItemPair> rewards,
                     std::weak_ptr<Gameplay::Leaderboards::Leaderboard> leaderboard,
                     GameShared::User::Data::OtherShortRivuruvDto progress);

    // 1 for the first row.
    std::uint32_t Position() const { return _position; }
    std::int64_t RivuruvId() const { return _rivuruvId; }
    std::int64_t Value() const { return _value; }
    const std::string& Avatar() const { return _avatar; }
    // The server's name, or the translated ghoul's name when the server sent none.
    const std::string& LocalizedName() const { return _localizedName; }
    const std::vector<Items::InventoryItemPair>& Rewards() const { return _rewards; }
    // nullptr once the leaderboard is gone.
    std::shared_ptr<Gameplay::Leaderboards::Leaderboard> Leaderboard() const { return _leaderboard.lock(); }
    // The vampire's short profile; empty for a row past the fetched profiles.
    const GameShared::User::Data::OtherShortRivuruvDto& RivuruvProgress() const { return _rivuruvProgress; }

private:
    std::uint32_t _position;
    std::int64_t _rivuruvId;
    std::int64_t _value;
    std::string _avatar;
    std::string _localizedName;
    std::vector<Items::InventoryItemPair> _rewards;
    std::weak_ptr<Gameplay::Leaderboards::Leaderboard> _leaderboard;
    GameShared::User::Data::OtherShortRivuruvDto _rivuruvProgress;
};

class Leaderboard : public std::enable_shared_from_this<Leaderboard> {
public:
    using RatingStaticRecord = GameShared::Static::Core::RatingStatic;
    using EntryList = std::vector<std::shared_ptr<LeaderboardEntry>>;

    static constexpr const char* TournamentEndTitle = "tomb/leaderboard_tournament_end_title";
    static constexpr const char* TournamentEndDescription = "tomb/leaderboard_tournament_end_description";
    static constexpr const char* TournamentEndOk = "tomb/leaderboard_tournament_end_ok";
    static constexpr const char* CommonPositionIconId = "rank_common";
    static constexpr const char* PositionIconFormat = "{0}_{1}";
    static constexpr const char* GhoulNameTerm = "customization/entity_ghoul";

    // Loads the common place icon: std::invalid_argument naming "rank_common" when the assets lack it, or
    // without the record or the environment.
    Leaderboard(std::shared_ptr<const RatingStaticRecord> ratingStatic,
                std::shared_ptr<ILeaderboardsEnvironment> environment);

    // The phase of a tournament of that rating at now, and the time left in it. A rating whose cycle and
    // pause add up to nothing has no cycle: Active from Start on (or from the last finish's pause end).
    static LeaderboardState GetLeaderboardState(const RatingStaticRecord& rating,
                                                std::optional<Wire::DateTime> lastFinishTime,
                                                Wire::DateTime now, Wire::TimeSpan& lastTime);

    const RatingStaticRecord& RatingStatic() const { return *_ratingStatic; }
    const std::string& Id() const { return _ratingStatic->StaticId; }
    // "tomb/<id>", a localization term.
    std::string Title() const;
    // "tomb/<id>_of_the_season", a localization term.
    std::string TournamentTitle() const;

    Utils::ObservableVars::Observable<std::int64_t>& PlayerRating() { return _playerRating; }
    const Utils::ObservableVars::Observable<std::int64_t>& PlayerRating() const { return _playerRating; }
    Utils::ObservableVars::Observable<std::uint32_t>& PlayerPosition() { return _playerPosition; }
    const Utils::ObservableVars::Observable<std::uint32_t>& PlayerPosition() const { return _playerPosition; }
    // In place order; replaced whole by each refresh.
    const EntryList& Entries() const { return _entries; }
    const std::vector<GameShared::User::Data::OtherShortRivuruvDto>& TopRivuruvsShort() const {
        return _topRivuruvsShort;
    }
    // The creation time of the newest finished tournament of this rating that the server's history holds.
    const std::optional<Wire::DateTime>& LastFinishTime() const { return _lastFinishTime; }
    const std::shared_ptr<Engine::Sprite>& CommonPositionIcon() const { return _commonPositionIcon; }

    // Replaces the rows: places follow the order of entries; profile i goes with entry i, and an entry past
    // the profiles gets an empty profile.
    void UpdateRating(const std::vector<GameShared::Rating::Data::RatingEntry>& entries,
                      const std::vector<GameShared::Rating::Data::RatingResult>& ratingHistory,
                      std::int64_t playerRating, std::uint32_t playerPosition,
                      std::vector<GameShared::User::Data::OtherShortRivuruvDto> otherRivuruvsShort);

    // On the server clock now.
    LeaderboardState GetLeaderboardState(Wire::TimeSpan& lastTime) const;
    LeaderboardState CurrentState() const;
    // "<id>_<place>" for places 1 to 3, the common icon otherwise; a missing sprite fails as GetSprite does.
    std::shared_ptr<Engine::Sprite> GetPositionIcon(std::uint32_t position) const;
    // What that place wins; empty past the prizes and for place 0.
    std::vector<Items::InventoryItemPair> TryGetReward(std::uint32_t position) const;

private:
    std::shared_ptr<const RatingStaticRecord> _ratingStatic;
    std::shared_ptr<ILeaderboardsEnvironment> _environment;
    Utils::ObservableVars::Observable<std::int64_t> _playerRating;
    Utils::ObservableVars::Observable<std::uint32_t> _playerPosition;
    EntryList _entries;
    std::vector<GameShared::User::Data::OtherShortRivuruvDto> _topRivuruvsShort;
    std::optional<Wire::DateTime> _lastFinishTime;
    std::shared_ptr<Engine::Sprite> _commonPositionIcon;
};

}  // namespace Gameplay::Leaderboards
