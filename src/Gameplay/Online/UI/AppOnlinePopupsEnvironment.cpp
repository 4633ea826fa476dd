/*
 * Connects the online popups to the running app by forwarding each request to a gameplay service
 * or an app manager. The class holds no state: services are looked up on every call, so a popup
 * may outlive the gameplay session it was opened in. What a missing service leads to depends on
 * the request: texts fall back to their input, opening a profile or joining the arena logs an
 * error and returns, and the statistics request fails with an exception. Profile and arena calls
 * start a task and do not wait for it.
 */
#include "Gameplay/Online/UI/AppOnlinePopupsEnvironment.h"

#include <ctime>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Material.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/UI/AppRivuruvProfileEnvironment.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Online::UI {

std::shared_ptr<Player::PlayerInfo> AppOnlinePopupsEnvironment::Player() {
    return ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
}

std::string AppOnlinePopupsEnvironment::Translate(const std::string& term) {
    auto localization = Core::App::LocalizationService();
    // With no localization service, as with a term that has no translation, the caller gets the
    // term back, so a label shows its key and not an empty text.
    if (!localization) return term;
    return localization->GetTranslation(term).value_or(term);
}

std::string AppOnlinePopupsEnvironment::NameWithVipIcon(
    const std::string& name, std::optional<GameShared::User::Data::VipCategory> vipCategory) {
    if (!vipCategory) return name;
    // The icon is only decoration, so a failed lookup is logged and must not stop the history row
    // from showing its name.
    try {
        return Utils::AccountUtils::GetLocalizedTextWithSubscriptionIcon(name, vipCategory, false);
    } catch (const std::exception& error) {
        // A shop configuration without that subscription: the plain name.
        Engine::Debug::LogError(std::string("PvP history: no VIP icon: ") + error.what());
        return name;
    }
}

std::string AppOnlinePopupsEnvironment::LocalDateTime(GameShared::DateTime time) {
    // to_time_t accepts only the system clock's own time point, hence the cast before it;
    // fractions of a second are not shown.
    const auto utc = std::chrono::time_point_cast<std::chrono::system_clock::duration>(time);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // localtime_r fills the caller's buffer, not a shared static one. A time it cannot convert
    // gives an empty string.
    if (localtime_r(&seconds, &local) == nullptr) return {};
    // The format below takes 19 characters with a four-digit year (10 for the date, a space, 8 for
    // the time) plus the terminator, so 32 leaves room.
    char text[32];
    // The invariant culture's general date-and-time form.
    const auto length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    // strftime returns the length without the terminator, and 0 if the text did not fit, which
    // would give an empty string.
    return std::string(text, length);
}

void AppOnlinePopupsEnvironment::RequestImage(std::string imageHash,
                                              std::function<void(std::shared_ptr<Engine::Sprite>)> callback,
                                              Tasks::CancellationToken token) {
    Lobby::Profile::AppRivuruvProfileEnvironment::RequestAppImage(std::move(imageHash), std::move(callback),
                                                                  std::move(token));
}

void AppOnlinePopupsEnvironment::ShowProfile(std::int64_t rivuruvId) {
    auto opener = GameplayFlow::TryGameplayService<Lobby::Profile::IRivuruvProfileOpener>();
    if (!opener) {
        Engine::Debug::LogError("PvP history: no profile opener");
        return;
    }
    opener->ShowProfileAsync(rivuruvId).Forget();
}

void AppOnlinePopupsEnvironment::TryJoinArenaRoom() {
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    if (!rooms) {
        Engine::Debug::LogError("PvP history: no online rooms service");
        return;
    }
    rooms->TryJoinArenaRoom().Forget();
}

void AppOnlinePopupsEnvironment::ShowPvpHistoryFaq() {
    Core::App::RequireUIManager()->ViewShow<PvpHistoryFAQPopupView, PvpHistoryFAQPopupViewModel>(
        PvpHistoryFAQPopupViewModel::ViewId, std::make_shared<PvpHistoryFAQPopupViewModel>());
}

Tasks::Task<GameShared::Global::Data::GlobalStatisticsDto>
AppOnlinePopupsEnvironment::GetGlobalStatisticsAsync() {
    // The local pointer lives in the coroutine frame, so the manager stays referenced while the
    // request is awaited.
    auto network = Core::App::GameNetwork();
    if (!network) throw std::logic_error("Online statistics: no game network manager");
    auto request = network->GetGlobalStatistics();
    co_return co_await std::move(request);
}

PlayerSectLook AppOnlinePopupsEnvironment::PlayerSect() {
    // The early return below hands out this default look: the enum's default sect, an empty name
    // and no material. A caller recognises a missing configuration by the empty name, not by the
    // sect.
    PlayerSectLook look;
    const auto player = Player();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method, while the sect found through it is in use.
    const auto& customization = player ? player->TryCustomizationInfo() : nullptr;
    // A player without a sect (0) has no sect configuration to look up.
    const auto* sect = customization && customization->SectId() > 0 ? customization->SelectedSect() : nullptr;
    // Sect configuration ids are the sect's value plus one.
    if (!sect || sect->id < 1) return look;
    // Configuration id 1 becomes sect value 0 and id 4 becomes 3. Id 0 would become -1, which is
    // why ids below 1 have already returned.
    look.sect = static_cast<GameShared::User::Data::RivuruvSect>(sect->id - 1);
    look.name = Translate(sect->name);
    // The emblem is the material the sect configuration names.
    if (!sect->material.empty()) look.material = std::make_shared<Engine::Material>(sect->material);
    return look;
}

}  // namespace Gameplay::Online::UI
