/*
 * Keeps the player's skills and named strategies in two local lists and answers questions about
 * locks, limits and requirements from them, the static data and the player's progress. Initialize
 * has to run first, as it loads the random skill records and fills the lists from the cached
 * progress record. Strategy edits share one path: change the list, invoke OnDecksUpdated, then
 * await UpdateNetworkDeck, which sends the whole deck through SendOrRebuild. A rebuild puts new
 * entry and strategy objects in the lists, so pointers handed out earlier stop following the
 * state.
 */
#include "Gameplay/Lobby/Skills/SkillsManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/Skills/DeckTypeName.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Skills/ISkillsEnvironment.h"
#include "Gameplay/Lobby/Skills/UI/ISkillScreens.h"
#include "Gameplay/Location/ILocationManager.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Core/PowerLevelStatic.h"
#include "Network/GameShared/Static/Core/RandomClanSkillStatic.h"
#include "Network/GameShared/Static/Core/RandomSectSkillStatic.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/Analytics/IAnalyticManager.h"

namespace Gameplay::Lobby::Skills {

using Battle::Skills::ISkillData;
using Battle::Skills::SkillCountPair;
using NewBattle::Core::Strategies::BattleStrategyData;

namespace {

// Passes the pointer through or throws, so it can sit in the constructor's initializer list. The
// name goes into the message, as in "SkillsManager: the skill screens is required".
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) throw std::invalid_argument(std::string("SkillsManager: ") + name + " is required");
    return value;
}

// A snapshot of the deck as text. Strategies are edited in place, so the state before an edit has
// to be copied out before the edit is made.
std::vector<std::string> SkillTexts(const BattleStrategyData& strategy) {
    std::vector<std::string> texts;
    for (const auto& skill : strategy.Skills()) texts.push_back(skill->Id().ToString());
    return texts;
}

// The separator goes before each part but the first, so "a", "b" with ", " gives "a, b" and an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? separator : "") + parts[i];
    return joined;
}

// Keeps the order of the strategy's skills, which is the order sent to the server.
std::vector<GameShared::Config::SkillId> SkillIds(const BattleStrategyData& strategy) {
    std::vector<GameShared::Config::SkillId> ids;
    for (const auto& skill : strategy.Skills()) ids.push_back(skill->Id());
    return ids;
}

}  // namespace

// Members are initialized in their declaration order, so with several required dependencies absent
// the exception names the first of them in that order. The optional ones are stored as they come
// and tested for null where they are used.
SkillsManager::SkillsManager(Dependencies dependencies)
    : _skillsClientConfig(std::move(dependencies.skillsConfig)),
      _mergeEnabled(dependencies.mergeEnabled),
      _staticConfigs(Required(std::move(dependencies.staticConfigs), "the static data")),
      _playerInfo(Required(std::move(dependencies.playerInfo), "the player model")),
      _analyticManager(std::move(dependencies.analyticManager)),
      _questService(std::move(dependencies.questService)),
      _locationManager(std::move(dependencies.locationManager)),
      _powerService(std::move(dependencies.powerService)),
      _screens(Required(std::move(dependencies.screens), "the skill screens")),
      _environment(Required(std::move(dependencies.environment), "the environment")) {}

SkillsManager::~SkillsManager() = default;

// Run it once: a second call would append the random skill records to their lists again.
void SkillsManager::Initialize() {
    // The handler captures a bare this and so does not keep the manager alive; Dispose ends the
    // subscription.
    if (_questService)
        _questSubscription = _questService->OnQuestUpdated.Subscribe(
            [this](Progression::Quest::ILocationQuest& quest) { OnQuestUpdated(quest); });
    for (const auto& record : _staticConfigs->GetAll<GameShared::Static::Core::RandomClanSkillStatic>())
        _randomClanSkills.push_back(record);
    for (const auto& record : _staticConfigs->GetAll<GameShared::Static::Core::RandomSectSkillStatic>())
        _randomSectSkills.push_back(record);
    try {
        _skillStatic = _staticConfigs->Get<GameShared::Static::Core::SkillCommonStatic>();
    } catch (const std::exception&) {
        _skillStatic = nullptr;  // a configuration without merge prices: merges are priced at nothing
    }
    // False, because the inventory is still empty here: with true, each skill the player already
    // owns would be queued as new.
    SynchronizeSkillsStateWithPlayerProgress(false);
    Engine::Debug::Log("Player deck initialized");
}

