#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Network/GameShared/Global/Data/GlobalStatisticsDto.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class Material;
class Sprite;
}  // namespace Engine
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Online::UI {

// The player's sect as the sect statistics panel shows it.
struct PlayerSectLook {
    GameShared::User::Data::RivuruvSect sect = GameShared::User::Data::RivuruvSect::Pluto;
    // The translated name of the sect; empty when the client has no configuration of it.
    std::string name;
    // The sect's material; nullptr when none.
    std::shared_ptr<Engine::Material> material;
};

// What the arena entry popup, the PvP history and the statistics panels reach outside themselves: the
// player model, translations, the avatar images, the profile opener, the rooms service's arena join, the
// screens and the server's statistics. AppOnlinePopupsEnvironment is the running app's; tests give their
// own. Main thread.
class IOnlinePopupsEnvironment {
public:
    virtual ~IOnlinePopupsEnvironment() = default;

    // The player whose health and blood drops the arena entry popup follows; nullptr outside gameplay.
    virtual std::shared_ptr<Player::PlayerInfo> Player() = 0;
    // The text of the term in the current language; the term itself when there is none.
    virtual std::string Translate(const std::string& term) = 0;
    // The name decorated with the VIP category's icon (unchanged without a category).
    virtual std::string NameWithVipIcon(const std::string& name,
                                        std::optional<GameShared::User::Data::VipCategory> vipCategory) = 0;
    // The date-time (universal) in the device's local time, in the culture's general date-and-time form.
    virtual std::string LocalDateTime(GameShared::DateTime time) = 0;
    // The image of that hash through the image manager (nullptr when missing); dropped once token is
    // cancelled.
    virtual void RequestImage(std::string imageHash,
                              std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                              Tasks::CancellationToken token) = 0;
    // Opens that vampire's profile (not awaited).
    virtual void ShowProfile(std::int64_t rivuruvId) = 0;
    // The rooms service's TryJoinArenaRoom, not awaited.
    virtual void TryJoinArenaRoom() = 0;
    // Shows "PvpHistoryFAQPopupView".
    virtual void ShowPvpHistoryFaq() = 0;
    // GetGlobalStatisticsCommand; a refusal fails with GameShared::ExceptionWithCode.
    virtual Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto> GetGlobalStatisticsAsync() = 0;
    // The sect of the player's look.
    virtual PlayerSectLook PlayerSect() = 0;
};

}  // namespace Gameplay::Online::UI
