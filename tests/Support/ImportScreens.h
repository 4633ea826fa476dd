/*
 * Fills a test asset registry with the account import UI, pairing each asset name with an element
 * type and the function that builds its content. The screens and popups take their builders from
 * ImportScreenLayouts, while the shared button gets a small one of its own. Registration has to
 * come before the code under test asks for one of these names.
 */
#pragma once

#include "Core/UI/UIElement.h"
#include "Engine/UI/Button.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/ImportScreenLayouts.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/UIElements/Widgets.h"

namespace TestSupport {

// The account import screens and popups, laid out as the client lays them out, and the shared
// "NextButton".
inline void RegisterImportScreens(UITests::PrefabAssets& assets) {
    namespace UIC = Meta::AccountManager::UIComponents;
    using Layouts = UIC::ImportScreenLayouts;
    using Group = Core::UI::UIElement::UiGroup;
    assets.RegisterElement<UIC::ImportWordsScreen>("ImportWordsScreen", &Layouts::ImportWords);
    assets.RegisterElement<UIC::ImportPrivateKeyScreen>("ImportPrivateKeyScreen", &Layouts::ImportPrivateKey);
    // The QR reader goes into the popup group although its name says screen; the other screens
    // pass no group and take RegisterElement's default.
    assets.RegisterElement<UIC::QRReaderScreen>("QRReaderScreen", &Layouts::QRReader, Group::Popup);
    assets.RegisterElement<UIC::ImportMethodsScreen>("ImportMethodsScreen", &Layouts::ImportMethods);
    assets.RegisterElement<UIC::InputWordPopupView>("InputWordPopupView", &Layouts::InputWord, Group::Popup);
    assets.RegisterElement<UIC::SelectWordsCountPopupView>("SelectWordsCountPopupView",
                                                           &Layouts::SelectWordsCount, Group::Popup);
    // The asset name drops the View suffix of the class, as does the next one, so these strings
    // cannot be derived from the type names.
    assets.RegisterElement<UIC::DontHaveSecretWordsPopupView>("DontHaveSecretWordsPopup",
                                                              &Layouts::DontHaveSecretWords, Group::Popup);
    assets.RegisterElement<UIC::DontHavePrivateKeyPopupView>("DontHavePrivateKeyPopup",
                                                             &Layouts::DontHavePrivateKey, Group::Popup);
    assets.RegisterElement<UI::UIElements::BaseUIButton>(
        "NextButton", [](UI::UIElements::BaseUIButton& next) {
            // Adding the component alone is not enough: the widget's button field must also point
            // at it, so both happen in one step.
            next.button = next.GetGameObject()->AddComponent<Engine::Button>();
        });
}

}  // namespace TestSupport
