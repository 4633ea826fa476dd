/*
 * Serves the map views from the gameplay services, the static configuration and the screen
 * manager, looking each up at the moment of the call. Service lookups other than the player's go
 * through one helper that turns an absent session or an std::out_of_range into null. The getters
 * hand that null on, so their callers have to test for it, while the action methods treat it as
 * nothing to do.
 */
#include "Gameplay/Lobby/Map/UI/AppMapViewsEnvironment.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/ShareBloodService.h"
#include "Network/GameShared/Static/Core/CommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Map::UI {

namespace {

// The service of the gameplay services of the moment; none outside gameplay or before its step.
template <class T>
std::shared_ptr<T> Service(std::shared_ptr<T> (*get)()) {
    // The session is tested before get() runs. Exceptions other than std::out_of_range are not
    // caught here and pass through to the caller.
    if (!::Gameplay::GameplayFlow::CurrentGameplaySession()) return nullptr;
    try {
        return get();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

void AppMapViewsEnvironment::TryShowShareBloodPopup() {
    const auto unions = Service(&GameplayFlow::GetGameplayService<Unions::IUnionManager>);
    if (auto* blood = unions ? unions->ShareBlood() : nullptr) blood->TryShowPopupIfAvailable();
}

std::shared_ptr<IMapService> AppMapViewsEnvironment::MapService() {
    return Service(&GameplayFlow::GetGameplayService<IMapService>);
}

std::shared_ptr<Player::PlayerInfo> AppMapViewsEnvironment::PlayerInfo() {
    return ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
}

std::shared_ptr<Dungeons::DungeonService> AppMapViewsEnvironment::DungeonService() {
    return Service(&GameplayFlow::GetGameplayService<Dungeons::DungeonService>);
}

// A missing global configuration, missing statics and a throwing Get all end in the same
// value-initialised span, so the caller cannot tell these cases apart.
Wire::TimeSpan AppMapViewsEnvironment::LocationScenarioExpireSoon() {
    auto global = Core::App::GlobalConfig();
    auto statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) return {};
    try {
        return statics->Get<GameShared::Static::Core::CommonStatic>()->LocationScenarioExpireSoon;
    } catch (const std::exception&) {
        return {};  // a configuration without common data: no expire-soon window
    }
}

bool AppMapViewsEnvironment::CheckLocationAutocomplete() {
    auto locations = Service(&GameplayFlow::GetGameplayService<Location::LocationManager>);
    // False has two meanings here: there is no location manager, or the manager was asked and said
    // false.
    return locations && locations->CheckLocationAutocomplete();
}

void AppMapViewsEnvironment::TryShowThanksForPlaying() {
    // Forget lets this method return without waiting for the tutorial, and the caller learns
    // nothing of its outcome.
    if (auto tutorials = Service(&GameplayFlow::GetGameplayService<Tutorial::ITutorialManager>))
        tutorials->TryShow(Tutorial::TutorialType::Thanks_For_Playing, nullptr, false).Forget();
}

void AppMapViewsEnvironment::ShowInfoPopup(const std::string& title, const std::string& text,
                                           const std::string& button) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    // The manager is used without a null test, so call this only while the app has one.
    Core::App::RequireUIManager()->ViewShow<InfoPopupView, InfoPopupViewModel>(
        "InfoPopup", std::make_shared<InfoPopupViewModel>(title, text, nullptr, button,
                                                          ::UI::UIElements::PopupHeaderIconType::Info, false,
                                                          false, false, 1000, true));
}

}  // namespace Gameplay::Lobby::Map::UI
