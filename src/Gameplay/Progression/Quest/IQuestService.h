#pragma once

#include <memory>
#include <string>

#include "Core/IDisposable.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"

namespace Gameplay::Progression::Quest {

// The quests of the play session, registered in the gameplay service locator. Implemented by the quests
// subsystem (OnlineQuestService). Main thread.
class IQuestService : public Core::IDisposable {
public:
    // The quest with that id, or nullptr when the service holds none (an empty id included).
    virtual std::shared_ptr<ILocationQuest> GetQuest(const std::string& questId) = 0;
};

}  // namespace Gameplay::Progression::Quest
