/*
 * Fills the info popup from its view-model, builds the item-count toast text and opens an info
 * popup from a button. Toast texts are translated when asked for, so a later language change does
 * not alter a toast already built.
 */
#include "UI/UIElements/Popups/StandardPopups.h"

#include "Core/App.h"
#include "Engine/Format.h"
#include "Engine/UI/Localize.h"
#include "UI/uGUIManager/UIManager.h"

namespace UI::UIElements::Popups {

namespace {
// A term without a translation is shown as the term itself, so the caller gets some text either
// way.
std::string Translation(const std::string& term) {
    return Engine::Localize::Translate(term).value_or(term);
}
}  // namespace

void InfoPopupView::Draw(const std::shared_ptr<InfoPopupViewModel>& model) {
    BaseMessagePopupView::Draw(model);
    // The base has already been handed the null model; from here on the fields are read, so the
    // rest is skipped.
    if (!model) return;
    if (auto* rect = content.Get()) rect->SetSizeWithCurrentAnchors(0, static_cast<float>(model->Width));
    SetText(headerText.Get(), model->Title, false, model->IsTitleLocalized);
    popupHeaderIconView->SetActiveIcon(model->IconType);
    // Entries whose button is gone are passed over.
    for (const auto& button : backgroundButtons)
        if (auto* live = button.Get()) live->SetInteractable(model->CloseOnBackground);
}

ToastPopupViewModel::ToastPopupViewModel(const std::string& itemNameText, double itemCount, float time)
    : BaseToastPopupViewModel(time),
      LocalizedToastText(Engine::Format(ItemCountLocalization(), itemNameText, itemCount)) {}

std::string ToastPopupViewModel::ItemCountLocalization() {
    return Translation("toast_item_count");
}
std::string ToastPopupViewModel::CopiedLocalization() {
    return Translation("text_copied");
}

void OpenInfoPopupButton::Execute() {
    // Without a UI manager the press does nothing. The three false flags mark title, text and
    // button label as not localized; the popup is 1000 wide and its background closes it.
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
            "InfoPopup",
            std::make_shared<InfoPopupViewModel>(popupTitle, popupText, nullptr, popupButton,
                                                 PopupHeaderIconType::Info, false, false, false, 1000, true));
}

}  // namespace UI::UIElements::Popups
