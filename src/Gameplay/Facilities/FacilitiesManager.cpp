/*
 * Builds a tree of locations, zones and facilities from static data and runs the upgrade of one
 * facility level. Three vectors of unique_ptr own the tree, while its nodes refer to each other by
 * plain reference or pointer. An upgrade passes its guards, gets the spending confirmed, pays,
 * sends the request and sets the level; after that the closing of each popup starts the check for
 * the next, from facility to zone to location. Control leaves the class between these steps, so a
 * weak_ptr to _alive is tested before members are used again. Nothing can be looked up or opened
 * before Initialize.
 */
#include "Gameplay/Facilities/FacilitiesManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Lair/LairFacilityStatic.h"
#include "Network/GameShared/Static/Lair/LairZoneStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace Gameplay::Facilities {

using GameShared::Static::Lair::LairFacilityStatic;
using GameShared::Static::Lair::LairZoneStatic;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using ::UI::UIElements::Popups::ActionActivationConfirmPopupViewModel;
using ::UI::UIElements::Popups::DialogPopupViewModel;

namespace {

// A linear search in which the first match wins, so a later item with a duplicate id stays in the
// vector but is not found by id. The pointer returned is to the heap object, not the vector slot,
// so it survives growth of the vector.
template <class T>
T* FirstById(const std::vector<std::unique_ptr<T>>& items, const std::string& id) {
    for (const auto& item : items)
        if (item->Id() == id) return item.get();
    return nullptr;
}

}  // namespace

// Only stores the dependencies; Initialize distributes them later. The checks read _given because
// the parameter has already been moved from.
FacilitiesManager::FacilitiesManager(Dependencies dependencies) : _given(std::move(dependencies)) {
    if (!_given->environment) throw std::invalid_argument("FacilitiesManager needs an environment");
    if (!_given->screens) throw std::invalid_argument("FacilitiesManager needs the screen operations");
}

// Expires the token before any member is destroyed. After Dispose it is already empty and the
// reset does nothing.
FacilitiesManager::~FacilitiesManager() {
    _alive.reset();
}

// Also false before Initialize, since _environment is set only there.
bool FacilitiesManager::AvailableOnCurrentLocation() const {
    return _environment && _environment->IsFacilityBuildingEnabled();
}

void FacilitiesManager::Initialize() {
    if (_initialized) return;
    // Set before the work starts, so a build that failed is not tried again.
    _initialized = true;
    Dependencies dependencies = std::move(*_given);
    _given.reset();
    _staticConfigs = std::move(dependencies.statics);
    _clientConfig = dependencies.clientConfig;
    _moduleConfigs = std::move(dependencies.moduleConfig);
    _environment = std::move(dependencies.environment);
    _screens = std::move(dependencies.screens);
    _playerInfo = std::move(dependencies.playerInfo);
    _analyticManager = std::move(dependencies.analyticManager);
    _actorManager = std::move(dependencies.actorManager);
    // Tested only after the members are stored: even with an empty lair the environment and the
    // screens are in place, and AvailableOnCurrentLocation still answers.
    if (!_staticConfigs) {
        Engine::Debug::LogWarning("[FacilitiesManager] no static game data: the lair is empty");
        return;
    }
    if (!_playerInfo) {
        Engine::Debug::LogWarning("[FacilitiesManager] no player model: the lair is empty");
        return;
    }
    try {
        Build();
    } catch (const std::exception& error) {
        // A malformed record leaves no half-built lair behind.
        Engine::Debug::LogError(std::string("[FacilitiesManager] Initialize catch exception ") +
                                error.what());
        // The reverse of the build order, so no facility outlives the zone it was built with and
        // no zone its location.
        _facilities.clear();
        _zones.clear();
        _locations.clear();
    }
}

