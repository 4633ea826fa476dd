#pragma once

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"

namespace Gameplay::Lobby::Rating {

// The rate-us prompt. A gameplay service made by the services factory;
// implemented by the lobby subsystem (`RatingManager`).
class IRatingManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
};

}  // namespace Gameplay::Lobby::Rating
