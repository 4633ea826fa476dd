#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"

namespace Gameplay::Lobby::Emotes {

// An emote the player may own; the emote subsystem adds its visuals.
struct EmoteData {
    std::string Id;
};

// The player's emotes as the reward grant uses them, registered in the gameplay service locator.
// Implemented by the battle loadout subsystem (EmoteManager). Main thread.
class IEmoteManager : public Core::IDisposable {
public:
    // Most users hold nothing to release.
    void Dispose() override {}
    // The emote an item id stands for, or nullptr.
    virtual std::shared_ptr<const EmoteData> TryGetEmoteFromItem(const std::string& itemId) = 0;
    // Adds the emote once and raises the emote update; false when it is already owned.
    virtual bool TryGiveRewardEmote(const std::shared_ptr<const EmoteData>& emote) = 0;
};

}  // namespace Gameplay::Lobby::Emotes
