/*
 * Turns each offered count into an entry and carries a click from the entry's button through its
 * model to the popup model, which reports the count and hides the view. Entry models reach the
 * popup model through a captured raw pointer, so they must not be selected after it is gone.
 */
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"

#include <string>
#include <utility>

#include "Core/App.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIComponents {

void WordsCountView::OnEnable() {
    UIDrawer::OnEnable();
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_select);
}

void WordsCountView::OnDisable() {
    // Detaches before the base class is disabled, the reverse of OnEnable, so repeated enabling
    // leaves one listener.
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_select);
    UIDrawer::OnDisable();
}

void WordsCountView::Draw(const std::shared_ptr<WordsCountViewModel>& model) {
    if (!model) return;
    for (const auto& param : countParams)
        if (auto* text = param.Get()) text->SetParameterValue("count", std::to_string(model->count));
}

void WordsCountView::ProcessClickSelect() {
    if (auto model = Target()) model->Select();
}

SelectWordsCountPopupViewModel::SelectWordsCountPopupViewModel(const std::vector<std::int32_t>& counts,
                                                               WordsCountCallback onSelect,
                                                               Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)), onSelect(std::move(onSelect)) {
    for (const auto count : counts)
        _words->push_back(std::make_shared<WordsCountViewModel>(
            WordsCountViewModel{count, [this](std::int32_t picked) { ProcessClickSelect(picked); }}));
}

void SelectWordsCountPopupViewModel::ProcessClickSelect(std::int32_t count) {
    // Runs a copy, so the function stays alive even if the handler clears or replaces onSelect
    // while it runs.
    auto callback = onSelect;
    if (callback) callback(count);
    // From here a second pick finds onSelect empty and reports nothing, though it still asks for
    // the hide.
    ClearCallbacks();
    if (auto ui = Core::App::UIManager()) ui->ViewHide(View());
}

void SelectWordsCountPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    onSelect = nullptr;
}

void SelectWordsCountPopupView::Draw(const std::shared_ptr<SelectWordsCountPopupViewModel>& model) {
    auto* list = words.Get();
    if (list == nullptr || !model) return;
    list->Bind(Core::UI::Drawers::DrawerTarget(model->WordsList()));
}

}  // namespace Meta::AccountManager::UIComponents
