#pragma once

#include <functional>
#include <string>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Gameplay/Tutorial/TutorialType.h"
#include "Tasks/Task.h"

namespace Gameplay::Tutorial {

// The tutorials shown on top of the game. A gameplay service made by the services factory;
// implemented by the tutorial subsystem (`TutorialManager`).
class ITutorialManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Plays the tutorial of that kind and completes when it is over, answering whether it was shown; an
    // inactive manager answers false at once.
    virtual Tasks::Task<bool> TryShow(TutorialType /*type*/, std::function<void()> /*callback*/,
                                      bool /*force*/) {
        co_return false;
    }
    // Runs action as the tutorial of that id and completes when it has ended, answering whether it ran; a
    // tutorial already played runs again only with force. An inactive manager answers false at once,
    // without running it.
    virtual Tasks::Task<bool> TryShowTutorialAction(const std::string& /*tutorialId*/,
                                                    std::function<Tasks::Task<void>()> /*action*/,
                                                    bool /*force*/) {
        co_return false;
    }
    // True when the global dialog variable of that id holds 1; false when unset (and without dialogs).
    virtual bool GetGlobalVariable(const std::string& /*id*/) const { return false; }
    // Stores it through the dialog variables.
    virtual void SetGlobalVariable(const std::string& /*id*/, bool /*value*/) {}
};

}  // namespace Gameplay::Tutorial
