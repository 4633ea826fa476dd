/*
 * Connects the power service to the running app. MakeDependencies gathers what the service is
 * built from, including an instance of this environment, through which upgrades are sent, the
 * level is reloaded and the power popup is opened. The global configuration, the progress record
 * and the UI manager may each be absent, and each is tested before it is used.
 */
#include "Gameplay/Lobby/Power/AppPowerEnvironment.h"

#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Player::Power {

AppPowerEnvironment::AppPowerEnvironment(std::shared_ptr<PlayerInfo> playerInfo,
                                         std::shared_ptr<const GameShared::Static::Statics> statics)
    : _playerInfo(std::move(playerInfo)), _statics(std::move(statics)) {}

PowerService::Dependencies AppPowerEnvironment::MakeDependencies(
    std::shared_ptr<PlayerInfo> playerInfo, std::shared_ptr<Location::ILocationCompletion> locations) {
    PowerService::Dependencies dependencies;
    // Without a global configuration statics stays null, and the environment built below gets the
    // same null.
    if (auto global = Core::App::GlobalConfig()) dependencies.statics = global->StaticConfigs();
    dependencies.playerInfo = std::move(playerInfo);
    dependencies.locationManager = std::move(locations);
    dependencies.messageBus = Core::App::MessageBus();
    // Built from the fields and not from the parameters, since playerInfo was moved from above and
    // is empty by now. The service and the popup thus share one player model and one set of
    // statics.
    dependencies.environment =
        std::make_shared<AppPowerEnvironment>(dependencies.playerInfo, dependencies.statics);
    if (auto progress = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto())
        dependencies.startLevel = progress->PowerLevel;
    return dependencies;
}

Tasks::Task<void> AppPowerEnvironment::UpgradePowerLevelAsync(std::uint32_t targetLevel) {
    co_await Core::App::RequireGameNetwork()->UpgradePowerLevel(targetLevel);
}

Tasks::Task<std::uint32_t> AppPowerEnvironment::ReloadPowerLevelAsync() {
    using Meta::AccountManager::AccountPrefsManager;
    if (Core::App::UIManager())
        co_await Utils::Extensions::ShowLoadingWhileExecuting(
            AccountPrefsManager::RefreshPlayerProgressDtoAsync());
    else
        co_await AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    // Read only once the refresh has ended, so that the level comes from the record as it stands
    // after the reload. Without a record the result is 0.
    auto progress = AccountPrefsManager::PlayerProgressDto();
    co_return progress ? progress->PowerLevel : 0u;
}

void AppPowerEnvironment::OpenPowerPanel(const std::shared_ptr<IPowerService>& service) {
    auto ui = Core::App::UIManager();
    if (!ui) {
        Engine::Debug::LogError("PowerService no UIManager for PowerPopupView");
        return;
    }
    ui->ViewShow<UI::PowerPopupView, UI::PowerPopupViewModel>(
        UI::PowerPopupViewModel::ViewId,
        std::make_shared<UI::PowerPopupViewModel>(service, _playerInfo, _statics, Core::App::MessageBus()));
}

}  // namespace Gameplay::Player::Power
