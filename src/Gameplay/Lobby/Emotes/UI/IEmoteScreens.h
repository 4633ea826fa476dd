#pragma once

namespace Gameplay::Lobby::Emotes::UI {

// The screen the emote service opens. Made by the gameplay initializer (EmoteScreens) and handed to the
// emote service; tests give their own. Main thread.
class IEmoteScreens {
public:
    virtual ~IEmoteScreens() = default;
    // "EmotePopupView" over the emotes owned now.
    virtual void ShowEmotePopup() = 0;
};

}  // namespace Gameplay::Lobby::Emotes::UI
