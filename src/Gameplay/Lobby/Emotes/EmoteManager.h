#pragma once

#include "Gameplay/Lobby/Emotes/IEmoteManager.h"

namespace Gameplay::Lobby::Emotes {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then no item is an
// emote).
class EmoteManager : public IEmoteManager {
public:
    void Initialize() {}
    std::shared_ptr<const EmoteData> TryGetEmoteFromItem(const std::string&) override { return nullptr; }
    bool TryGiveRewardEmote(const std::shared_ptr<const EmoteData>&) override { return false; }
};

}  // namespace Gameplay::Lobby::Emotes
