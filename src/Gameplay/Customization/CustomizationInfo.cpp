/*
 * Holds one character's look: name, clan, entity, sect, level, equipment and the modifier chosen
 * for each customization. While Built() is false, received records are stored as they came and
 * handed back unchanged. Otherwise the registry resolves clan and entity, and
 * SetDefaultCustomization makes one EntityCustomizationInfo per customization of the selected
 * entity. A change of clan or entity id triggers that rebuild through the observables, so stored
 * modifiers have to be applied after the ids. In the built state, changes reach listeners through
 * Raise, which stays silent until _initialized is set.
 */
#include "Gameplay/Customization/CustomizationInfo.h"

#include <algorithm>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Random.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/ICustomizationRegistry.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Network/GameShared/Room/Data/RoomPlayerFullInfo.h"

namespace Gameplay::Customization {

using WireCustomizationData = GameShared::User::Data::CustomizationData;
using GameShared::User::Data::RivuruvCustomization;

// Both handlers capture this, so the object must stay at the address where it was constructed.
CustomizationInfo::CustomizationInfo(RegistrySource registry, Engine::RandomSource* random)
    : _registry(std::move(registry)), _random(random) {
    _clanChanged = ClanIdObservable.OnValueChanged.Subscribe([this](const int&) { OnClanChanged(); });
    _entityChanged = EntityIdObservable.OnValueChanged.Subscribe([this](const int&) { OnEntityChanged(); });
}

CustomizationInfo::~CustomizationInfo() = default;

// Decides whether another player's look can use the registry: the clan has to be among the enabled
// ones and contain the entity. If there is no live registry, or either check fails, the look is
// made without a registry source, so later setters don't try to resolve ids that this session
// can't show.
std::shared_ptr<CustomizationInfo> CustomizationInfo::ForOtherPlayer(const RegistrySource& registry,
                                                                     int clanId, int entityId) {
    const auto live = registry ? registry() : nullptr;
    if (!live) return std::make_shared<CustomizationInfo>();
    const auto& clans = live->AvailableClanConfigs();
    const auto clan = std::find_if(clans.begin(), clans.end(), [&](const std::shared_ptr<ClanConfig>& c) {
        return c && c->id == clanId;
    });
    if (clan == clans.end() || !(*clan)->EntityByID(entityId)) return std::make_shared<CustomizationInfo>();
    return std::make_shared<CustomizationInfo>(registry);
}

// The returned function looks the controller up anew on each call instead of holding it, so a look
// follows the current session and gets null when there is none. A controller without clan configs
// counts as no registry.
CustomizationInfo::RegistrySource CustomizationInfo::SessionRegistry() {
    return []() -> std::shared_ptr<const ICustomizationRegistry> {
        auto controller = GameplayFlow::TryGameplayService<CustomizationController>();
        if (controller && controller->ClanConfigs().empty()) return nullptr;
        return controller;
    };
}

// Wire sects count from 0 while sect ids count from 1, with 0 meaning no sect. A wire value of 2
// therefore becomes id 3 here, and RivuruvSect() turns it back into 2.
std::shared_ptr<CustomizationInfo> CustomizationInfo::FromRoomPlayer(
    const GameShared::Room::Data::RoomPlayerFullInfo& info, RegistrySource registry) {
    auto look = ForOtherPlayer(registry, static_cast<int>(info.Clan), static_cast<int>(info.Gender));
    look->SetCustomizationData(info.Name, static_cast<int>(info.Clan), static_cast<int>(info.Gender),
                               static_cast<int>(info.Sect) + 1, info.Level, info.Customization,
                               info.VipCategory, info.Equipment, true);
    return look;
}

void CustomizationInfo::SetCustomizationData(const std::string& name, int clanId, int entityId, int sectId,
                                             int level,
                                             const std::optional<RivuruvCustomization>& customization,
                                             std::optional<GameShared::User::Data::VipCategory> vipCategory,
                                             const std::vector<GameShared::Config::IdLevel>& equipment,
                                             bool initialized) {
    // Nothing is rebuilt in this state, so the records and equipment are stored before the
    // observables fire, and their subscribers already see the new data. The closing _changed call
    // goes out directly, whatever _initialized says.
    if (!Built()) {
        _customization = customization;
        _equipment = equipment;
        _initialized = initialized;
        ClanIdObservable.SetValue(clanId);
        EntityIdObservable.SetValue(entityId);
        SectIdObservable.SetValue(sectId);
        LevelObservable.SetValue(level);
        _vipCategory.SetValue(vipCategory);
        _name.SetValue(name);
        _changed.Invoke();
        return;
    }
    _initialized = initialized;
    // The order matters: the base data rebuilds _customizations with default modifiers, so
    // applying the stored modifiers earlier would lose them.
    SetBaseCustomizationData(name, clanId, entityId, sectId, level);
    SetCustomizationEquipment(equipment);
    SetRivuruvCustomizationData(customization);
    _vipCategory.SetValue(vipCategory);
}

void CustomizationInfo::SetBaseCustomizationData(const std::string& name, int clanId, int entityId,
                                                 int sectId, int level) {
    _name.SetValue(name);
    // Clan goes before entity. If the new clan lacks the old entity id, OnClanChanged picks a
    // random entity, and the next line then replaces that pick with the requested one.
    ClanIdObservable.SetValue(clanId);
    EntityIdObservable.SetValue(entityId);
    SectIdObservable.SetValue(sectId);
    SetCustomizationLevel(level);
    // Rebuilds explicitly, so the modifiers return to their defaults without relying on the id
    // handlers having fired.
    if (Built()) SetDefaultCustomization();
}

void CustomizationInfo::SetRivuruvCustomizationData(
    const std::optional<RivuruvCustomization>& rivuruvCustomization) {
    // No stored look means leave everything as it is, not reset to defaults.
    if (!rivuruvCustomization) return;
    if (!Built()) {
        _customization = rivuruvCustomization;
        _changed.Invoke();
        return;
    }
    const auto& records = rivuruvCustomization->Customizations;
    // Walks the look's own customizations, not the records: a record with an unknown customization
    // id is ignored, and with duplicate ids the first one wins. A customization without a record,
    // or whose modifier id is unknown, goes back to its default modifier, so no earlier choice
    // survives.
    for (const auto& entity : _customizations) {
        const auto record =
            std::find_if(records.begin(), records.end(), [&](const WireCustomizationData& data) {
                return data.CustomizationId.Str() == entity->Customization().Id();
            });
        auto modifier = record != records.end()
                            ? entity->Customization().ModifierById(record->ModifierId.Str())
                            : nullptr;
        if (!modifier) {
            entity->SelectDefaultModifier();
            continue;
        }
        // Select comes first, so the options are fetched and filled with the new modifier already
        // in place.
        entity->Select(modifier);
        if (!record->ModifierOptions.empty() && entity->ModifierOptions())
            entity->ModifierOptions()->SetData(record->ModifierOptions);
    }
}

// In the built state an unchanged level returns early, and a new one is announced through
// LevelObservable alone, without Raise.
void CustomizationInfo::SetCustomizationLevel(int level) {
    if (!Built()) {
        LevelObservable.SetValue(level);
        _changed.Invoke();
        return;
    }
    if (level == Level()) return;
    Engine::Debug::Log(Engine::Format("SetCustomizationLevel {0}", level));
    LevelObservable.SetValue(level);
}

void CustomizationInfo::SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) {
    _equipment = equipment;
    if (!Built()) {
        _changed.Invoke();
        return;
    }
    // Receiving equipment marks the look as initialized, which lets this Raise and later ones
    // through.
    _initialized = true;
    Raise({});
}

