#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Tasks/Task.h"

namespace Engine {
class IStoreReviewClient;
}
namespace Gameplay::Lobby::RateUs {
class RateUsPopupViewModel;
}
namespace Gameplay::Lobby::Feedback {
class ThanksForFeedbackPopupViewModel;
}

namespace Gameplay::Lobby::Rating {

// What the rating manager reaches outside itself: the screens, analytics, the game server, the feedback
// form of the log service and the store's review client. The app's: AppRatingEnvironment. Main thread.
class IRatingEnvironment {
public:
    virtual ~IRatingEnvironment() = default;
    virtual void ShowRateUsPopup(std::shared_ptr<RateUs::RateUsPopupViewModel> model) = 0;
    virtual void ShowThanksPopup(std::shared_ptr<Feedback::ThanksForFeedbackPopupViewModel> model) = 0;
    // The "rate_us" event with the rating.
    virtual void FireRateUsEvent(std::int32_t rate) = 0;
    // Stores the rating with the player's progress on the server.
    virtual Tasks::Task<void> SetUserGameRatingAsync(std::int32_t rate) = 0;
    // The feedback form of a rated player (not a bug report); onComplete ends the chain.
    virtual void ShowSendFeedback(std::uint8_t rate, std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<Engine::IStoreReviewClient> CreateReviewClient() = 0;
};

}  // namespace Gameplay::Lobby::Rating
