#pragma once

#include <optional>
#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Skills/ISkillsManager.h"

namespace Gameplay::Lobby::Skills {

// Registered by the gameplay initializer; the battle loadout subsystem fills it (until then no item is a
// skill and the player holds no skills or strategies).
class SkillsManager : public ISkillsManager, public ::Core::Placeholder {
public:
    SkillsManager()
        : Placeholder(typeid(SkillsManager), "the battle loadout is not built: no item is a skill") {}
    void Initialize() {}
    std::vector<SkillCountPairPtr> InventorySkills() const override { return {}; }
    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId&) override { return nullptr; }
    bool HasSkill(const SkillId&) const override { return false; }
    SkillPtr TryGetSkillFromItem(const Items::InventoryItemPair&) override { return nullptr; }
    void GiveRewardSkill(const SkillPtr&, std::int32_t) override {}
    std::vector<StrategyPtr> Strategies() const override { return {}; }
    std::vector<StrategyPtr> StrategiesByType(DeckType) const override { return {}; }
    Tasks::Task<void> AddSkillToStrategy(SkillPtr, StrategyPtr) override { return Tasks::CompletedTask(); }
    Tasks::Task<void> RemoveSkillFromStrategy(SkillPtr, StrategyPtr) override {
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> SelectDeck(std::vector<SkillId>, DeckType, std::string) override {
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> UpdateStrategy(StrategyPtr) override { return Tasks::CompletedTask(); }
    bool IsSkillsButtonAvailable() const override { return false; }
    bool IsSkillLockedByCustomization(const Battle::Skills::ISkillData&) const override { return false; }
    bool IsSkillAvailableForUse(const Battle::Skills::ISkillData&) const override { return true; }
    bool WouldExceedDeckLimit(const Battle::Skills::ISkillData&,
                              const NewBattle::Core::Strategies::BattleStrategyData&) const override {
        return false;
    }
    std::uint32_t GetAvailableSlotsCount(DeckType) const override { return 1; }
    std::uint32_t GetMaxStrategySkillCount(DeckType) const override { return 10; }
    std::uint32_t GetMinStrategySkillCount(DeckType) const override { return 1; }
    std::uint32_t GetAvailableStrategiesSlotsCount(DeckType) const override { return 1; }
    DeckLimit GetCurrentDeckLimit() const override { return {0, 0}; }
    bool CheckStrategyBattleSkillRequirements(const NewBattle::Core::Strategies::BattleStrategyData&,
                                              bool) override {
        return true;
    }
    bool CheckSkillForAddToStrategyRequirements(
        const Battle::Skills::ISkillData&, const NewBattle::Core::Strategies::BattleStrategyData&) override {
        return true;
    }
    bool MergeEnabled() const override { return false; }
    std::optional<DeckType> ForceStrategiesPopupDeckType() const override { return _forcedDeckType; }
    void SetStrategiesPopupType(std::optional<DeckType> deckType) override { _forcedDeckType = deckType; }
    std::optional<PopupStrategyData> ForcePopupStrategyData() const override { return _popupStrategyData; }
    void SetPopupStrategyData(std::optional<PopupStrategyData> data) override { _popupStrategyData = data; }
    UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() override { return nullptr; }
    void OpenSkillInfoPopupView(const Battle::Skills::ISkillData&) override {}
    void TryShowRewardSkills() override {}
    Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override {
        if (onClose) onClose();
        co_return false;
    }
    bool IsSkillMaxLevel(const Battle::Skills::ISkillData&) const override { return true; }
    bool IsSkillMaxLevelInInventory(const Battle::Skills::ISkillData&) const override { return true; }
    std::vector<Items::InventoryItemPair> UpgradePriceByLevel(std::int32_t) const override { return {}; }
    std::optional<std::uint32_t> TryGetFirstLevelSkillsToUpgrade(std::uint32_t, std::int32_t) const override {
        return std::nullopt;
    }
    bool CanUpgrade(const Battle::Skills::ISkillData&) override { return false; }
    Tasks::Task<bool> MergeSkill(SkillPtr) override { co_return false; }
    Tasks::Task<void> OpenBooster() override { return Tasks::CompletedTask(); }
    Tasks::Task<void> OpenPhrasesBook() override { return Tasks::CompletedTask(); }
    void CheatAddSkill(const SkillId&, std::uint32_t) override {}
    void CheatRemoveSkill(const SkillId&, std::uint32_t) override {}
    void Dispose() override {}

private:
    std::optional<DeckType> _forcedDeckType;
    std::optional<PopupStrategyData> _popupStrategyData;
};

}  // namespace Gameplay::Lobby::Skills
