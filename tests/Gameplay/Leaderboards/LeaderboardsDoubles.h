/*
 * Builds rating data and stands in for the two environments that the leaderboard code calls. A
 * test puts data from the small builder functions into the public fields of the server double,
 * whose methods read them only when they answer, so a change between two calls shows in the next
 * answer. The gated calls log themselves first, then wait, then decide whether to fail, which lets
 * a test see that a call has begun while its outcome is still open. The screens double shares no
 * state with the server double and only records what it was asked to open.
 */
#pragma once

// An in-memory game server and app for the leaderboards: scripted ratings and history, optional gates that
// hold a call open until the test releases it, failures on demand, a settable server clock, and sprites
// and translations by name.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Gameplay/Leaderboards/ILeaderboardsEnvironment.h"
#include "Gameplay/Lobby/Profile/Leaderboards/ILeaderboardScreensEnvironment.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Tasks/TaskCompletionSource.h"

namespace LeaderboardsTests {

using GameShared::Rating::Data::RatingEntry;
using GameShared::Rating::Data::RatingResult;
using GameShared::User::Data::OtherShortRivuruvDto;

// The avatar is derived from the id, so Entry(1, 50, "Ana") carries "avatar1"; an empty name is
// kept as it is.
inline RatingEntry Entry(std::int64_t id, std::int64_t value, std::string name = "v") {
    RatingEntry entry;
    entry.RivuruvId = id;
    entry.Value = value;
    entry.Name = std::move(name);
    entry.Avatar = "avatar" + std::to_string(id);
    return entry;
}

// Ids rise while values fall from 1000: Top(3) gives ids 100, 101, 102 with values 1000, 999, 998
// and names v100 to v102. A count of 0 gives an empty list.
inline std::vector<RatingEntry> Top(int count, std::int64_t firstId = 100) {
    std::vector<RatingEntry> top;
    for (int i = 0; i < count; ++i)
        top.push_back(Entry(firstId + i, 1000 - i, "v" + std::to_string(firstId + i)));
    return top;
}

inline std::shared_ptr<const GameShared::Static::Core::RatingStatic> Rating(
    std::string id, Wire::DateTime start, Wire::TimeSpan duration, Wire::TimeSpan delay, bool enabled = true,
    int prizes = 0) {
    GameShared::Config::RatingConfig config;
    config.StaticId = std::move(id);
    config.Start = start;
    config.Duration = duration;
    config.DelayAfterFinish = delay;
    config.Enabled = enabled;
    // Prizes shrink by one per place, so two prizes are 10 and 9 zyl. The amount is unsigned, so
    // the count must not exceed 11, where the last prize is 0.
    for (int i = 0; i < prizes; ++i)
        config.Prizes.push_back(
            GameShared::Config::RewardConfig({{"zyl", static_cast<std::uint32_t>(10 - i)}}));
    return std::make_shared<const GameShared::Static::Core::RatingStatic>(config);
}

class LeaderboardsEnvironmentDouble : public Gameplay::Leaderboards::ILeaderboardsEnvironment {
public:
    // What the server answers, by rating id.
    std::map<std::string, GameShared::Rating::Rpc::GetRatingResponse> ratings;
    // Answered in the order given, neither sorted nor filtered by rating, so a test can mix
    // ratings and ages.
    std::vector<RatingResult> history;
    // When set, the short profiles answer with at most that many records.
    std::optional<std::size_t> profilesAnswered;
    // Rating ids whose next GetRating fails with an ExceptionWithCode.
    std::set<std::string> failRating;
    // Stays in force until the test clears it, unlike an id in failRating, which is used up by one
    // failure.
    bool failHistory = false;
    // When set, GetRating (GetRatingHistory) waits for it before answering.
    std::optional<Tasks::TaskCompletionSource<void>> ratingGate;
    std::optional<Tasks::TaskCompletionSource<void>> historyGate;
    // Separate from Engine::Clock: moving one does not move the other.
    Wire::DateTime serverNow{};
    std::set<std::string> sprites{"rank_common"};

    // Every call in order: "history", "rating <id>", "profiles <n>", "vip <n>", "open".
    std::vector<std::string> calls;
    // The ids of each request, which the call log reduces to a count.
    std::vector<std::vector<std::int64_t>> profileRequests;
    std::vector<std::vector<std::int64_t>> vipRequests;

