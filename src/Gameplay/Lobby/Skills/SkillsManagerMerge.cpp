// The skills manager's operations that spend or grant: merging, boosters, phrase books, the reward and
// new-skill popups and the developer additions and removals.

#include <algorithm>
#include <map>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Skills/ISkillsEnvironment.h"
#include "Gameplay/Lobby/Skills/SkillsManager.h"
#include "Gameplay/Lobby/Skills/UI/ISkillScreens.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Core/SkillUpgradeStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/IAnalyticManager.h"

namespace Gameplay::Lobby::Skills {

using Battle::Skills::ISkillData;

namespace {

// The opening functions below take one of these items per call; the popup ids name the views they
// hide once none of that item is left.
constexpr const char* BoosterItemId = "currency_booster_1";
constexpr const char* PhrasesBookItemId = "currency_poetry_book_1";
constexpr const char* BoosterOpenPopupId = "BoosterOpenPopupView";
constexpr const char* PhrasesBookOpenPopupId = "PhrasesBookOpenPopupView";

}  // namespace

// ---- levels and prices ----

bool SkillsManager::IsSkillMaxLevel(const ISkillData& skillData) const {
    // The highest level is read from all static records that share the StaticId: with records for
    // levels 1, 2 and 3, a level 3 skill is at its maximum and a level 2 one is not. A skill
    // without records leaves the highest at 0, so it counts as maxed and CanUpgrade refuses it.
    std::int32_t highest = 0;
    for (const auto& record : _staticConfigs->GetAll<GameShared::Static::Core::SkillStatic>())
        if (record->StaticId.StaticId == skillData.Id().StaticId)
            highest = std::max(highest, record->StaticId.Level);
    return skillData.Id().Level >= highest;
}

bool SkillsManager::IsSkillMaxLevelInInventory(const ISkillData& skillData) const {
    std::int32_t highest = 0;
    for (const auto& entry : _inventorySkills) {
        const auto& id = entry->SkillData()->Id();
        // An entry with a count of zero says nothing about what the player owns, so it must not
        // raise the highest level.
        if (entry->CountObservable().Value() != 0 && id.StaticId == skillData.Id().StaticId)
            highest = std::max(highest, id.Level);
    }
    // Equality, not the "at least" of IsSkillMaxLevel: holding levels 1 and 3, only level 3 gives
    // true. With no copy held the highest stays 0, so a level 1 skill gives false.
    return highest == skillData.Id().Level;
}

std::vector<Items::InventoryItemPair> SkillsManager::UpgradePriceByLevel(std::int32_t level) const {
    std::vector<Items::InventoryItemPair> price;
    // Levels start at 1. Without static data or price rows, or for a lower level, the price is
    // empty.
    if (!_skillStatic || _skillStatic->UpgradePriceByLevel.empty() || level < 1) return price;
    // Level 1 reads row 0, and a level beyond the table reads the last row: with three rows, level
    // 2 gives index 1 and level 5 gives index 2. The empty check above keeps this index from
    // wrapping below zero.
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(level), _skillStatic->UpgradePriceByLevel.size()) - 1;
    for (const auto& item : _skillStatic->UpgradePriceByLevel[index].Items) price.emplace_back(item);
    return price;
}

std::optional<std::uint32_t> SkillsManager::TryGetFirstLevelSkillsToUpgrade(std::uint32_t rarity,
                                                                            std::int32_t level) const {
    // Tested before the cast: -1 would otherwise become 4294967295 and be looked up as a record
    // id.
    if (level < 0) return std::nullopt;
    const auto record = _staticConfigs->TryGet<GameShared::Static::Core::SkillUpgradeStatic>(
        static_cast<std::uint32_t>(level));
    // Rarity is a direct index into the prices: with four of them, rarity 3 is the last that has
    // an answer.
    if (!record || rarity >= record->PriceByRarity.size()) return std::nullopt;
    return record->PriceByRarity[rarity];
}

bool SkillsManager::CanUpgrade(const ISkillData& skillData) {
    // Upgrades are paid in level 1 copies of the same skill, so those are counted whatever level
    // is asked about.
    const auto held =
        GetOrCreateSkillCountPairBySkillId(SkillId(skillData.Id().StaticId, 1))->CountObservable().Value();
    if (IsSkillMaxLevel(skillData)) return false;
    // The need is stored under the level being reached: a level 2 skill reads record 3, the record
    // GetSkillsToDeleteIfCanMerge reads for target level 3. Only level 1 copies are weighed here;
    // MergeSkill also checks the item price and, above target level 2, a held copy of the level
    // below.
    const auto need = TryGetFirstLevelSkillsToUpgrade(skillData.Rarity(), skillData.Id().Level + 1);
    return need && held >= *need;
}

