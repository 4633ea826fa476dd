#pragma once

namespace Core::Interfaces {

// Per-frame update driven by its owner (the main-thread executor, the graphics manager, the gameplay
// managers). deltaTime is the frame's time in seconds.
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh(float deltaTime) = 0;
};

}  // namespace Core::Interfaces
