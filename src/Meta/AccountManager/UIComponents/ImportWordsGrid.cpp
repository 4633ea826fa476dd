/*
 * Keeps a list of word cells in step with a requested phrase length and passes their events on
 * through the grid's own events, so a listener subscribes once while cells come and go.
 * CreateWordsView adds and removes cells at the end of the list, and SetWords empties the list
 * before filling it again. Cells are held by reference and may have been destroyed elsewhere, so
 * code that reads them checks for null first.
 */
#include "Meta/AccountManager/UIComponents/ImportWordsGrid.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AuthenticateData.h"

namespace Meta::AccountManager::UIComponents {

// Takes the first supported length that is not below count, which relies on the list being in
// ascending order. A count of 0 gives the shortest length, and 30 gives the last one, 24.
std::int32_t ImportWordsGrid::NearestWordsCount(std::int32_t count) {
    for (const int supported : AccountManager::SupportedWordsCount)
        if (supported >= count) return supported;
    return AccountManager::SupportedWordsCount.back();
}

// Destroyed cells are left out, so a position in the result matches the cell's index only while no
// earlier cell is gone.
std::vector<AccountKeyword*> ImportWordsGrid::keywords() const {
    std::vector<AccountKeyword*> cells;
    for (const auto& cell : _keywords)
        if (auto* keyword = cell.keyword.Get()) cells.push_back(keyword);
    return cells;
}

bool ImportWordsGrid::isValidKeywords() const {
    const auto cells = keywords();
    // The check for emptiness is needed because all_of is true for an empty range.
    return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const AccountKeyword* cell) {
        const auto text = cell->text();
        return !text.empty() && AuthenticateData::IsValidWord(text);
    });
}

bool ImportWordsGrid::isErrorInKeywords() const {
    const auto cells = keywords();
    return std::any_of(cells.begin(), cells.end(), [](const AccountKeyword* cell) {
        const auto text = cell->text();
        return !text.empty() && !AuthenticateData::IsValidWord(text);
    });
}

// The index must be the current size of _keywords, since the cell is appended there.
AccountKeyword* ImportWordsGrid::CreateKeyword(std::int32_t index) {
    if (!cellFactory) throw std::logic_error("ImportWordsGrid has no cell factory");
    auto* parent = container.Get() != nullptr ? container.Get() : GetGameObject()->GetTransform();
    auto* keyword = cellFactory(parent);
    keyword->Initialize();
    keyword->Bind(index);
    Cell cell;
    cell.keyword = keyword;
    // The handlers capture this, so they must be unsubscribed before the grid goes away;
    // ClearKeyword and OnDestroy do that.
    cell.changed = keyword->OnInputChanged.Subscribe(
        [this](AccountKeyword*, const std::string&) { OnInputChanged.Invoke(); });
    cell.finished =
        keyword->OnInputFinished.Subscribe([this](AccountKeyword* k) { OnInputFinished.Invoke(k); });
    cell.clicked = keyword->OnClick.Subscribe([this](AccountKeyword* k) { OnClick.Invoke(k); });
    _keywords.push_back(std::move(cell));
    return keyword;
}

// Unsubscribes first, so that nothing raised during the teardown reaches the grid's listeners. The
// entry itself stays in _keywords for the caller to remove.
void ImportWordsGrid::ClearKeyword(Cell& cell) {
    cell.changed.Unsubscribe();
    cell.finished.Unsubscribe();
    cell.clicked.Unsubscribe();
    if (auto* keyword = cell.keyword.Get()) {
        keyword->Deinitialize();
        Engine::Object::DestroyImmediate(keyword->GetGameObject());
    }
}

void ImportWordsGrid::CreateWordsView(std::int32_t count) {
    const auto target = static_cast<std::size_t>(NearestWordsCount(count));
    // Going from 24 to 12 removes indices 23 down to 12 and leaves cells 0 to 11 untouched.
    while (_keywords.size() > target) {
        ClearKeyword(_keywords.back());
        _keywords.pop_back();
    }
    while (_keywords.size() < target) CreateKeyword(static_cast<std::int32_t>(_keywords.size()));
}

void ImportWordsGrid::SetWords(const std::vector<std::optional<std::string>>& words, bool interactable) {
    ClearKeywords();
    CreateWordsView(static_cast<std::int32_t>(words.size()));
    for (std::size_t i = 0; i < _keywords.size(); ++i) {
        auto* keyword = _keywords[i].keyword.Get();
        if (keyword == nullptr) continue;
        // The grid can be longer than words, because the length is rounded up; the extra cells get
        // an empty text.
        const bool has = i < words.size() && words[i].has_value();
        keyword->SetWord(has ? *words[i] : std::string(), interactable);
    }
}

std::vector<std::string> ImportWordsGrid::GetWords() const {
    std::vector<std::string> words;
    for (const auto* cell : keywords()) words.push_back(cell->text());
    return words;
}

void ImportWordsGrid::ClearKeywords() {
    for (auto& cell : _keywords) ClearKeyword(cell);
    _keywords.clear();
}

// Ends the subscriptions without destroying the cell objects, unlike ClearKeywords.
void ImportWordsGrid::OnDestroy() {
    for (auto& cell : _keywords) {
        cell.changed.Unsubscribe();
        cell.finished.Unsubscribe();
        cell.clicked.Unsubscribe();
    }
    _keywords.clear();
}

}  // namespace Meta::AccountManager::UIComponents
