/*
 * Carries out the dungeon screens' queries and actions by passing each call to one of the session
 * services in _services or to an app global such as the UI manager, item storages or localization.
 * No result is kept between calls, so health, item counts and scenarios are looked up anew each
 * time. When a source is absent, queries answer with a neutral value such as zero, null, false or
 * the term itself. Opening a map destination and giving a reward are started and forgotten, so
 * their callers learn neither when they finish nor whether they fail.
 */
#include "Gameplay/GameplayFlow/AppDungeonScreensEnvironment.h"

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Items/View/AssetSprite.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/NewBattle/View/UI/Drawers/DrawerSprites.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::GameplayFlow {

Tasks::Task<bool> AppDungeonScreensEnvironment::TryLeaveCurrentRoom(bool checkForActivePvp) {
    if (!_services.rooms) co_return true;
    co_return co_await _services.rooms->TryLeaveCurrentRoom(checkForActivePvp);
}

// Searches the list in order and takes the first match; the list may hold null entries, hence the
// test before ScenarioId is read. The result is built from three fields instead of handing out the
// scenario, so a screen that needs the current flags asks again.
std::optional<Dungeons::UI::DungeonExitScenario> AppDungeonScreensEnvironment::FindLocationScenario(
    const std::string& scenarioId) const {
    if (!_services.locations) return std::nullopt;
    for (const auto& scenario : _services.locations->GetLocationScenarios())
        if (scenario && scenario->ScenarioId == scenarioId)
            return Dungeons::UI::DungeonExitScenario{scenario->ScenarioId, scenario->ScenarioRewardTaken,
                                                     scenario->LocationClosed};
    // No location manager and an unknown id give the same answer; callers can't tell them apart.
    return std::nullopt;
}

void AppDungeonScreensEnvironment::OpenMapDestination(const std::string& scenarioId) {
    if (!_services.locations) return;
    for (const auto& scenario : _services.locations->GetLocationScenarios())
        if (scenario && scenario->ScenarioId == scenarioId) {
            // Passes on the shared scenario itself. The token belongs to the app and not to a
            // screen, so closing the asking screen doesn't cancel the trip through it. An id
            // without a match does nothing and isn't reported.
            _services.locations->OpenMapDestinationAsync(scenario, Core::App::AppCancelationToken()).Forget();
            return;
        }
}

bool AppDungeonScreensEnvironment::CompareDialogVariable(const std::string& locationId, bool isGlobal,
                                                         const std::string& variable, int value) const {
    // False also stands for a missing dialog manager, as if the comparison had failed.
    return _services.dialogs && _services.dialogs->CompareVariable(locationId, isGlobal, variable, value);
}

void AppDungeonScreensEnvironment::ShowDialog(const std::string& dialogGroup, const std::string& dialog,
                                              const std::string& locationId,
                                              std::function<void()> onComplete) {
    // Without a dialog manager the dialog counts as finished: onComplete runs inside this call,
    // before it returns, so a flow waiting for it goes on. The callback may be empty, and calling
    // an empty std::function would throw.
    if (!_services.dialogs) {
        if (onComplete) onComplete();
        return;
    }
    _services.dialogs->ShowDialog(dialogGroup, dialog, locationId, std::nullopt, std::move(onComplete));
}

std::uint32_t AppDungeonScreensEnvironment::PlayerHealth() const {
    return _services.player ? _services.player->CurrentHealth() : 0u;
}

std::uint32_t AppDungeonScreensEnvironment::MinHealthForDungeonsBattle() const {
    if (!_services.battleConfig) return 0u;
    const auto minimum = _services.battleConfig->MinHealthForDungeonsBattle();
    // A negative minimum must not reach the cast: the integer -1 would become 4294967295, a health
    // no player could reach. So -5 and 0 both give 0, and 30 gives 30.
    return minimum > 0 ? static_cast<std::uint32_t>(minimum) : 0u;
}

std::int32_t AppDungeonScreensEnvironment::ItemCount(const std::string& itemId) const {
    // The item is dereferenced unchecked, which relies on GetItemOrCreate yielding one for every
    // id, owned or not.
    return _services.player ? _services.player->Inventory().GetItemOrCreate(itemId)->Count() : 0;
}

void AppDungeonScreensEnvironment::ShowRestoreHealthPopup(bool showStore, bool showRestart, bool showRestore,
                                                          bool showClose, const std::string& descriptionKey) {
    using Location::UI::RestoreHealthPopupView;
    using Location::UI::RestoreHealthPopupViewModel;
    auto ui = Core::App::UIManager();
    if (!ui) return;
    // Each showing gets a new view model with its own environment, so the flags of an earlier
    // showing don't carry over.
    ui->ViewShow<RestoreHealthPopupView, RestoreHealthPopupViewModel>(
        RestoreHealthPopupViewModel::ViewId,
        std::make_shared<RestoreHealthPopupViewModel>(showStore, showRestart, showRestore, showClose,
                                                      descriptionKey,
                                                      Location::UI::MakeAppRestoreHealthEnvironment()));
}

std::shared_ptr<Engine::Sprite> AppDungeonScreensEnvironment::CharacterIcon(
    const std::string& visualId) const {
    if (visualId.empty()) return nullptr;
    // A failed lookup costs the screen one icon and not the whole view: the exception is logged
    // and null returned. An empty id, missing storages and an unknown visual also give null, but
    // without a log line.
    try {
        auto storages = Core::App::ItemStorages();
        auto visual = storages ? storages->GetCharacter(visualId) : nullptr;
        return visual ? NewBattle::View::UI::Drawers::ImageSprite(visual->Icon().get()) : nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("AppDungeonScreensEnvironment CharacterIcon: ") + error.what());
        return nullptr;
    }
}

std::string AppDungeonScreensEnvironment::EnemyVisualId(const std::string& enemyStaticId) const {
    const auto enemy =
        _services.statics
            ? _services.statics->TryGet<GameShared::Static::Location::EnemyStatic>(enemyStaticId)
            : nullptr;
    // The empty string for an unknown enemy or missing static data can go straight into
    // CharacterIcon, which answers it with null.
    return enemy ? std::string(enemy->Visual) : std::string();
}

std::shared_ptr<Engine::Sprite> AppDungeonScreensEnvironment::Sprite(const std::string& id) const {
    return Items::View::AssetSprite("DungeonStationView", id);
}

std::string AppDungeonScreensEnvironment::Translate(const std::string& term,
                                                    const std::string& language) const {
    auto localization = Core::App::LocalizationService();
    const auto text = localization ? localization->GetTranslation(term, language) : std::nullopt;
    // Only an absent translation falls back to the term; an empty one that was found is returned
    // as it is.
    return text ? *text : term;
}

void AppDungeonScreensEnvironment::ShowRewardNotification(
    const std::vector<Items::InventoryItemPair>& rewards) {
    if (_services.rewards) _services.rewards->ShowNotification(rewards);
}

void AppDungeonScreensEnvironment::GiveReward(const std::vector<Items::InventoryItemPair>& rewards) {
    // Returns without waiting for the reward task, so an ItemCount read straight afterwards may
    // still show the old count.
    if (_services.rewards) _services.rewards->GiveReward(rewards, true, false, false).Forget();
}

}  // namespace Gameplay::GameplayFlow
