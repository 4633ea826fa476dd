#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Event.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"

namespace GameShared::Static {
class Statics;
}
namespace GameShared::Static::Core {
class PowerLevelStatic;
class RandomClanSkillStatic;
class RandomSectSkillStatic;
class SkillCommonStatic;
}  // namespace GameShared::Static::Core
namespace Services::Analytics {
class IAnalyticManager;
}
namespace Gameplay::Player {
class PlayerInfo;
}
namespace Gameplay::Player::Power {
class IPowerService;
}
namespace Gameplay::Progression::Quest {
class IQuestService;
class ILocationQuest;
}  // namespace Gameplay::Progression::Quest
namespace Gameplay::Location {
class ILocationManager;
}
namespace Gameplay::Lobby::Skills::UI {
class ISkillScreens;
}

namespace Gameplay::Lobby::Skills {

class ISkillsEnvironment;

// The skills inventory and strategies of the player, mirrored from the cached progress record. Strategy
// edits and merges change the local state first and then tell the server; a refusal rebuilds the local
// state from the refreshed record. Boosters and phrase books apply the server's answer. A gameplay service
// made with std::make_shared by the gameplay initializer (operations that wait hold it). Main thread.
class SkillsManager final : public ISkillsManager, public std::enable_shared_from_this<SkillsManager> {
public:
    struct Dependencies {
        std::shared_ptr<Player::PlayerInfo> playerInfo;              // required: the items, the clan and sect
        std::shared_ptr<Player::Power::IPowerService> powerService;  // none: every deck limit is 0
        std::shared_ptr<Progression::Quest::IQuestService> questService;   // none: no quest is completed
        std::shared_ptr<Location::ILocationManager> locationManager;       // none: no location is complete
        std::shared_ptr<const GameShared::Static::Statics> staticConfigs;  // required
        GameShared::Static::Core::SkillsConfig skillsConfig;
        bool mergeEnabled = false;  // the skills module configuration's mergeEnabled
        std::shared_ptr<Services::Analytics::IAnalyticManager> analyticManager;  // none: no events
        std::shared_ptr<UI::ISkillScreens> screens;                              // required
        std::shared_ptr<ISkillsEnvironment> environment;                         // required
    };

    // std::invalid_argument without a required dependency.
    explicit SkillsManager(Dependencies dependencies);
    ~SkillsManager() override;
    SkillsManager(const SkillsManager&) = delete;
    SkillsManager& operator=(const SkillsManager&) = delete;

    // Subscribes to the quest updates and builds the inventory and strategies from the cached record.
    void Initialize();
    // Only unsubscribes from the quest service.
    void Dispose() override;

    std::vector<SkillCountPairPtr> InventorySkills() const override;
    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId& skillId) override;
    bool HasSkill(const SkillId& skillId) const override;
    SkillPtr TryGetSkillFromItem(const Items::InventoryItemPair& item) override;
    void GiveRewardSkill(const SkillPtr& skill, std::int32_t count) override;

    std::vector<StrategyPtr> Strategies() const override { return _strategies; }
    std::vector<StrategyPtr> StrategiesByType(DeckType deckType) const override;
    Tasks::Task<void> AddSkillToStrategy(SkillPtr skill, StrategyPtr strategy) override;
    Tasks::Task<void> RemoveSkillFromStrategy(SkillPtr skill, StrategyPtr strategy) override;
    Tasks::Task<void> SelectDeck(std::vector<SkillId> deck, DeckType deckType, std::string deckName) override;
    Tasks::Task<void> UpdateStrategy(StrategyPtr strategy) override;

    bool IsSkillsButtonAvailable() const override;
    bool IsSkillLockedByCustomization(const Battle::Skills::ISkillData& skillData) const override;
    bool IsSkillAvailableForUse(const Battle::Skills::ISkillData& skillData) const override;
    bool WouldExceedDeckLimit(const Battle::Skills::ISkillData& skillData,
                              const NewBattle::Core::Strategies::BattleStrategyData& strategy) const override;
    std::uint32_t GetAvailableSlotsCount(DeckType) const override { return 1; }
    std::uint32_t GetMaxStrategySkillCount(DeckType) const override { return 10; }
    std::uint32_t GetMinStrategySkillCount(DeckType) const override { return 1; }
    std::uint32_t GetAvailableStrategiesSlotsCount(DeckType deckType) const override;
    DeckLimit GetCurrentDeckLimit() const override;
    bool CheckStrategyBattleSkillRequirements(
        const NewBattle::Core::Strategies::BattleStrategyData& strategyData, bool silent) override;
    bool CheckSkillForAddToStrategyRequirements(
        const Battle::Skills::ISkillData& skillData,
        const NewBattle::Core::Strategies::BattleStrategyData& strategyData) override;

