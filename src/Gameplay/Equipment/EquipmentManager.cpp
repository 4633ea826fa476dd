/*
 * Holds the player's equipment, keeps it in line with the server's progress record and runs
 * wearing, upgrades and rewards. Initialize builds the lookup maps first, because each piece made
 * by MakeEquipment is put together from them, and then passes the cached record to InitializeData,
 * which SynchronizeEquipment later repeats with a fetched one. _pieces is the working list,
 * _wornBySlot says which piece each slot wears, and RecomputeActive derives the active lists that
 * go to the server and the player model. Operations that the server refuses end in a
 * synchronisation. The coroutines hold a shared pointer to the manager so that it outlives their
 * suspensions.
 */
#include "Gameplay/Equipment/EquipmentManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Equipment/IEquipmentEnvironment.h"
#include "Gameplay/Equipment/UI/IEquipmentScreens.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/UnlockConditions.h"
#include "Network/GameShared/Static/Core/EquipmentStatic.h"
#include "Network/GameShared/Static/Core/PerkProgressStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Equipment {

namespace {

// The pointer must not be null, as rethrowing a null one is undefined; the callers test it first.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

EquipmentManager::EquipmentManager(Dependencies dependencies) : _dependencies(std::move(dependencies)) {
    if (!_dependencies.playerInfo) throw std::invalid_argument("EquipmentManager needs the player model");
    if (!_dependencies.staticConfigs) throw std::invalid_argument("EquipmentManager needs the static data");
    if (!_dependencies.screens) throw std::invalid_argument("EquipmentManager needs its screens");
    if (!_dependencies.environment) throw std::invalid_argument("EquipmentManager needs its environment");
}

EquipmentManager::~EquipmentManager() = default;

// ---- start and end ----

Tasks::Task<void> EquipmentManager::Initialize() {
    // shared_from_this requires that a shared_ptr already owns the manager, which is why this work
    // can't be done in the constructor.
    auto self = shared_from_this();
    const auto* module = _dependencies.moduleConfig.get();
    for (const auto& client : _dependencies.clientConfig.Categories) {
        if (!client) continue;
        // A category is usable only when both configurations know its id. One that the module
        // lacks is logged and left out, and the others still load.
        std::shared_ptr<const Configuration::EquipmentCategoryConfig> moduleCategory;
        if (module)
            for (const auto& candidate : module->Categories)
                if (candidate && candidate->Id == client->Id) {
                    moduleCategory = candidate;
                    break;
                }
        if (!moduleCategory) {
            Engine::Debug::LogError("EquipmentManager Categories config not found for " + client->Id);
            continue;
        }
        // Duplicate ids throw here, as they do for the visuals and records below. For the same
        // reason Initialize can't be repeated on a filled manager: it would meet its own entries.
        if (_categoryMap.contains(client->Id))
            throw std::invalid_argument("EquipmentManager: two equipment categories " + client->Id);
        _categoryMap.emplace(client->Id,
                             std::make_shared<EquipmentCategoryData>(client, moduleCategory->DefaultView()));
        _categories.push_back(client);
    }
    if (module)
        for (const auto& category : module->Categories) {
            if (!category) continue;
            for (const auto& visual : category->Equipments) {
                if (!visual) continue;
                if (!_visualMap.emplace(visual->Id, visual).second)
                    throw std::invalid_argument("EquipmentManager: two equipment configs " + visual->Id);
            }
        }
    const auto& statics = *_dependencies.staticConfigs;
    // The key is the id together with its level, so each level of a piece has its own entry;
    // MakeEquipment builds the same key to find them.
    for (const auto& record : statics.GetAll<EquipmentData::EquipmentStatic>())
        if (!_staticMap.emplace(record->StaticId.ToString(), record).second)
            throw std::invalid_argument("EquipmentManager: two equipment records " +
                                        record->StaticId.ToString());

    auto& inventory = _dependencies.playerInfo->Inventory();
    _perkProgress = statics.Get<GameShared::Static::Core::PerkProgressStatic>();
    // Entry 0 holds the price of leaving level 1, entry 1 that of leaving level 2, and so on;
    // GetUpgradePriceByLevel relies on this order.
    for (const auto& price : _perkProgress->UpgradePriceByLevel) {
        std::vector<Items::InventoryItemPair> pairs;
        for (const auto& item : price.Items) pairs.emplace_back(item);
        // One unit of the constant item is part of each level's price, on top of the configured
        // items.
        pairs.emplace_back(UpgradeEquipmentConstantPrice, 1);
        for (const auto& pair : pairs) {
            // An item that occurs in several prices is listed once as a currency. The constant
            // item, for instance, is in all of them but is added only with the first.
            const bool known = std::any_of(_upgradeEquipmentCurrency.begin(), _upgradeEquipmentCurrency.end(),
                                           [&](const auto& item) { return item->Id() == pair.Id(); });
            if (!known) _upgradeEquipmentCurrency.push_back(inventory.GetItemOrCreate(pair.Id()));
        }
        _upgradePrices.push_back(std::move(pairs));
    }
    _fuseEquipmentCurrency = inventory.GetItemOrCreate(FuseItemId);

    // Without a cached record the start goes on with a default one, so the manager still announces
    // its state.
    GameShared::User::Data::PlayerProgressDto record;
    if (const auto cached = _dependencies.environment->PlayerProgressDto()) record = *cached;
    co_await InitializeData(std::move(record));
}

void EquipmentManager::Dispose() {
    // Pieces share ownership of their category, so the data may outlive this map, but with its
    // unlock conditions disposed. Later lookups by id log an error and find nothing.
    for (auto& [id, category] : _categoryMap) category->Dispose();
    _categoryMap.clear();
}

// ---- synchronisation ----

EquipmentManager::EquipmentPtr EquipmentManager::MakeEquipment(const IdLevel& idLevel,
                                                               std::optional<std::uint32_t> id) const {
    EquipmentData::Sources sources;
    // Collects the records from level 1 upwards and stops at the first gap, so that index + 1 is
    // the level. With records for levels 1, 2 and 4 only two are taken, and a request for level 4
    // is refused below.
    for (std::int32_t level = 1; level <= EquipmentData::GlobalMaxLevel; ++level) {
        const auto found = _staticMap.find(IdLevel(idLevel.StaticId, level).ToString());
        if (found == _staticMap.end()) break;
        sources.levelStatics.push_back(found->second);
    }
    if (idLevel.Level < 1 || static_cast<std::size_t>(idLevel.Level) > sources.levelStatics.size()) {
        Engine::Debug::LogError("EquipmentManager: no equipment record " + idLevel.ToString());
        return nullptr;
    }
    sources.config = GetEquipmentConfig(idLevel.StaticId);
    if (!sources.config) return nullptr;
    const auto& slot = sources.levelStatics[static_cast<std::size_t>(idLevel.Level - 1)]->Slot;
    // An unknown category is logged but doesn't stop the piece from being made; its Category is
    // then null. A missing record or visual configuration does stop it.
    sources.category = GetEquipmentCategory(slot);
    return std::make_shared<EquipmentData>(idLevel.StaticId, idLevel.Level, std::move(sources), id);
}

Tasks::Task<void> EquipmentManager::InitializeData(GameShared::User::Data::PlayerProgressDto progress) {
    auto self = shared_from_this();
    bool added = false;
    // Each record is matched by server id first, then against a piece of the same static id still
    // waiting for one, and only then becomes a new piece. Without the second step a reward given
    // locally would appear twice once the server lists it. A waiting piece that takes an id no
    // longer waits, so two records of the same static id settle two different pieces.
    for (const auto& record : progress.Inventory.Equipment) {
        const auto held = std::find_if(_pieces.begin(), _pieces.end(), [&](const EquipmentPtr& piece) {
            return piece->HasId() && piece->Id() == record.Id;
        });
        if (held != _pieces.end()) continue;
        const auto waiting = std::find_if(_pieces.begin(), _pieces.end(), [&](const EquipmentPtr& piece) {
            return !piece->HasId() && piece->StaticId() == record.StaticId.StaticId.Str();
        });
        if (waiting != _pieces.end()) {
            (*waiting)->SetId(record.Id);
            continue;
        }
        if (auto piece = MakeEquipment(record.StaticId, record.Id)) {
            _pieces.push_back(std::move(piece));
            added = true;
        }
    }
    if (added) CopyInventory();
    // A piece the record lists nothing for waits for a later record rather than making every pass ask again.
    _parked.clear();
    for (const auto& piece : _pieces) {
        if (piece->HasId()) continue;
        Engine::Debug::LogWarning("EquipmentManager: the server lists no " + piece->StaticId() +
                                  "; it waits without an id for the next synchronisation");
        // The raw pointer serves as an identity key: the set is only asked whether it contains a
        // piece.
        _parked.insert(piece.get());
    }

    // Only the server's deck is worn: a piece left out of it is not worn any more.
    for (const auto& piece : _pieces) piece->IsActive.SetValue(false);
    _wornBySlot.clear();
    // The first piece named for a slot wins. If the deck is 7, 9 and both belong to the same slot,
    // 7 is worn and 9 is only logged. Ids that match no held piece are skipped.
    for (const auto id : progress.Inventory.EquipmentDeck) {
        const auto found = std::find_if(_pieces.begin(), _pieces.end(), [&](const EquipmentPtr& piece) {
            return piece->HasId() && piece->Id() == id;
        });
        if (found == _pieces.end()) {
            Engine::Debug::LogWarning(
                Engine::Format("EquipmentManager: the worn set names {0}, which is not owned", id));
            continue;
        }
        const auto& slot = (*found)->Static().Slot;
        if (_wornBySlot.contains(slot)) {
            Engine::Debug::LogWarning(
                Engine::Format("EquipmentManager: the worn set names a second piece {0} for {1}", id, slot));
            continue;
        }
        (*found)->IsActive.SetValue(true);
        _wornBySlot[slot] = *found;
    }
    // The active lists are rebuilt before the announcement, so that listeners find the new set.
    // The check for non-removable categories comes last because it needs _wornBySlot complete.
    RecomputeActive();
    InvokeEquipmentUpdated();
    co_await CheckActiveEquipment();
}

void EquipmentManager::RecomputeActive() {
    _activeEquipment.clear();
    _activeEquipmentLevels.clear();
    // Both lists are filled in the same pass, so entry i of the levels belongs to entry i of the
    // pieces. The levels are copies, which is why an upgrade has to call this again.
    for (const auto& piece : _equipmentInventory) {
        if (!piece->IsActive.Value()) continue;
        _activeEquipment.push_back(piece);
        _activeEquipmentLevels.push_back(piece->CurrentIdLevel());
    }
}

void EquipmentManager::InvokeEquipmentUpdated() {
    // Listeners are called before the player model receives the new customization.
    OnEquipmentUpdated.Invoke();
    _dependencies.playerInfo->SetCustomizationEquipment(ActiveEquipmentLevels());
}

Tasks::Task<void> EquipmentManager::SynchronizeEquipment() {
    auto self = shared_from_this();
    // Counts instead of flagging, because synchronisations nest: the check at the end of
    // InitializeData may wear a piece, and a refusal of that starts another one inside this one.
    ++_synchronizing;
    // The exception is carried out of the handler so that the counter goes down on failure too.
    // Left raised, it would stop UpdateEquipmentIds from ever fetching ids again.
    std::exception_ptr error;
    try {
        auto progress = co_await _dependencies.environment->GetProgressAsync();
        co_await InitializeData(std::move(progress));
    } catch (...) {
        error = std::current_exception();
    }
    --_synchronizing;
    if (error) std::rethrow_exception(error);
}

Tasks::Task<void> EquipmentManager::UpdateEquipmentIds() {
    auto self = shared_from_this();
    // One synchronisation per pass: the pass's own check must not start another.
    if (_synchronizing > 0) co_return;
    // A parked piece was already absent from the latest record, so it alone doesn't cause a fetch.
    // A newly given reward has no id and isn't parked, so it does.
    const bool missing = std::any_of(_pieces.begin(), _pieces.end(), [&](const EquipmentPtr& piece) {
        return !piece->HasId() && !_parked.contains(piece.get());
    });
    if (missing) co_await SynchronizeEquipment();
}

std::vector<EquipmentManager::EquipmentPtr> EquipmentManager::ParkedEquipment() const {
    std::vector<EquipmentPtr> parked;
    for (const auto& piece : _pieces)
        if (_parked.contains(piece.get())) parked.push_back(piece);
    return parked;
}

Tasks::Task<void> EquipmentManager::CheckActiveEquipment() {
    auto self = shared_from_this();
    co_await UpdateEquipmentIds();
    // Iterates over a copy, because wearing a piece suspends and may synchronise, which can change
    // the inventory under the loop.
    const auto snapshot = _equipmentInventory;
    for (const auto& piece : snapshot) {
        if (piece->IsActive.Value()) continue;
        const auto& category = piece->Category();
        if (!category || !category->Config().NonRemovable) continue;
        // Asked again for each piece, so a category gets at most one: with two unworn pieces in an
        // empty non-removable category, the first is put on and the second then finds the slot
        // taken.
        if (ActiveEquipmentByCategory(category->Id())) continue;
        co_await ChangeEquipmentStatus(piece, true);
    }
}

// ---- the worn set ----

Tasks::Task<void> EquipmentManager::ChangeEquipmentStatus(EquipmentPtr equipment, bool active) {
    auto self = shared_from_this();
    if (!equipment) co_return;
    // Asking for the state the piece already has is logged as an error and sends nothing to the
    // server.
    if (equipment->IsActive.Value() == active) {
        Engine::Debug::LogError(Engine::Format(
            "Equipment {0} already {1}",
            equipment->HasId() ? std::to_string(equipment->Id()) : equipment->StaticId(), active));
        co_return;
    }
    // The slot is also the category's id, which lets ActiveEquipmentByCategory look in _wornBySlot
    // directly.
    const std::string slot = equipment->Static().Slot;
    if (active) {
        const auto worn = _wornBySlot.find(slot);
        if (worn != _wornBySlot.end() && worn->second) {
            // A copy, so the old piece stays valid for its listeners whatever happens to the map
            // entry.
            auto previous = worn->second;
            previous->IsActive.SetValue(false);
            OnEquipmentDeactivated.Invoke(previous);
        }
        _wornBySlot[slot] = equipment;
    } else {
        // Leaves before anything is changed. A piece of a non-removable category comes off only by
        // putting another one on in the same slot.
        if (equipment->Category() && equipment->Category()->Config().NonRemovable) co_return;
        _wornBySlot.erase(slot);
        OnEquipmentDeactivated.Invoke(equipment);
    }
    equipment->IsActive.SetValue(active);
    // The local state is complete before the request below, which sends the rebuilt active list;
    // the screen doesn't wait for the server's answer.
    RecomputeActive();
    if (active) OnEquipmentActivated.Invoke(equipment);

    std::exception_ptr error;
    try {
        std::vector<std::uint32_t> ids;
        // Id throws for a worn piece that has no server id yet. Inside the try this is handled
        // like a refusal, and the synchronisation that follows may supply the id.
        for (const auto& piece : _activeEquipment) ids.push_back(piece->Id());
        co_await _dependencies.environment->SelectEquipmentDeckAsync(std::move(ids));
    } catch (...) {
        error = std::current_exception();
    }
    // Handled outside the catch block because a handler can't contain co_await. The
    // synchronisation puts the server's deck back in place of the local change; if it fails as
    // well, its exception goes to the caller and the update below is not announced.
    if (error) {
        Engine::Debug::LogError("EquipmentManager: the worn set was not accepted: " + ErrorText(error));
        co_await SynchronizeEquipment();
    }
    InvokeEquipmentUpdated();
}

EquipmentManager::EquipmentPtr EquipmentManager::ActiveEquipmentByCategory(
    const std::string& categoryId) const {
    const auto found = _wornBySlot.find(categoryId);
    return found == _wornBySlot.end() ? nullptr : found->second;
}

// ---- upgrades ----

Tasks::Task<std::int32_t> EquipmentManager::TryUpgradeEquipment(EquipmentPtr equipment, bool useTutorial,
                                                                bool useFuse) {
    auto self = shared_from_this();
    if (!equipment) throw std::invalid_argument("TryUpgradeEquipment without a piece");
    // The request needs a server id. If the synchronisation brings none, Id throws inside the try
    // below and the upgrade ends as a failed one.
    if (!equipment->HasId()) co_await SynchronizeEquipment();
    const std::int32_t levelBefore = equipment->Level.Value();
    std::int32_t newLevel = levelBefore;
    std::exception_ptr error;
    try {
        newLevel = co_await _dependencies.environment->TryUpgradeEquipmentAsync(equipment->Id(), useTutorial,
                                                                                useFuse);
    } catch (...) {
        error = std::current_exception();
    }
    // A failed request charges nothing locally. The state is fetched again first, and then the
    // caller gets the original exception, unless the synchronisation throws its own.
    if (error) {
        Engine::Debug::LogError("EquipmentManager: the upgrade of " + equipment->StaticId() +
                                " failed: " + ErrorText(error));
        co_await SynchronizeEquipment();
        std::rethrow_exception(error);
    }

    // The price goes by the level before the upgrade: going from 2 to 3 costs what entry 1 of
    // _upgradePrices holds. The fuse is added on top when it was used.
    auto price = GetUpgradePriceByLevel(levelBefore);
    if (useFuse) price.push_back(FuseEquipmentPrice());
    auto& inventory = _dependencies.playerInfo->Inventory();
    // The server has taken the price; a local shortfall only means the inventory is behind it.
    if (inventory.ContainsItems(price))
        inventory.RemoveItems(price);
    else
        Engine::Debug::LogError("EquipmentManager: the upgrade price of " + equipment->StaticId() +
                                " is not held; the inventory is left as it is");

    if (newLevel >= 1 && static_cast<std::size_t>(newLevel) <= equipment->LevelStatics().size())
        equipment->Level.SetValue(newLevel);
    else
        Engine::Debug::LogError(
            Engine::Format("EquipmentManager: {0} has no record of the level {1} the server gave",
                           equipment->StaticId(), newLevel));
    // Needed even though the worn set is the same, because the active levels are stored by value
    // and still hold the old level.
    RecomputeActive();
    InvokeEquipmentUpdated();
    co_return newLevel;
}

float EquipmentManager::GetUpgradeChanceByLevel(std::int32_t level) const {
    const auto& chances = _perkProgress ? _perkProgress->ConfigChancesByLevel : std::vector<float>{};
    // Indexed by the level itself, so level 2 reads the third entry and 0 is accepted. Prices are
    // stored one lower, at level - 1. An incorrect level throws here, while the price lookup logs
    // it and returns an empty list.
    if (level < 0 || static_cast<std::size_t>(level) >= chances.size())
        throw std::out_of_range(Engine::Format("GetUpgradeChanceByLevel for incorrect level {0}", level));
    return chances[static_cast<std::size_t>(level)];
}

std::vector<Items::InventoryItemPair> EquipmentManager::GetUpgradePriceByLevel(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > _upgradePrices.size()) {
        Engine::Debug::LogError(Engine::Format("GetUpgradePriceByLevel for incorrect level {0}", level));
        return {};
    }
    return _upgradePrices[static_cast<std::size_t>(level - 1)];
}

