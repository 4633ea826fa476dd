#pragma once

// The chat of a PvP battle: the player picks from a small random selection of the configured lines, the
// pick goes to the server (PvpSendChatCommand) and the opponent's picks arrive as the push PvpChatMessage
// (id 33) for the enemy's bubble. Made by the battle manager, disposed by the PvP battle instance. Main
// thread (pushes reach it through the connection's main-thread dispatch).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Tasks/Task.h"

namespace Engine {
class RandomSource;
}
namespace GameShared::Pvp::Message {
struct PvpChatMessage;
}
namespace Meta::NetworkManager::Messages {
class NetworkMessageManager;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::NewBattle::Core {
struct TurnResult;
}

namespace Gameplay::Battle::Chat {

class PvpBattleChatManager final : public IBattleChatManager {
public:
    struct Dependencies {
        const NewBattle::INewBattleManager* battleManager = nullptr;  // required: its current battle
        GameShared::Static::Core::PvpChatConfig config;               // "pvp_chat"
        Meta::NetworkManager::Messages::NetworkMessageManager* messages = nullptr;  // none: no push arrives
        // PvpSendChatCommand with the line's key; completes when the server has answered.
        std::function<Tasks::Task<void>(std::string messageLocalizationKey)> sendPvpChatMessage;  // required
        std::shared_ptr<Engine::RandomSource> random;                                             // required
    };

    explicit PvpBattleChatManager(Dependencies dependencies);
    ~PvpBattleChatManager() override;

    bool IsEnabled() const override { return true; }
    bool IsPlayingDialog() const override { return _isPlayingDialog; }
    float DialogShowDuration() const override { return _pvpChatConfig.MessageShowDuration; }
    const Replics& PlayerChatOptions() const override { return _selectedPhrases; }
    void Start(std::uint32_t turnIndex) override;
    void SetPlayerChatOption(const Replic& option) override;
    void SetIsPlayingDialog(bool value) override { _isPlayingDialog = value; }
    void UpdateChat(std::uint32_t) override {}
    OfferedPhrases GetActionPhrases(std::uint32_t) override { return {}; }
    void Dispose() override;

    void RefreshChatOptions();
    void OnBattleStarted();
    void OnTurnFinished(const NewBattle::Core::TurnResult& turnResult);
    void OnPvpChatMessageReceived(const GameShared::Pvp::Message::PvpChatMessage& message);
    void RequestSelectPhrases(const Replics& options) { OnRequestSelectPhrases.Invoke(options); }

private:
    bool _isPlayingDialog = false;
    GameShared::Static::Core::PvpChatConfig _pvpChatConfig;
    Replics _selectedPhrases;
    Dependencies _dependencies;
    std::optional<std::uint64_t> _pushSubscription;
    Engine::Subscription _turnFinished;
};

}  // namespace Gameplay::Battle::Chat
