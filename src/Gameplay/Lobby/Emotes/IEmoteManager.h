#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Engine/Sprite.h"

namespace Gameplay::Lobby::Emotes {

// An emote the player may own; the emote subsystem adds its visuals.
struct EmoteData {
    std::string Id;
    // The icon of its visual configuration; nullptr without one.
    std::shared_ptr<Engine::Sprite> Icon;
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

    // The emote the player chose to play in locations; nullptr when none.
    virtual std::shared_ptr<const EmoteData> ActiveEmote() const { return nullptr; }
    // Plays the emote on the player's character.
    virtual void ActivateEmote(const std::shared_ptr<const EmoteData>& /*emote*/) {}
    // Raised when the owned or the active emote changes.
    Engine::Event<> OnEmoteUpdated;
};

}  // namespace Gameplay::Lobby::Emotes
