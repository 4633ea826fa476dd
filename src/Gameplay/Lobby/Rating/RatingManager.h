#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Engine/Event.h"
#include "Gameplay/Lobby/Rating/IRatingEnvironment.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"

namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::Rating {

// The rate-us prompt. A rating of RateMinToStore or more goes to the store's review and then the thanks;
// a lower one to the feedback form. The rating is kept from the player's progress record (replaced by
// every new record) and set when the player rates. Main thread.
class RatingManager : public IRatingManager {
public:
    static constexpr std::int32_t RateMin = 1;
    static constexpr std::int32_t RateMax = 5;
    static constexpr std::int32_t RateMinToStore = 4;
    static constexpr std::int32_t RateUsShowMaxCount = 10;

    struct Dependencies {
        // The run's player model: the per-run flag and the saved counter. Without one (tools outside a
        // play session) the prompt is never due.
        std::shared_ptr<Player::PlayerInfo> playerInfo;
        // The rating of the stored progress record.
        std::optional<std::uint8_t> userGameRating;
        std::shared_ptr<IRatingEnvironment> environment;
    };

    // std::invalid_argument without the environment.
    explicit RatingManager(Dependencies dependencies);
    ~RatingManager() override;

    Tasks::Task<void> RateUsIfNeededAsync() override;
    void ShowRateUs(std::function<void()> onComplete) override;
    // Stops listening to the player model.
    void Dispose() override;

    const std::optional<std::uint8_t>& UserGameRating() const { return _userGameRating; }

private:
    void RateUsInternal(std::int32_t rate, std::function<void()> onComplete);

    Dependencies _dependencies;
    std::optional<std::uint8_t> _userGameRating;
    Engine::Subscription _progressInitialized;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Gameplay::Lobby::Rating
