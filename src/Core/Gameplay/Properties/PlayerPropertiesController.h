#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"

namespace Core::Gameplay::Properties {

// The player's health, speed and their effects in locations. A gameplay service registered by the
// gameplay initializer; the gameplay runtime fills it. Refreshed once a frame by the gameplay manager.
class PlayerPropertiesController : public ::Core::Interfaces::IRefreshable, public ::Core::IDisposable {
public:
    void Refresh(float /*deltaTime*/) override {}
    void Dispose() override {}
};

}  // namespace Core::Gameplay::Properties
