#pragma once

// The editor data of the settings popup, laid out in code on its prefab object before it wakes (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::Settings {

class SettingsPopupWindow;

struct SettingsLayouts {
    // The volume sliders (0 to 1), the three toggles, the sensitivity sliders (1 to 20), the frame-rate
    // slider (0 to 1), the buttons, the go-home group and one sign-in row per social method and the
    // connected wallet, with the guest indicator.
    static void SettingsWindow(SettingsPopupWindow& window);
};

}  // namespace Gameplay::Lobby::Settings
