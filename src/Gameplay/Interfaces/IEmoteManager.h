#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Tasks/Task.h"

namespace Gameplay::Items {
class InventoryItemPair;
}

namespace Gameplay::Lobby::Emotes {

// The emote record and its visual (Gameplay/Lobby/Emotes/EmoteData.h, EmoteVisualConfig.h).
class EmoteData;
class EmoteVisualConfig;

// The player's emotes and the one active emote (the one the location's emote button plays), kept in step
// with the server's progress record. Registered in the gameplay service locator; EmoteManager is the one
// implementation. Main thread.
class IEmoteManager : public Core::IDisposable {
public:
    using EmotePtr = std::shared_ptr<EmoteData>;

    // Raised after the inventory or the active emote changed.
    Engine::Event<> OnEmoteUpdated;

    // The owned emotes in the server's order. The array is replaced, never changed in place.
    virtual std::vector<EmotePtr> EmotesInventory() const = 0;
    // The active emote, or nullptr.
    virtual EmotePtr ActiveEmote() const = 0;
    virtual bool HasEmote(const std::string& staticId) const = 0;
    // The configuration of the emote the item stands for (its count is not read); false and nullptr when
    // the item is no emote.
    virtual bool TryGetEmoteFromItem(const Items::InventoryItemPair& item,
                                     std::shared_ptr<const EmoteVisualConfig>& config) const = 0;
    // Adds a granted emote, inactive, and raises the update; false (nothing changes) when it is owned.
    virtual bool TryGiveRewardEmote(const std::shared_ptr<const EmoteVisualConfig>& config) = 0;
    // Makes the emote active or inactive locally first, then tells the server; a refusal is logged and the
    // state is taken from a fresh progress record. The update is raised either way.
    virtual Tasks::Task<void> ChangeEmoteStatus(EmotePtr emoteData, bool isActive) = 0;
    // Plays the emote on the player character; nothing without one (the lobby).
    virtual void ActivateEmote(const EmotePtr& emoteData) = 0;
    // Shows "EmotePopupView".
    virtual void OpenEmotesPopupView() = 0;
};

}  // namespace Gameplay::Lobby::Emotes
