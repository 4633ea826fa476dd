/*
 * Manages a grid of word cells and passes their events upwards: a cell raises its event, the
 * container raises its own, and the panel raises it again for its listeners. The container keeps
 * each cell and its subscriptions at the same index of two vectors, so both must change together.
 * Filling the grid means clearing it, sizing it and then writing the words. The panel listens only
 * while enabled, and its joined phrase feeds the clipboard and the QR code.
 */
#include "Meta/AccountManager/UIComponents/WordsPanel.h"

#include <algorithm>
#include <cstddef>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Prefab.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Meta/AccountManager/UIComponents/CopyToBuffer.h"
#include "Utils/LayoutUtils.h"

namespace Meta::AccountManager::UIComponents {

namespace {

// Puts a separator between entries only. A blank entry still keeps its place, so "a", "", "b"
// gives two separators in a row between a and b.
std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) joined += AccountManager::WordsSeparator;
        joined += words[i];
    }
    return joined;
}

}  // namespace

// ---- WordsContainer ----

bool WordsContainer::IsValidKeywords() const {
    // Needed because all_of is true for an empty range, which would make a grid without cells
    // valid.
    if (_keywords.empty()) return false;
    return std::all_of(_keywords.begin(), _keywords.end(), [](const AccountKeyword* keyword) {
        const std::string text = keyword->text();
        return !text.empty() && AuthenticateData::IsValidWord(text);
    });
}

// Blank cells are not errors here, though IsValidKeywords rejects them, so a half-typed phrase can
// be neither valid nor wrong.
bool WordsContainer::IsErrorInKeywords() const {
    if (_keywords.empty()) return false;
    return std::any_of(_keywords.begin(), _keywords.end(), [](const AccountKeyword* keyword) {
        const std::string text = keyword->text();
        return !text.empty() && !AuthenticateData::IsValidWord(text);
    });
}

// Takes the first match, so the supported lengths must be in ascending order. With 12, 15, 18, 21
// and 24, a request for 13 gives 15 and one for 30 gives 24.
std::int32_t WordsContainer::NearestWordsCount(std::int32_t wordsCount) {
    for (const int supported : AccountManager::SupportedWordsCount)
        if (supported >= wordsCount) return supported;
    return AccountManager::SupportedWordsCount.back();
}

void WordsContainer::CreateWordsView(std::int32_t wordsCount) {
    const std::int32_t count = NearestWordsCount(wordsCount);
    const auto setting = std::find_if(gridSettings.begin(), gridSettings.end(),
                                      [count](const WordCountGridSettings& s) { return s.count == count; });
    if (setting != gridSettings.end()) {
        if (auto* layout = grid.Get()) {
            layout->cellSize = setting->cellSize;
            layout->constraint = ::UI::Layout::CentredGridLayoutGroup::Constraint::FixedColumnCount;
            layout->constraintCount = setting->columnCount;
        }
    }
    // Removes from the end, so the remaining cells keep their position and text. ClearKeyword
    // shortens _keywords, which ends the loop.
    while (static_cast<std::int32_t>(_keywords.size()) > count) {
        AccountKeyword* last = _keywords.back();
        ClearKeyword(last);
    }
    while (static_cast<std::int32_t>(_keywords.size()) < count) CreateKeyword();
    for (std::size_t i = 0; i < _keywords.size(); ++i) _keywords[i]->Bind(static_cast<std::int32_t>(i));
    Utils::LayoutUtils::RebuildLayout(container.Get());
}

AccountKeyword* WordsContainer::CreateKeyword() {
    auto* object = Engine::Instantiate(*keywordTemplate->GetGameObject(), container.Get());
    object->SetActive(true);
    auto* keyword = object->GetComponent<AccountKeyword>();
    keyword->Initialize();
    CellSubscriptions subscriptions;
    subscriptions.changed = keyword->OnInputChanged.Subscribe(
        [this](AccountKeyword* cell, const std::string& text) { InputChanged(cell, text); });
    subscriptions.finished =
        keyword->OnInputFinished.Subscribe([this](AccountKeyword* cell) { InputFinished(cell); });
    subscriptions.click = keyword->OnClick.Subscribe([this](AccountKeyword* cell) { ClickKeyword(cell); });
    _keywords.push_back(keyword);
    _subscriptions.push_back(std::move(subscriptions));
    return keyword;
}

void WordsContainer::ClearKeyword(AccountKeyword* keyword) {
    if (keyword == nullptr) return;
    const auto it = std::find(_keywords.begin(), _keywords.end(), keyword);
    if (it != _keywords.end()) {
        // Goes before the erase of _keywords, because that erase invalidates the iterator from
        // which the index is computed.
        _subscriptions.erase(_subscriptions.begin() + (it - _keywords.begin()));
        _keywords.erase(it);
    }
    keyword->Deinitialize();
    // At once, so that the grid's children are the remaining cells when the layout is rebuilt.
    Engine::Object::DestroyImmediate(keyword->GetGameObject());
}

void WordsContainer::ClearKeywords() {
    while (!_keywords.empty()) ClearKeyword(_keywords.back());
}

void WordsContainer::SetWords(const std::vector<std::string>& words, bool interactable) {
    // CreateWordsView keeps existing cells and their text, so without this old words could remain
    // in cells that get no new one.
    ClearKeywords();
    CreateWordsView(static_cast<std::int32_t>(words.size()));
    // Covers both directions: 13 words in 15 cells leave two blank, and 30 words in 24 cells lose
    // the last six.
    const std::size_t filled = std::min(_keywords.size(), words.size());
    for (std::size_t i = 0; i < filled; ++i) _keywords[i]->SetWord(words[i], interactable);
}

std::vector<std::string> WordsContainer::GetWords() const {
    std::vector<std::string> words;
    words.reserve(_keywords.size());
    for (const AccountKeyword* keyword : _keywords) words.push_back(keyword->text());
    return words;
}

void WordsContainer::OnDestroy() {
    _subscriptions.clear();
    _keywords.clear();
    UIElement::OnDestroy();
}

// ---- WordsPanel ----

std::string WordsPanel::GetFormattedWords() const {
    return JoinWords(GetWords());
}

std::string WordsPanel::GetQRWords() const {
    return JoinWords(GetWords());
}

void WordsPanel::OnEnable() {
    UIElement::OnEnable();
    auto* words = _wordsContainer.Get();
    if (words == nullptr) return;
    // Drops the cell and its text: listeners learn only that something changed and have to ask the
    // panel for the state.
    _changed =
        words->OnInputChanged.Subscribe([this](AccountKeyword*, const std::string&) { ValidateInput(); });
    _finished = words->OnInputFinished.Subscribe([this](AccountKeyword* cell) { FinishInput(cell); });
    _click = words->OnClick.Subscribe([this](AccountKeyword* cell) { ClickKeyword(cell); });
}

void WordsPanel::OnDisable() {
    _changed.Unsubscribe();
    _finished.Unsubscribe();
    _click.Unsubscribe();
    UIElement::OnDisable();
}

// ---- the copy buttons ----

void CopyWordsButton::CopyWordsToClipboard() {
    if (auto* panel = wordsPanel.Get()) CopyToBuffer(panel->GetFormattedWords(), true);
}

void CopyWordsButton::Start() {
    // Added in Start and removed in OnDestroy, so the listener stays through disabling, unlike the
    // panel's subscriptions.
    if (auto* live = button.Get()) live->OnClick().AddListener(_copy);
}

void CopyWordsButton::OnDestroy() {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_copy);
}

}  // namespace Meta::AccountManager::UIComponents
