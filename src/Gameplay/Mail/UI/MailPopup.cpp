/*
 * Runs the mailbox screen: category tabs with unread badges, and the mails of the selected
 * category, searched and sorted. The view model holds the selected category and the sort index,
 * while the mails stay in the mail service and are asked for again at each drawing. Clicks travel
 * from a row's drawer through the view to the view model and on to the service. When the service
 * reports OnMessagesUpdated, the view empties its list and redraws.
 */
#include "Gameplay/Mail/UI/MailPopup.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Mail/UI/TestSendMailPopup.h"
#endif

namespace Gameplay::Mail::UI {

namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold for bytes above 127. The conversion works on single bytes, not
    // on multi-byte characters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text ends here; past this point last is always found too. For "  ab "
    // first is 2 and last is 3, so two characters are kept.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// ---- MailPopupViewModel ----

MailPopupViewModel::MailPopupViewModel(std::shared_ptr<IMailService> mailService,
                                       std::shared_ptr<const MailModuleConfig> config,
                                       std::shared_ptr<IMailEnvironment> environment)
    : BasePopupViewModel(nullptr),
      _mailService(std::move(mailService)),
      _config(std::move(config)),
      _environment(std::move(environment)) {
    if (!_mailService || !_config || !_environment)
        throw std::invalid_argument(
            "MailPopupViewModel without its mail service, configuration or environment");
    // Null and unavailable categories are left out, and the rest keep the order of the
    // configuration.
    for (const auto& category : _config->MailCategoryConfigs())
        if (category && category->IsAvailable) _categories.push_back(category);
    // The popup starts on the Inbox. If the Inbox is not available, the constructor selects
    // nothing, and DrawCategoryMessages shows an empty list for as long as that is so.
    for (const auto& category : _categories)
        if (category->MailCategoryType == MailCategoryType::Inbox) {
            _selected = category;
            break;
        }
}

void MailPopupViewModel::Select(std::shared_ptr<MailCategoryConfig> value) {
    // Compares pointers, so clicking the current tab again causes neither an event nor a refresh.
    if (value == _selected) return;
    _selected = std::move(value);
    // The new value is stored before the event, so a listener that asks the model already sees it.
    _onSelect.Invoke(_selected);
    Refresh();
}

void MailPopupViewModel::ClickMessage(const MailMessagePtr& message) {
    if (!message) return;
    // Not awaited: the message popup opens without waiting for the server to confirm the read
    // flag.
    _mailService->SetMailRead(message->Id()).Forget();
    _mailService->OpenMailMessagePopupView(message->Id());
}

void MailPopupViewModel::DeleteMessage(const MailMessagePtr& message) {
    if (message) _mailService->DeleteMail(message->Id()).Forget();
}

void MailPopupViewModel::SelectSort(int index) {
    // The index is stored unchecked; Draw and DrawCategoryMessages test its range before using it.
    _selectedSortConfigIndex = index;
    Refresh();
}

#if RV_DEVELOPER_COMMANDS
void MailPopupViewModel::OpenTestSendMail() {
    _environment->ShowTestSendMailPopup(std::make_shared<TestSendMailPopupViewModel>(_mailService));
}
#endif

// ---- MailCategoryDrawer ----

void MailCategoryDrawer::SetMailService(std::shared_ptr<IMailService> mailService) {
    // The same service keeps the running observation. MailPopupView::Draw hands it over at each
    // drawing, so this is the usual case for a reused tab.
    if (mailService == _mailService) return;
    _mailService = std::move(mailService);
    // A new tab is bound before it has a service, and its Subscribe could observe nothing then.
    // The observation is therefore started here for the category already bound.
    Observe(Target());
}

void MailCategoryDrawer::OnUnreadChanged(std::int32_t count) {
    // A count of 3 shows the badge with "3"; at 0 the badge is hidden, though its text is still
    // written.
    for (const auto& object : notificationObjects)
        if (auto* live = object.Get()) live->SetActive(count > 0);
    for (const auto& text : notificationTexts)
        if (auto* live = text.Get()) live->SetText(std::to_string(count));
}

void MailCategoryDrawer::Draw(const std::shared_ptr<MailCategoryConfig>& config) {
    if (!config) return;
    for (const auto& drawer : iconDrawers)
        if (auto* live = drawer.Get()) live->Bind(config->Icon);
    for (const auto& title : titles)
        if (auto* live = title.Get()) live->SetTerm(config->LocalizationKey);
}

void MailCategoryDrawer::Subscribe(const std::shared_ptr<MailCategoryConfig>& config) {
    Observe(config);
}

void MailCategoryDrawer::Unsubscribe(const std::shared_ptr<MailCategoryConfig>&) {
    _unreadChanged.Unsubscribe();
    _unreadCount.reset();
}

void MailCategoryDrawer::Observe(const std::shared_ptr<MailCategoryConfig>& config) {
    // The old counter is let go before the checks, so a tab that loses its category does not keep
    // following the previous one.
    _unreadChanged.Unsubscribe();
    _unreadCount.reset();
    if (!config || !_mailService) return;
    _unreadCount = _mailService->GetOrCreateUnreadCountByCategory(config->MailCategoryType);
    // Drawn once by hand, so the badge is right before the first change arrives.
    OnUnreadChanged(_unreadCount->Value());
    _unreadChanged =
        _unreadCount->OnValueChanged.Subscribe([this](const std::int32_t& count) { OnUnreadChanged(count); });
}

// ---- MailPopupView ----

MailPopupView::MailPopupView() {
    // A sort type without an entry here leaves the mails in the order the service gave them.
    _sorters[MailSortType::Date] = std::make_shared<DateMessageSorter>();
    _sorters[MailSortType::Unread] = std::make_shared<UnreadMessageSorter>();
}

void MailPopupView::OnShow() {
    BasePopupView::OnShow();
    // Each showing starts with no search. Clearing without notification keeps _searchChanged from
    // running for it.
    if (auto* input = inputField.Get()) input->SetTextWithoutNotify("");
}

void MailPopupView::Draw(const std::shared_ptr<MailPopupViewModel>& model) {
    if (!model) return;
    _categoryItems = std::make_shared<std::vector<std::shared_ptr<SelectorModel>>>();
    for (const auto& category : model->MailCategoryConfigs())
        _categoryItems->push_back(std::make_shared<SelectorModel>(category, model));
    if (auto* categories = categoriesCollectionDrawer.Get()) {
        categories->Bind(_categoryItems);
        // The category drawer sits inside the selector, so the service is passed down through
        // both. It has to come after Bind, which supplies the items.
        for (auto* item : categories->Items())
            if (auto* selector = dynamic_cast<MailCategoryDrawerSelector*>(item))
                if (auto* drawer = dynamic_cast<MailCategoryDrawer*>(selector->Drawer()))
                    drawer->SetMailService(model->MailService());
    }
    DrawCategoryMessages();
    if (auto* dropdown = sortDropdownView.Get()) {
        std::vector<std::string> keys;
        for (const auto& sort : model->MailSortTypeConfigs()) keys.push_back(sort.LocalizationKey);
        const int selected = model->SelectedSortConfigIndex();
        // With an index outside the list, including when there are no sorts at all, the dropdown
        // is left as it was.
        if (selected >= 0 && selected < static_cast<int>(keys.size()))
            dropdown->Init(
                keys, [this](int index) { OnSortSelected(index); }, selected);
    }
}

void MailPopupView::DrawCategoryMessages() {
    const auto model = Target();
    if (!model) return;
    // Starts as an empty list, which is what remains when no category is selected or the service
    // has no list for it.
    auto messages = std::make_shared<std::vector<MailMessagePtr>>();
    if (const auto selected = model->Selected())
        if (auto category = model->MailService()->GetMessagesByCategory(selected->MailCategoryType))
            *messages = std::move(*category);
    // Trimmed and lowered once here, so " Gift " finds a title such as "Daily Gift". A missing
    // input field counts as an empty search, which filters nothing.
    const auto search = Lower(Trimmed(inputField.Get() ? inputField->GetText() : std::string()));
    if (!search.empty())
        std::erase_if(*messages, [&search](const MailMessagePtr& message) {
            // The search looks at the translated title before its parameters are filled in. A key
            // without a translation is searched as it stands.
            const auto& key = message->Title().Format.Str();
            return Lower(Engine::Localize::Translate(key).value_or(key)).find(search) == std::string::npos;
        });
    const auto& sorts = model->MailSortTypeConfigs();
    const int index = model->SelectedSortConfigIndex();
    // The range is tested while the index is still signed; a negative one cast to size_t would
    // become a huge position.
    if (index >= 0 && index < static_cast<int>(sorts.size()))
        if (const auto sorter = _sorters.find(sorts[static_cast<std::size_t>(index)].MailSortType);
            sorter != _sorters.end())
            sorter->second->Sort(*messages);
    _shownMessages = messages;
    auto* list = messagesCollectionDrawer.Get();
    if (!list) return;
    // Bound even when no mail is left, so that rows of the previous category or search do not
    // stay.
    list->Bind(_shownMessages);
    // The callbacks can follow Bind because a drawer reads them at the click. They go through
    // Target, so a click without a model does nothing.
    for (auto* item : list->Items())
        if (auto* drawer = dynamic_cast<MailMessageDrawer*>(item))
            drawer->Init([this](const MailMessagePtr& message) { OnMessageClicked(message); },
                         [this](const MailMessagePtr& message) { OnMessageDeleteClicked(message); });
}

void MailPopupView::OnSortSelected(int index) {
    if (auto model = Target()) model->SelectSort(index);
}

void MailPopupView::OnMessageClicked(const MailMessagePtr& message) {
    if (auto model = Target()) model->ClickMessage(message);
}

void MailPopupView::OnMessageDeleteClicked(const MailMessagePtr& message) {
    if (auto model = Target()) model->DeleteMessage(message);
}

void MailPopupView::OnMessagesUpdated() {
    // Cleared first, so that the redraw binds the rows anew instead of onto those already shown.
    if (auto* list = messagesCollectionDrawer.Get()) list->Clear();
    Redraw();
}

void MailPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // Drops what an earlier call may have hooked, so that the search field and the test button
    // never hold the same listener twice.
    StopObserving();
    if (auto* input = inputField.Get()) {
        input->OnValueChanged().AddListener(_searchChanged);
        _searchObserved = true;
    }
    if (auto model = Target())
        _messagesUpdated = model->MailService()->OnMessagesUpdated.Subscribe([this] { OnMessagesUpdated(); });
#if RV_DEVELOPER_COMMANDS
    if (auto* button = testSendButton.Get()) button->OnClick().AddListener(_testSend);
#endif
}

