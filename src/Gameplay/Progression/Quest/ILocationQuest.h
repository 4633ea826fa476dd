#pragma once

#include <string>

#include "Engine/Event.h"

namespace Gameplay::Progression::Quest {

// One quest of a location as the progression code reads it. Implemented by the quests subsystem, which
// raises OnQuestUpdated (with the quest itself) when its progress, completion or reward state changes.
// Main thread.
class ILocationQuest {
public:
    virtual ~ILocationQuest() = default;

    virtual const std::string& ID() const = 0;
    virtual bool Completed() const = 0;

    Engine::Event<ILocationQuest&> OnQuestUpdated;
};

}  // namespace Gameplay::Progression::Quest
