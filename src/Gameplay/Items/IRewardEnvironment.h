#pragma once

#include <string>

namespace Gameplay::Items {

// What the reward grant needs of the screens around it: translations and toasts. Main thread.
class IRewardEnvironment {
public:
    virtual ~IRewardEnvironment() = default;
    // The text of a localization term in the current language; the term itself when no source holds it.
    virtual std::string GetTranslation(const std::string& term) = 0;
    // A toast with an already translated text, shown for seconds, at once or behind the queued ones.
    virtual void ViewToast(const std::string& text, float seconds, bool queued) = 0;
};

}  // namespace Gameplay::Items
