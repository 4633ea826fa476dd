#pragma once

#include "Core/IDisposable.h"

namespace Gameplay::Pursuing {

// The pursuit of the player by location actors. A gameplay service registered by the
// gameplay initializer; the gameplay runtime fills it.
class PursuingManager : public ::Core::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Gameplay::Pursuing
