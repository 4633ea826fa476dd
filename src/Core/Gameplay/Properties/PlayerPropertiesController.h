#pragma once

#include "Core/IDisposable.h"

namespace Core::Gameplay::Properties {

// The player's health, speed and their effects in locations. A gameplay service registered by the
// gameplay initializer; the gameplay runtime fills it.
class PlayerPropertiesController : public ::Core::IDisposable {
public:
    void Dispose() override {}
};

}  // namespace Core::Gameplay::Properties
