#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Lobby/PlayToEarn/IPlayToEarnEnvironment.h"

namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::PlayToEarn {

// The account and player facts every play-to-earn page reads; each is computed when read.
class EarnInfo {
public:
    static constexpr const char* ShareTitle = "account/wallet_share_title";
    static constexpr const char* InfoNftEarnTitle = "account/info_nftearn_title";
    static constexpr const char* InfoNftEarnText = "account/info_nftearn_text";
    static constexpr const char* InfoNftEarnButton = "account/info_nftearn_button";

    // std::invalid_argument without the environment.
    explicit EarnInfo(std::shared_ptr<IPlayToEarnEnvironment> environment);

    std::shared_ptr<Player::PlayerInfo> PlayerInfo() const { return _environment->PlayerInfo(); }
    bool IsCharacterCreated() const;
    bool IsLogined() const { return _environment->IsLogined(); }
    std::string NftId() const { return _environment->NftId(); }
    bool HaveNftEarn() const { return NftEarnId().has_value(); }
    // The first earn NFT of the player.
    std::optional<std::string> NftEarnId() const;
    std::string WalletAddress() const { return _environment->WalletAddress(); }

    IPlayToEarnEnvironment& Environment() const { return *_environment; }
    const std::shared_ptr<IPlayToEarnEnvironment>& SharedEnvironment() const { return _environment; }

private:
    std::shared_ptr<IPlayToEarnEnvironment> _environment;
};

}  // namespace Gameplay::Lobby::PlayToEarn
