/*
 * Creates the child objects of the two referral popups and stores them in the views' fields. The
 * views' own code later reads those fields when it draws and when it attaches click handlers, and
 * skips the ones that are empty, so a control left out here goes missing without an error.
 */
#include "Gameplay/Lobby/Referral/ReferralLayouts.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Referral {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

}  // namespace

void ReferralLayouts::ReferralProgramPopup(ReferralProgramPopupView& view) {
    view.linkStateLabel = LocalizedLabel(Under(view), "LinkState");
    // The text is a child of the same object that carries the input field, and it is made first
    // because SetTextComponent needs it.
    auto* field = Child(Under(view), "Link");
    auto* label = ChildWith<Engine::Text>(Under(field), "Text");
    auto* input = field->AddComponent<Engine::InputField>();
    input->SetTextComponent(label);
    view.linkField = input;
    // A RawImage, because Draw hands it the QR code's texture directly.
    view.qrImage = ChildWith<Engine::RawImage>(Under(view), "QRCode");
    view.joinedText = ChildWith<Engine::Text>(Under(view), "Joined");
    view.earnedText = ChildWith<Engine::Text>(Under(view), "Earned");
    view.faqButton = Button(Under(view), "FAQButton");
    view.copyButton = Button(Under(view), "CopyButton");
    view.shareButton = Button(Under(view), "ShareButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ReferralLayouts::ReferralProgramFAQPopup(ReferralProgramFAQPopupView& view) {
    view.countText = ChildWith<Engine::Text>(Under(view), "Count");
    view.rewardText = ChildWith<Engine::Text>(Under(view), "Reward");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::Referral
