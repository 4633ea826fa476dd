#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "Core/IDisposable.h"
#include "Engine/Event.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"

namespace Gameplay::Progression::Quest {

// The quests of the play session, registered in the gameplay service locator. Implemented by the quests
// subsystem (OnlineQuestService). Main thread.
class IQuestService : public Core::IDisposable {
public:
    // The quest with that id, or nullptr when the service holds none (an empty id included).
    virtual std::shared_ptr<ILocationQuest> GetQuest(const std::string& questId) = 0;

    // Raised with the quest whose progress, completion or reward state changed.
    Engine::Event<ILocationQuest&> OnQuestUpdated;
    // Raised with the quest and its new pinned flag.
    Engine::Event<ILocationQuest&, bool> OnQuestPinStateChanged;
    // The actor ids of the pinned quests (none until quests can be pinned).
    virtual std::unordered_set<std::string> PinnedQuestsActorsIds() const { return {}; }
};

}  // namespace Gameplay::Progression::Quest
