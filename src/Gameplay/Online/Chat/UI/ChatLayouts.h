#pragma once

// The editor data of the chat's screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Online::Chat::UI {

class ChatButtonPanel;
class ChatPopupView;

struct ChatLayouts {
    static void ButtonPanel(ChatButtonPanel& panel);
    static void Popup(ChatPopupView& view);
};

}  // namespace Gameplay::Online::Chat::UI
