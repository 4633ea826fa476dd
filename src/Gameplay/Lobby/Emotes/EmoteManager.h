#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Emotes/IEmoteManager.h"

namespace Gameplay::Lobby::Emotes {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then no item is an
// emote).
class EmoteManager : public IEmoteManager, public ::Core::Placeholder {
public:
    EmoteManager()
        : Placeholder(typeid(EmoteManager), "the battle loadout is not built: no item is an emote") {}
    void Initialize() {}
    std::shared_ptr<const EmoteData> TryGetEmoteFromItem(const std::string&) override { return nullptr; }
    bool TryGiveRewardEmote(const std::shared_ptr<const EmoteData>&) override { return false; }
};

}  // namespace Gameplay::Lobby::Emotes
