#pragma once

#include "Gameplay/Lobby/Rating/IRatingEnvironment.h"
#include "Gameplay/Lobby/Rating/RatingManager.h"

namespace Gameplay::Lobby::Rating {

// The rating manager's surroundings in the running app: the screen manager, analytics, the game server and
// the log service of App at each call, and the engine's store review client. A missing app service throws
// the app's missing-service error at the call that needs it. Main thread.
class AppRatingEnvironment final : public IRatingEnvironment {
public:
    // The manager's set-up from the play session's player model and the stored progress record.
    static RatingManager::Dependencies MakeDependencies();

    void ShowRateUsPopup(std::shared_ptr<RateUs::RateUsPopupViewModel> model) override;
    void ShowThanksPopup(std::shared_ptr<Feedback::ThanksForFeedbackPopupViewModel> model) override;
    void FireRateUsEvent(std::int32_t rate) override;
    Tasks::Task<void> SetUserGameRatingAsync(std::int32_t rate) override;
    void ShowSendFeedback(std::uint8_t rate, std::function<void()> onComplete) override;
    std::shared_ptr<Engine::IStoreReviewClient> CreateReviewClient() override;
};

}  // namespace Gameplay::Lobby::Rating
