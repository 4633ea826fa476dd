#pragma once

#include <functional>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Rating {

// The rate-us prompt: asks for one to five stars after a success, at most once per run and 10 times in
// all, never once a rating is stored. A gameplay service made by the services factory; implemented by the
// lobby subsystem (`RatingManager`). Main thread.
class IRatingManager : public ::Core::Patterns::Factory::IFactoryProduct, public ::Core::IDisposable {
public:
    // Completes when the prompt's chain of popups has ended, or at once when the prompt is not due.
    virtual Tasks::Task<void> RateUsIfNeededAsync() = 0;
    // Shows the star popup now, neither checking nor counting; onComplete runs when the chain ends.
    virtual void ShowRateUs(std::function<void()> onComplete) = 0;
};

}  // namespace Gameplay::Lobby::Rating