std::optional<std::vector<std::pair<GameShared::Config::SkillId, std::uint32_t>>>
SkillsManager::GetSkillsToDeleteIfCanMerge(const SkillId& target) {
    const auto targetStatic = _staticConfigs->TryGet<GameShared::Static::Core::SkillStatic>(target);
    if (!targetStatic) return std::nullopt;
    const auto need = TryGetFirstLevelSkillsToUpgrade(targetStatic->Rarity, target.Level);
    if (!need) return std::nullopt;
    std::vector<std::pair<SkillId, std::uint32_t>> toDelete;
    // A merge uses up one copy of the level below plus the needed level 1 copies. For target level
    // 4 and a need of 10 that is one level 3 and ten level 1 copies. For target level 2 the level
    // below is level 1 itself, so the single entry further down covers it.
    if (target.Level - 1 != 1) {
        const SkillId below(target.StaticId, target.Level - 1);
        if (GetOrCreateSkillCountPairBySkillId(below)->CountObservable().Value() == 0) return std::nullopt;
        toDelete.emplace_back(below, 1);
    }
    const SkillId first(target.StaticId, 1);
    // Nothing has been removed yet: the list is only a plan, which MergeSkill carries out after
    // its own price check.
    if (GetOrCreateSkillCountPairBySkillId(first)->CountObservable().Value() < *need) return std::nullopt;
    toDelete.emplace_back(first, *need);
    return toDelete;
}

// ---- merging ----

Tasks::Task<bool> SkillsManager::MergeSkill(SkillPtr sourceSkill) {
    // Keeps the manager alive while the coroutine is suspended at the await below.
    auto self = shared_from_this();
    const SkillId target(sourceSkill->Id().StaticId, sourceSkill->Id().Level + 1);
    const auto toDelete = GetSkillsToDeleteIfCanMerge(target);
    if (!toDelete) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
    // The item price goes by the source level, the copies by the target level: merging level 2
    // into 3 reads price row 2 (index 1) and upgrade record 3.
    const auto price = UpgradePriceByLevel(sourceSkill->Id().Level);
    // The price summed per item: a price naming one item twice must be held twice over, so that taking
    // it below cannot fail half-way.
    std::map<std::string, std::int64_t> totals;
    for (const auto& pair : price) totals[pair.Id()] += pair.Count();
    auto& inventory = _playerInfo->Inventory();
    for (const auto& [id, count] : totals)
        if (count > 0 && !inventory.ContainsItem(id, static_cast<std::int32_t>(count)))
            throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);

    const auto newSkill = MakeSkill(target);
    // Matching is by StaticId alone, so a copy of any level in a strategy gives way to the merged
    // one. The matches are gathered first so that the loop over Skills() is finished before
    // ReplaceSkill changes the strategy.
    for (const auto& strategy : _strategies) {
        std::vector<SkillPtr> replaced;
        for (const auto& skill : strategy->Skills())
            if (skill->Id().StaticId == sourceSkill->Id().StaticId) replaced.push_back(skill);
        for (const auto& skill : replaced) strategy->ReplaceSkill(skill, newSkill);
    }
    // The merged copy first, then what it took.
    AddSkillToInventory(*newSkill, 1);
    // The coroutine does not suspend between the checks above and these removals, so the plan is
    // carried out in the same run that tested it.
    for (const auto& [id, count] : *toDelete) DeleteSkillFromInventory(id, count);
    inventory.RemoveItems(price);
    // Listeners are told before the server has answered, so the merge shows at once.
    OnDecksUpdated.Invoke();

    // A refusal: the server kept the copies, and the local merge goes with the refreshed record.
    if (!co_await SendOrRebuild(_environment->MergeSkillsAsync(target))) co_return false;
    // Reached only when the server accepted, so a refused merge is not reported. The id sent is
    // the merged skill's, with its new level.
    if (_analyticManager)
        _analyticManager->FireEvent(Services::Analytics::AnalyticEventId::SkillUpgrade,
                                    {{Services::Analytics::AnaliticParameterId::SkillId, target.ToString()}});
    co_return true;
}

// ---- boosters and phrase books ----

Tasks::Task<void> SkillsManager::OpenBooster() {
    auto self = shared_from_this();
    // Awaited before any local change: if the call throws, the inventory is as it was.
    const auto drawn = co_await _environment->OpenBoosterAsync();
    auto& inventory = _playerInfo->Inventory();
    // What the server granted is applied first; the spent booster is taken only when it is held here.
    std::vector<SkillPtr> skills;
    std::vector<std::string> texts;
    // An id drawn twice is added twice, one copy each time, and appears twice in the popup.
    for (const auto& id : drawn) {
        auto skill = MakeSkill(id);
        AddSkillToInventory(*skill, 1);
        skills.push_back(std::move(skill));
        texts.push_back(id.ToString());
    }
    if (inventory.ContainsItem(BoosterItemId, 1))
        inventory.RemoveItem(BoosterItemId, 1);
    else
        Engine::Debug::LogError(Engine::Format("OpenBooster: no {0} left to take", BoosterItemId));
    // Asked again after the removal: with two boosters held the open popup stays for the next one,
    // with one held it is hidden.
    if (!inventory.ContainsItem(BoosterItemId, 1)) _environment->HideView(BoosterOpenPopupId);
    std::string line = "Skills from booster: ";
    for (const auto& text : texts) line += "\n" + text;
    Engine::Debug::Log(line);
    // The list is moved into the popup, so nothing below may read it.
    _screens->ShowBoosterOpeningPopup(std::move(skills));
    OnDecksUpdated.Invoke();
    _environment->SendBoosterOpenedMessage();
    _environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnOpenBooster);
}

