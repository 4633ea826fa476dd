#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/SkillId.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle::Skills {
class ISkillData;
class SkillCountPair;
}  // namespace Gameplay::Battle::Skills
namespace Gameplay::Items {
class InventoryItemPair;
}
namespace Gameplay::NewBattle::Core::Strategies {
class BattleStrategyData;
}
namespace Gameplay::Lobby::Skills::UI::Strategies {
class IStrategiesPopupView;
}

namespace Gameplay::Lobby::Skills {

// The player's skills inventory and named strategies (skill decks), kept in step with the server's progress
// record; registered in the gameplay service locator. Implemented by the battle loadout subsystem
// (SkillsManager). Main thread. Entries and strategies handed out are the objects the manager changes in
// place; a synchronisation replaces them all (OnDecksUpdated tells the holders to rebind).
class ISkillsManager : public Core::IDisposable {
public:
    using SkillPtr = std::shared_ptr<const Battle::Skills::ISkillData>;
    using SkillCountPairPtr = std::shared_ptr<Battle::Skills::SkillCountPair>;
    using StrategyPtr = std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>;
    using DeckType = GameShared::Config::DeckType;
    using SkillId = GameShared::Config::SkillId;
    // A strategy handed to the next strategies popup: its index among the strategies of its deck type.
    using PopupStrategyData = std::pair<std::int32_t, DeckType>;
    // (speed limit, mana limit) of the current power level.
    using DeckLimit = std::pair<std::uint32_t, std::uint32_t>;

    // Raised when the inventory or the strategies changed.
    Engine::Event<> OnDecksUpdated;

    // ---- inventory ----
    // The entries with copies whose skill is available for use, in inventory order.
    virtual std::vector<SkillCountPairPtr> InventorySkills() const = 0;
    // The entry of exactly that id; a missing one is made with count 0 and kept until the next
    // synchronisation.
    virtual SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId& skillId) = 0;
    // An entry of exactly that id exists, whatever its count.
    virtual bool HasSkill(const SkillId& skillId) const = 0;
    // The skill an item stands for (a clan- or sect-dependent random skill reward gives the skill of the
    // player's clan or sect); nullptr when the item is no skill.
    virtual SkillPtr TryGetSkillFromItem(const Items::InventoryItemPair& item) = 0;
    // Adds count copies of the skill to the inventory (a count below 1 adds nothing).
    virtual void GiveRewardSkill(const SkillPtr& skill, std::int32_t count) = 0;

    // ---- strategies ----
    // A copy of the strategy list, in list order.
    virtual std::vector<StrategyPtr> Strategies() const = 0;
    // The strategies of that deck type, in list order.
    virtual std::vector<StrategyPtr> StrategiesByType(DeckType deckType) const = 0;
    // Edits change the local strategy and raise OnDecksUpdated first, then send the deck to the server; a
    // refusal is logged and the local state is rebuilt from the refreshed progress record (the task still
    // completes normally). None of them checks limits or requirements.
    virtual Tasks::Task<void> AddSkillToStrategy(SkillPtr skill, StrategyPtr strategy) = 0;
    virtual Tasks::Task<void> RemoveSkillFromStrategy(SkillPtr skill, StrategyPtr strategy) = 0;
    virtual Tasks::Task<void> SelectDeck(std::vector<SkillId> deck, DeckType deckType,
                                         std::string deckName) = 0;
    virtual Tasks::Task<void> UpdateStrategy(StrategyPtr strategy) = 0;

