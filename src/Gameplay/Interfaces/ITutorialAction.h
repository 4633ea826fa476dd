#pragma once

#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Tutorial {

// One playable tutorial: shows something and completes when it is over. The token is the tutorial
// manager's; it is cancelled when the gameplay services are disposed. Main thread.
class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;
    virtual Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) = 0;
};

}  // namespace Gameplay::Tutorial