std::string CustomizationInfo::VisualId() const {
    const auto* entity = SelectedEntity();
    return entity ? entity->characterVisual : std::string();
}

// Built looks give one record per customization, in list order. ModifierId keeps its initial value
// when nothing is selected, and ModifierOptions is filled only when the options produce data.
std::vector<WireCustomizationData> CustomizationInfo::GetCustomizationData() const {
    if (!Built())
        return _customization ? std::vector<WireCustomizationData>(_customization->Customizations)
                              : std::vector<WireCustomizationData>{};
    std::vector<WireCustomizationData> data;
    data.reserve(_customizations.size());
    for (const auto& entity : _customizations) {
        WireCustomizationData record;
        record.CustomizationId = entity->Customization().Id();
        if (const auto& modifier = entity->SelectedModifier()) record.ModifierId = modifier->Id();
        if (const auto& options = entity->ModifierOptions()) {
            auto wire = options->GetData();
            if (!wire.empty()) record.ModifierOptions = std::move(wire);
        }
        data.push_back(std::move(record));
    }
    return data;
}

// Reverses the shift made in FromRoomPlayer: id 3 gives 2, while ids 0 and 1 both give 0, so "no
// sect" can't be told from the first sect on the wire. The mask keeps the low byte.
GameShared::User::Data::RivuruvSect CustomizationInfo::RivuruvSect() const {
    const int sect = SectId() > 0 ? SectId() - 1 : 0;
    return static_cast<GameShared::User::Data::RivuruvSect>(sect & 0xFF);
}

