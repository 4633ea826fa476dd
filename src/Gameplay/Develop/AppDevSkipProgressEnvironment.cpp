/*
 * Carries out the steps of a developer progress skip on the session's real services: finishing
 * locations, creating the character, clearing dungeons and moving between lobby tabs. Most methods
 * are one call to one service, and the order of steps is left to the caller. Look changes are made
 * on the player model first and sent to the server by a separate call, except in
 * ApplyCustomizations, which does both. The one state kept between calls is the model of the
 * blackout popup, from ShowBlackout until HideBlackout.
 */
#include "Gameplay/Develop/AppDevSkipProgressEnvironment.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <vector>

#include "Core/UI/UIElement.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/EntityCustomization.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Develop {

namespace {

using GameplayFlow::UI::BlackoutPopupView;
using GameplayFlow::UI::BlackoutPopupViewModel;
using Lobby::Navigation::LobbyScreenType;

// The popup is hidden by id through the UIElement base, so its own view type isn't needed here.
constexpr const char* RateUsPopupId = "RateUsPopupView";

}  // namespace

AppDevSkipProgressEnvironment::AppDevSkipProgressEnvironment(Services services)
    : _services(std::move(services)) {
    // One shared message covers the eight services. The navigationPanel function isn't tested,
    // because the two tab methods accept an empty one.
    if (!_services.locationManager || !_services.network || !_services.playerInfo || !_services.equipment ||
        !_services.tutorials || !_services.customization || !_services.dungeons || !_services.uiManager)
        throw std::invalid_argument("AppDevSkipProgressEnvironment: a service is missing");
}

void AppDevSkipProgressEnvironment::ShowBlackout() {
    // The model is kept as well as shown, since closing goes through it and not through the UI
    // manager.
    _blackout = std::make_shared<BlackoutPopupViewModel>(0, 0.75f);
    _services.uiManager->ViewShow<BlackoutPopupView, BlackoutPopupViewModel>(BlackoutPopupViewModel::ViewId,
                                                                             _blackout);
}

void AppDevSkipProgressEnvironment::HideBlackout() {
    // The model is closed before the reference is dropped. A call with no blackout up, or a second
    // call in a row, finds null and does nothing.
    if (_blackout) _blackout->ProcessClickClose();
    _blackout.reset();
}

// Switches customization and tutorials together. Nothing in this class turns them back on by
// itself, so a caller that passes false has to pass true later.
void AppDevSkipProgressEnvironment::SetSystemsActive(bool active) {
    _services.customization->SetActive(active);
    _services.tutorials->SetActive(active);
}

int AppDevSkipProgressEnvironment::PlayerLevel() const {
    return _services.playerInfo->Level();
}

bool AppDevSkipProgressEnvironment::LevelUp() {
    return _services.playerInfo->LevelUp();
}

bool AppDevSkipProgressEnvironment::IsCompleteLocation(const std::string& locationId) const {
    return _services.locationManager->IsCompleteLocation(locationId);
}

Tasks::Task<void> AppDevSkipProgressEnvironment::FinishLocation(std::string locationId) {
    // The local shared pointer lives in the coroutine's frame, so the location manager outlasts
    // the await even if this object is destroyed meanwhile.
    auto locations = _services.locationManager;
    auto actor = locations->LocationCompleteActor(locationId, "");
    co_await locations->FinishLocationAsync(locationId, nullptr, std::move(actor), true, false);
}

Tasks::Task<std::pair<bool, std::string>> AppDevSkipProgressEnvironment::VerifyCharacterName(
    std::string name) {
    return _services.network->VerifyCharacterNameAsync(std::move(name));
}

Tasks::Task<bool> AppDevSkipProgressEnvironment::SetCharacterName(std::string name) {
    return _services.network->SetCharacterNameAsync(std::move(name));
}

Customization::CustomizationInfo& AppDevSkipProgressEnvironment::Look() const {
    // The player model hands out its look as a more general type. Casting the address gives null
    // on a mismatch, where casting the reference would throw std::bad_cast, so the error can carry
    // its own message.
    auto* look = dynamic_cast<Customization::CustomizationInfo*>(&_services.playerInfo->CustomizationInfo());
    if (look == nullptr) throw std::logic_error("AppDevSkipProgressEnvironment: the player has no look");
    return *look;
}

void AppDevSkipProgressEnvironment::ValidateClan() {
    Look().ValidateClan(false);
}

void AppDevSkipProgressEnvironment::SetRandomEntity() {
    Look().SetRandomEntity();
}

void AppDevSkipProgressEnvironment::SetRandomCustomization(const std::string& categoryId) {
    Look().SetRandomCustomization(categoryId);
}

void AppDevSkipProgressEnvironment::ValidateSect() {
    Look().ValidateSect();
}

// No values are passed to the server call, so the local clan and entity changes have to be made
// before it.
Tasks::Task<void> AppDevSkipProgressEnvironment::SendClanAndGender() {
    return _services.network->SetClanAndGenderAsync();
}

Tasks::Task<void> AppDevSkipProgressEnvironment::SendCustomization() {
    return _services.network->SetCustomizationAsync();
}

Tasks::Task<void> AppDevSkipProgressEnvironment::SendSect() {
    return _services.network->SetSectAsync();
}

