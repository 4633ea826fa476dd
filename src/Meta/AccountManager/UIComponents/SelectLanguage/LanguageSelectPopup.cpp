/*
 * Lists the supported languages as rows and switches the game to the one picked. The popup's
 * view-model builds a row model for each name and gives it two callbacks, one to ask whether it is
 * selected and one to select it. A selection changes the localization service, refreshes the rows
 * and closes the popup; the rows keep no selected state and ask the service again at each draw.
 */
#include "Meta/AccountManager/UIComponents/SelectLanguage/LanguageSelectPopup.h"

#include <cctype>
#include <utility>

#include "Core/App.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIComponents::SelectLanguage {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void LanguageView::OnEnable() {
    UIDrawer<LanguageViewModel>::OnEnable();
    if (auto* button = selectButton.Get()) button->OnClick().AddListener(_select);
}

void LanguageView::OnDisable() {
    if (auto* button = selectButton.Get()) button->OnClick().RemoveListener(_select);
    UIDrawer<LanguageViewModel>::OnDisable();
}

void LanguageView::Subscribe(const std::shared_ptr<LanguageViewModel>& target) {
    if (target) _refresh = target->onRefresh.Subscribe([this] { Redraw(); });
}

void LanguageView::Unsubscribe(const std::shared_ptr<LanguageViewModel>& /*target*/) {
    _refresh.Unsubscribe();
}

void LanguageView::Draw(const std::shared_ptr<LanguageViewModel>& target) {
    if (!target) return;
    // The language name becomes part of a term in lower case: "English" gives
    // "menu/language_english".
    if (auto* label = language.Get()) label->SetTerm("menu/language_" + Lower(target->language));
    if (auto* mark = selected.Get()) mark->GetGameObject()->SetActive(target->selected());
}

LanguageSelectPopupViewModel::LanguageSelectPopupViewModel()
    : BasePopupViewModel(nullptr),
      _languages(std::make_shared<std::vector<std::shared_ptr<LanguageViewModel>>>()) {
    auto localization = Core::App::RequireLocalizationService();
    for (const auto& name : localization->SupportedLanguages()) {
        // The callbacks capture this, so the row models must not be used after the popup's
        // view-model is gone.
        _languages->push_back(std::make_shared<LanguageViewModel>(
            name, [this](const std::string& language) { return IsSelectedLanguage(language); },
            [this](const std::string& language) { SelectLanguage(language); }));
    }
}

void LanguageSelectPopupViewModel::SelectLanguage(const std::string& language) {
    Core::App::RequireLocalizationService()->SetLanguage(language);
    // Runs after SetLanguage because the rows compare themselves with the service's current
    // language. All rows are refreshed, so going from English to French unmarks one and marks the
    // other.
    for (const auto& item : *_languages) item->Refresh();
    ProcessClickClose();
}

bool LanguageSelectPopupViewModel::IsSelectedLanguage(const std::string& language) const {
    auto localization = Core::App::LocalizationService();
    // Without a localization service no row counts as selected, whereas building the list and
    // selecting require the service.
    return localization && localization->Language() == language;
}

void LanguageSelectPopupView::Draw(const std::shared_ptr<LanguageSelectPopupViewModel>& viewModel) {
    if (!viewModel) return;
    if (auto* list = languages.Get()) list->Bind(Core::UI::Drawers::DrawerTarget(viewModel->Languages()));
}

void ShowLanguageSelectPopup::Show() {
    Core::App::RequireUIManager()->ViewShow<LanguageSelectPopupView, LanguageSelectPopupViewModel>(
        LanguageSelectPopupViewModel::ViewId, std::make_shared<LanguageSelectPopupViewModel>());
}

}  // namespace Meta::AccountManager::UIComponents::SelectLanguage