void SkillsManager::Dispose() {
    _questSubscription.Unsubscribe();
}

ISkillsManager::SkillPtr SkillsManager::MakeSkill(const SkillId& skillId) const {
    return std::make_shared<Battle::Skills::StaticSkillData>(
        _staticConfigs->Get<GameShared::Static::Core::SkillStatic>(skillId));
}

// Builds both lists aside and swaps them in at the end, so if MakeSkill throws on an unknown id
// the old inventory and strategies stay in place. Without a record both lists become empty.
void SkillsManager::SynchronizeSkillsStateWithPlayerProgress(bool checkForNewSkills) {
    const auto record = _environment->PlayerProgressDto();
    std::vector<SkillCountPairPtr> inventory;
    std::vector<StrategyPtr> strategies;
    if (record) {
        for (const auto& dto : record->Inventory.Skills)
            inventory.push_back(std::make_shared<SkillCountPair>(MakeSkill(dto.Id), dto.Count));
        if (checkForNewSkills) {
            // Has to run before the new inventory is moved in, since it compares the record with
            // the counts still held from the last build. With 2 held and 5 in the record the id is
            // queued; with 2 and 2 it is not.
            for (const auto& dto : record->Inventory.Skills) {
                const auto old =
                    std::find_if(_inventorySkills.begin(), _inventorySkills.end(),
                                 [&](const auto& entry) { return entry->SkillData()->Id() == dto.Id; });
                if (old == _inventorySkills.end()) {
                    _newSkillsQueue.push_back(dto.Id);
                } else if ((*old)->CountObservable().Value() != dto.Count &&
                           std::find(_newSkillsQueue.begin(), _newSkillsQueue.end(), dto.Id) ==
                               _newSkillsQueue.end()) {
                    _newSkillsQueue.push_back(dto.Id);
                }
            }
        }
        for (const auto& deck : record->Skills.Strategies) {
            std::vector<SkillPtr> skills;
            for (const auto& id : deck.Order) skills.push_back(MakeSkill(id));
            strategies.push_back(
                std::make_shared<BattleStrategyData>(deck.Name, std::move(skills), deck.DeckType));
        }
    }
    _inventorySkills = std::move(inventory);
    _strategies = std::move(strategies);
    // Invoked after both lists are replaced, so listeners that read the manager see the new state;
    // it is invoked even when nothing differs.
    OnDecksUpdated.Invoke();
}

// ---- inventory ----

std::vector<ISkillsManager::SkillCountPairPtr> SkillsManager::InventorySkills() const {
    // Leaves out the zero-count entries that GetOrCreateSkillCountPairBySkillId may add and skills
    // whose unlock condition is not met. The entries are shared, not copied, so a later count
    // change shows through them.
    std::vector<SkillCountPairPtr> visible;
    for (const auto& entry : _inventorySkills)
        if (entry->CountObservable().Value() != 0 && IsSkillAvailableForUse(*entry->SkillData()))
            visible.push_back(entry);
    return visible;
}

// A skill without an entry gets one with count 0, so callers can read or raise its count without a
// null check. An id without a static record throws in MakeSkill before the list is touched.
ISkillsManager::SkillCountPairPtr SkillsManager::GetOrCreateSkillCountPairBySkillId(const SkillId& skillId) {
    for (const auto& entry : _inventorySkills)
        if (entry->SkillData()->Id() == skillId) return entry;
    auto entry = std::make_shared<SkillCountPair>(MakeSkill(skillId), 0);
    _inventorySkills.push_back(entry);
    return entry;
}

bool SkillsManager::HasSkill(const SkillId& skillId) const {
    return std::any_of(_inventorySkills.begin(), _inventorySkills.end(),
                       [&](const auto& entry) { return entry->SkillData()->Id() == skillId; });
}

void SkillsManager::AddSkillToInventory(const ISkillData& skillData, std::uint32_t count) {
    // The reference outlives the temporary pointer because the inventory list still owns the
    // entry.
    auto& observable = GetOrCreateSkillCountPairBySkillId(skillData.Id())->CountObservable();
    observable.SetValue(observable.Value() + count);
}

