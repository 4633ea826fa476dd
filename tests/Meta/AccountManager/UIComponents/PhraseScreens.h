/*
 * Registers each element's layout function under the name by which the UI asks for it, so code
 * under test can show these screens without the shipped assets. The screens and the QR popup bring
 * their own Layout, while the button, toast and info popup are assembled here from bare
 * components. Call it on a test's assets before the flow asks for one of these elements.
 */
#pragma once

// The recovery-phrase screens, the QR popup, the shared "NextButton", the toast and an "InfoPopup" as prefabs
// of a test's screen manager, laid out as the client's factories lay them out.

#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"
#include "Meta/AccountManager/UIComponents/QrPopupView.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Widgets.h"

namespace AccountFlowTests {

// Inline because the header may be included by several test sources, which would otherwise each
// define the function.
inline void RegisterPhraseScreens(UITests::PrefabAssets& assets) {
    using namespace Meta::AccountManager::UIComponents;
    using Group = Core::UI::UIElement::UiGroup;
    // Id and layout both come from the screen's own class, so a renamed id needs no change here.
    assets.RegisterElement<CreateWordsScreen>(CreateWordsScreen::ScreenId, &CreateWordsScreen::Layout);
    assets.RegisterElement<ShowWordsScreen>(ShowWordsScreen::ScreenId, &ShowWordsScreen::Layout);
    assets.RegisterElement<ConfirmWordsScreen>(ConfirmWordsScreen::ScreenId, &ConfirmWordsScreen::Layout);
    assets.RegisterElement<QrPopupView>(QrPopupViewModel::ViewId, &QrPopupView::Layout, Group::Popup);
    // No group is passed, so the button lands in the default one, unlike the popups.
    assets.RegisterElement<UI::UIElements::BaseUIButton>(
        "NextButton", [](UI::UIElements::BaseUIButton& next) {
            next.button = next.GetGameObject()->AddComponent<Engine::Button>();
        });
    assets.RegisterElement<UI::UIElements::Popups::ToastPopupView>(
        "ToastPopup",
        [](UI::UIElements::Popups::ToastPopupView& view) {
            // The view is given its text component here; the field has to be set for the toast's
            // message to be readable.
            view.toastText = Engine::GameObject::Create<Engine::RectTransform>(
                                 "Text", view.GetGameObject()->GetTransform())
                                 ->AddComponent<Engine::Text>();
        },
        Group::Popup);
    assets.RegisterElement<UI::UIElements::Popups::InfoPopupView>(
        "InfoPopup",
        [](UI::UIElements::Popups::InfoPopupView& view) {
            auto* root = view.GetGameObject()->GetTransform();
            view.popupHeaderIconView = Engine::GameObject::Create<Engine::RectTransform>("HeaderIcon", root)
                                           ->AddComponent<UI::UIElements::PopupHeaderIconView>();
            view.headerText = Engine::GameObject::Create<Engine::RectTransform>("Header", root)
                                  ->AddComponent<Engine::Text>();
            view.popupText =
                Engine::GameObject::Create<Engine::RectTransform>("Text", root)->AddComponent<Engine::Text>();
            auto* ok = Engine::GameObject::Create<Engine::RectTransform>("OkButton", root)
                           ->AddComponent<Engine::Button>();
            // The OK button is the single entry among the close buttons, so it is the one a test
            // presses to dismiss the popup.
            view.closeButtons = {ok};
        },
        Group::Popup);
}

}  // namespace AccountFlowTests
