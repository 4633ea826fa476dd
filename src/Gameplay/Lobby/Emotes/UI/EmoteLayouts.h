#pragma once

// The editor data of the emote popup and the emote slot, laid out in code (see UI/uGUIManager/ViewPrefabs).
// Main thread.

#include <string>

namespace Engine {
class Transform;
}

namespace Gameplay::Lobby::Emotes::UI {

class EmotePopupView;
class EmoteSlot;

struct EmoteLayouts {
    static void EmotePopup(EmotePopupView& view);
    // The emote slot under parent, locked and unlocked with the equipment category of that id.
    static EmoteSlot* Slot(Engine::Transform* parent, const std::string& category);
};

}  // namespace Gameplay::Lobby::Emotes::UI