bool SkillsManager::DeleteSkillFromInventory(const SkillId& skillId, std::uint32_t count) {
    // Held by value so that the entry, and the observable inside it, stay alive after the list
    // drops it below.
    auto entry = GetOrCreateSkillCountPairBySkillId(skillId);
    auto& observable = entry->CountObservable();
    if (observable.Value() == 0) {
        Engine::Debug::LogError("Can't remove skill. Skill count less than zero");
        return false;
    }
    // An unsigned count must not wrap: more than is held is refused as a whole.
    if (count > observable.Value()) {
        Engine::Debug::LogError(Engine::Format("Can't remove {0} of skill {1}: only {2} held", count,
                                               skillId.ToString(), observable.Value()));
        return false;
    }
    observable.SetValue(observable.Value() - count);
    if (observable.Value() > 0) return true;
    // The last copy is gone, so the skill also leaves each strategy that used it, whatever its
    // deck type. This changes local state only; nothing is sent to the server here.
    for (const auto& strategy : _strategies) {
        if (std::any_of(strategy->Skills().begin(), strategy->Skills().end(),
                        [&](const auto& skill) { return skill->Id() == skillId; }))
            strategy->RemoveSkill(skillId);
    }
    std::erase(_inventorySkills, entry);
    OnDecksUpdated.Invoke();
    return true;
}

// Resolves items that match a random clan or sect record, clan records first, and gives nullptr
// for an item that matches neither. Only the first entry of a record is used, for the skill as
// well as its level.
ISkillsManager::SkillPtr SkillsManager::TryGetSkillFromItem(const Items::InventoryItemPair& item) {
    std::optional<std::string> staticId;
    std::int32_t level = 1;
    // Without the player's look no clan or sect is known: a random skill item names no skill.
    const auto& look = _playerInfo->TryCustomizationInfo();
    const auto clanRecord = std::find_if(_randomClanSkills.begin(), _randomClanSkills.end(),
                                         [&](const auto& record) { return record->StaticId == item.Id(); });
    if (clanRecord != _randomClanSkills.end()) {
        // A record without entries, or without a skill for the player's clan, names no skill.
        if ((*clanRecord)->Entries.empty() || !look || look->ClanId() < 0) return nullptr;
        const auto clan = static_cast<std::size_t>(look->ClanId());
        const auto& entry = (*clanRecord)->Entries.front();
        // The clan number is the index into the list: with three skills, clan 2 gives the last one
        // and clan 3 gives nullptr.
        if (clan >= entry.SkillIdsByClan.size()) return nullptr;
        staticId = entry.SkillIdsByClan[clan];
        level = entry.Level;
    } else {
        const auto sectRecord =
            std::find_if(_randomSectSkills.begin(), _randomSectSkills.end(),
                         [&](const auto& record) { return record->StaticId == item.Id(); });
        if (sectRecord == _randomSectSkills.end() || (*sectRecord)->Entries.empty() || !look) return nullptr;
        const auto sect = static_cast<std::size_t>(look->RivuruvSect());
        const bool hasSect = sect <= static_cast<std::size_t>(GameShared::User::Data::RivuruvSect::Max);
        const auto& entry = (*sectRecord)->Entries.front();
        if (!hasSect)
            staticId = entry.NoSectSkill;
        else if (sect < entry.SkillIdsBySect.size())
            staticId = entry.SkillIdsBySect[sect];
        else
            return nullptr;
        level = entry.Level;
    }
    return MakeSkill(SkillId(*staticId, level));
}

void SkillsManager::GiveRewardSkill(const SkillPtr& skill, std::int32_t count) {
    // Counts below 1 have to stop here: cast to unsigned, -1 would add 4294967295 copies.
    if (!skill || count < 1) return;
    AddSkillToInventory(*skill, static_cast<std::uint32_t>(count));
}

// ---- strategies ----

std::vector<ISkillsManager::StrategyPtr> SkillsManager::StrategiesByType(DeckType deckType) const {
    std::vector<StrategyPtr> found;
    for (const auto& strategy : _strategies)
        if (strategy->DeckType == deckType) found.push_back(strategy);
    return found;
}

