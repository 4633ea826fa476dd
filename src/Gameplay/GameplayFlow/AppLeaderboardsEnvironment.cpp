/*
 * Supplies the leaderboards with ratings, player data, server time, sprites, texts and navigation
 * from the app's globals and the current gameplay session. MakeDependencies is the way in: it
 * builds the environment around the subscriptions service found at that moment and adds the rating
 * records of the static data. The subscriptions stay fixed from then on, while the other sources
 * are looked up on each call. Network requests need a game network, but time and translations have
 * fallbacks.
 */
#include "Gameplay/GameplayFlow/AppLeaderboardsEnvironment.h"

#include <chrono>
#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Static/Core/RatingStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Services/Localization/ILocalizationService.h"
#include "Tasks/Task.h"

namespace Gameplay::Leaderboards {

AppLeaderboardsEnvironment::AppLeaderboardsEnvironment(
    std::shared_ptr<Shop::ISubscriptionsManager> subscriptions)
    : _subscriptions(std::move(subscriptions)) {}

LeaderboardsManager::Dependencies AppLeaderboardsEnvironment::MakeDependencies() {
    LeaderboardsManager::Dependencies dependencies;
    // The lookup may find no subscriptions service; the environment accepts null and then skips
    // the VIP request.
    dependencies.environment = std::make_shared<AppLeaderboardsEnvironment>(
        GameplayFlow::TryGameplayService<Shop::ISubscriptionsManager>());
    auto global = Core::App::GlobalConfig();
    // Without a configuration or static data the ratings stay empty and the dependencies are still
    // returned.
    if (const auto& statics = global ? global->StaticConfigs() : nullptr) {
        const auto& ratings = statics->GetAll<GameShared::Static::Core::RatingStatic>();
        dependencies.ratings.assign(ratings.begin(), ratings.end());
    }
    return dependencies;
}

Tasks::Task<GameShared::Rating::Rpc::GetRatingHistoryResponse>
AppLeaderboardsEnvironment::GetRatingHistory() {
    co_return co_await Core::App::RequireGameNetwork()->GetRatingHistory();
}

Tasks::Task<GameShared::Rating::Rpc::GetRatingResponse> AppLeaderboardsEnvironment::GetRating(
    std::string ratingStaticId) {
    co_return co_await Core::App::RequireGameNetwork()->GetRating(std::move(ratingStaticId));
}

Tasks::Task<std::vector<GameShared::User::Data::OtherShortRivuruvDto>>
AppLeaderboardsEnvironment::GetOtherRivuruvsShortProgress(std::vector<std::int64_t> rivuruvIds) {
    // An empty request is answered here, without a round trip and without needing a game network.
    if (rivuruvIds.empty()) co_return std::vector<GameShared::User::Data::OtherShortRivuruvDto>{};
    auto answer =
        co_await Core::App::RequireGameNetwork()->GetOtherRivuruvsShortProgress(std::move(rivuruvIds));
    co_return std::vector<GameShared::User::Data::OtherShortRivuruvDto>(answer.begin(), answer.end());
}

// The service is copied into a local before the wait, so it stays alive until the request ends
// even if this environment is destroyed meanwhile.
Tasks::Task<void> AppLeaderboardsEnvironment::RequestVipCategories(std::vector<std::int64_t> rivuruvIds) {
    // The subscriptions ask the server and keep the categories; without them nothing is kept.
    if (const auto subscriptions = _subscriptions)
        co_await subscriptions->RequestVipCategories(std::move(rivuruvIds));
}

Wire::DateTime AppLeaderboardsEnvironment::ServerNow() {
    if (auto network = Core::App::NetworkManager()) return network->ServerTime().CurrentServerTime();
    // With no network manager the device's UTC clock stands in, so a wrong device clock shifts the
    // result. The cast drops whatever is finer than Wire::TimeSpan can hold.
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

std::shared_ptr<Engine::Sprite> AppLeaderboardsEnvironment::GetSprite(const std::string& id) {
    const auto* sprite = Core::App::RequireAssetsManager()->GetSprite(id);
    // Prefers the name of the sprite found. If none is found, or its name is empty, the id itself
    // serves as the name.
    return Items::View::NamedSprite(sprite && !sprite->Name().empty() ? sprite->Name() : id);
}

std::string AppLeaderboardsEnvironment::GetTranslation(const std::string& term) {
    auto localization = Core::App::LocalizationService();
    auto translation = localization ? localization->GetTranslation(term) : std::nullopt;
    return translation ? *translation : term;
}

void AppLeaderboardsEnvironment::OpenLeaderboardTab() {
    const auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // Null both without a session and when the session has no panel; either way the shown screen
    // stays as it is.
    auto* panel = instance ? instance->NavigationPanel() : nullptr;
    if (panel == nullptr) {
        Engine::Debug::LogError("LeaderboardsManager OpenLeaderboardsPopup no NavigationPanel");
        return;
    }
    // Must come before the tab is chosen, since SelectShownProfileTab works on the profile screen
    // being shown. If that choice fails, the error is logged and the player stays on the profile.
    panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::Profile);
    if (!Lobby::Profile::SelectShownProfileTab(Lobby::Profile::ProfileScreenType::LeaderboardTab))
        Engine::Debug::LogError("LeaderboardsManager OpenLeaderboardsPopup no profile screen");
}

}  // namespace Gameplay::Leaderboards
