#pragma once

// The editor data of the mail's screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Mail::UI {

class MailAlarmMark;
class MailMessagePopupView;
class MailPopupView;
#if RV_DEVELOPER_COMMANDS
class TestSendMailPopupView;
#endif

struct MailLayouts {
    static void Popup(MailPopupView& view);
    static void MessagePopup(MailMessagePopupView& view);
    // The mark on the lobby's mail tab button.
    static MailAlarmMark* AlarmMark(Engine::Transform* parent);
#if RV_DEVELOPER_COMMANDS
    static void TestSendPopup(TestSendMailPopupView& view);
#endif
};

}  // namespace Gameplay::Mail::UI
