#pragma once

namespace Gameplay::Lobby::Emotes {
class IEmoteManager;
}

namespace Gameplay::Lobby::Emotes::UI {

// The screen the emote manager opens. Made by the gameplay initializer and handed to the manager. Main
// thread.
class IEmoteScreens {
public:
    virtual ~IEmoteScreens() = default;
    // "EmotePopupView" with a new view model of the manager's emotes.
    virtual void ShowEmotePopup(IEmoteManager& manager) = 0;
};

}  // namespace Gameplay::Lobby::Emotes::UI
