#pragma once

#include <cstdint>

namespace Core::Gameplay::Properties {

// The player's health in locations as the reward grant uses it, registered in the gameplay service
// locator. Implemented by the gameplay runtime (PlayerPropertiesController). Main thread.
class IPlayerPropertiesController {
public:
    virtual ~IPlayerPropertiesController() = default;
    // Heals by amount, spending the blood it costs; playSound plays the healing sound.
    virtual void RestoreHealth(std::uint32_t amount, bool playSound) = 0;
};

}  // namespace Core::Gameplay::Properties
