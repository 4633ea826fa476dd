#pragma once

// The popup that picks the phrase length ("SelectWordsCountPopupView"): one entry per offered count, whose
// text carries the count as its "count" parameter. Picking one hands it on, drops the popup's callbacks
// and hides it. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"

namespace Meta::AccountManager::UIComponents {

using WordsCountCallback = std::function<void(std::int32_t count)>;

struct WordsCountViewModel {
    std::int32_t count = 0;
    WordsCountCallback onSelect;

    void Select() const {
        if (onSelect) onSelect(count);
    }
};

class WordsCountView final : public Core::UI::Drawers::UIDrawer<WordsCountViewModel> {
public:
    // Editor data: the localized texts that take the count, and the button.
    std::vector<Engine::Ref<Engine::Localize>> countParams;
    Engine::Ref<Engine::Button> selectButton;

    void ProcessClickSelect();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(const std::shared_ptr<WordsCountViewModel>& model) override;

private:
    Engine::Action<> _select{[this] { ProcessClickSelect(); }};
};

class SelectWordsCountPopupView;

class SelectWordsCountPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<SelectWordsCountPopupView,
                                                     SelectWordsCountPopupViewModel> {
public:
    static constexpr const char* ViewId = "SelectWordsCountPopupView";

    SelectWordsCountPopupViewModel(const std::vector<std::int32_t>& counts, WordsCountCallback onSelect,
                                   Callback closeCallback);

    WordsCountCallback onSelect;
    const std::vector<std::shared_ptr<WordsCountViewModel>>& words() const { return *_words; }
    // The entries as the collection drawer binds them.
    const std::shared_ptr<std::vector<std::shared_ptr<WordsCountViewModel>>>& WordsList() const {
        return _words;
    }

    void ProcessClickSelect(std::int32_t count);
    void ClearCallbacks() override;

private:
    std::shared_ptr<std::vector<std::shared_ptr<WordsCountViewModel>>> _words =
        std::make_shared<std::vector<std::shared_ptr<WordsCountViewModel>>>();
};

class SelectWordsCountPopupView final
    : public Core::UI::ViewModel::BasePopupView<SelectWordsCountPopupView, SelectWordsCountPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> words;

protected:
    void Draw(const std::shared_ptr<SelectWordsCountPopupViewModel>& model) override;
};

}  // namespace Meta::AccountManager::UIComponents
