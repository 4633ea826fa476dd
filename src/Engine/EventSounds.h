#pragma once

// The audio middleware's emitter of named sound events on a scene object: sounds fired through it play at the
// object's position. Headless: the events are only names; nothing is heard.

#include <string>
#include <vector>

#include "Engine/Component.h"

namespace Engine {

class EventSounds final : public Component {
public:
    // The named events this emitter fires, as authored.
    std::vector<std::string> events;
};

}  // namespace Engine
