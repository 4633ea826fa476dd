#pragma once

// The grid of numbered recovery-word cells that the create, backup and import screens share, the panel
// that puts a header over it, and the stand-alone copy buttons. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"
#include "UI/Layout/LayoutGroups.h"

namespace Meta::AccountManager::UIComponents {

// The grid layout for one phrase length.
struct WordCountGridSettings {
    std::int32_t count = 12;
    Engine::Vector2 cellSize{0, 0};
    std::int32_t columnCount = 0;
};

class WordsContainer : public Core::UI::UIElement {
public:
    Engine::Event<AccountKeyword*, const std::string&> OnInputChanged;
    Engine::Event<AccountKeyword*> OnInputFinished;
    Engine::Event<AccountKeyword*> OnClick;

    // Editor data: the cell template (an object built as a prefab), the parent of the cells, their grid
    // and its layout per phrase length.
    Engine::Ref<AccountKeyword> keywordTemplate;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<::UI::Layout::CentredGridLayoutGroup> grid;
    std::vector<WordCountGridSettings> gridSettings;

    // The cells in word order: index = word position = the number shown minus 1.
    const std::vector<AccountKeyword*>& Keywords() const { return _keywords; }
    // At least one cell, and every cell holds a word of the English list.
    bool IsValidKeywords() const;
    // At least one cell, and some cell holds a non-empty text that is not a list word.
    bool IsErrorInKeywords() const;

    // Resizes the grid to NearestWordsCount(wordsCount) cells: the layout of that count (the previous
    // one without a setting), existing cells keep their text, cells beyond the count are destroyed.
    void CreateWordsView(std::int32_t wordsCount);
    void CreateWordsViewTwelve() { CreateWordsView(12); }
    void CreateWordsViewFifteen() { CreateWordsView(15); }
    void CreateWordsViewEighteen() { CreateWordsView(18); }
    void CreateWordsViewTwentyOne() { CreateWordsView(21); }
    void CreateWordsViewTwentyFour() { CreateWordsView(24); }
    // The first supported length of at least wordsCount; the longest when none is.
    static std::int32_t NearestWordsCount(std::int32_t wordsCount);

    AccountKeyword* CreateKeyword();
    void ClearKeyword(AccountKeyword* keyword);
    void ClearKeywords();
    // Rebuilds the grid for the words and writes them; an empty entry leaves its cell empty, words beyond
    // the longest phrase are dropped.
    void SetWords(const std::vector<std::string>& words, bool interactable);
    std::vector<std::string> GetWords() const;

    void ClickKeyword(AccountKeyword* keyword) { OnClick.Invoke(keyword); }
    void InputFinished(AccountKeyword* keyword) { OnInputFinished.Invoke(keyword); }
    void InputChanged(AccountKeyword* keyword, const std::string& text) {
        OnInputChanged.Invoke(keyword, text);
    }

protected:
    void OnDestroy() override;

private:
    struct CellSubscriptions {
        Engine::Subscription changed, finished, click;
    };

    std::vector<AccountKeyword*> _keywords;
    std::vector<CellSubscriptions> _subscriptions;  // parallel to _keywords
};

class WordsPanel : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    Engine::Event<> OnInputChanged;
    Engine::Event<AccountKeyword*> OnInputFinished;
    Engine::Event<AccountKeyword*> OnClick;

    // Editor data.
    Engine::Ref<Engine::Localize> _headerLocalize;
    Engine::Ref<WordsContainer> _wordsContainer;

    Engine::Localize* headerLocalize() const { return _headerLocalize.Get(); }
    WordsContainer* wordsContainer() const { return _wordsContainer.Get(); }
    bool IsBlock() const override { return IsVisible(); }

    const std::vector<AccountKeyword*>& keywords() const { return _wordsContainer->Keywords(); }
    bool isValidKeywords() const { return _wordsContainer->IsValidKeywords(); }
    bool isErrorInKeywords() const { return _wordsContainer->IsErrorInKeywords(); }
    void CreateWordsView(std::int32_t wordsCount) { _wordsContainer->CreateWordsView(wordsCount); }
    void ClearKeywords() { _wordsContainer->ClearKeywords(); }
    void SetWords(const std::vector<std::string>& words, bool interactable) {
        _wordsContainer->SetWords(words, interactable);
    }
    std::vector<std::string> GetWords() const { return _wordsContainer->GetWords(); }
    // The words joined by single spaces: for the clipboard, and for a QR code.
    std::string GetFormattedWords() const;
    std::string GetQRWords() const;

    void ValidateInput() { OnInputChanged.Invoke(); }
    void FinishInput(AccountKeyword* keyword) { OnInputFinished.Invoke(keyword); }
    void ClickKeyword(AccountKeyword* keyword) { OnClick.Invoke(keyword); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _changed, _finished, _click;
};

// A button that copies the phrase of its panel to the clipboard, as the backup screen's copy does.
class CopyWordsButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<WordsPanel> wordsPanel;

    void CopyWordsToClipboard();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Action<> _copy{[this] { CopyWordsToClipboard(); }};
};

// The button of the printable page: the same copy, and no document.
class PDFWordsButton : public CopyWordsButton {};

}  // namespace Meta::AccountManager::UIComponents
