#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace GameShared::User::Data {
struct OtherShortRivuruvDto;
}

namespace Gameplay::Lobby::Profile::Leaderboards {

// What the leaderboard screens use of the rest of the client: the signed-in vampire, translations, the
// profile screen's own character page and the profile of another vampire.
// AppLeaderboardScreensEnvironment is the running app's; tests give their own. Main thread.
class ILeaderboardScreensEnvironment {
public:
    virtual ~ILeaderboardScreensEnvironment() = default;

    // The signed-in vampire's id (the account's).
    virtual std::int64_t LocalRivuruvId() = 0;
    // The player's name with its VIP mark.
    virtual std::string PlayerLocalizedName() = 0;
    // The translation of a term; the term itself when there is none.
    virtual std::string GetTranslation(const std::string& term) = 0;
    // Selects the own character's page of the lobby's profile screen.
    virtual void ShowOwnCharacterPage() = 0;
    // Another vampire's profile from a leaderboard's short record, at once; closeCallback runs when it
    // closes.
    virtual void ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                             const GameShared::User::Data::OtherShortRivuruvDto& record,
                             std::function<void()> closeCallback) = 0;
};

}  // namespace Gameplay::Lobby::Profile::Leaderboards
