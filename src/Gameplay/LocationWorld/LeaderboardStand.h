#pragma once

// The story location's leaderboard corner (the world file StandFile): the figure of the weekly hunt's leader
// with the name under it, and the board beside it that opens the lobby's leaderboard page when the player
// uses it. The figure's view, preview and name and the board's action are added in code (they need the
// app's services). Main thread.

#include <memory>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::World {
class WorldFiles;
}
namespace Gameplay::Leaderboards {
class ILeaderboardsManager;
}

namespace Gameplay::Location::World {

struct LeaderboardStand {
    static constexpr const char* StandFile = "location1_leaderboard_stand";
    static constexpr const char* FigureName = "LeaderFigure";
    static constexpr const char* BoardName = "LeaderboardBoard";
    static constexpr const char* LeaderboardId = "weekly_hunt";

    // The figure asks the leaderboards service of the play session when it wakes; without one the board
    // is left out (it has nothing to open).
    static Engine::GameObject* Build(Engine::World::WorldFiles& files, Engine::Transform* parent,
                                     std::shared_ptr<Leaderboards::ILeaderboardsManager> leaderboards);
};

}  // namespace Gameplay::Location::World
