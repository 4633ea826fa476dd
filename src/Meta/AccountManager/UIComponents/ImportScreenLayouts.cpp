/*
 * Sets up the child objects of the import screens and popups by name and stores the resulting
 * components in the reference fields of the screen or view passed in. The public methods other
 * than WordCell share one pattern: take the transform of the given object with Under, lay out
 * named children below it and assign them to its fields. LocalizedLabel and Input put together the
 * pieces that need more than one component. No state is kept between calls, and no click handlers
 * are attached here: the screens and views work through the references they are handed.
 */
#include "Meta/AccountManager/UIComponents/ImportScreenLayouts.h"

#include <string>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Meta::AccountManager::UIComponents {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Puts a Text and a Localize on one child and returns the Localize, so the caller can keep it and
// change the term later.
Engine::Localize* LocalizedLabel(Transform* parent, const std::string& name, const std::string& term) {
    auto* object = Child(parent, name);
    object->AddComponent<Engine::Text>();
    auto* localize = object->AddComponent<Engine::Localize>();
    // An empty term leaves the label without one; the error message and the count entry use this
    // because their content is not a fixed term.
    if (!term.empty()) localize->SetTerm(term);
    return localize;
}

// The field's text lives on a separate "Label" child, which has to be handed over with
// SetTextComponent; adding the InputField alone would leave the two unconnected.
Engine::InputField* Input(Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* input = object->AddComponent<Engine::InputField>();
    input->SetTextComponent(ChildWith<Engine::Text>(Under(object), "Label"));
    return input;
}

}  // namespace

// Lays out a cell and wires its parts but does not start it: the user of the cell still has to
// call Initialize and Bind, as ImportWordsGrid::CreateKeyword and InputWordPopupView::Draw do. The
// signature fits ImportWordsGrid::cellFactory.
AccountKeyword* ImportScreenLayouts::WordCell(Transform* parent) {
    auto* root = Child(parent, "AccountKeyword");
    auto* keyword = root->AddComponent<AccountKeyword>();
    auto* number = ChildWith<Engine::Text>(Under(root), "Number");
    keyword->SetReferences(number, Input(root->GetTransform(), "Input"),
                           Button(root->GetTransform(), "Button"));
    return keyword;
}

// ImportWordsScreen::OnShow adds the listeners for the paste, scan and change number buttons. The
// no words and submit buttons are reached from outside through the screen's accessors.
void ImportScreenLayouts::ImportWords(ImportWordsScreen& screen) {
    auto* root = Under(screen);
    screen._noWordsButton = Button(root, "NoWordsButton");
    screen._pasteWordsButton = Button(root, "PasteWordsButton");
    screen._scanQrButton = Button(root, "ScanQrButton");
    screen._changeNumberButton = Button(root, "ChangeNumberButton");
    screen._submitButton = Button(root, "SubmitButton");
    screen._errorMessageState = Child(root, "ErrorMessageState");
    screen._noErrorMessageState = Child(root, "NoErrorMessageState");
    screen._wordsPanel = BuildWordsPanel(root, "WordsPanel");
}

void ImportScreenLayouts::ImportPrivateKey(ImportPrivateKeyScreen& screen) {
    auto* root = Under(screen);
    screen.privateKeyInput = Input(root, "PrivateKeyInput");
    screen.noKeyButton = Button(root, "NoKeyButton");
    screen.wordsButton = Button(root, "WordsButton");
    screen.pasteKeyButton = Button(root, "PasteKeyButton");
    screen.scanQrButton = Button(root, "ScanQrButton");
    screen.submitButton = Button(root, "SubmitButton");
    auto* error = LocalizedLabel(root, "ErrorMessage", "");
    // The label starts hidden, since it has no term yet and there is no error to show.
    error->GetGameObject()->SetActive(false);
    screen.errorMessageLocalize = error;
}

void ImportScreenLayouts::QRReader(QRReaderScreen& screen) {
    auto* root = Under(screen);
    screen.CancelQRScanButton = Button(root, "CancelQRScanButton");
    screen.PickImageButton = Button(root, "PickImageButton");
    screen.TorchButton = Button(root, "TorchButton");
    auto* camera = Child(root, "ScanQrCamera");
    // Switched off before the RawImage is added, so the image is attached to an inactive object
    // and stays hidden until the object is activated.
    camera->SetActive(false);
    screen.ScanQrCamera = camera->AddComponent<Engine::RawImage>();
}

