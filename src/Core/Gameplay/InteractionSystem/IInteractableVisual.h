#pragma once

// How the interact panel shows an interactable: which button, with which icon and click sound. Implemented
// by the template visuals of the interaction actions and by the online rooms' and lair's visuals.

#include <cstdint>
#include <string>

#include "Network/ClientEnums/SoundId.h"

namespace Engine::Addressables {
class Sprite;
}

namespace Core::Gameplay::InteractionSystem {

class IInteractableVisual {
public:
    virtual ~IInteractableVisual() = default;
    // The kind of button; the panel keeps one button per id.
    virtual std::int32_t Id() const = 0;
    // nullptr when the button shows its own icon.
    virtual Engine::Addressables::Sprite* Icon() const = 0;
    // The asset id of the button's object.
    virtual std::string ButtonPrefabId() const = 0;
    virtual Core::Media::SoundId Sound() const = 0;
};

}  // namespace Core::Gameplay::InteractionSystem