// Strategies are looked up by type and name rather than by pointer, since a rebuild replaces the
// objects.
ISkillsManager::StrategyPtr SkillsManager::FindStrategy(DeckType deckType, const std::string& name) const {
    for (const auto& strategy : _strategies)
        if (strategy->DeckType == deckType && strategy->Name == name) return strategy;
    return nullptr;
}

// The arguments are taken by value because the coroutine may still need them after the caller has
// returned; self likewise keeps the manager alive across the wait.
Tasks::Task<void> SkillsManager::AddSkillToStrategy(SkillPtr skill, StrategyPtr strategy) {
    auto self = shared_from_this();
    // A strategy that is not stored yet is added first, so UpdateNetworkDeck can find it by type
    // and name.
    if (!FindStrategy(strategy->DeckType, strategy->Name)) _strategies.push_back(strategy);
    auto skillsBefore = SkillTexts(*strategy);
    strategy->AddSkill(std::move(skill));
    OnDecksUpdated.Invoke();
    co_await UpdateNetworkDeck(SkillIds(*strategy), strategy->DeckType, strategy->Name,
                               std::move(skillsBefore));
}

Tasks::Task<void> SkillsManager::RemoveSkillFromStrategy(SkillPtr skill, StrategyPtr strategy) {
    auto self = shared_from_this();
    // By deck type and name: the PvE and PvP strategies may share a name.
    auto stored = FindStrategy(strategy->DeckType, strategy->Name);
    if (!stored) {
        Engine::Debug::LogError(Engine::Format("Strategy [{0}] {1} is not stored",
                                               Battle::Skills::DeckTypeName(strategy->DeckType),
                                               strategy->Name));
        co_return;
    }
    auto skillsBefore = SkillTexts(*stored);
    // Edits the stored object, not the one passed in, which may date from before a rebuild and no
    // longer be in the list.
    stored->RemoveSkill(skill);
    OnDecksUpdated.Invoke();
    co_await UpdateNetworkDeck(SkillIds(*stored), stored->DeckType, strategy->Name, std::move(skillsBefore));
}

Tasks::Task<void> SkillsManager::SelectDeck(std::vector<SkillId> deck, DeckType deckType,
                                            std::string deckName) {
    auto self = shared_from_this();
    std::vector<std::string> skillsBefore;
    // With no stored strategy of that type and name, nothing changes locally and the list of
    // skills before stays empty, but the deck is still sent.
    if (auto stored = FindStrategy(deckType, deckName)) {
        skillsBefore = SkillTexts(*stored);
        std::vector<SkillPtr> skills;
        // All skills are made before the strategy is touched, so an unknown id throws with the
        // stored deck unchanged.
        for (const auto& id : deck) skills.push_back(MakeSkill(id));
        stored->SetSkills(skills);
    }
    OnDecksUpdated.Invoke();
    co_await UpdateNetworkDeck(std::move(deck), deckType, std::move(deckName), std::move(skillsBefore));
}

Tasks::Task<void> SkillsManager::UpdateStrategy(StrategyPtr strategy) {
    auto self = shared_from_this();
    if (!FindStrategy(strategy->DeckType, strategy->Name)) _strategies.push_back(strategy);
    OnDecksUpdated.Invoke();
    co_await SelectDeck(SkillIds(*strategy), strategy->DeckType, strategy->Name);
}

Tasks::Task<void> SkillsManager::UpdateNetworkDeck(std::vector<SkillId> newDeck, DeckType deckType,
                                                   std::string deckName,
                                                   std::vector<std::string> skillsBefore) {
    auto self = shared_from_this();
    const auto stored = FindStrategy(deckType, deckName);
    // Reads the strategy anew at each call, so the log shows the deck before the wait and the
    // event shows it as it stands after the server's answer. A deck that is not stored gives an
    // empty list.
    const auto skillsNow = [&] { return stored ? SkillTexts(*stored) : std::vector<std::string>{}; };
    Engine::Debug::Log(Engine::Format("Deck [{0}] selected: [{1}]", Battle::Skills::DeckTypeName(deckType),
                                      Join(skillsNow(), ", ")));
    // After a refusal the local lists have been rebuilt and the edit did not take effect, so no
    // deck change event is fired.
    if (!co_await SendOrRebuild(_environment->SelectDeckAsync(std::move(newDeck), deckType, deckName)))
        co_return;
    if (_analyticManager) {
        using Services::Analytics::AnaliticParameterId;
        _analyticManager->FireEvent(
            Services::Analytics::AnalyticEventId::DeckChange,
            {{AnaliticParameterId::DeckId,
              Services::Analytics::AnalyticEnumMember{Battle::Skills::DeckTypeName(deckType)}},
             {AnaliticParameterId::SkillsBefore, Join(skillsBefore, ",")},
             {AnaliticParameterId::SkillsAfter, Join(skillsNow(), ",")}});
    }
}