// The back and guest buttons sit directly under the root, outside the two group objects, so hiding
// a group does not affect them.
void ImportScreenLayouts::ImportMethods(ImportMethodsScreen& screen) {
    auto* root = Under(screen);
    // Title and description start with the terms for the full list of methods; the Localize
    // references are kept so that they can be changed.
    screen.titleText = LocalizedLabel(root, "Title", ImportMethodsScreen::AllMethodsTitle);
    screen.descriptionText = LocalizedLabel(root, "Description", ImportMethodsScreen::AllMethodsDescription);
    screen.backButton = Button(root, "BackButton");
    screen.guestButton = Button(root, "GuestButton");
    auto* social = Child(root, "SocialImport");
    screen.appleButton = Button(social->GetTransform(), "AppleButton");
    screen.facebookButton = Button(social->GetTransform(), "FacebookButton");
    screen.googleButton = Button(social->GetTransform(), "GoogleButton");
    screen.walletIdButton = Button(social->GetTransform(), "WalletIdButton");
    auto* wallets = Child(root, "WalletImport");
    auto* walletsRoot = wallets->GetTransform();
    screen.walletConnectButton = Button(walletsRoot, "WalletConnectButton");
    screen.metamaskButton = Button(walletsRoot, "MetamaskButton");
    screen.trustButton = Button(walletsRoot, "TrustButton");
    screen.bybitButton = Button(walletsRoot, "BybitButton");
    screen.okxButton = Button(walletsRoot, "OkxButton");
    screen.gateIOButton = Button(walletsRoot, "GateIOButton");
    screen.binanceButton = Button(walletsRoot, "BinanceButton");
    // The lists hold the group objects, not their buttons: switching one element on or off covers
    // the buttons below it. A button placed outside its group would not follow.
    screen.socialImportElements = {social};
    screen.walletImportElements = {wallets};
}

void ImportScreenLayouts::InputWord(InputWordPopupView& view) {
    // The popup has a single cell, which InputWordPopupView::Draw binds again for the word being
    // edited.
    view.wordSlot = WordCell(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ImportScreenLayouts::SelectWordsCount(SelectWordsCountPopupView& view) {
    auto* list = Child(Under(view), "Words")->AddComponent<Core::UI::Drawers::UICollectionDrawer>();
    // Entries go under "Content", while the template below is built directly under the list, so
    // the template is not among the container's children.
    list->container = Child(Under(*list), "Content")->GetTransform();
    auto* entry = Engine::Prefab::Build(
        [](Transform* parent) {
            auto* object = Child(parent, "WordsCount");
            // Laid out before it wakes: the drawer binds its button when enabled.
            object->SetActive(false);
            auto* drawer = object->AddComponent<WordsCountView>();
            auto* text = LocalizedLabel(object->GetTransform(), "Text", "");
            // A literal with a placeholder takes the place of a term, and the same label goes into
            // countParams as the drawer's handle on it.
            text->SetLiteral("{[count]}");
            drawer->countParams = {text};
            // The button is on the entry's own object, next to the drawer. It must be assigned
            // before the object is activated again, because binding happens on enabling and would
            // otherwise find no button.
            drawer->selectButton = object->AddComponent<Engine::Button>();
            object->SetActive(true);
            return object;
        },
        Under(*list));
    // The template is a live object in the popup, so it is switched off to keep it from showing up
    // as an extra entry.
    entry->SetActive(false);
    list->template_ = entry->GetComponent<WordsCountView>();
    list->localTemplate = true;
    view.words = list;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ImportScreenLayouts::DontHaveSecretWords(DontHaveSecretWordsPopupView& view) {
    view.createButton = Button(Under(view), "CreateButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ImportScreenLayouts::DontHavePrivateKey(DontHavePrivateKeyPopupView& view) {
    view.createButton = Button(Under(view), "CreateButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Meta::AccountManager::UIComponents
