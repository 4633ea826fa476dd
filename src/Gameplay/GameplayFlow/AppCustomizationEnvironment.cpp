/*
 * Connects the customization controller to the running client: server calls, stored account
 * progress, loading overlays, the creation window, equipment, music and messages. Most methods
 * look their service up in the app at each call and do nothing, or return an empty result, when it
 * is absent; the server calls instead require the network. The creation window is remembered when
 * shown, so that the later visibility check and hiding act on the same one. The factory at the end
 * builds the environment, the window host and the controller and ties them together, and its order
 * of steps matters.
 */
#include "Gameplay/GameplayFlow/AppCustomizationEnvironment.h"

#include <algorithm>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/ClientConfigOrDefault.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Core/UI/UIElement.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/AppCreationWindowHost.h"
#include "Gameplay/GameplayFlow/AppCustomizationScreens.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "UI/uGUIManager/UIManager.h"
#include "UI/uGUIManager/ViewPrefabs.h"

namespace Gameplay::GameplayFlow {

namespace {

using Meta::AccountManager::AccountPrefsManager;
using Mode = ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode;

}  // namespace

AppCustomizationEnvironment::AppCustomizationEnvironment(Neighbours neighbours)
    : _neighbours(std::move(neighbours)) {}

Tasks::Task<void> AppCustomizationEnvironment::SetCustomizationAsync() {
    return Core::App::RequireGameNetwork()->SetCustomizationAsync();
}

Tasks::Task<void> AppCustomizationEnvironment::SetAvatarAsync() {
    return Core::App::RequireGameNetwork()->SetAvatarAsync();
}

Tasks::Task<void> AppCustomizationEnvironment::SetNftCardAsync() {
    return Core::App::RequireGameNetwork()->SetNftCardAsync();
}

bool AppCustomizationEnvironment::HaveToUpdateNftCard() {
    return AccountPrefsManager::HaveToUpdateNftCard();
}

std::shared_ptr<const GameShared::User::Data::PlayerProgressDto>
AppCustomizationEnvironment::StoredProgress() {
    // Read anew at each call. The window host also takes its stored creation step and stored
    // customizations from here.
    return AccountPrefsManager::PlayerProgressDto();
}

Tasks::Task<void> AppCustomizationEnvironment::RefreshInventoryFromServer() {
    auto result = co_await Core::App::RequireGameNetwork()->GetProgress();
    // The player info is updated only after the server has answered, so the environment has to
    // live until this task ends. If the request throws, the player's progress stays as it was.
    if (_neighbours.playerInfo) _neighbours.playerInfo->InitializePlayerProgress(result.Progress);
}

void AppCustomizationEnvironment::SetTransferStatusNotTransferred() {
    AccountPrefsManager::SetTempTransferStatus(GameShared::Nft::Data::TransferStatus::NotTransferred);
}

bool AppCustomizationEnvironment::IsLocationCompleted(const std::string& locationId) {
    // Without player info the location counts as not completed.
    return _neighbours.playerInfo && _neighbours.playerInfo->CompleteLocations.Contains(locationId);
}

// Hands the overlay's view model back as an untyped handle, which spares callers the UI types. It
// is null when there is no UI manager, and HideLoading accepts that.
std::shared_ptr<void> AppCustomizationEnvironment::ShowLoading(const std::string& key, bool imageBackground) {
    auto ui = Core::App::UIManager();
    if (!ui) return nullptr;
    return ui->LoadingManager().ShowLoading(key, imageBackground ? Mode::Image : Mode::Transparent, nullptr);
}

void AppCustomizationEnvironment::HideLoading(const std::shared_ptr<void>& loading) {
    auto ui = Core::App::UIManager();
    if (!ui || !loading) return;
    // The cast is unchecked, so the handle must be one that ShowLoading returned.
    ui->LoadingManager().HideLoading(
        std::static_pointer_cast<::UI::uGUIManager::LoadingPopupViewModel>(loading));
}

void AppCustomizationEnvironment::ForceHideLoading() {
    if (auto ui = Core::App::UIManager()) ui->LoadingManager().ForceHideLoading();
}

void AppCustomizationEnvironment::ShowError(const std::string& message) {
    Location::AppLocationEnvironment::ShowLocationErrorPopup(message);
}

bool AppCustomizationEnvironment::HasCreationWindow(const std::string& windowId) {
    // Screens are filed in the asset catalogue under their guids: the id is the view catalogue's.
    const auto ids = ::UI::uGUIManager::ViewPrefabs::Ids();
    // Only the catalogue is searched; no window is created by asking.
    return std::find(ids.begin(), ids.end(), windowId) != ids.end();
}

bool AppCustomizationEnvironment::ShowCreationWindow(const std::string& windowId) {
    auto ui = Core::App::UIManager();
    auto* window = ui ? ui->GetUiElement<Core::UI::UIElement>(windowId, true) : nullptr;
    if (!window) return false;
    // Remembered for IsCreationWindowVisible and HideCreationWindow, which test the pointer again
    // at each use. It is set only once a window was found, so a failed request leaves the earlier
    // one in place.
    _window = window;
    // The host has to be in place before Show, because the window asks it for the player, the
    // steps and the popups. A window of another type is shown without a host.
    if (auto* creation = dynamic_cast<Customization::Window::CharacterCreationWindow*>(window))
        creation->Initialize(_creationHost);
    window->Show();
    return true;
}

bool AppCustomizationEnvironment::IsCreationWindowVisible() {
    auto* window = _window.Get();
    return window && window->IsVisible();
}

void AppCustomizationEnvironment::HideCreationWindow() {
    auto ui = Core::App::UIManager();
    // _window is not cleared here; afterwards the visibility check still asks the same window for
    // its state.
    if (auto* window = _window.Get(); ui && window) ui->ViewHide(window);
}

Tasks::Task<void> AppCustomizationEnvironment::ShowClanSelectionComplete() {
    // Without a callback the task completes at once and the controller's flow goes on.
    if (_neighbours.showClanSelectionComplete) co_await _neighbours.showClanSelectionComplete();
}

Tasks::Task<void> AppCustomizationEnvironment::ShowSectSelectionComplete(
    const Customization::SectConfig* sect) {
    if (_neighbours.showSectSelectionComplete) co_await _neighbours.showSectSelectionComplete(sect);
}

Tasks::Task<void> AppCustomizationEnvironment::PreloadClanBundles(Tasks::CancellationToken token) {
    auto assets = Core::App::AssetsManager();
    if (!assets) co_return;
    // The download drives the bar of the overlay the controller has just put up (the newest request,
    // the one on screen), emptied of its virtual progress first.
    ::UI::UIElements::ProgressBar* bar = nullptr;
    // Both pointers stay null when no overlay is active or its view does not exist yet; the
    // preload then runs without a bar to fill.
    Engine::Text* text = nullptr;
    if (auto ui = Core::App::UIManager(); ui && !ui->LoadingManager().ActiveViewModels().empty()) {
        if (auto* view = ui->LoadingManager().ActiveViewModels().back()->View()) {
            view->CleanLoadingProgress();
            bar = view->LoadingBar();
            text = view->LoadingBarText();
        }
    }
    // The bar and the text belong to the overlay's view and are only lent to the download.
    co_await assets->PreloadGeneralBundles(true, bar, text, "customization_clan", std::move(token));
}

Tasks::CancellationToken AppCustomizationEnvironment::AppToken() {
    return Core::App::AppCancelationToken();
}

void AppCustomizationEnvironment::FireCustomizationEvent(bool started, int step) {
    using namespace Services::Analytics;
    if (auto analytics = Core::App::AnalyticManager())
        analytics->FireEvent(
            started ? AnalyticEventId::CustomizationStarted : AnalyticEventId::CustomizationСompleted,
            {{AnaliticParameterId::CustomisationStep, step}});
}

void AppCustomizationEnvironment::SetCustomizationMusic(bool play) {
    auto bus = Core::App::MessageBus();
    if (!bus) return;
    using namespace Core::Media;
    // Starting names both the track and the channel, while stopping names the channel alone, so
    // both sides must use the same channel.
    if (play)
        bus->SendMessage(PlayMusicMessage(MusicId::Customization, MusicChanelId::Customization));
    else
        bus->SendMessage(StopMusicMessage(MusicChanelId::Customization));
}

void AppCustomizationEnvironment::RemovePlayerAvatar() {
    if (auto images = Core::App::ImageManager()) images->RemovePlayerAvatar(false);
}

void AppCustomizationEnvironment::SendCustomizationComplete() {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(CustomizationCompleteMessage{});
}

Tasks::Task<void> AppCustomizationEnvironment::SynchronizeEquipment() {
    if (auto equipment = _neighbours.equipment ? _neighbours.equipment() : nullptr)
        co_await equipment->SynchronizeEquipment();
}

// Collects the equipment that the listed rewards hold for one clan. The outer loop runs over the
// configured rewards, so the result follows their order and an id listed twice in rewardIds adds
// nothing: ids b, a, b with rewards configured as a, b give the pieces of a, then those of b, once
// each.
std::vector<GameShared::Config::IdLevel> AppCustomizationEnvironment::ClanRewardEquipment(
    const std::vector<std::string>& rewardIds, int clanId) {
    std::vector<GameShared::Config::IdLevel> pieces;
    const auto equipment = _neighbours.equipment ? _neighbours.equipment() : nullptr;
    if (!equipment) return pieces;
    for (const auto& reward : _neighbours.clanRewards) {
        if (!reward || std::find(rewardIds.begin(), rewardIds.end(), reward->StaticId) == rewardIds.end())
            continue;
        for (const auto& item : Items::RewardController::RewardsByClan(*reward, clanId))
            if (const auto piece = equipment->TryGetEquipmentFromItem(item.Id()))
                pieces.push_back(piece->CurrentIdLevel());
    }
    return pieces;
}

// Switches on the inventory pieces whose static id is among the given ones. The level is not
// compared: a given piece of level 1 also matches the same item held at level 3. Given ids that
// are not in the inventory are ignored without an error.
Tasks::Task<void> AppCustomizationEnvironment::PutOnEquipment(
    const std::vector<GameShared::Config::IdLevel>& pieces) {
    const auto equipment = _neighbours.equipment ? _neighbours.equipment() : nullptr;
    if (!equipment) co_return;
    for (const auto& piece : equipment->EquipmentInventory()) {
        // Pieces already worn are skipped, which saves a needless status change for each.
        if (!piece || piece->IsActive.Value()) continue;
        const bool given = std::any_of(pieces.begin(), pieces.end(), [&](const auto& id) {
            return id.StaticId.Str() == piece->StaticId();
        });
        // Each change is awaited before the next piece is looked at, so the changes go out one
        // after another.
        if (given) co_await equipment->ChangeEquipmentStatus(piece, true);
    }
}

// Builds the three objects that refer to each other: the controller owns the environment, the
// environment holds the window host, and the host points back to both through weak references. The
// environment therefore comes first, then the host, then the controller, and the host learns of
// the controller last.
std::shared_ptr<Customization::CustomizationController> MakeCustomizationController(
    Core::Patterns::ServiceLocator& services,
    std::function<std::shared_ptr<Equipment::IEquipmentManager>()> equipment,
    std::function<std::shared_ptr<Shop::PurchasingManager>()> purchasing,
    std::function<std::shared_ptr<Lobby::Skills::ISkillsManager>()> skills) {
    Customization::CustomizationController::Dependencies dependencies;
    AppCustomizationEnvironment::Neighbours neighbours;
    neighbours.playerInfo = services.GetService<Player::PlayerInfo>();
    // Copied, not moved, because the window host needs the same lookup further down.
    neighbours.equipment = equipment;
    // The locator outlives the controller it holds.
    neighbours.showSectSelectionComplete = [&services](const Customization::SectConfig* sect) {
        return ShowSectSelectionCompletePopup(services, sect);
    };
    neighbours.showClanSelectionComplete = [&services] { return ShowClanSelectionCompletePopup(services); };
    auto global = Core::App::GlobalConfig();
    // Without a global config the module config stays unset and the reward list empty, so
    // ClanRewardEquipment then finds nothing.
    if (global) {
        dependencies.moduleConfig = global->GetConfigOfType<Customization::CustomizationModuleConfig>();
        if (const auto& statics = global->StaticConfigs())
            for (const auto& reward : statics->GetAll<GameShared::Static::Core::ClanSpecificRewardStatic>())
                neighbours.clanRewards.push_back(reward);
    }
    const auto states = Core::Data::GlobalConfig::ReadClientConfigOrDefault(
        "CustomizationController", "content_states",
        [](auto& config) { return config.ClientConfigContentStates(); });
    dependencies.enabledClans.assign(states.EnabledClans.begin(), states.EnabledClans.end());
    dependencies.enabledSects.assign(states.EnabledSects.begin(), states.EnabledSects.end());
    // Has to be taken before neighbours is moved into the environment on the next step; the host's
    // copy is then read from dependencies.
    dependencies.playerInfo = neighbours.playerInfo;
    auto environment = std::make_shared<AppCustomizationEnvironment>(std::move(neighbours));
    AppCreationWindowHost::Neighbours hostParts;
    hostParts.playerInfo = dependencies.playerInfo;
    // Stored as a weak pointer, since the environment will hold the host.
    hostParts.customization = environment;
    hostParts.purchasing = std::move(purchasing);
    hostParts.skills = std::move(skills);
    hostParts.equipment = std::move(equipment);
    auto host = std::make_shared<AppCreationWindowHost>(std::move(hostParts));
    // The environment gets the host as WithCustomizationScreens returns it, while the plain host
    // is kept in a local for SetController below. This must happen before a creation window is
    // shown, as ShowCreationWindow passes this host on.
    environment->SetCreationHost(WithCustomizationScreens(host, services));
    dependencies.environment = environment;
    dependencies.messageBus = Core::App::MessageBus();
    auto controller = std::make_shared<Customization::CustomizationController>(std::move(dependencies));
    // Until this line the host's controller calls, such as FinishCreation or StepConfig, throw, so
    // the controller's constructor must not open a window that makes them.
    host->SetController(controller);
    return controller;
}

}  // namespace Gameplay::GameplayFlow
