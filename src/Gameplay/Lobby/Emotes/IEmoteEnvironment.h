#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Tasks/Task.h"

namespace GameShared::User::Data {
struct PlayerProgressDto;
}
namespace Gameplay::Items {
class InventoryItemVisualConfig;
}

namespace Gameplay::Lobby::Emotes {

// What the emote manager reaches outside the gameplay services: the account's cached progress record, the
// server calls, the item storage registry and the player character. AppEmoteEnvironment is the running
// app's. Main thread.
class IEmoteEnvironment {
public:
    virtual ~IEmoteEnvironment() = default;

    // The record the account keeps for the running game; nullptr before one was loaded.
    virtual std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const = 0;
    // A fresh record from the server.
    virtual Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgressAsync() = 0;
    // A refusal arrives as an exception.
    virtual Tasks::Task<void> SelectEmoteDeckAsync(std::vector<std::string> emoteIds) = 0;
    // The item visual of that id in the item storage registry; nullptr when it has none.
    virtual std::shared_ptr<const Items::InventoryItemVisualConfig> FindItemVisual(
        const std::string& id) const = 0;
    // Plays the animation on the player character; false when there is none (the lobby).
    virtual bool TriggerPlayerAnimation(GameShared::User::Data::CharacterAnimationType animation) = 0;
};

}  // namespace Gameplay::Lobby::Emotes