// True means the server accepted the call. An exception of another type leaves this coroutine
// without a rebuild, so the local edit stays in place.
Tasks::Task<bool> SkillsManager::SendOrRebuild(Tasks::Task<void> call) {
    auto self = shared_from_this();
    bool refused = false;
    try {
        co_await std::move(call);
    } catch (const GameShared::ExceptionWithCode& exception) {
        Engine::Debug::LogException(exception);
        // co_await is not allowed inside a catch handler, so the refusal is only noted here and
        // the refresh is awaited after the block.
        refused = true;
    }
    if (!refused) co_return true;
    co_await _environment->RefreshPlayerProgressDtoAsync();
    // The refresh has to finish first, or the rebuild would read the old cached record. False
    // keeps this correction from queuing skills as new.
    SynchronizeSkillsStateWithPlayerProgress(false);
    co_return false;
}

// ---- availability, locks, limits, requirements ----

bool SkillsManager::IsSkillAvailableForUse(const ISkillData& skillData) const {
    for (const auto& unlock : _skillsClientConfig.UnlockConfigs) {
        if (unlock.SkillId != skillData.Id().StaticId) continue;
        // A completed location is enough by itself; if it is not completed or not named, the quest
        // decides.
        if (!unlock.LocationIdToUnlock.empty() && _locationManager &&
            _locationManager->IsCompleteLocation(unlock.LocationIdToUnlock))
            return true;
        const auto quest = _questService ? _questService->GetQuest(unlock.QuestIdToUnlock) : nullptr;
        if (!quest) {
            // A quest the session does not know keeps the skill locked.
            Engine::Debug::LogWarning(Engine::Format("Skill {0}: unlock quest {1} is unknown",
                                                     skillData.Id().StaticId, unlock.QuestIdToUnlock));
            return false;
        }
        return quest->Completed();
    }
    return true;
}

bool SkillsManager::IsSkillLockedByCustomization(const ISkillData& skillData) const {
    // Without the player's look no clan or sect matches.
    const auto& look = _playerInfo->TryCustomizationInfo();
    // The clan is tested first and settles the answer, so the sect of a skill that has both is not
    // looked at.
    if (const auto clan = skillData.Clan()) return !look || static_cast<int>(*clan) != look->ClanId();
    if (const auto sect = skillData.Sect()) {
        if (!look) return true;
        const auto playerSect = look->RivuruvSect();
        const bool hasSect =
            static_cast<int>(playerSect) <= static_cast<int>(GameShared::User::Data::RivuruvSect::Max);
        // A player without a sect is locked out of every skill that has one.
        return !hasSect || playerSect != *sect;
    }
    return false;
}

bool SkillsManager::IsSkillsButtonAvailable() const {
    // Only the value 1 counts; an absent mark or another value falls through to the location
    // check.
    if (const auto mark = _environment->TryGetGlobalVariable("tutor_first_battle"); mark && *mark == 1)
        return true;
    // A configuration naming no location opens the button through the mark only.
    const auto& location = _skillsClientConfig.LocationToOpenSkillsButton;
    return _locationManager && !location.empty() && _locationManager->IsCompleteLocation(location);
}

// Null without a power service or without a record for the current power level; callers turn that
// into zero limits and zero PvE slots.
std::shared_ptr<const GameShared::Static::Core::PowerLevelStatic> SkillsManager::CurrentPowerLevelStatic()
    const {
    if (!_powerService) return nullptr;
    return _staticConfigs->TryGet<GameShared::Static::Core::PowerLevelStatic>(
        _powerService->PowerLevelObservable().Value());
}