// ---- screens ----

Tasks::Task<void> EquipmentManager::OpenEquipmentPopupView(std::string categoryId) {
    auto self = shared_from_this();
    // Missing ids are fetched behind the loading overlay before the popup opens, since wearing or
    // upgrading a piece from it needs them.
    co_await _dependencies.environment->ShowLoadingWhileExecuting(UpdateEquipmentIds());
    _dependencies.screens->ShowEquipmentPopup(*this, categoryId);
}

void EquipmentManager::TryOpenEquipmentUpgradePopup(EquipmentPtr equipment) {
    // A piece at its maximum level, which includes one whose level has no skill, opens nothing.
    if (!equipment || equipment->IsMaxLevel()) return;
    _dependencies.screens->ShowEquipmentUpgradePopup(std::move(equipment));
}

void EquipmentManager::OpenEquipmentDatabasePopup() {
    std::vector<EquipmentPtr> pieces;
    for (const auto& record : _dependencies.staticConfigs->GetAll<EquipmentData::EquipmentStatic>())
        if (auto piece = MakeEquipment(record->StaticId, 0u)) pieces.push_back(std::move(piece));
    _dependencies.screens->ShowEquipmentDatabasePopup(std::move(pieces));
}

void EquipmentManager::OpenEquipmentInfoPopup(EquipmentPtr equipment, bool interactable) {
    if (!equipment) return;
    _dependencies.screens->ShowEquipmentInfoPopup(std::move(equipment), interactable);
}