    bool MergeEnabled() const override { return _mergeEnabled; }
    std::optional<DeckType> ForceStrategiesPopupDeckType() const override {
        return _forceStrategiesPopupDeckType;
    }
    void SetStrategiesPopupType(std::optional<DeckType> deckType) override {
        _forceStrategiesPopupDeckType = deckType;
    }
    std::optional<PopupStrategyData> ForcePopupStrategyData() const override {
        return _forcePopupStrategyData;
    }
    void SetPopupStrategyData(std::optional<PopupStrategyData> strategyData) override {
        _forcePopupStrategyData = strategyData;
    }
    UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() override;
    void OpenSkillInfoPopupView(const Battle::Skills::ISkillData& skillData) override;
    void TryShowRewardSkills() override;
    Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override;

    bool IsSkillMaxLevel(const Battle::Skills::ISkillData& skillData) const override;
    bool IsSkillMaxLevelInInventory(const Battle::Skills::ISkillData& skillData) const override;
    std::vector<Items::InventoryItemPair> UpgradePriceByLevel(std::int32_t level) const override;
    std::optional<std::uint32_t> TryGetFirstLevelSkillsToUpgrade(std::uint32_t rarity,
                                                                 std::int32_t level) const override;
    bool CanUpgrade(const Battle::Skills::ISkillData& skillData) override;
    Tasks::Task<bool> MergeSkill(SkillPtr sourceSkill) override;
    Tasks::Task<void> OpenBooster() override;
    Tasks::Task<void> OpenPhrasesBook() override;

    // Rebuilds the inventory and strategies from the cached record; with checkForNewSkills, ids that
    // arrived or changed count since the last build are queued for TryShowNewRandomSkills.
    void SynchronizeSkillsStateWithPlayerProgress(bool checkForNewSkills);
    // The skills queued by completed quests and the ids queued as new, oldest first.
    const std::deque<SkillPtr>& RewardSkillsQueue() const { return _rewardSkillsQueue; }
    const std::deque<SkillId>& NewSkillsQueue() const { return _newSkillsQueue; }

private:
    // A skill made from its static record; the registry's error for an unknown id.
    SkillPtr MakeSkill(const SkillId& skillId) const;
    void AddSkillToInventory(const Battle::Skills::ISkillData& skillData, std::uint32_t count);
    // False (logged) when the entry holds no copies or fewer than count: nothing changes then.
    bool DeleteSkillFromInventory(const SkillId& skillId, std::uint32_t count);
    // The stored strategy of that deck type and name; nullptr when none.
    StrategyPtr FindStrategy(DeckType deckType, const std::string& name) const;
    Tasks::Task<void> UpdateNetworkDeck(std::vector<SkillId> newDeck, DeckType deckType, std::string deckName,
                                        std::vector<std::string> skillsBefore);
    // What a merge into target consumes, in removal order; none when it may not happen.
    std::optional<std::vector<std::pair<SkillId, std::uint32_t>>> GetSkillsToDeleteIfCanMerge(
        const SkillId& target);
    // Awaits the server call; on a refusal (ExceptionWithCode) logs it, refreshes the record, rebuilds from
    // it and gives false. Other failures propagate.
    Tasks::Task<bool> SendOrRebuild(Tasks::Task<void> call);
    void OnQuestUpdated(Progression::Quest::ILocationQuest& quest);
    std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> CurrentPowerLevelStatic() const;

    std::vector<SkillCountPairPtr> _inventorySkills;
    std::vector<StrategyPtr> _strategies;
    GameShared::Static::Core::SkillsConfig _skillsClientConfig;
    std::vector<std::shared_ptr<const GameShared::Static::Core::RandomClanSkillStatic>> _randomClanSkills;
    std::vector<std::shared_ptr<const GameShared::Static::Core::RandomSectSkillStatic>> _randomSectSkills;
    std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> _skillStatic;
    std::deque<SkillPtr> _rewardSkillsQueue;
    std::deque<SkillId> _newSkillsQueue;
    bool _mergeEnabled = false;
    std::optional<DeckType> _forceStrategiesPopupDeckType;
    std::optional<PopupStrategyData> _forcePopupStrategyData;

    std::shared_ptr<const GameShared::Static::Statics> _staticConfigs;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<Services::Analytics::IAnalyticManager> _analyticManager;
    std::shared_ptr<Progression::Quest::IQuestService> _questService;
    std::shared_ptr<Location::ILocationManager> _locationManager;
    std::shared_ptr<Player::Power::IPowerService> _powerService;
    std::shared_ptr<UI::ISkillScreens> _screens;
    std::shared_ptr<ISkillsEnvironment> _environment;
    Engine::Subscription _questSubscription;

#if RV_DEVELOPER_COMMANDS
public:
    void CheatAddSkill(const SkillId& skillDataId, std::uint32_t amount) override;
    void CheatRemoveSkill(const SkillId& skillDataId, std::uint32_t amount) override;
#endif
};

}  // namespace Gameplay::Lobby::Skills
