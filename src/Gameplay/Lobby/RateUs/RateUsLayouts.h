#pragma once

// The editor data of the rate-us prompt's popups, laid out in code on their prefab objects before they
// wake (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::RateUs {
class RateUsPopupView;
}
namespace Gameplay::Lobby::Feedback {
class SendFeedbackPopupView;
}

namespace Gameplay::Lobby::RateUs {

struct RateUsLayouts {
    // Five stars ("Star1" to "Star5", each with its lit "Active" look), the yes button and a close button.
    static void RateUsPopup(RateUsPopupView& view);
    // The message and contact fields, the send button and a close button.
    static void SendFeedbackPopup(Feedback::SendFeedbackPopupView& view);
};

}  // namespace Gameplay::Lobby::RateUs
