#pragma once

#include "Gameplay/Lobby/Emotes/UI/IEmoteScreens.h"

namespace Gameplay::Lobby::Emotes::UI {

// The emote popup through the app's screen manager, over the gameplay services' emote service. Main thread.
class EmoteScreens final : public IEmoteScreens {
public:
    void ShowEmotePopup() override;
};

}  // namespace Gameplay::Lobby::Emotes::UI