void MailPopupView::OnUnsubscribe() {
    // Undoes OnSubscribe in reverse: this view's own listeners go first, then those of the base.
    StopObserving();
    BasePopupView::OnUnsubscribe();
}

void MailPopupView::Unsubscribe(const std::shared_ptr<MailPopupViewModel>& model) {
    StopObserving();
    BasePopupView::Unsubscribe(model);
}

void MailPopupView::StopObserving() {
    // Both OnUnsubscribe and Unsubscribe come here, so it has to stand repeated calls. The flag
    // limits the removal to a listener that was really added.
    if (_searchObserved)
        if (auto* input = inputField.Get()) input->OnValueChanged().RemoveListener(_searchChanged);
    _searchObserved = false;
    _messagesUpdated.Unsubscribe();
#if RV_DEVELOPER_COMMANDS
    if (auto* button = testSendButton.Get()) button->OnClick().RemoveListener(_testSend);
#endif
}

// ---- DefaultMailPopupViewModelProvider ----

DefaultMailPopupViewModelProvider::DefaultMailPopupViewModelProvider(
    std::shared_ptr<IMailService> mailService, std::shared_ptr<const MailModuleConfig> config,
    std::shared_ptr<IMailEnvironment> environment)
    : _mailService(std::move(mailService)), _config(std::move(config)), _environment(std::move(environment)) {
    // Checked when the provider is made, so a missing part shows at once and not at the first
    // opening of the popup.
    if (!_mailService || !_config || !_environment)
        throw std::invalid_argument(
            "DefaultMailPopupViewModelProvider without its mail service, configuration or environment");
}

std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> DefaultMailPopupViewModelProvider::ViewModel() {
    // Each call makes a new view model, so the selected category and sort of an earlier popup are
    // not carried over.
    return std::make_shared<MailPopupViewModel>(_mailService, _config, _environment);
}

}  // namespace Gameplay::Mail::UI
