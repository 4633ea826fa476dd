#pragma once

#include <cstdint>

#include "Gameplay/ArcadeGames/IArcadeGame.h"
#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"

namespace Gameplay::ArcadeGames::Dino {

// The second mini-game, not made yet: a score, start and stop, and no controller.
class DinoGame final : public IArcadeGame {
public:
    explicit DinoGame(const GameShared::Static::Core::ArcadeGameStatic* gameStatic)
        : _gameStatic(gameStatic) {}

    GameShared::User::Data::ArcadeGameType GameType() const override {
        return GameShared::User::Data::ArcadeGameType::Dino;
    }
    IArcadeGameController* ArcadeGameController() const override { return nullptr; }
    // Nothing sets it: the stub keeps its record only for the game it will become.
    const GameShared::Static::Core::ArcadeGameStatic* ArcadeGameStatic() const override { return nullptr; }
    std::uint32_t Score() const override { return _score; }
    bool FirstPlayCompleted() const override { return firstPlayCompleted; }
    const GameShared::Config::RewardConfig& CurrentRewards() const override { return _currentRewards; }
    void Start() override {
        _score = 0;
        OnScoreChanged.Invoke(0);
    }
    void Stop() override { OnGameComplete.Invoke(this); }
    void Dispose() override { OnGameComplete.Clear(); }

    const GameShared::Static::Core::ArcadeGameStatic* GameStatic() const { return _gameStatic; }

private:
    const GameShared::Static::Core::ArcadeGameStatic* _gameStatic;
    GameShared::Config::RewardConfig _currentRewards;
    std::uint32_t _score = 0;
    bool firstPlayCompleted = false;
};

}  // namespace Gameplay::ArcadeGames::Dino
