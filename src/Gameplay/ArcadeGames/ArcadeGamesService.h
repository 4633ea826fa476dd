#pragma once

#include <typeinfo>

#include "Core/IDisposable.h"
#include "Core/Placeholder.h"

namespace Gameplay::ArcadeGames {

// The arcade mini-games. A gameplay service registered by the
// gameplay initializer; the arcade mini-games subsystem fills it.
class ArcadeGamesService : public ::Core::IDisposable, public ::Core::Placeholder {
public:
    ArcadeGamesService() : Placeholder(typeid(ArcadeGamesService), "the arcade mini-games are not built") {}
    void Dispose() override {}
};

}  // namespace Gameplay::ArcadeGames
