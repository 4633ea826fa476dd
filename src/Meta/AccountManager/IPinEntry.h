#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Tasks/Cancellation.h"

namespace Meta::AccountManager {

// The account flow's PIN entry as the session starts it: the PIN entry state run on its own
// (ValidatePinState with SaveToTemp false) and the loading container of "LoadAccountScreen".
// Implemented by the account subsystem. Main thread.
class IPinEntry {
public:
    virtual ~IPinEntry() = default;
    // Starts the entry; onComplete gets the entered PIN, or nullopt when the player abandons it.
    virtual void ValidatePin(std::function<void(std::optional<std::string>)> onComplete,
                             Tasks::CancellationToken token) = 0;
    // When "LoadAccountScreen" exists and is visible: hides its loading container and returns true.
    virtual bool HideLoadingContainerIfVisible() = 0;
    virtual void ShowLoadingContainer() = 0;
};

}  // namespace Meta::AccountManager
