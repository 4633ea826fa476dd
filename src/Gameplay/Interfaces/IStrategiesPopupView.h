#pragma once

#include <functional>

#include "Network/GameShared/Config/DeckType.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

// What the battle start uses of the strategies popup ("StrategiesPopupView") that the skills manager opens:
// the first-battle tutorial plays its strategy tutorial and waits for the popup to close. Implemented by the
// strategies popup of the deck screens. Main thread; the view is owned by the screen manager.
class IStrategiesPopupView {
public:
    virtual ~IStrategiesPopupView() = default;
    // Plays the popup's strategy tutorial of that deck type (force: also when it was shown before).
    virtual void PlayTutorialSequence(GameShared::Config::DeckType deckType, bool force) = 0;
    // The callback run (once) when the popup closes; a later call replaces it.
    virtual void SubscribeOnClose(std::function<void()> onClose) = 0;
};

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