// ---- lookups ----

std::vector<std::shared_ptr<const EquipmentManager::CategoryClientConfig>> EquipmentManager::Categories()
    const {
    // Lists what the client configuration has, including categories that Initialize left out for
    // want of module data; GetEquipmentCategory finds nothing for those.
    std::vector<std::shared_ptr<const CategoryClientConfig>> categories;
    for (const auto& category : _dependencies.clientConfig.Categories)
        if (category) categories.push_back(category);
    return categories;
}

bool EquipmentManager::IsAvailableEquipment(const std::string& categoryId) const {
    const auto category = GetEquipmentCategory(categoryId);
    // An unknown category has no conditions that could unlock it.
    if (!category) return false;
    return category->UnlockConditions().IsAvailable();
}

bool EquipmentManager::HasEquipmentForCategory(const std::string& categoryId) const {
    // Counts any held piece of the slot, worn or not and with or without a server id.
    return std::any_of(_pieces.begin(), _pieces.end(),
                       [&](const EquipmentPtr& piece) { return piece->Static().Slot == categoryId; });
}

bool EquipmentManager::HasEquipment(const std::string& staticId) const {
    // The static id carries no level, so a piece held at any level counts.
    return std::any_of(_pieces.begin(), _pieces.end(),
                       [&](const EquipmentPtr& piece) { return piece->StaticId() == staticId; });
}

