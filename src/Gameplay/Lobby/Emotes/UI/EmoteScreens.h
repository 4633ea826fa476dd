#pragma once

#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Lobby/Emotes/UI/IEmoteScreens.h"

namespace Gameplay::Lobby::Emotes::UI {

// The emote screen while the emote popup is not built: nothing shows.
class EmoteScreens final : public IEmoteScreens, public ::Core::Placeholder {
public:
    EmoteScreens() : Placeholder(typeid(EmoteScreens), "the emote popup is not built") {}
    void ShowEmotePopup(IEmoteManager&) override {}
};

}  // namespace Gameplay::Lobby::Emotes::UI
