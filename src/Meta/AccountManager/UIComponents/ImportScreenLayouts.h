#pragma once

// The editor data of the import screens and popups, laid out in code on their prefab objects before they
// wake (see UI/uGUIManager/ViewPrefabs). Main thread.

namespace Engine {
class Transform;
}

namespace Meta::AccountManager::UIComponents {

class AccountKeyword;
class ImportWordsScreen;
class ImportPrivateKeyScreen;
class QRReaderScreen;
class ImportMethodsScreen;
class InputWordPopupView;
class SelectWordsCountPopupView;
class DontHaveSecretWordsPopupView;
class DontHavePrivateKeyPopupView;

struct ImportScreenLayouts {
    static void ImportWords(ImportWordsScreen& screen);
    static void ImportPrivateKey(ImportPrivateKeyScreen& screen);
    static void QRReader(QRReaderScreen& screen);
    static void ImportMethods(ImportMethodsScreen& screen);
    static void InputWord(InputWordPopupView& view);
    static void SelectWordsCount(SelectWordsCountPopupView& view);
    static void DontHaveSecretWords(DontHaveSecretWordsPopupView& view);
    static void DontHavePrivateKey(DontHavePrivateKeyPopupView& view);
    // A word cell (number, input with its label, button) under the parent object's transform.
    static AccountKeyword* WordCell(Engine::Transform* parent);
};

}  // namespace Meta::AccountManager::UIComponents
