/*
 * Decides when the star popup is due and carries the chosen rating through to the end of the
 * chain. The completion callback travels along every path: closing the popup runs it, a low rating
 * hands it to the feedback form, and a high one passes it through the store review to the thanks
 * popup. RateUsIfNeededAsync waits for that callback, so a path that dropped it would leave the
 * caller waiting forever. Server sending and store review run as detached tasks that share
 * ownership of the environment and do not touch the manager.
 */
#include "Gameplay/Lobby/Rating/RatingManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/StoreReview.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace Gameplay::Lobby::Rating {

namespace {

// The rating goes to the server in the background: a failure is logged and changes nothing here.
Tasks::Task<void> SendRatingAsync(std::shared_ptr<IRatingEnvironment> environment, std::int32_t rate) {
    // The task is started with Forget, so nobody awaits it and the error has to be handled here.
    try {
        co_await environment->SetUserGameRatingAsync(rate);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("RatingManager SetUserGameRatingAsync catch error ") +
                                error.what());
    }
}

std::string NameOf(Engine::ReviewErrorCode code) {
    return std::string(Engine::ReviewErrorCodeName(code));
}

// The platform step, or nullptr when it could not even start (logged).
template <class Start>
auto Begin(Start start) -> decltype(start()) {
    // Covers only the start of a step. An error the step reports later is read from its Error()
    // once it is done.
    try {
        return start();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("RatingManager RequestGooglePlayReviewAsync catch error ") +
                                error.what());
        return nullptr;
    }
}

// Waits on the frame loop for each platform step; whatever the steps answer, the thanks end the chain.
// The locals live at the routine's own level: no wait happens inside a nested scope or a try block.
Tasks::Task<void> StoreReviewRoutine(std::shared_ptr<IRatingEnvironment> environment,
                                     std::function<void()> onComplete) {
    Engine::Debug::Log("RatingManager RequestGooglePlayReviewAsync");
    // Each step depends on the one before: without a client there is no request, and without a
    // successful request no launch. A null simply skips what follows, down to the thanks popup.
    const auto client = Begin([&] { return environment->CreateReviewClient(); });
    const auto request = client ? Begin([&] { return client->RequestReviewFlow(); }) : nullptr;
    // The predicate holds a raw pointer; the request local in the coroutine's frame keeps the
    // operation alive during the wait.
    if (request) co_await Tasks::WaitUntil([step = request.get()] { return step->IsDone(); });
    std::shared_ptr<Engine::ReviewOperation> launch;
    if (request && request->Error() != Engine::ReviewErrorCode::NoError) {
        Engine::Debug::LogError("RatingManager RequestGooglePlayReviewAsync request: " +
                                NameOf(request->Error()));
    } else if (request) {
        // The info is read only here, after the request has finished without an error.
        launch = Begin([&] { return client->LaunchReviewFlow(request->info); });
    }
    if (launch) co_await Tasks::WaitUntil([step = launch.get()] { return step->IsDone(); });
    if (launch) {
        const auto line = "RatingManager RequestGooglePlayReviewAsync launch: " + NameOf(launch->Error());
        if (launch->Error() != Engine::ReviewErrorCode::NoError) {
            Engine::Debug::LogError(line);
        } else {
            Engine::Debug::Log(line);
        }
    }
    Engine::Debug::Log("RatingManager RequestGooglePlayReviewAsync done");
    environment->ShowThanksPopup(
        std::make_shared<Feedback::ThanksForFeedbackPopupViewModel>(std::move(onComplete)));
}

}  // namespace

// The rating is read from the member, because the parameter has already been moved from; this
// relies on _dependencies being declared before _userGameRating.
RatingManager::RatingManager(Dependencies dependencies)
    : _dependencies(std::move(dependencies)), _userGameRating(_dependencies.userGameRating) {
    if (!_dependencies.environment) throw std::invalid_argument("RatingManager needs its environment");
    if (!_dependencies.playerInfo) return;
    // The handler captures this, so the subscription must not outlive the manager; the destructor
    // ends it through Dispose.
    _progressInitialized = _dependencies.playerInfo->OnPlayerProgressDtoInitialized.Subscribe(
        [this](const GameShared::User::Data::PlayerProgressDto& progress) {
            _userGameRating = progress.UserGameRating;
        });
}

RatingManager::~RatingManager() {
    Dispose();
}

void RatingManager::Dispose() {
    _progressInitialized.Unsubscribe();
}

Tasks::Task<void> RatingManager::RateUsIfNeededAsync() {
    if (!_dependencies.playerInfo) co_return;
    auto& player = *_dependencies.playerInfo;
    // Any one of the three stops the prompt. With the limit at 10, a counter of 9 still shows it
    // and becomes 10, and from then on it stays away.
    if (_userGameRating.has_value() || player.RateUsWasShown() ||
        player.RateUsShownCounter.Value() >= RateUsShowMaxCount)
        co_return;
    // Both marks are set before the popup opens, so a second call during the wait returns at once,
    // and a prompt closed without a rating counts too.
    player.SetRateUsWasShown(true);
    player.RateUsShownCounter.SetValue(player.RateUsShownCounter.Value() + 1);
    Engine::Debug::Log(
        Engine::Format("RatingManager RateUsIfNeededAsync count: {0}", player.RateUsShownCounter.Value()));
    Tasks::TaskCompletionSource<> completion;
    // The callback holds a copy of the completion source that shares its result with the one
    // awaited below.
    ShowRateUs([completion]() mutable { completion.TrySetResult(); });
    co_await completion.Task();
}

void RatingManager::ShowRateUs(std::function<void()> onComplete) {
    // The popup can outlive the manager. The weak pointer expires with the manager, and the yes
    // callback checks it before using this; Dispose alone does not expire it.
    std::weak_ptr<bool> alive = _alive;
    auto yes = [this, alive, onComplete](std::int32_t rate) {
        if (alive.expired()) {
            // The rating is dropped here, but the chain still ends for whoever waits on it.
            if (onComplete) onComplete();
            return;
        }
        RateUsInternal(rate, onComplete);
    };
    // onComplete is given both as the close callback and inside yes. The popup drops the close
    // callback before it runs yes, so confirming does not also end the chain through closing.
    _dependencies.environment->ShowRateUsPopup(
        std::make_shared<RateUs::RateUsPopupViewModel>(RateMin, RateMax, onComplete, std::move(yes)));
}

void RatingManager::RateUsInternal(std::int32_t rate, std::function<void()> onComplete) {
    Engine::Debug::Log(Engine::Format("RatingManager RateUsInternal {0}", rate));
    auto environment = _dependencies.environment;
    environment->FireRateUsEvent(rate);
    // Set without waiting for the server, so the prompt is no longer due even while sending is
    // under way or after it failed.
    _userGameRating = static_cast<std::uint8_t>(rate);
    SendRatingAsync(environment, rate).Forget();
    // A rating of 3 goes to the feedback form, a 4 on to the store review.
    if (rate < RateMinToStore) {
        environment->ShowSendFeedback(static_cast<std::uint8_t>(rate), std::move(onComplete));
        return;
    }
    Engine::Debug::Log("RatingManager RequestStoreReview");
    StoreReviewRoutine(environment, std::move(onComplete)).Forget();
}

}  // namespace Gameplay::Lobby::Rating