// Parents are built before children because each child takes a reference to its parent in the
// constructor. The downward lists are filled last, once all three vectors are complete.
void FacilitiesManager::Build() {
    const auto& zoneStatics = _staticConfigs->GetAll<LairZoneStatic>();
    // Zones naming the locations A, A, B give two locations, A then B: the second A is already
    // found and skipped.
    for (const auto& zoneStatic : zoneStatics)
        if (!FirstById(_locations, zoneStatic->Location))
            _locations.push_back(std::make_unique<LairLocation>(zoneStatic->Location));

    for (const auto& zoneStatic : zoneStatics) {
        const Configs::LairZoneVisualConfig* visual = nullptr;
        if (_moduleConfigs)
            visual = _moduleConfigs->GetZone(zoneStatic->StaticId);
        else
            Engine::Debug::LogError("LairZoneVisualConfig not found " + zoneStatic->StaticId);
        // The dereference relies on the loop above having made a location for every zone static,
        // and on that location's Id() being the name it was built with.
        _zones.push_back(std::make_unique<LairZone>(
            zoneStatic, visual, *FirstById(_locations, zoneStatic->Location), _actorManager));
    }

    for (const auto& facilityStatic : _staticConfigs->GetAll<LairFacilityStatic>()) {
        const std::string& zoneId = facilityStatic->LairZone.StaticId;
        LairZone* zone = GetZone(zoneId);
        // An unknown zone costs only this facility and the rest are still built, whereas an
        // exception empties the whole lair. Skipping here also means the player model is not asked
        // for an entry for it.
        if (!zone) {
            Engine::Debug::LogError("[FacilitiesManager] the facility " + facilityStatic->StaticId +
                                    " names no lair zone " + zoneId);
            continue;
        }
        const Configs::LairFacilityVisualConfig* visual = nullptr;
        if (zone->VisualConfig())
            visual = zone->VisualConfig()->GetFacility(facilityStatic->StaticId);
        else
            Engine::Debug::LogError("LairFacilityVisualConfig not found " + facilityStatic->StaticId);
        _facilities.push_back(std::make_unique<LairFacility>(
            facilityStatic, *zone, _playerInfo->GetOrCreateLairFacility(facilityStatic->StaticId), visual,
            _clientConfig.LevelMax));
    }

    // Matched by address, not by id. If two zones shared an id, GetZone would have given their
    // facilities to the first, and the second would get an empty list.
    for (const auto& zone : _zones) {
        std::vector<LairFacility*> facilities;
        for (const auto& facility : _facilities)
            if (&facility->Zone() == zone.get()) facilities.push_back(facility.get());
        zone->SetFacilities(std::move(facilities));
    }
    for (const auto& location : _locations) {
        std::vector<LairZone*> zones;
        for (const auto& zone : _zones)
            if (&zone->Location() == location.get()) zones.push_back(zone.get());
        location->SetZones(std::move(zones));
    }
}

LairLocation* FacilitiesManager::GetLocation(const std::string& id) const {
    return FirstById(_locations, id);
}

LairZone* FacilitiesManager::GetZone(const std::string& id) const {
    return FirstById(_zones, id);
}

LairFacility* FacilitiesManager::GetFacility(const std::string& id) const {
    return FirstById(_facilities, id);
}

void FacilitiesManager::OpenBuildingLocation(LairLocation& location) {
    if (_environment) _environment->ShowLairPopup(*this, location);
}

// The result tells whether the zone was available, not whether a popup appeared: with no
// environment it is still true.
bool FacilitiesManager::OpenBuildingZone(LairZone& zone) {
    if (!zone.IsAvailable()) {
        OpenBuildingBlockedInfo();
        return false;
    }
    if (_environment) _environment->ShowLairZonePopup(*this, zone);
    return true;
}

// Access depends on the zone's availability alone; the facility's own state is not looked at.
bool FacilitiesManager::OpenBuildingFacility(LairFacility& facility) {
    if (!facility.Zone().IsAvailable()) {
        OpenBuildingBlockedInfo();
        return false;
    }
    if (_environment) _environment->ShowLairFacilityPopup(*this, facility);
    return true;
}

void FacilitiesManager::OpenBuildingBlockedInfo() {
    if (!_screens) return;
    _screens->ShowInfoPopup("facility/building_blocked_popup_title", "facility/building_blocked_popup_text",
                            "facility/building_blocked_popup_button", nullptr);
}

// Starts the upgrade and drops its task, so the caller learns nothing of the outcome. Both
// references are used after suspension and must stay valid until then, which is why Dispose keeps
// the model objects.
void FacilitiesManager::UpgradeFacility(LairFacility& facility, LairFacilityLevel& level) {
    UpgradeFacilityInternal(facility, level).Forget();
}

