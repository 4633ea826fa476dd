#pragma once

// The grid of numbered word cells of the phrase import screen: one AccountKeyword per word, in word order,
// made under container by cellFactory. Its length is always a supported phrase length
// (AccountManager::SupportedWordsCount): a requested count becomes the nearest supported one at least as
// long (24 at most). Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"

namespace Meta::AccountManager::UIComponents {

class ImportWordsGrid : public Engine::Component {
public:
    // A cell's text changed; the player submitted a cell; a cell was tapped.
    Engine::Event<> OnInputChanged;
    Engine::Event<AccountKeyword*> OnInputFinished;
    Engine::Event<AccountKeyword*> OnClick;

    // Editor data: where cells are made, and how one is made (an AccountKeyword under the parent).
    Engine::Ref<Engine::Transform> container;
    std::function<AccountKeyword*(Engine::Transform* parent)> cellFactory;

    static std::int32_t NearestWordsCount(std::int32_t count);

    // The cells in word order; index = the number shown minus 1.
    std::vector<AccountKeyword*> keywords() const;
    // At least one cell, and every cell holds a word of the English list.
    bool isValidKeywords() const;
    // At least one cell holds a text that is not a word of the list (empty cells are no error).
    bool isErrorInKeywords() const;

    // Resizes to NearestWordsCount(count): the words of the cells that stay are kept, new cells are empty
    // and editable, cells past the new length are destroyed.
    void CreateWordsView(std::int32_t count);
    // Rebuilds the grid for words.size() entries and writes them in order (a missing entry leaves its cell
    // empty; entries past 24 are dropped).
    void SetWords(const std::vector<std::optional<std::string>>& words, bool interactable);
    std::vector<std::string> GetWords() const;
    void ClearKeywords();

protected:
    void OnDestroy() override;

private:
    struct Cell {
        Engine::Ref<AccountKeyword> keyword;
        Engine::Subscription changed;
        Engine::Subscription finished;
        Engine::Subscription clicked;
    };
    AccountKeyword* CreateKeyword(std::int32_t index);
    void ClearKeyword(Cell& cell);

    std::vector<Cell> _keywords;
};

}  // namespace Meta::AccountManager::UIComponents