ISkillsManager::DeckLimit SkillsManager::GetCurrentDeckLimit() const {
    const auto level = CurrentPowerLevelStatic();
    if (!level) return {0, 0};
    // The order matters, as WouldExceedDeckLimit unpacks the pair as speed first and mana second.
    return {level->StrategyPriority, level->StrategyMana};
}

bool SkillsManager::WouldExceedDeckLimit(const ISkillData& skillData,
                                         const BattleStrategyData& strategy) const {
    const auto [speedLimit, manaLimit] = GetCurrentDeckLimit();
    // Reaching the limit is allowed, passing it is not: with a mana limit of 12 and 9 in use, a
    // skill costing 3 fits and one costing 4 does not. With no power level the limits are 0, so
    // any positive cost exceeds them.
    if (static_cast<std::uint32_t>(strategy.TotalMana + skillData.ManaCost()) > manaLimit) return true;
    return static_cast<std::uint32_t>(strategy.TotalSpeed + skillData.Priority()) > speedLimit;
}

std::uint32_t SkillsManager::GetAvailableStrategiesSlotsCount(DeckType deckType) const {
    // PvP has a single slot whatever the power level; only PvE slots grow from the power level's
    // record.
    if (deckType == DeckType::Pvp) return 1;
    const auto level = CurrentPowerLevelStatic();
    return level ? level->StrategySlotsPve : 0;
}

bool SkillsManager::CheckStrategyBattleSkillRequirements(const BattleStrategyData& strategyData,
                                                         bool silent) {
    // Two conditions have to hold: some stored strategy of the same deck type has an attack skill,
    // and the given strategy is either empty or has one itself. An empty strategy therefore passes
    // only when another one can attack.
    const bool someAttacks = std::any_of(_strategies.begin(), _strategies.end(), [&](const auto& strategy) {
        return strategy->DeckType == strategyData.DeckType && strategy->HasAttackSkill();
    });
    if (someAttacks && (strategyData.Skills().empty() || strategyData.HasAttackSkill())) return true;
    if (!silent) _screens->ShowNeedDamageSkillPopup();
    return false;
}

bool SkillsManager::CheckSkillForAddToStrategyRequirements(const ISkillData& skillData,
                                                           const BattleStrategyData& strategyData) {
    // Only life steal skills have a requirement: the strategy must already contain a skill with
    // physical damage. The damage of the skill being added does not count.
    if (!(skillData.LifeStealMultiplier() > 0.0f)) return true;
    if (std::any_of(strategyData.Skills().begin(), strategyData.Skills().end(),
                    [](const auto& skill) { return skill->PhysicalDamage() != 0; }))
        return true;
    _screens->ShowNeedDamageToModifierSkillPopup();
    return false;
}

// ---- quests and screens ----

void SkillsManager::OnQuestUpdated(Progression::Quest::ILocationQuest& quest) {
    // Updates of unfinished quests are ignored. For a completed one, the level 1 skill of each
    // unlock entry that names it is queued, and a skill not owned yet gets an entry with count 0
    // on the way.
    if (!quest.Completed()) return;
    for (const auto& unlock : _skillsClientConfig.UnlockConfigs)
        if (unlock.QuestIdToUnlock == quest.ID())
            _rewardSkillsQueue.push_back(
                GetOrCreateSkillCountPairBySkillId(SkillId(unlock.SkillId, 1))->SkillData());
}

UI::Strategies::IStrategiesPopupView* SkillsManager::OpenSkillsPopupView() {
    // A forced deck type wins over the player's whereabouts; the arena is asked only when none is
    // set.
    const bool pvp = _forceStrategiesPopupDeckType ? *_forceStrategiesPopupDeckType != DeckType::Pve
                                                   : _environment->IsInArena();
    return _screens->ShowStrategiesPopup(pvp ? DeckType::Pvp : DeckType::Pve);
}

void SkillsManager::OpenSkillInfoPopupView(const ISkillData& skillData) {
    // The popup takes an inventory entry, so a skill the player does not own is shown through a
    // new one with count 0.
    _screens->ShowSkillInfoPopup(GetOrCreateSkillCountPairBySkillId(skillData.Id()), true);
}

}  // namespace Gameplay::Lobby::Skills