Tasks::Task<void> FacilitiesManager::UpgradeFacilityInternal(LairFacility& facility,
                                                             LairFacilityLevel& level) {
    if (_isRequestsBlocked || !_environment || !_playerInfo) co_return;
    // A level above the configured maximum ends silently, before the blocked popup can be shown.
    // With LevelMax 5, level 5 goes on and level 6 stops here.
    if (level.Id() > _clientConfig.LevelMax) co_return;
    if (!level.IsAvailable()) {
        OpenBuildingBlockedInfo();
        co_return;
    }
    // A copy held across the confirmation, so the amount checked, shown and removed is the same
    // one.
    const std::vector<Items::InventoryItemPair> price = level.Price();
    if (!CheckActivateCost(level, price)) co_return;
    // Taken into the coroutine's own frame, because after a resume the manager, and _alive with
    // it, may be gone.
    const std::weak_ptr<bool> alive = _alive;
    const bool confirmed = co_await ConfirmSpendBlood(price);
    if (!Alive(alive) || !confirmed) co_return;
    // While the player was asked, another upgrade may have been sent or bought this level, or the blood
    // may have gone: the price is taken and the request sent only when it still stands.
    if (_isRequestsBlocked || !level.IsAvailable() || !_playerInfo->Inventory().ContainsItems(price))
        co_return;

    _playerInfo->Inventory().RemoveItems(price);
    const std::string facilityId = facility.Id();
    const std::int32_t number = level.Id();
    Engine::Debug::Log(Engine::Format("[FacilitiesManager] Upgrade {0} {1}", facilityId, number));
    // No suspension lies between the repeated check and this line, so no other upgrade can slip
    // in. From here a new call ends at the first guard, and one still waiting for its confirmation
    // ends at the repeated check.
    _isRequestsBlocked = true;
    std::string failure;
    try {
        co_await _environment->UpgradeLairFacilityAsync(facilityId, number);
        if (!Alive(alive)) co_return;
        if (_analyticManager)
            _analyticManager->FireEvent(AnalyticEventId::FacilityBuild,
                                        {{AnaliticParameterId::FacilityId, facilityId},
                                         {AnaliticParameterId::ZoneId, facility.Zone().Id()},
                                         {AnaliticParameterId::LocationId, facility.Zone().Location().Id()},
                                         {AnaliticParameterId::Level, number}});
        // Set only after the server has accepted, and before the popup, whose closing compares the
        // zone's level with this one.
        facility.SetLevel(number);
        // Comes before the announcement is shown, so this call cannot close it.
        _environment->HideCategories(::UI::uGUIManager::UICategory::CloseOnBuildFacility);
        _environment->ShowFacilityUpgradedPopup(facility, level, [this, alive, &facility, &level] {
            if (Alive(alive)) CheckZoneUpgraded(facility, level);
        });
    } catch (const std::exception& error) {
        // The handlers fill only a local, since the manager may be gone when the exception
        // arrives; members wait for the Alive test below.
        failure = std::string(error.what()) + "\n" + Engine::StackTrace();
    } catch (...) {
        failure = "unknown error\n" + Engine::StackTrace();
    }
    if (!Alive(alive)) co_return;
    if (!failure.empty()) Engine::Debug::Log("[FacilitiesManager] Upgrade catch exception " + failure);
    // Reached after success and failure alike, so a failed request can be tried again. The popup
    // is not awaited, so upgrades are already unblocked while it is open.
    _isRequestsBlocked = false;
}

bool FacilitiesManager::CheckActivateCost(LairFacilityLevel& level,
                                          const std::vector<Items::InventoryItemPair>& price) {
    if (_playerInfo && _playerInfo->Inventory().ContainsItems(price)) return true;
    if (!_environment) return false;
    // The dialog may be answered after the manager is gone, so the callback tests the token before
    // using this or level.
    const std::weak_ptr<bool> alive = _alive;
    _environment->ShowDialog(std::make_shared<DialogPopupViewModel>(
        DialogPopupViewModel::NoCurrencyTexts, nullptr, nullptr,
        [this, alive, &level] {
            if (Alive(alive)) ShowStore(level);
        },
        true, true, ::UI::UIElements::PopupHeaderIconType::Blood, false, false, false, false));
    return false;
}

