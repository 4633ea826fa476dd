/*
 * Calls get fixed answers and change nothing, apart from the two popup settings, which the setters
 * store and the getters hand back. The asynchronous methods wait for nothing before they finish. A
 * derived double overrides the methods its test exercises and inherits the rest, so related
 * overrides should be kept in agreement with each other.
 */
#pragma once

// Base of the skills manager doubles: every slot answers as a player without skills or strategies would
// (nothing held, everything available, no limits passed), so each double only says what its test needs.

#include <optional>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace SkillsTest {

class SkillsManagerDoubleBase : public Gameplay::Lobby::Skills::ISkillsManager {
public:
    using SkillId = GameShared::Config::SkillId;
    using DeckType = GameShared::Config::DeckType;
    using SkillPtr = Gameplay::Lobby::Skills::ISkillsManager::SkillPtr;
    using SkillCountPairPtr = Gameplay::Lobby::Skills::ISkillsManager::SkillCountPairPtr;
    using StrategyPtr = Gameplay::Lobby::Skills::ISkillsManager::StrategyPtr;

    std::vector<SkillCountPairPtr> InventorySkills() const override { return {}; }
    // Nothing is created here: the answer is null for every id. A double whose code under test
    // uses the pair has to override this.
    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId&) override { return nullptr; }
    bool HasSkill(const SkillId&) const override { return false; }
    SkillPtr TryGetSkillFromItem(const Gameplay::Items::InventoryItemPair&) override { return nullptr; }
    // The reward is not recorded, so HasSkill and InventorySkills answer the same afterwards.
    void GiveRewardSkill(const SkillPtr&, std::int32_t) override {}
    std::vector<StrategyPtr> Strategies() const override { return {}; }
    std::vector<StrategyPtr> StrategiesByType(DeckType) const override { return {}; }
    // Strategy changes complete without being stored, so Strategies stays empty after this call. A
    // test that reads its change back must override both sides.
    Tasks::Task<void> AddSkillToStrategy(SkillPtr, StrategyPtr) override { return Tasks::CompletedTask(); }
    Tasks::Task<void> RemoveSkillFromStrategy(SkillPtr, StrategyPtr) override {
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> SelectDeck(std::vector<SkillId>, DeckType, std::string) override {
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> UpdateStrategy(StrategyPtr) override { return Tasks::CompletedTask(); }
    bool IsSkillsButtonAvailable() const override { return false; }
    bool IsSkillLockedByCustomization(const Gameplay::Battle::Skills::ISkillData&) const override {
        return false;
    }
    bool IsSkillAvailableForUse(const Gameplay::Battle::Skills::ISkillData&) const override { return true; }
    // The answer doesn't depend on GetCurrentDeckLimit, so overriding the limit alone has no
    // effect here.
    bool WouldExceedDeckLimit(
        const Gameplay::Battle::Skills::ISkillData&,
        const Gameplay::NewBattle::Core::Strategies::BattleStrategyData&) const override {
        return false;
    }
    // The counts ignore the deck type and agree with each other: one slot, and between 1 and 10
    // skills in a strategy.
    std::uint32_t GetAvailableSlotsCount(DeckType) const override { return 1; }
    std::uint32_t GetMaxStrategySkillCount(DeckType) const override { return 10; }
    std::uint32_t GetMinStrategySkillCount(DeckType) const override { return 1; }
    std::uint32_t GetAvailableStrategiesSlotsCount(DeckType) const override { return 1; }
    DeckLimit GetCurrentDeckLimit() const override { return {0, 0}; }
    // Both requirement checks pass without looking at their arguments, so a test of a refusal must
    // override the one it goes through.
    bool CheckStrategyBattleSkillRequirements(
        const Gameplay::NewBattle::Core::Strategies::BattleStrategyData&, bool) override {
        return true;
    }
    bool CheckSkillForAddToStrategyRequirements(
        const Gameplay::Battle::Skills::ISkillData&,
        const Gameplay::NewBattle::Core::Strategies::BattleStrategyData&) override {
        return true;
    }
    bool MergeEnabled() const override { return false; }
    // Reading doesn't clear the value. It stays until the setter replaces it, and passing nullopt
    // removes it.
    std::optional<DeckType> ForceStrategiesPopupDeckType() const override { return forcedDeckType; }
    void SetStrategiesPopupType(std::optional<DeckType> deckType) override { forcedDeckType = deckType; }
    // Like the deck type, this returns a copy and can be read repeatedly.
    std::optional<PopupStrategyData> ForcePopupStrategyData() const override { return popupStrategyData; }
    void SetPopupStrategyData(std::optional<PopupStrategyData> data) override { popupStrategyData = data; }
    // There is no view behind the call, so code that goes on to use the result needs an override
    // that returns one.
    Gameplay::Lobby::Skills::UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() override {
        return nullptr;
    }
    void OpenSkillInfoPopupView(const Gameplay::Battle::Skills::ISkillData&) override {}
    void TryShowRewardSkills() override {}
    // The close callback runs before the task finishes with false, so a flow that continues from
    // it isn't left hanging although nothing is shown. An empty callback is skipped.
    Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override {
        if (onClose) onClose();
        co_return false;
    }
    // Reporting every skill as maxed out fits the other upgrade answers: an empty price, no skills
    // to upgrade, and CanUpgrade returning false. A double that allows upgrades should change
    // these together.
    bool IsSkillMaxLevel(const Gameplay::Battle::Skills::ISkillData&) const override { return true; }
    bool IsSkillMaxLevelInInventory(const Gameplay::Battle::Skills::ISkillData&) const override {
        return true;
    }
    std::vector<Gameplay::Items::InventoryItemPair> UpgradePriceByLevel(std::int32_t) const override {
        return {};
    }
    std::optional<std::uint32_t> TryGetFirstLevelSkillsToUpgrade(std::uint32_t, std::int32_t) const override {
        return std::nullopt;
    }
    bool CanUpgrade(const Gameplay::Battle::Skills::ISkillData&) override { return false; }
    // False without touching the skill, in line with MergeEnabled.
    Tasks::Task<bool> MergeSkill(SkillPtr) override { co_return false; }
    Tasks::Task<void> OpenBooster() override { return Tasks::CompletedTask(); }
    Tasks::Task<void> OpenPhrasesBook() override { return Tasks::CompletedTask(); }
#if RV_DEVELOPER_COMMANDS
    // The override keyword requires the interface to declare these methods, so they must stay
    // under a condition that matches its declaration.
    void CheatAddSkill(const SkillId&, std::uint32_t) override {}
    void CheatRemoveSkill(const SkillId&, std::uint32_t) override {}
#endif
    // The stored popup settings survive this call.
    void Dispose() override {}

    // Public, so a test can preset either value or inspect it without going through the interface.
    std::optional<DeckType> forcedDeckType;
    std::optional<PopupStrategyData> popupStrategyData;
};

}  // namespace SkillsTest
