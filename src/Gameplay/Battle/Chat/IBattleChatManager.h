#pragma once

// The scripted chat of a running battle, as the battle manager, the battle view and the chat panel use it.
// Implemented by the battle chat (PveBattleChatManager for location and dungeon battles, PvpBattleChatManager
// for PvP). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/IDisposable.h"
#include "Engine/Event.h"

namespace GameShared::Static::Core {
struct ChatReplic;
}

namespace Gameplay::Battle::Chat {

class BattleDialogActionPhrase;

using Replic = std::shared_ptr<const GameShared::Static::Core::ChatReplic>;
using Replics = std::vector<Replic>;
using OfferedPhrases = std::vector<std::shared_ptr<const BattleDialogActionPhrase>>;

class IBattleChatManager : public ::Core::IDisposable {
public:
    // The player says option; afterwards the enemy says answer (may be none).
    Engine::Event<const Replic&, const Replic&> OnPlayerSelectedPhrase;
    // The enemy says option (none ends the exchange); afterwards answers are offered to the player.
    Engine::Event<const Replic&, const Replics&> OnEnemySelectedPhrase;
    // Offer these lines to the player; none ends the exchange.
    Engine::Event<const Replics&> OnRequestSelectPhrases;
    // PlayerChatOptions changed.
    Engine::Event<> OnPlayerPhrasesRefreshed;

    // The chat panel is set up only when true.
    virtual bool IsEnabled() const = 0;
    // An exchange is on screen: the battle view shows no new turn meanwhile.
    virtual bool IsPlayingDialog() const = 0;
    // Seconds a line stays on screen, also how long offered action phrases stay.
    virtual float DialogShowDuration() const = 0;
    // The lines the player can start with (empty: none).
    virtual const Replics& PlayerChatOptions() const = 0;
    // Once when the battle has started, with the current round (every battle but PvP).
    virtual void Start(std::uint32_t turnIndex) = 0;
    // The player picked that line.
    virtual void SetPlayerChatOption(const Replic& option) = 0;
    virtual void SetIsPlayingDialog(bool value) = 0;
    // Re-evaluates the dialog after a shown turn.
    virtual void UpdateChat(std::uint32_t currentRound) = 0;
    // The action phrases to offer now (may be none).
    virtual OfferedPhrases GetActionPhrases(std::uint32_t currentRound) = 0;
};

}  // namespace Gameplay::Battle::Chat
