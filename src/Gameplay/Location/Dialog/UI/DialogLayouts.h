#pragma once

// The editor data of the conversation popup, laid out in code (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Location::Dialog {

class LocationDialogPopupView;

struct DialogLayouts {
    static void LocationDialoguePopup(LocationDialogPopupView& view);
};

}  // namespace Gameplay::Location::Dialog