Tasks::Task<bool> FacilitiesManager::ConfirmSpendBlood(std::vector<Items::InventoryItemPair> price) {
    if (!_playerInfo || !_environment) co_return false;
    if (_playerInfo->AutoConfirmLairUpgradesObstacles.Value()) co_return true;
    // Turns the popup's callbacks into something to await. The copies in both lambdas complete the
    // same task, and TrySetResult lets the first answer win: a close that follows a confirm does
    // not turn true into false.
    Tasks::TaskCompletionSource<bool> answer;
    // The callback holds the player itself instead of this, so it needs no Alive test.
    const std::shared_ptr<Player::PlayerInfo> player = _playerInfo;
    _environment->ShowConfirmPopup(std::make_shared<ActionActivationConfirmPopupViewModel>(
        "facility/lair_building_confirm_title", "facility/lair_building_confirm_subtitle",
        "facility/lair_building_confirm_remember", "facility/lair_building_confirm_confirm", std::move(price),
        [answer]() mutable { answer.TrySetResult(false); },
        [answer, player](bool remember) mutable {
            // Stored before the answer is given, so the setting is already on when the waiting
            // upgrade resumes.
            if (remember) player->AutoConfirmLairUpgradesObstacles.SetValue(true);
            answer.TrySetResult(true);
        }));
    co_return co_await answer.Task();
}

void FacilitiesManager::ShowStore(LairFacilityLevel& level) {
    if (!_environment) return;
    const LairFacility& facility = level.Facility();
    // Zone "z", facility "f" and level 3 give the button id "z f 3".
    _environment->ShowStore(Engine::Format("{0} {1} {2}", facility.Zone().Id(), facility.Id(), level.Id()),
                            ShopWindowId);
}

// Goes on only if the zone's level equals the level just built. After an upgrade to 3, a zone
// still at 2 ends the chain here, and the location is not checked either.
void FacilitiesManager::CheckZoneUpgraded(LairFacility& facility, LairFacilityLevel& level) {
    LairZone& zone = facility.Zone();
    if (zone.Level() != level.Id() || !_environment) return;
    if (_analyticManager)
        _analyticManager->FireEvent(AnalyticEventId::FacilityZoneBuild,
                                    {{AnaliticParameterId::ZoneId, zone.Id()},
                                     {AnaliticParameterId::LocationId, zone.Location().Id()},
                                     {AnaliticParameterId::Level, zone.Level()}});
    const std::weak_ptr<bool> alive = _alive;
    _environment->ShowZoneUpgradedPopup(zone, [this, alive, &facility, &level] {
        if (Alive(alive)) CheckLairUpgraded(facility, level);
    });
}

// The last link, with the same equality test on the location; its popup has no close callback.
void FacilitiesManager::CheckLairUpgraded(LairFacility& facility, LairFacilityLevel& level) {
    LairLocation& location = facility.Zone().Location();
    if (location.Level() != level.Id() || !_environment) return;
    if (_analyticManager)
        _analyticManager->FireEvent(AnalyticEventId::FacilityLocationBuild,
                                    {{AnaliticParameterId::LocationId, location.Id()},
                                     {AnaliticParameterId::Level, location.Level()}});
    _environment->ShowLairUpgradedPopup(location);
}

void FacilitiesManager::Dispose() {
    // Once only: a second call must not free what the first one kept.
    if (!_alive) return;
    // Expired before the facilities are disposed, so a callback set off by that work already finds
    // the manager closed.
    _alive.reset();
    _isRequestsBlocked = false;
    _staticConfigs.reset();
    for (auto& facility : _facilities) facility->Dispose();
    // The lookups find nothing more, but the objects live on with the manager: placed facility views and
    // open lair screens still hold them while they go (the locations point at the zones, the zones at the
    // facilities, so all are kept together).
    _retired.locations = std::move(_locations);
    _retired.zones = std::move(_zones);
    _retired.facilities = std::move(_facilities);
    // A moved-from vector is only promised to be valid, so clearing makes sure the lookups find
    // nothing.
    _locations.clear();
    _zones.clear();
    _facilities.clear();
}

}  // namespace Gameplay::Facilities
