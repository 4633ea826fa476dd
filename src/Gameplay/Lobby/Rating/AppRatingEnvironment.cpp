/*
 * Connects the rating manager to the running app. MakeDependencies gathers what the manager starts
 * with, including an instance of this class, and the manager then calls back through that instance
 * for popups, analytics, the server and the review client. The class holds no state of its own and
 * looks up the app's services afresh at each call.
 */
#include "Gameplay/Lobby/Rating/AppRatingEnvironment.h"

#include <utility>

#include "Core/App.h"
#include "Engine/StoreReview.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Logger/ILogManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Rating {

RatingManager::Dependencies AppRatingEnvironment::MakeDependencies() {
    RatingManager::Dependencies dependencies;
    // May be null outside a play session; the manager then neither listens for new progress nor
    // finds its prompt due.
    dependencies.playerInfo = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    // Without a stored record the rating stays empty, which the manager reads as not yet rated.
    if (const auto progress = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto())
        dependencies.userGameRating = progress->UserGameRating;
    dependencies.environment = std::make_shared<AppRatingEnvironment>();
    return dependencies;
}

void AppRatingEnvironment::ShowRateUsPopup(std::shared_ptr<RateUs::RateUsPopupViewModel> model) {
    Core::App::RequireUIManager()->ViewShow<RateUs::RateUsPopupView, RateUs::RateUsPopupViewModel>(
        RateUs::RateUsPopupViewModel::ViewId, std::move(model));
}

void AppRatingEnvironment::ShowThanksPopup(std::shared_ptr<Feedback::ThanksForFeedbackPopupViewModel> model) {
    Core::App::RequireUIManager()
        ->ViewShow<Feedback::ThanksForFeedbackPopupView, Feedback::ThanksForFeedbackPopupViewModel>(
            "ThanksForFeedbackPopupView", std::move(model));
}

void AppRatingEnvironment::FireRateUsEvent(std::int32_t rate) {
    using namespace Services::Analytics;
    Core::App::RequireAnalyticManager()->FireEvent(AnalyticEventId::RateUs,
                                                   {{AnaliticParameterId::Rate, AnalyticValue{rate}}});
}

Tasks::Task<void> AppRatingEnvironment::SetUserGameRatingAsync(std::int32_t rate) {
    auto server = Core::App::RequireGameNetwork();  // kept alive for the call
    // A failure of the server call passes through this await to the caller; the rating manager
    // catches and logs it there.
    co_await server->SetUserGameRatingAsync(rate);
}

void AppRatingEnvironment::ShowSendFeedback(std::uint8_t rate, std::function<void()> onComplete) {
    Core::App::RequireLogManager()->ShowSendFeedback(false, rate, std::move(onComplete));
}

std::shared_ptr<Engine::IStoreReviewClient> AppRatingEnvironment::CreateReviewClient() {
    return Engine::StoreReview::CreateClient();
}

}  // namespace Gameplay::Lobby::Rating
