#pragma once


namespace Gameplay::ArcadeGames {

// The flying mini-game's record; built out by the arcade games.
struct FlappyBatClientConfig {
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        (void)self;
        (void)visit;
    }
    friend bool operator==(const FlappyBatClientConfig&, const FlappyBatClientConfig&) = default;
};

// The client configuration "arcade_games".
struct ArcadeGamesClientConfig {
    ::Gameplay::ArcadeGames::FlappyBatClientConfig FlappyBatClientConfig;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("FlappyBatClientConfig", self.FlappyBatClientConfig);
    }
    friend bool operator==(const ArcadeGamesClientConfig&, const ArcadeGamesClientConfig&) = default;
};

}  // namespace Gameplay::ArcadeGames
