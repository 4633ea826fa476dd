/*
 * Answers what the leaderboard screens ask of the running client by passing each request on to the
 * account preferences, the player model, the localization service or the profile opener.
 * MakeContext looks up the session's services once and gives the player model and the opener to a
 * new environment, which keeps them; the localization service is fetched again for each
 * translation. Where a service is absent, the caller gets an empty name, the untranslated term or
 * a log entry.
 */
#include "Gameplay/Lobby/Profile/Leaderboards/AppLeaderboardScreensEnvironment.h"

#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Services/Localization/ILocalizationService.h"

namespace Gameplay::Lobby::Profile::Leaderboards {

AppLeaderboardScreensEnvironment::AppLeaderboardScreensEnvironment(
    std::shared_ptr<Player::PlayerInfo> playerInfo, std::shared_ptr<IRivuruvProfileOpener> profileOpener)
    : _playerInfo(std::move(playerInfo)), _profileOpener(std::move(profileOpener)) {}

LeaderboardScreensContext AppLeaderboardScreensEnvironment::MakeContext() {
    using GameplayFlow::TryGameplayService;
    // A service that comes back null is passed on as it is; the player model and the opener are
    // tested where they are used.
    return {TryGameplayService<::Gameplay::Leaderboards::ILeaderboardsManager>(),
            std::make_shared<AppLeaderboardScreensEnvironment>(TryGameplayService<Player::PlayerInfo>(),
                                                               TryGameplayService<IRivuruvProfileOpener>())};
}

std::int64_t AppLeaderboardScreensEnvironment::LocalRivuruvId() {
    return Meta::AccountManager::AccountPrefsManager::RivuruvId();
}

std::string AppLeaderboardScreensEnvironment::PlayerLocalizedName() {
    return _playerInfo ? _playerInfo->LocalizedName() : std::string();
}

std::string AppLeaderboardScreensEnvironment::GetTranslation(const std::string& term) {
    auto localization = Core::App::LocalizationService();
    // An empty optional stands for both a missing service and a missing translation, so one
    // fallback below covers the two.
    auto translation = localization ? localization->GetTranslation(term) : std::nullopt;
    return translation ? *translation : term;
}

void AppLeaderboardScreensEnvironment::ShowOwnCharacterPage() {
    if (!SelectShownProfileTab(ProfileScreenType::CharacterTab))
        Engine::Debug::LogWarning(
            "RivuruvLeaderboardPopupView: no profile screen to show the character page");
}

void AppLeaderboardScreensEnvironment::ShowProfile(std::int64_t rivuruvId, std::string avatarId,
                                                   const GameShared::User::Data::OtherShortRivuruvDto& record,
                                                   std::function<void()> closeCallback) {
    // Without an opener nothing is shown, and closeCallback is dropped without being run.
    if (!_profileOpener) {
        Engine::Debug::LogError("RivuruvLeaderboardPopupView: no profile opener");
        return;
    }
    _profileOpener->ShowProfile(rivuruvId, std::move(avatarId), record, std::move(closeCallback));
}

}  // namespace Gameplay::Lobby::Profile::Leaderboards