std::shared_ptr<const ICustomizationRegistry> CustomizationInfo::Registry() const {
    return _registry ? _registry() : nullptr;
}

std::vector<std::shared_ptr<ClanConfig>> CustomizationInfo::AvailableClans() const {
    const auto registry = Registry();
    return registry ? registry->AvailableClanConfigs() : std::vector<std::shared_ptr<ClanConfig>>{};
}

std::shared_ptr<ClanConfig> CustomizationInfo::SelectedClan() const {
    const auto registry = Registry();
    return registry ? registry->ClanByID(ClanId()) : nullptr;
}

// Without a built look the entity comes from the static catalogue, so VisualId can still answer
// when there is no registry.
const ClanEntityConfig* CustomizationInfo::SelectedEntity() const {
    if (!Built()) return BloodlineCatalogue::ClanEntity(ClanId(), EntityId());
    const auto clan = SelectedClan();
    return clan ? clan->EntityByID(EntityId()) : nullptr;
}

const SectConfig* CustomizationInfo::SelectedSect() const {
    const auto registry = Registry();
    return registry ? registry->SectById(SectId()).get() : nullptr;
}

const ClanEntityConfig* CustomizationInfo::DefaultEntity() const {
    const auto registry = Registry();
    const auto clan = registry ? registry->ClanByID(0) : nullptr;
    return clan ? clan->EntityByID(0) : nullptr;
}

EntityCustomizationInfo* CustomizationInfo::CustomizationByID(const std::string& id) const {
    for (const auto& entity : _customizations)
        if (entity->Customization().Id() == id) return entity.get();
    return nullptr;
}

// Skips customizations that are not available or have no subcategory. The pointers are borrowed
// from _customizations and dangle after the next SetDefaultCustomization, so don't keep them
// across a clan or entity change.
std::vector<EntityCustomizationInfo*> CustomizationInfo::CategoryCustomizations(
    const std::string& categoryId) const {
    std::vector<EntityCustomizationInfo*> found;
    for (const auto& entity : _customizations) {
        if (!entity->Customization().Available()) continue;
        const auto sub = entity->Customization().SubCategory();
        if (sub && sub->CategoryId() == categoryId) found.push_back(entity.get());
    }
    return found;
}

void CustomizationInfo::ResetCustomization(const std::string& categoryId) {
    for (auto* entity : CategoryCustomizations(categoryId)) entity->SelectDefaultModifier();
    Raise({});
}

// Draws go through RandomIndex, so a random source passed to the constructor governs them too.
// Unlike ResetCustomization, no general change is raised at the end; listeners depend on the
// relays of the single modifiers.
void CustomizationInfo::SetRandomCustomization(const std::string& categoryId) {
    for (auto* entity : CategoryCustomizations(categoryId))
        entity->Select(
            entity->Customization().GetFreeRandomModifier([this](int count) { return RandomIndex(count); }));
}

// Keeps a clan that is enabled and otherwise draws one from the enabled list. With allAvailable
// false, clans not open to random choice are left out; if no candidate remains, the id stays as it
// was.
void CustomizationInfo::ValidateClan(bool allAvailable) {
    const auto registry = Registry();
    if (!registry) return;
    const auto& available = registry->AvailableClanConfigs();
    const int clanId = ClanId();
    if (std::any_of(available.begin(), available.end(),
                    [&](const auto& clan) { return clan && clan->id == clanId; }))
        return;
    std::vector<int> candidates;
    for (const auto& clan : available)
        if (clan && (allAvailable || clan->RandomAvailable())) candidates.push_back(clan->id);
    if (candidates.empty()) return;
    ClanIdObservable.SetValue(
        candidates[static_cast<std::size_t>(RandomIndex(static_cast<int>(candidates.size())))]);
}

