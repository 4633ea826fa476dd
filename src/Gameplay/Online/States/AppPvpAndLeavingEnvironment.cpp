/*
 * Carries out what the PvP, reconnect and leaving states ask of the app by finding the responsible
 * service at the moment of each call. Services come from two places: the lookups given to the
 * constructor, and the app-wide accessors for configuration, UI, cameras, message bus and current
 * gameplay session. Only the battle manager lookup and the leave callback are checked up front.
 * When an optional lookup is empty or finds nothing, queries answer false and actions do nothing,
 * so callers need no checks of their own for them.
 */
#include "Gameplay/Online/States/AppPvpAndLeavingEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/ArcadeGames/ArcadeGamesService.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"
#include "Gameplay/Online/UI/PvpTurnTimerView.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::States {

AppPvpAndLeavingEnvironment::AppPvpAndLeavingEnvironment(Services services) : _services(std::move(services)) {
    // These checks cover the callables only, not what they return. The battle manager itself is
    // first looked up in CreateOnlineBattleUIProvider, so it need not exist yet when this object
    // is made.
    if (!_services.battleManager)
        throw std::invalid_argument("AppPvpAndLeavingEnvironment: battleManager is required");
    if (!_services.leaveToMenu)
        throw std::invalid_argument("AppPvpAndLeavingEnvironment: leaveToMenu is required");
}

std::vector<Items::InventoryItemPair> AppPvpAndLeavingEnvironment::PvpRewardToDisplay() const {
    // The callback returns its own vector of the items, so the conversion below does not depend on
    // the configuration object staying alive.
    const auto items = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "InPvpBattleState", "pvp_reward_to_display",
        [](auto& config) { return std::vector(config.ClientConfigPvpRewardToDisplay().RewardConfig.Items); });
    return Items::ItemPairArrayExtensions::ToInventoryItemPairs(items);
}

std::shared_ptr<const Battle::BattleModuleConfig> AppPvpAndLeavingEnvironment::BattleModuleConfig() const {
    const auto global = Core::App::GlobalConfig();
    // The result is null without a global configuration, so callers have to test it before use.
    return global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
}

std::shared_ptr<Battle::UI::IBattleUIProvider> AppPvpAndLeavingEnvironment::CreateOnlineBattleUIProvider() {
    // The battle manager is looked up anew for each provider, so a provider made for a later
    // battle gets the manager that is current then.
    return std::make_shared<UI::OnlineBattleUIProvider>(UI::OnlineBattleUIProvider::RunningGameDependencies(
        _services.battleManager(), _services.leaveToMenu));
}

UI::PvpTurnTimerView* AppPvpAndLeavingEnvironment::PvpTurnTimer() {
    const auto ui = Core::App::UIManager();
    auto* hud = ui ? ui->GetUiElement<NewBattle::View::UI::Popups::PvpNewBattleUI>(
                         UI::OnlineBattleUIProvider::PvpNewBattleUIId, false, nullptr, -1)
                   : nullptr;
    // A HUD that exists but is not visible counts as no timer. Nothing is cached, so the answer
    // changes as the HUD comes and goes, and callers should ask again rather than keep the
    // pointer.
    if (!hud || !hud->IsVisible()) return nullptr;
    return hud->GetGameObject()->GetComponentInChildren<UI::PvpTurnTimerView>(true);
}

void AppPvpAndLeavingEnvironment::PlaceGameplayCamera(Engine::Vector3 position) {
    auto* cameras = Core::App::CameraManager();
    auto* camera = cameras ? cameras->GameplayCamera() : nullptr;
    // Only the position is set here; the rotation is not touched. Without a camera manager or
    // gameplay camera the request is dropped.
    if (camera) camera->GetTransform()->SetPosition(position);
}

bool AppPvpAndLeavingEnvironment::IsOnCustomization() const {
    // Two absences are covered: an empty lookup, which must not be called, and a lookup that finds
    // no controller. Both read as not customizing, so a state waiting for customization to end is
    // not held up.
    const auto customization = _services.customization ? _services.customization() : nullptr;
    return customization && customization->IsOnCustomization();
}

bool AppPvpAndLeavingEnvironment::HasCurrentArcadeGame() const {
    const auto arcade = _services.arcadeGames ? _services.arcadeGames() : nullptr;
    // True only when the service is found and has a game under way; a service without a current
    // game gives false.
    return arcade && arcade->CurrentGame() != nullptr;
}

void AppPvpAndLeavingEnvironment::OpenActiveUnionsPopup() {
    if (const auto unions = _services.unions ? _services.unions() : nullptr)
        unions->OpenUnionsPopup(Unions::UnionState::Active, 0);
}

void AppPvpAndLeavingEnvironment::DeinitializePlayerCharacterAndControls() {
    // The session comes from the app-wide accessor, not from the constructor's lookups. With no
    // session there is nothing to take down.
    if (auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
        services->DeinitializePlayerCharacterAndControls();
}

void AppPvpAndLeavingEnvironment::ShowLobbyMap() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto* panel = services ? services->InitNavigationPanel() : nullptr;
    if (!panel) return;
    // The map is selected before the panel is shown, so the panel does not first appear on another
    // screen. Input is enabled last, once the panel is up.
    panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::Map);
    panel->Show();
    panel->SetInteractable(true);
}

void AppPvpAndLeavingEnvironment::SendLeaveFromOnlineRoomMessage() {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(GameplayFlow::LeaveFromOnlineRoomMessage{});
}

void AppPvpAndLeavingEnvironment::PlayLobbyMusic() {
    if (auto bus = Core::App::MessageBus())
        bus->SendMessage(
            Core::Media::PlayMusicMessage(Core::Media::MusicId::Lobby, Core::Media::MusicChanelId::General));
}

}  // namespace Gameplay::Online::States
