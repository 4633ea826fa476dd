#pragma once
// The emote manager's environment in the running app: the account's cached progress record, the game
// network manager, the app's item storages and the gameplay services' player character.

#include "Gameplay/Lobby/Emotes/EmoteManager.h"
#include "Gameplay/Lobby/Emotes/IEmoteEnvironment.h"

namespace Gameplay::Lobby::Emotes {

class AppEmoteEnvironment final : public IEmoteEnvironment {
public:
    // The manager's dependencies from the app's hubs: the static data, this environment and the screens.
    static EmoteManager::Dependencies MakeDependencies();

    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const override;
    // Without a game network manager these fail with std::logic_error.
    Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgressAsync() override;
    Tasks::Task<void> SelectEmoteDeckAsync(std::vector<std::string> emoteIds) override;
    // nullptr without item storages or for an id they do not know.
    std::shared_ptr<const Items::InventoryItemVisualConfig> FindItemVisual(
        const std::string& id) const override;
    // Plays on the player character's avatar (which ignores it while an emote is in progress).
    bool TriggerPlayerAnimation(GameShared::User::Data::CharacterAnimationType animation) override;
};

}  // namespace Gameplay::Lobby::Emotes