std::shared_ptr<EquipmentCategoryData> EquipmentManager::GetEquipmentCategory(
    const std::string& categoryId) const {
    const auto found = _categoryMap.find(categoryId);
    if (found != _categoryMap.end()) return found->second;
    Engine::Debug::LogError("Equipment category config " + categoryId + " not found");
    return nullptr;
}

std::shared_ptr<const EquipmentConfig> EquipmentManager::GetEquipmentConfig(
    const std::string& staticId) const {
    const auto found = _visualMap.find(staticId);
    if (found != _visualMap.end()) return found->second;
    Engine::Debug::LogError("Equipment config " + staticId + " not found");
    return nullptr;
}

// ---- rewards ----

EquipmentManager::EquipmentPtr EquipmentManager::TryGetEquipmentFromItem(const std::string& itemId) {
    // The item id has to include the level, in the form IdLevel::ToString gives. Other items are
    // an ordinary case and return nullptr without a log entry. The piece made has no server id and
    // isn't added to the player's.
    if (!_staticMap.contains(itemId)) return nullptr;
    return MakeEquipment(IdLevel::FromString(itemId));
}

void EquipmentManager::GiveRewardEquipment(const EquipmentPtr& equipment) {
    if (!equipment) return;
    // No request is made here. A piece without an id is picked up by the next UpdateEquipmentIds,
    // and InitializeData then gives it the id of a matching record.
    _pieces.push_back(equipment);
    CopyInventory();
    InvokeEquipmentUpdated();
}

