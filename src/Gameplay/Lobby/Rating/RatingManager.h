#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"

namespace Gameplay::Lobby::Rating {

// Registered by the gameplay initializer; the lobby subsystem fills it.
class RatingManager : public IRatingManager, public ::Core::Placeholder {
public:
    RatingManager() : Placeholder(typeid(RatingManager), "the lobby is not built") {}
    void Dispose() override {}
};

}  // namespace Gameplay::Lobby::Rating
