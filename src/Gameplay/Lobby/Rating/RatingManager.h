#pragma once

#include "Gameplay/Lobby/Rating/IRatingManager.h"

namespace Gameplay::Lobby::Rating {

// Registered by the gameplay initializer; the lobby subsystem fills it.
class RatingManager : public IRatingManager {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Rating
