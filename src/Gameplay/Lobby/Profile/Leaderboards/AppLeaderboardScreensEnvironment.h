#pragma once

#include <memory>

#include "Gameplay/Lobby/Profile/Leaderboards/ILeaderboardScreensEnvironment.h"
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"

namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Lobby::Profile {
class IRivuruvProfileOpener;
}

namespace Gameplay::Lobby::Profile::Leaderboards {

// The leaderboard screens' surroundings in the running app: the saved account's vampire id, the player
// model, the localization manager and the play session's profile opener. Main thread.
class AppLeaderboardScreensEnvironment final : public ILeaderboardScreensEnvironment {
public:
    AppLeaderboardScreensEnvironment(std::shared_ptr<Player::PlayerInfo> playerInfo,
                                     std::shared_ptr<IRivuruvProfileOpener> profileOpener);

    // The screens' context from the play session's services as they are now.
    static LeaderboardScreensContext MakeContext();

    std::int64_t LocalRivuruvId() override;
    std::string PlayerLocalizedName() override;
    std::string GetTranslation(const std::string& term) override;
    void ShowOwnCharacterPage() override;
    void ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                     const GameShared::User::Data::OtherShortRivuruvDto& record,
                     std::function<void()> closeCallback) override;

private:
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<IRivuruvProfileOpener> _profileOpener;
};

}  // namespace Gameplay::Lobby::Profile::Leaderboards