    // ---- availability, locks, limits, requirements ----
    virtual bool IsSkillsButtonAvailable() const = 0;
    // A skill of another clan (or, without a clan, of another sect) than the player's.
    virtual bool IsSkillLockedByCustomization(const Battle::Skills::ISkillData& skillData) const = 0;
    // Unlocked by its quest or location; a skill that no unlock names is available. An unlock quest the
    // quest service does not know counts as not completed.
    virtual bool IsSkillAvailableForUse(const Battle::Skills::ISkillData& skillData) const = 0;
    // Adding the skill would pass the mana or speed limit of the current power level.
    virtual bool WouldExceedDeckLimit(
        const Battle::Skills::ISkillData& skillData,
        const NewBattle::Core::Strategies::BattleStrategyData& strategy) const = 0;
    virtual std::uint32_t GetAvailableSlotsCount(DeckType deckType) const = 0;
    virtual std::uint32_t GetMaxStrategySkillCount(DeckType deckType) const = 0;
    virtual std::uint32_t GetMinStrategySkillCount(DeckType deckType) const = 0;
    virtual std::uint32_t GetAvailableStrategiesSlotsCount(DeckType deckType) const = 0;
    virtual DeckLimit GetCurrentDeckLimit() const = 0;
    // Some strategy of that deck type attacks, and the given one is empty or attacks; otherwise, unless
    // silent, the need-a-damage-skill popup is shown.
    virtual bool CheckStrategyBattleSkillRequirements(
        const NewBattle::Core::Strategies::BattleStrategyData& strategyData, bool silent) = 0;
    // A life-stealing skill needs a damaging skill in the strategy; otherwise its popup is shown.
    virtual bool CheckSkillForAddToStrategyRequirements(
        const Battle::Skills::ISkillData& skillData,
        const NewBattle::Core::Strategies::BattleStrategyData& strategyData) = 0;

    // ---- popups ----
    virtual bool MergeEnabled() const = 0;
    virtual std::optional<DeckType> ForceStrategiesPopupDeckType() const = 0;
    // An absent value clears it.
    virtual void SetStrategiesPopupType(std::optional<DeckType> deckType) = 0;
    virtual std::optional<PopupStrategyData> ForcePopupStrategyData() const = 0;
    virtual void SetPopupStrategyData(std::optional<PopupStrategyData> strategyData) = 0;
    // Shows the strategies popup on the tab the forced deck type (or the arena) asks for; the shown view,
    // or nullptr when there is none. The view is owned by the screen manager.
    virtual UI::Strategies::IStrategiesPopupView* OpenSkillsPopupView() = 0;
    virtual void OpenSkillInfoPopupView(const Battle::Skills::ISkillData& skillData) = 0;
    // Shows the next skill queued by a completed quest, if any (one per call).
    virtual void TryShowRewardSkills() = 0;
    // Refreshes the progress record and shows the skills that arrived since the last synchronisation one
    // after another; onClose runs once, after the last (at once, with false, when nothing is new).
    virtual Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) = 0;

    // ---- merging, boosters, phrase books ----
    virtual bool IsSkillMaxLevel(const Battle::Skills::ISkillData& skillData) const = 0;
    virtual bool IsSkillMaxLevelInInventory(const Battle::Skills::ISkillData& skillData) const = 0;
    // The merge price of a skill of that level (levels start at 1; beyond the table, its last entry).
    virtual std::vector<Items::InventoryItemPair> UpgradePriceByLevel(std::int32_t level) const = 0;
    // The level-1 copies a merge into that level takes at that rarity; std::nullopt without a record.
    virtual std::optional<std::uint32_t> TryGetFirstLevelSkillsToUpgrade(std::uint32_t rarity,
                                                                         std::int32_t level) const = 0;
    virtual bool CanUpgrade(const Battle::Skills::ISkillData& skillData) = 0;
    // Merges copies of the skill into the next level; true when the server accepted. Fails with
    // ExceptionWithCode NotEnoughResources, nothing changed, without the copies or the price.
    virtual Tasks::Task<bool> MergeSkill(SkillPtr sourceSkill) = 0;
    // The server draws the contents; the client applies its answer. A server failure reaches the caller,
    // nothing changed.
    virtual Tasks::Task<void> OpenBooster() = 0;
    virtual Tasks::Task<void> OpenPhrasesBook() = 0;

#if RV_DEVELOPER_COMMANDS
    // ---- developer tools (level-1 copies of the given skill) ----
    virtual void CheatAddSkill(const SkillId& skillDataId, std::uint32_t amount) = 0;
    virtual void CheatRemoveSkill(const SkillId& skillDataId, std::uint32_t amount) = 0;
#endif
};

}  // namespace Gameplay::Lobby::Skills