Tasks::Task<void> SkillsManager::OpenPhrasesBook() {
    auto self = shared_from_this();
    const auto phrases = co_await _environment->OpenPhrasesBookAsync();
    // Phrases are granted through the environment one by one, not added as skills, and before the
    // book is taken.
    for (const auto& id : phrases) _environment->GiveReward(id, 1, false);
    auto& inventory = _playerInfo->Inventory();
    if (inventory.ContainsItem(PhrasesBookItemId, 1))
        inventory.RemoveItem(PhrasesBookItemId, 1);
    else
        Engine::Debug::LogError(Engine::Format("OpenPhrasesBook: no {0} left to take", PhrasesBookItemId));
    if (!inventory.ContainsItem(PhrasesBookItemId, 1)) _environment->HideView(PhrasesBookOpenPopupId);
    std::string line = "Phrases from book: ";
    for (const auto& id : phrases) line += "\n" + id;
    Engine::Debug::Log(line);
    std::vector<std::shared_ptr<const Battle::Chat::ActionPhraseData>> actionPhrases;
    // The popup wants phrase data rather than ids, so each id is resolved from the static data in
    // the order drawn.
    for (const auto& id : phrases)
        actionPhrases.push_back(std::make_shared<Battle::Chat::ActionPhraseData>(
            _staticConfigs->Get<GameShared::Static::Core::PhraseStatic>(id)));
    _screens->ShowPhrasesBookOpeningPopup(std::move(actionPhrases));
    _environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnOpenPhrasesBook);
}

// ---- reward and new-skill popups ----

void SkillsManager::TryShowRewardSkills() {
    // Shows one skill per call: three queued rewards need three calls, as no callback is passed
    // that would go on to the next.
    if (_rewardSkillsQueue.empty()) return;
    auto skill = _rewardSkillsQueue.front();
    _rewardSkillsQueue.pop_front();
    _screens->ShowSkillRewardPopup(std::move(skill), nullptr);
}

// Shows one new skill per call and chains the rest through the popup's hide callback. With A and B
// queued, the first call shows A; hiding it calls this again, which refreshes, synchronizes and
// shows B. The result tells whether this call showed a popup.
Tasks::Task<bool> SkillsManager::TryShowNewRandomSkills(std::function<void()> onClose) {
    auto self = shared_from_this();
    co_await _environment->RefreshPlayerProgressDtoAsync();
    // The queue is read only after the refresh and this synchronization, so the choice below rests
    // on the latest progress.
    SynchronizeSkillsStateWithPlayerProgress(true);
    if (_newSkillsQueue.empty()) {
        // Nothing to show still counts as closed: the caller's callback runs at once, so a caller
        // waiting on it can go on.
        if (onClose) onClose();
        co_return false;
    }
    _environment->ForceHideLoading();
    const auto id = _newSkillsQueue.front();
    _newSkillsQueue.pop_front();
    std::function<void()> afterHide;
    // Tested after the pop, so an empty queue means this is the last skill and its popup gets the
    // caller's callback directly.
    if (_newSkillsQueue.empty())
        afterHide = onClose;
    else
        afterHide = [weak = weak_from_this(), onClose] {
            // The popup holds the manager only weakly, so a waiting callback does not prolong its
            // life; once the manager has gone, the chain ends here.
            if (auto manager = weak.lock()) manager->TryShowNewRandomSkills(onClose).Forget();
        };
    _screens->ShowSkillRewardPopup(GetOrCreateSkillCountPairBySkillId(id)->SkillData(), std::move(afterHide));
    co_return true;
}

#if RV_DEVELOPER_COMMANDS
// ---- developer tools ----

void SkillsManager::CheatAddSkill(const SkillId& skillDataId, std::uint32_t amount) {
    // The level passed in is dropped: asking for level 5 adds level 1 copies.
    const SkillId id(skillDataId.StaticId, 1);
    AddSkillToInventory(*GetOrCreateSkillCountPairBySkillId(id)->SkillData(), amount);
    // Not awaited: the local copies are there before the server answers.
    _environment->CheatAddSkillAsync(id, amount).Forget();
    OnDecksUpdated.Invoke();
}

void SkillsManager::CheatRemoveSkill(const SkillId& skillDataId, std::uint32_t amount) {
    const SkillId id(skillDataId.StaticId, 1);
    // The server is told only when the local removal reports success, which keeps a failed removal
    // local.
    if (DeleteSkillFromInventory(id, amount)) _environment->CheatRemoveSkillAsync(id, amount).Forget();
}
#endif

}  // namespace Gameplay::Lobby::Skills
