#pragma once

#include <functional>

#include "Tasks/Task.h"

namespace Gameplay::Tutorial::UI {

// A guided tour of one screen (TutorialPanel). onTutorialFinished (may be empty) runs when the tour
// closes. Main thread.
class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
    // Plays and completes when the tour has closed, after running the callback.
    virtual Tasks::Task<void> PlayAsync(std::function<void()> onTutorialFinished) = 0;
    virtual void Play(std::function<void()> onTutorialFinished) = 0;
    // Closes the tour when one is active.
    virtual void ForceCloseTutorial() = 0;
};

}  // namespace Gameplay::Tutorial::UI
