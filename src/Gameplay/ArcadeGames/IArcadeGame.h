#pragma once

#include <cstdint>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/User/Data/ArcadeGameType.h"

namespace GameShared::Static::Core {
class ArcadeGameStatic;
}

namespace Gameplay::ArcadeGames {

class IArcadeGameController;

// One started mini-game as the arcade games service drives it. Main thread.
class IArcadeGame : public ::Core::IDisposable {
public:
    Engine::Event<std::uint32_t> OnScoreChanged;
    Engine::Event<IArcadeGame*> OnGameComplete;

    virtual GameShared::User::Data::ArcadeGameType GameType() const = 0;
    // nullptr for a game without a scene controller.
    virtual IArcadeGameController* ArcadeGameController() const = 0;
    virtual const GameShared::Static::Core::ArcadeGameStatic* ArcadeGameStatic() const = 0;
    virtual std::uint32_t Score() const = 0;
    virtual bool FirstPlayCompleted() const = 0;
    virtual const GameShared::Config::RewardConfig& CurrentRewards() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace Gameplay::ArcadeGames
