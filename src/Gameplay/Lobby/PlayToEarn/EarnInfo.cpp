/*
 * Works out the few play-to-earn facts that need more than a forwarded call, from the player and
 * the NFT id the environment gives at that moment.
 */
#include "Gameplay/Lobby/PlayToEarn/EarnInfo.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Lobby::PlayToEarn {

EarnInfo::EarnInfo(std::shared_ptr<IPlayToEarnEnvironment> environment)
    : _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("EarnInfo: the environment is required");
}

// False outside a play session too, when there is no player to ask.
bool EarnInfo::IsCharacterCreated() const {
    const auto player = PlayerInfo();
    return player && player->CharacterCreated();
}

bool EarnInfo::IsNftCreated() const {
    return !Utils::AccountUtils::IsAccountTemporary(NftId());
}

// Later entries are ignored; no player and an empty list both give nullopt.
std::optional<std::string> EarnInfo::NftEarnId() const {
    const auto player = PlayerInfo();
    if (!player || player->EarnNfts.size() == 0) return std::nullopt;
    return player->EarnNfts[0];
}

}  // namespace Gameplay::Lobby::PlayToEarn