void AppDevSkipProgressEnvironment::SetCharacterCreated() {
    _services.playerInfo->SetCharacterCreated(true);
}

// Wins the stations still open in the current scenario one after another, with the finish station
// last and only when full is true. For entries Start, A (completed), B, Finish it fights B, then
// Finish if full; with full false it stops after B. Without a current scenario it does nothing.
Tasks::Task<void> AppDevSkipProgressEnvironment::CompleteDungeon(bool full) {
    auto dungeons = _services.dungeons;
    const auto scenario = dungeons->CurrentScenario();
    if (!scenario) co_return;
    // Read once before the first battle, so each station won in this run reports the same health
    // left.
    const std::uint32_t health = _services.playerInfo->CurrentHealth();
    // Start and finish of a battle go in pairs, each awaited before the next begins. The captures
    // live in this closure and not in the frame of the coroutine it starts, so the closure has to
    // outlive each call; awaiting in place ensures that. The entry's enemy count is passed on as a
    // number.
    const auto completeStation = [dungeons, health](const auto& entry) -> Tasks::Task<void> {
        dungeons->StartStationBattle(entry.Station.StaticId, true);
        Dungeons::StationBattleResult result;
        result.IsWin = true;
        result.PlayerHealthLeft = health;
        co_await dungeons->FinishStationBattleAsync(std::move(result),
                                                    static_cast<int>(entry.Enemies.size()));
    };
    const GameShared::Static::Dungeon::DungeonScenarioEntryStatic* finish = nullptr;
    for (const auto& entry : scenario->Entries) {
        // Asked afresh for each entry, as earlier awaits may have changed what is completed.
        if (dungeons->IsStationCompleted(entry.Station.StaticId)) continue;
        if (entry.Role == GameShared::Config::DungeonEntryRole::Start) continue;
        if (entry.Role == GameShared::Config::DungeonEntryRole::Finish) {
            // Only remembered here, so the finish waits until the loop is over even if it stands
            // earlier in the list. The pointer refers into the scenario's entries. With several
            // open finish entries the last one is kept.
            finish = &entry;
            continue;
        }
        co_await completeStation(entry);
    }
    if (full && finish && !dungeons->IsStationCompleted(finish->Station.StaticId))
        co_await completeStation(*finish);
}

Tasks::Task<void> AppDevSkipProgressEnvironment::ApplyCustomizations(
    Customization::CustomizationStage stage) {
    const auto* step = _services.customization->CustomizationStepById(stage);
    // An unknown stage throws before the look is touched or anything is sent.
    if (step == nullptr)
        throw std::out_of_range("AppDevSkipProgressEnvironment: no creation stage " +
                                std::to_string(static_cast<int>(stage)));
    auto& look = Look();
    for (const auto& preset : step->Customizations) {
        auto* entity = look.CustomizationByID(preset.CustomizationId);
        // A preset is skipped if the look has no such customization, if it names no modifier, or
        // if the modifier isn't found; the others still apply. Of three presets with one lacking a
        // modifier id, at most two are selected.
        if (entity == nullptr || preset.ModifierId.empty()) continue;
        if (auto modifier = entity->Customization().ModifierById(preset.ModifierId))
            entity->Select(std::move(modifier));
    }
    // One send after the loop covers the whole stage, and it happens even when no preset was
    // applied.
    co_await _services.network->SetCustomizationAsync();
}

// The argument's type picks the overload: true comes here and 1 goes to the int version, so the
// two aren't interchangeable.
void AppDevSkipProgressEnvironment::SetGlobalVariable(const std::string& name, bool value) {
    _services.tutorials->SetGlobalVariable(name, value);
}

void AppDevSkipProgressEnvironment::SetGlobalVariable(const std::string& name, int value) {
    _services.tutorials->SetGlobalVariable(name, value);
}

Tasks::Task<void> AppDevSkipProgressEnvironment::SynchronizeEquipment() {
    return _services.equipment->SynchronizeEquipment();
}

Tasks::Task<void> AppDevSkipProgressEnvironment::SendAvatar() {
    return _services.network->SetAvatarAsync();
}

bool AppDevSkipProgressEnvironment::HaveToUpdateNftCard() const {
    // Read from a static of the account preferences, not from the services given to the
    // constructor.
    return Meta::AccountManager::AccountPrefsManager::HaveToUpdateNftCard();
}

Tasks::Task<void> AppDevSkipProgressEnvironment::SendNftCard() {
    return _services.network->SetNftCardAsync();
}

void AppDevSkipProgressEnvironment::HideRateUsPopup() {
    _services.uiManager->ViewHide<Core::UI::UIElement>(RateUsPopupId);
}

void AppDevSkipProgressEnvironment::ShowProfileTab() {
    // The panel is fetched on each call and not stored. An empty function and a null panel both
    // make this a no-op.
    if (auto* panel = _services.navigationPanel ? _services.navigationPanel() : nullptr)
        panel->SetNavigationScreen(LobbyScreenType::Profile);
}

void AppDevSkipProgressEnvironment::ShowMapTab() {
    if (auto* panel = _services.navigationPanel ? _services.navigationPanel() : nullptr)
        panel->SetNavigationScreen(LobbyScreenType::Map);
}

}  // namespace Gameplay::Develop

#endif