// ---- developer operations ----
#if RV_DEVELOPER_COMMANDS

Tasks::Task<void> EquipmentManager::CheatAddEquipment(IdLevel idLevel) {
    auto self = shared_from_this();
    std::optional<std::uint32_t> added;
    std::exception_ptr error;
    try {
        added = co_await _dependencies.environment->CheatAddEquipmentAsync(idLevel);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        Engine::Debug::LogError("EquipmentManager: adding " + idLevel.ToString() +
                                " failed: " + ErrorText(error));
        co_await SynchronizeEquipment();
        co_return;
    }
    // The request can succeed without naming an id; nothing is added then, as the new piece could
    // not be tied to a server record.
    if (!added) {
        Engine::Debug::LogError("Added equipment ID is null");
        co_return;
    }
    if (auto piece = MakeEquipment(idLevel, *added)) {
        _pieces.push_back(std::move(piece));
        CopyInventory();
        InvokeEquipmentUpdated();
    }
}

Tasks::Task<void> EquipmentManager::CheatRemoveEquipment(std::uint32_t id) {
    auto self = shared_from_this();
    std::exception_ptr error;
    try {
        co_await _dependencies.environment->CheatRemoveEquipmentAsync(id);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        Engine::Debug::LogError(
            Engine::Format("EquipmentManager: removing {0} failed: {1}", id, ErrorText(error)));
        co_await SynchronizeEquipment();
        co_return;
    }
    // Searched only after the request, because _pieces may have changed while it was suspended and
    // an earlier iterator could be invalid. The piece may also be gone by then.
    const auto found = std::find_if(_pieces.begin(), _pieces.end(), [&](const EquipmentPtr& piece) {
        return piece->HasId() && piece->Id() == id;
    });
    if (found == _pieces.end()) co_return;
    _pieces.erase(found);
    CopyInventory();
    InvokeEquipmentUpdated();
}

