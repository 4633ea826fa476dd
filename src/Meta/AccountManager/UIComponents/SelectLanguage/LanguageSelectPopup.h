#pragma once

// The language selection ("LanguageSelectPopup"): one item per language the localization service offers,
// the current one marked; choosing one sets it (the service saves it and tells the server), redraws
// every item and closes the popup. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"

namespace Meta::AccountManager::UIComponents::SelectLanguage {

class LanguageViewModel {
public:
    LanguageViewModel(std::string language, std::function<bool(const std::string&)> selectedProvider,
                      std::function<void(const std::string&)> onSelect)
        : language(std::move(language)),
          selectedProvider(std::move(selectedProvider)),
          onSelect(std::move(onSelect)) {}

    Engine::Event<> onRefresh;
    // The language name as the localization service knows it ("English").
    std::string language;
    std::function<bool(const std::string&)> selectedProvider;
    std::function<void(const std::string&)> onSelect;

    bool selected() const { return selectedProvider && selectedProvider(language); }
    void Refresh() { onRefresh.Invoke(); }
    void Select() {
        if (onSelect) onSelect(language);
    }
};

// One language: its translated name ("menu/language_" and the name in lower case), the mark of the
// current language, and the button that chooses it.
class LanguageView : public Core::UI::Drawers::UIDrawer<LanguageViewModel> {
public:
    Engine::Ref<Engine::Localize> language;
    Engine::Ref<Engine::Image> selected;
    Engine::Ref<Engine::Button> selectButton;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe(const std::shared_ptr<LanguageViewModel>& target) override;
    void Unsubscribe(const std::shared_ptr<LanguageViewModel>& target) override;
    void Draw(const std::shared_ptr<LanguageViewModel>& target) override;

private:
    Engine::Subscription _refresh;
    Engine::Action<> _select{[this] {
        if (auto model = Target()) model->Select();
    }};
};

class LanguageSelectPopupView;

class LanguageSelectPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LanguageSelectPopupView, LanguageSelectPopupViewModel> {
public:
    static constexpr const char* ViewId = "LanguageSelectPopup";

    // One item per language of App::LocalizationService(), in its order.
    LanguageSelectPopupViewModel();

    const std::shared_ptr<std::vector<std::shared_ptr<LanguageViewModel>>>& Languages() const {
        return _languages;
    }
    // Sets the language, redraws every item and closes the popup (also for the current language).
    void SelectLanguage(const std::string& language);
    bool IsSelectedLanguage(const std::string& language) const;

private:
    std::shared_ptr<std::vector<std::shared_ptr<LanguageViewModel>>> _languages;
};

class LanguageSelectPopupView
    : public Core::UI::ViewModel::BasePopupView<LanguageSelectPopupView, LanguageSelectPopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> languages;

protected:
    void Draw(const std::shared_ptr<LanguageSelectPopupViewModel>& viewModel) override;
};

// Opens the language selection with a new model.
class ShowLanguageSelectPopup : public Engine::Component {
public:
    static void Show();
};

}  // namespace Meta::AccountManager::UIComponents::SelectLanguage
