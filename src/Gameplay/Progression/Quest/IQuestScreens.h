#pragma once

#include <functional>
#include <memory>

#include "Core/IDisposable.h"

namespace Gameplay::Progression::Quest {

class ILocationQuest;

// The quest completion popups that the location's once-a-second check queues, registered in the gameplay
// service locator. Implemented by the quest screens (QuestScreens). Main thread.
class IQuestScreens : public Core::IDisposable {
public:
    // Runs once the queued popup is on screen or has gone (it may be answered before anyone polls it, and
    // before its show has finished).
    using OnShown = std::function<void()>;

    // Queues "MissionCompletedPopupView" for the completed quest or mission.
    virtual void QueueMissionCompletedPopup(std::shared_ptr<ILocationQuest> quest,
                                            OnShown onShown = nullptr) = 0;
    // Queues "QuestCompletedPopupView" for the quest whose missions are all completed and rewarded.
    virtual void QueueQuestCompletedPopup(std::shared_ptr<ILocationQuest> quest,
                                          OnShown onShown = nullptr) = 0;
};

}  // namespace Gameplay::Progression::Quest
