#pragma once

namespace Core::UI {

// An element that blocks the player's input to the game while it is up; the screen manager asks it.
class IUIBlocker {
public:
    virtual ~IUIBlocker() = default;
    virtual bool IsBlock() const = 0;
};

}  // namespace Core::UI
