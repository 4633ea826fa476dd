#pragma once

// The editor data of the tester menu's screens and widgets, laid out in code on their prefab objects
// before they wake (see UI/uGUIManager/ViewPrefabs). Compiled only with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

namespace Engine {
class Transform;
}

namespace Gameplay::Develop {

class DevOptionsPopupView;
class DevSkipProgressPopupView;
class TestTextPopupView;

struct DevLayouts {
    static void OptionsPopup(DevOptionsPopupView& view);
    static void SkipProgressPopup(DevSkipProgressPopupView& view);
    static void TextPopup(TestTextPopupView& view);
    // The menu button ("DevMenuButton") and the hidden log gesture ("DevSendLog") on a HUD screen.
    static void MenuWidgets(Engine::Transform* parent);
};

}  // namespace Gameplay::Develop

#endif
