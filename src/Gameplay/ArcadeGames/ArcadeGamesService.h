#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::ArcadeGames {

// The arcade mini-games. A gameplay service registered by the
// gameplay initializer; the arcade mini-games subsystem fills it.
class ArcadeGamesService : public ::Core::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::ArcadeGames
