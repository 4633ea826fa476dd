#pragma once

// The chat of a PvE battle (location and dungeon): after each shown turn the first dialog step whose
// conditions hold gives the enemy's line (one picked at random) and the player's lines, and a chance of the
// player's power level decides whether up to three owned action phrases are offered. One per battle, made by
// the battle manager. Main thread.

#include <memory>
#include <optional>

#include "Gameplay/Battle/Chat/BattleDialog.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"

namespace Engine {
class RandomSource;
}
namespace Gameplay::NewBattle {
class INewBattleManager;
}
namespace Gameplay::Player::Power {
class IPowerService;
}
namespace Gameplay::Battle {
class IChatActionPhrasesManager;
}

namespace Gameplay::Battle::Chat {

class PveBattleChatManager final : public IBattleChatManager {
public:
    static constexpr std::size_t ActionPhrasesCount = 3;

    struct Dependencies {
        const NewBattle::INewBattleManager* battleManager = nullptr;  // required: its current battle
        std::shared_ptr<const GameShared::Static::Core::PveChatConfig> config;  // none: disabled
        std::shared_ptr<IChatActionPhrasesManager> phrasesManager;              // none: no phrase
        std::shared_ptr<Player::Power::IPowerService> powerService;             // none: no phrase chance
        std::shared_ptr<Engine::RandomSource> random;                           // required
    };

    explicit PveBattleChatManager(Dependencies dependencies);

    bool IsEnabled() const override;
    bool IsPlayingDialog() const override { return _isPlayingDialog; }
    float DialogShowDuration() const override;
    const Replics& PlayerChatOptions() const override { return _selectedPhrases; }
    void Start(std::uint32_t turnIndex) override;
    void SetPlayerChatOption(const Replic& option) override;
    void SetIsPlayingDialog(bool value) override { _isPlayingDialog = value; }
    void UpdateChat(std::uint32_t currentRound) override;
    OfferedPhrases GetActionPhrases(std::uint32_t currentRound) override;
    void Dispose() override {}

    void SelectEnemyPhrase(const Replic& option, const Replics& answers) {
        OnEnemySelectedPhrase.Invoke(option, answers);
    }
    void RequestSelectPhrases(const Replics& options) { OnRequestSelectPhrases.Invoke(options); }

private:
    void StartRound(std::uint32_t currentRound);

    bool _isPlayingDialog = false;
    Replics _selectedPhrases;
    std::vector<GameShared::Static::Core::DialogOptionWithAnswer> _selectedOptionWithAnswers;
    // Made at Start; the factory and the conditions refer to it.
    std::unique_ptr<BattleContext> _battleContext;
    std::unique_ptr<BattleDialogStepConditionFactory> _factory;
    std::shared_ptr<const GameShared::Static::Core::PveChatConfig> _pveChatConfig;
    std::unique_ptr<BattleDialog> _currentBattleDialog;
    const BattleDialogStep* _currentDialogStep = nullptr;
    std::vector<std::shared_ptr<const BattleDialogActionPhrase>> _allActionPhrases;
    std::shared_ptr<Player::Power::IPowerService> _powerService;
    Dependencies _dependencies;
};

}  // namespace Gameplay::Battle::Chat
