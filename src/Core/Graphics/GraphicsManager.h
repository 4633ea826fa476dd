#pragma once

#include "Core/IDisposable.h"
#include "Core/Interfaces/IRefreshable.h"

namespace Core::Graphics {

// Frame rate and dynamic render scale (App::GraphicsManager()). Built out by the graphics subsystem; App
// refreshes it every frame, before the main-thread executor, and disposes it after the network manager.
class GraphicsManager : public Interfaces::IRefreshable, public IDisposable {
public:
    ~GraphicsManager() override = default;
};

}  // namespace Core::Graphics