    Tasks::Task<GameShared::Rating::Rpc::GetRatingHistoryResponse> GetRatingHistory() override {
        calls.push_back("history");
        if (historyGate) {
            // The copy lives in the coroutine, so the test may empty the optional while this call
            // is suspended and still release it through a copy of its own.
            auto gate = *historyGate;
            co_await gate.Task();
        }
        // Checked after the gate, so the flag counts as it stands when the call is released, not
        // when it was made.
        if (failHistory) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::UnhandledException);
        GameShared::Rating::Rpc::GetRatingHistoryResponse response;
        response.History.assign(history.begin(), history.end());
        co_return response;
    }
    Tasks::Task<GameShared::Rating::Rpc::GetRatingResponse> GetRating(std::string id) override {
        calls.push_back("rating " + id);
        if (ratingGate) {
            auto gate = *ratingGate;
            co_await gate.Task();
        }
        // Erasing both tests for the id and uses it up, so the next request for the same id
        // succeeds.
        if (failRating.erase(id) > 0)
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::UnhandledException);
        // An id that was never scripted gets a default response here, not an error.
        co_return ratings[id];
    }
    Tasks::Task<std::vector<OtherShortRivuruvDto>> GetOtherRivuruvsShortProgress(
        std::vector<std::int64_t> ids) override {
        calls.push_back("profiles " + std::to_string(ids.size()));
        profileRequests.push_back(ids);
        std::vector<OtherShortRivuruvDto> answer;
        // With 12 ids and a limit of 8, the first eight are answered and the loop stops before the
        // ninth; the request recorded above still holds all 12.
        for (auto id : ids) {
            if (profilesAnswered && answer.size() >= *profilesAnswered) break;
            OtherShortRivuruvDto profile;
            profile.Name = "profile" + std::to_string(id);
            profile.Level = 7;
            answer.push_back(profile);
        }
        co_return answer;
    }
    Tasks::Task<void> RequestVipCategories(std::vector<std::int64_t> ids) override {
        // The size has to be read before the ids are moved away on the next line.
        calls.push_back("vip " + std::to_string(ids.size()));
        vipRequests.push_back(std::move(ids));
        co_return;
    }
    Wire::DateTime ServerNow() override { return serverNow; }
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) override {
        if (!sprites.contains(id)) throw std::invalid_argument("no sprite " + id);
        // A new sprite per call: two lookups of one id share the name but not the pointer.
        return std::make_shared<Engine::Sprite>(id, Engine::Rect{}, Engine::Vector2{});
    }
    std::string GetTranslation(const std::string& term) override { return "T(" + term + ")"; }
    void OpenLeaderboardTab() override { calls.push_back("open"); }
};

// The screens' surroundings: the signed-in vampire 4242, translations as "T(term)" (the end text a format of
// its own), and what the clicks opened.
class ScreensEnvironmentDouble final
    : public Gameplay::Lobby::Profile::Leaderboards::ILeaderboardScreensEnvironment {
public:
    static constexpr std::int64_t Me = 4242;

    std::int64_t LocalRivuruvId() override { return Me; }
    std::string PlayerLocalizedName() override { return "Me [VIP]"; }
    std::string GetTranslation(const std::string& term) override {
        // This term alone gets a placeholder, since "T(term)" has no spot where a formatted value
        // could appear.
        if (term == "tomb/leaderboard_tournament_end_description") return "{0} is over";
        return "T(" + term + ")";
    }
    void ShowOwnCharacterPage() override { ++ownPageShown; }
    // The callback is stored and not run, so the test decides when the profile closes by calling
    // close; a second profile replaces the first one's callback. The short profile itself is
    // ignored.
    void ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                     const GameShared::User::Data::OtherShortRivuruvDto&,
                     std::function<void()> closeCallback) override {
        profiles.emplace_back(rivuruvId, std::move(avatarId));
        close = std::move(closeCallback);
    }

    int ownPageShown = 0;
    std::vector<std::pair<std::int64_t, std::string>> profiles;
    std::function<void()> close;
};

}  // namespace LeaderboardsTests