Tasks::Task<void> EquipmentManager::TryAddUniqEquipment(std::string staticId) {
    auto self = shared_from_this();
    // A piece held at any level prevents the addition; otherwise it is added at level 1.
    if (HasEquipment(staticId)) co_return;
    co_await CheatAddEquipment(IdLevel(staticId, 1));
}

Tasks::Task<void> EquipmentManager::TryAddUniqClanEquipment(std::string rewardId) {
    auto self = shared_from_this();
    const auto items = _dependencies.environment->TryGetSpecificReward(Items::InventoryItemPair(rewardId, 1));
    if (!items) co_return;
    // The temporary piece serves to pick out the equipment among the reward's items and to get its
    // static id. The level in the item id is not carried over: an item of level 3 is added at
    // level 1, and only if no piece with that static id is held.
    for (const auto& item : *items)
        if (auto piece = TryGetEquipmentFromItem(item.Id())) co_await TryAddUniqEquipment(piece->StaticId());
}

Tasks::Task<void> EquipmentManager::CheatAddLocationEquipment(std::string locationId) {
    auto self = shared_from_this();
    // The first location gives fixed pieces, while the other two go through a clan reward that may
    // resolve to several items. Any other location id does nothing.
    if (locationId == "location1") {
        for (const char* id : {EquipGhoulJacket, EquipGhoulPants, EquipGhoulBoots})
            co_await TryAddUniqEquipment(id);
    } else if (locationId == "location2_00") {
        co_await TryAddUniqClanEquipment(ClanSpecificGlasses);
    } else if (locationId == "location2_01") {
        co_await TryAddUniqClanEquipment(ClanSpecificBelt);
    }
}
#endif

}  // namespace Gameplay::Equipment
