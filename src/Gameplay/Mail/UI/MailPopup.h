#pragma once

// The mail screen "MailPopupView", the lobby's mail tab: category tabs with their unread counts, the
// selected category's mail filtered by the search text and sorted by the chosen order. Main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Mail/IMailEnvironment.h"
#include "Gameplay/Mail/IMailService.h"
#include "Gameplay/Mail/MailModuleConfig.h"
#include "Gameplay/Mail/UI/MailSorters.h"
#include "UI/UIElements/Dropdown.h"

namespace Gameplay::Mail::UI {

class MailPopupView;

class MailPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<MailPopupView, MailPopupViewModel>,
      public Core::UI::Selector::ISelectController<MailCategoryConfig> {
public:
    static constexpr const char* ViewId = "MailPopupView";

    // The available tabs of config in its order, the Inbox tab selected (none without one), the first sort
    // option. std::invalid_argument without the service, the configuration or the environment.
    MailPopupViewModel(std::shared_ptr<IMailService> mailService,
                       std::shared_ptr<const MailModuleConfig> config,
                       std::shared_ptr<IMailEnvironment> environment);

    const std::vector<std::shared_ptr<MailCategoryConfig>>& MailCategoryConfigs() const {
        return _categories;
    }
    const std::vector<MailSortTypeConfig>& MailSortTypeConfigs() const {
        return _config->MailSortTypeConfigs();
    }
    int SelectedSortConfigIndex() const { return _selectedSortConfigIndex; }
    const std::vector<MailMessagePtr>& Messages() const { return _mailService->Messages(); }
    const std::shared_ptr<IMailService>& MailService() const { return _mailService; }

    Engine::Event<std::shared_ptr<MailCategoryConfig>>& OnSelect() override { return _onSelect; }
    std::shared_ptr<MailCategoryConfig> Selected() const override { return _selected; }
    // Nothing for the current selection; else selects, raises OnSelect and redraws.
    void Select(std::shared_ptr<MailCategoryConfig> value) override;
    bool IsAvailable(const std::shared_ptr<MailCategoryConfig>& value) const override {
        return value && value->IsAvailable;
    }

    // Marks the mail read (not awaited) and opens its popup.
    void ClickMessage(const MailMessagePtr& message);
    // Deletes the mail (not awaited).
    void DeleteMessage(const MailMessagePtr& message);
    void SelectSort(int index);
#if RV_DEVELOPER_COMMANDS
    // The developer popup that asks the server for a test mail.
    void OpenTestSendMail();
#endif

private:
    std::shared_ptr<IMailService> _mailService;
    std::shared_ptr<const MailModuleConfig> _config;
    std::shared_ptr<IMailEnvironment> _environment;
    std::vector<std::shared_ptr<MailCategoryConfig>> _categories;
    int _selectedSortConfigIndex = 0;
    std::shared_ptr<MailCategoryConfig> _selected;
    Engine::Event<std::shared_ptr<MailCategoryConfig>> _onSelect;
};

// A category tab's content: its icon, title and unread count.
class MailCategoryDrawer : public Core::UI::Drawers::UIDrawer<MailCategoryConfig> {
public:
    // Editor data.
    std::vector<Engine::Ref<Core::UI::Drawers::SpriteDrawer>> iconDrawers;
    std::vector<Engine::Ref<Engine::Localize>> titles;
    std::vector<Engine::Ref<Engine::GameObject>> notificationObjects;
    std::vector<Engine::Ref<Engine::Text>> notificationTexts;

    // The mailbox whose counters the tab shows; observed from now on while a category is bound.
    void SetMailService(std::shared_ptr<IMailService> mailService);
    void OnUnreadChanged(std::int32_t count);

protected:
    void Draw(const std::shared_ptr<MailCategoryConfig>& config) override;
    void Subscribe(const std::shared_ptr<MailCategoryConfig>& config) override;
    void Unsubscribe(const std::shared_ptr<MailCategoryConfig>& config) override;

private:
    void Observe(const std::shared_ptr<MailCategoryConfig>& config);

    std::shared_ptr<IMailService> _mailService;
    std::shared_ptr<UnreadCounter> _unreadCount;
    Engine::Subscription _unreadChanged;
};

// One category tab.
class MailCategoryDrawerSelector
    : public Core::UI::Selector::UISelector<MailCategoryConfig,
                                            Core::UI::Selector::ISelectController<MailCategoryConfig>> {};

class MailPopupView final : public Core::UI::ViewModel::BasePopupView<MailPopupView, MailPopupViewModel> {
public:
    using SelectorModel =
        Core::UI::Selector::UISelectorModel<MailCategoryConfig,
                                            Core::UI::Selector::ISelectController<MailCategoryConfig>>;

    // Editor data. The message list's items are MailMessageDrawers, the categories'
    // MailCategoryDrawerSelectors.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> messagesCollectionDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> categoriesCollectionDrawer;
    Engine::Ref<::UI::UIElements::DropdownView> sortDropdownView;
    Engine::Ref<Engine::InputField> inputField;
#if RV_DEVELOPER_COMMANDS
    Engine::Ref<Engine::Button> testSendButton;
#endif

    MailPopupView();

    // The selected category's mail, searched and sorted, into the message list.
    void DrawCategoryMessages();
    void OnSortSelected(int index);
    void OnMessageClicked(const MailMessagePtr& message);
    void OnMessageDeleteClicked(const MailMessagePtr& message);

protected:
    void Draw(const std::shared_ptr<MailPopupViewModel>& model) override;
    void OnShow() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void Unsubscribe(const std::shared_ptr<MailPopupViewModel>& model) override;

private:
    void OnMessagesUpdated();
    void StopObserving();

    std::map<MailSortType, std::shared_ptr<IMailMessageSorter>> _sorters;
    std::shared_ptr<std::vector<std::shared_ptr<SelectorModel>>> _categoryItems;
    std::shared_ptr<std::vector<MailMessagePtr>> _shownMessages;
    Engine::Action<const std::string&> _searchChanged{[this](const std::string&) { DrawCategoryMessages(); }};
    Engine::Subscription _messagesUpdated;
    bool _searchObserved = false;
#if RV_DEVELOPER_COMMANDS
    Engine::Action<> _testSend{[this] {
        if (auto model = Target()) model->OpenTestSendMail();
    }};
#endif
};

// The lobby's mail tab: a fresh mail screen on every request.
class DefaultMailPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<MailPopupView, MailPopupViewModel> {
public:
    static constexpr const char* ViewId = MailPopupViewModel::ViewId;

    // std::invalid_argument without one of the three.
    DefaultMailPopupViewModelProvider(std::shared_ptr<IMailService> mailService,
                                      std::shared_ptr<const MailModuleConfig> config,
                                      std::shared_ptr<IMailEnvironment> environment);

    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;
    std::string View() override { return ViewId; }

private:
    std::shared_ptr<IMailService> _mailService;
    std::shared_ptr<const MailModuleConfig> _config;
    std::shared_ptr<IMailEnvironment> _environment;
};

}  // namespace Gameplay::Mail::UI