// An empty list of enabled sects leaves the id alone, as does drawing a null entry.
void CustomizationInfo::ValidateSect() {
    const auto registry = Registry();
    if (!registry) return;
    const auto& available = registry->AvailableSectConfigs();
    const int sectId = SectId();
    if (available.empty() || std::any_of(available.begin(), available.end(),
                                         [&](const auto& sect) { return sect && sect->id == sectId; }))
        return;
    const auto& chosen = available[static_cast<std::size_t>(RandomIndex(static_cast<int>(available.size())))];
    if (chosen) SectIdObservable.SetValue(chosen->id);
}

void CustomizationInfo::SetRandomEntity() {
    const auto clan = SelectedClan();
    if (!clan) return;
    std::vector<int> ids;
    for (const auto& entity : clan->Entities())
        if (entity) ids.push_back(entity->id);
    if (ids.empty()) return;
    EntityIdObservable.SetValue(ids[static_cast<std::size_t>(RandomIndex(static_cast<int>(ids.size())))]);
}

// The clamp keeps the result a valid index even if the source returns its upper bound: for count 3
// a draw of 3 becomes 2. count must be at least 1, which is why the callers that index a list
// return early when it is empty.
int CustomizationInfo::RandomIndex(int count) const {
    auto& random = _random ? *_random : Engine::Random::Default();
    return std::clamp(random.Range(0, count), 0, count - 1);
}

void CustomizationInfo::OnClanChanged() {
    if (!Built()) return;
    // An entity id the new clan lacks would make SetDefaultCustomization fall back to clan 0, so a
    // random entity of the new clan is chosen first.
    if (!SelectedEntity()) SetRandomEntity();
    SetDefaultCustomization();
    Raise({});
}

void CustomizationInfo::OnEntityChanged() {
    if (!Built()) return;
    SetDefaultCustomization();
    Raise({});
}

void CustomizationInfo::SetDefaultCustomization() {
    // Drops the relays before the ids can change, so the old customizations no longer report
    // through this look during the rebuild.
    _relays.clear();
    const auto* entity = SelectedEntity();
    if (!entity) {
        Engine::Debug::LogError("Selected entity is null. Set customization to ghoul");
        // The change handlers rebuild the look for the ghoul's first entity.
        ClanIdObservable.SetValue(0);
        EntityIdObservable.SetValue(0);
        entity = SelectedEntity();
    }
    std::vector<std::unique_ptr<EntityCustomizationInfo>> made;
    if (entity)
        for (const auto& customization : entity->Customizations())
            if (customization) made.push_back(std::make_unique<EntityCustomizationInfo>(customization));
    // Cleared again because the fallback above can re-enter this method through the change
    // handlers and fill _relays. The subscriptions must go before the next line destroys the
    // objects they belong to.
    _relays.clear();
    _customizations = std::move(made);
    for (const auto& info : _customizations)
        _relays.push_back(info->OnModifierChanged.Subscribe(
            [this](const CustomizationChangeData& change) { Raise(change); }));
    Raise({});
}

// Detailed listeners hear first, then the general ones. An empty change stands for the look as a
// whole rather than a single modifier.
void CustomizationInfo::Raise(const CustomizationChangeData& change) {
    if (!_initialized) return;
    CustomizationChanged.Invoke(change);
    _changed.Invoke();
}

// Unlike CategoryCustomizations this includes unavailable entries; the pointers are borrowed and
// last until the next rebuild.
std::vector<EntityCustomizationInfo*> CustomizationInfo::LookCustomizations() const {
    std::vector<EntityCustomizationInfo*> customizations;
    customizations.reserve(_customizations.size());
    for (const auto& customization : _customizations) customizations.push_back(customization.get());
    return customizations;
}

}  // namespace Gameplay::Customization
