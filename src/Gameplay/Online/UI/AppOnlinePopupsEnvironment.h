#pragma once

#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"

namespace Gameplay::Online::UI {

// The online popups' environment in the running app: the gameplay services' player model, rooms service
// and profile opener, found at each call; the app's localization, image manager, UI manager and game network
// manager. The sect look is the player's sect configuration: its translated name and its emblem material.
class AppOnlinePopupsEnvironment final : public IOnlinePopupsEnvironment {
public:
    std::shared_ptr<Player::PlayerInfo> Player() override;
    std::string Translate(const std::string& term) override;
    std::string NameWithVipIcon(const std::string& name,
                                std::optional<GameShared::User::Data::VipCategory> vipCategory) override;
    std::string LocalDateTime(GameShared::DateTime time) override;
    void RequestImage(std::string imageHash, std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                      Tasks::CancellationToken token) override;
    void ShowProfile(std::int64_t rivuruvId) override;
    void TryJoinArenaRoom() override;
    void ShowPvpHistoryFaq() override;
    Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto> GetGlobalStatisticsAsync() override;
    PlayerSectLook PlayerSect() override;
};

}  // namespace Gameplay::Online::UI
