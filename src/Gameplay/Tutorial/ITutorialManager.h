#pragma once

#include <functional>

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
};

}  // namespace Gameplay::Tutorial
