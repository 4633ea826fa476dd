#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Interfaces/IPlayerProgressModel.h"

namespace Gameplay::Player {

class PlayerInfo;

// The player model as the progression sees it: forwards to the model's own values and turns the changes
// of its completed locations into the ids each change added. Register it under IPlayerProgressModel
// beside the player model it wraps. Main thread.
class PlayerProgressModel final : public Progression::IPlayerProgressModel {
public:
    // std::invalid_argument without a player model.
    explicit PlayerProgressModel(std::shared_ptr<PlayerInfo> playerInfo);
    ~PlayerProgressModel() override;
    PlayerProgressModel(const PlayerProgressModel&) = delete;
    PlayerProgressModel& operator=(const PlayerProgressModel&) = delete;

    Observable<std::int32_t>& LevelObservable() override;
    Observable<std::int32_t>& CustomizationStepObservable() override;
    Observable<std::string>& CurrentLocationObservable() override;
    Observable<std::string>& LastLocationCompletedObservable() override;
    bool CharacterCreated() const override;

    bool CompleteLocationsContains(const std::string& locationId) const override;
    void AddCompleteLocation(const std::string& locationId) override;
    Engine::Event<const std::vector<std::string>&>& OnCompleteLocationsChanged() override {
        return _completeLocationsChanged;
    }
    Engine::Event<const GameShared::User::Data::PlayerProgressDto&>& OnPlayerProgressDtoInitialized()
        override;

    // Stops passing on the changes of the completed locations; the player model stays as it is.
    void Dispose() override;

private:
    std::shared_ptr<PlayerInfo> _playerInfo;
    Engine::Event<const std::vector<std::string>&> _completeLocationsChanged;
    Engine::Subscription _collectionChanged;
};

}  // namespace Gameplay::Player
