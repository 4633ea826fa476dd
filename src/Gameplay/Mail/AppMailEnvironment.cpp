/*
 * Passes the mail's requests on to the app's network manager, message bus and UI manager. These
 * are looked up through Core::App at the moment of the call and not kept, so what is stored here
 * is just the two callbacks in _parts. The server calls are coroutines that add no error handling,
 * so a failure reaches the awaiting caller. The screen and sound calls instead test what they look
 * up and quietly do nothing when it is absent.
 */
#include "Gameplay/Mail/AppMailEnvironment.h"

#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Mail/UI/TestSendMailPopup.h"
#endif

namespace Gameplay::Mail {

AppMailEnvironment::AppMailEnvironment(Parts parts) : _parts(std::move(parts)) {}

Tasks::Task<std::vector<GameShared::Mail::Data::MailMessageDto>> AppMailEnvironment::GetMailMessagesAsync(
    std::int64_t lastKnownMailId) {
    // The result is held in a local first and then moved into the vector type the interface
    // promises, so the records are not copied on the way out.
    auto messages = co_await Core::App::RequireGameNetwork()->GetMailMessagesAsync(lastKnownMailId);
    co_return std::vector<GameShared::Mail::Data::MailMessageDto>(std::move(messages));
}

Tasks::Task<void> AppMailEnvironment::SetMailReadAsync(std::int64_t mailId) {
    co_await Core::App::RequireGameNetwork()->SetMailReadAsync(mailId);
}

Tasks::Task<void> AppMailEnvironment::TakeMailRewardAsync(std::int64_t mailId) {
    co_await Core::App::RequireGameNetwork()->TakeMailRewardAsync(mailId);
}

Tasks::Task<void> AppMailEnvironment::DeleteMailAsync(std::int64_t mailId) {
    co_await Core::App::RequireGameNetwork()->DeleteMailAsync(mailId);
}

Tasks::Task<void> AppMailEnvironment::SendLocalMailAsync(GameShared::Mail::Data::MailCategory category,
                                                         GameShared::Mail::Data::TextWithParameters title,
                                                         GameShared::Mail::Data::TextWithParameters body) {
    // Title and body are taken by value, so the coroutine frame owns them while it is suspended,
    // and they can be moved on here. They must not be read after this line.
    co_await Core::App::RequireGameNetwork()->SendLocalMailAsync(category, std::move(title), std::move(body));
}

Tasks::Task<void> AppMailEnvironment::RefreshPlayerProgressAsync() {
    co_await Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

void AppMailEnvironment::GiveReward(const std::vector<Items::InventoryItemPair>& items) {
    // The test matters because calling an empty std::function throws std::bad_function_call.
    if (_parts.giveReward) _parts.giveReward(items);
}

void AppMailEnvironment::PlaySound(Core::Media::SoundId sound) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::PlaySoundMessage(sound, nullptr));
}

std::function<void()> AppMailEnvironment::ShowLoading() {
    auto ui = Core::App::UIManager();
    // Here nullptr becomes an empty std::function, so a caller has to test the result before
    // calling it, as MailService::OpenMailPopupView does.
    if (!ui) return nullptr;
    auto loading = ui->LoadingManager().ShowLoading(
        "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
    // The closure keeps the loading handle but looks the UI manager up again when it runs, because
    // the manager may have gone between showing and hiding.
    return [loading] {
        if (auto live = Core::App::UIManager()) live->LoadingManager().HideLoading(loading);
    };
}

Lobby::Navigation::NavigationPanel* AppMailEnvironment::NavigationPanel() const {
    // Two cases end in nullptr: no callback was given, or the callback has no panel at the moment.
    // Asking anew on every call avoids keeping a raw pointer to a panel that may be destroyed.
    return _parts.navigationPanel ? _parts.navigationPanel() : nullptr;
}

void AppMailEnvironment::OpenMailTab() {
    if (auto* panel = NavigationPanel()) panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::Mail);
}

void AppMailEnvironment::ShowMailMessagePopup(std::shared_ptr<UI::MailMessagePopupViewModel> viewModel) {
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<UI::MailMessagePopupView, UI::MailMessagePopupViewModel>(
            UI::MailMessagePopupViewModel::ViewId, std::move(viewModel));
}

void AppMailEnvironment::OpenPlayToEarnPage() {
    if (auto* panel = NavigationPanel())
        panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::Profile);
    // The tab switch above does not depend on the UI manager, so it has already happened when this
    // returns early. Without a profile view the inner tab is not selected, but the mail popup is
    // still hidden.
    auto ui = Core::App::UIManager();
    if (!ui) return;
    if (auto* profile = ui->GetUiElement<Lobby::Profile::ProfilePopupView>(
            Lobby::Profile::DefaultProfilePopupViewModelProvider::ViewId, true, nullptr, -1))
        profile->ForceSelectTab(Lobby::Profile::ProfileScreenType::PlayToEarnTab);
    ui->ViewHide<UI::MailPopupView>(UI::MailPopupViewModel::ViewId);
}

#if RV_DEVELOPER_COMMANDS
// Compiled under the same RV_DEVELOPER_COMMANDS condition as the declarations in both headers; the
// three must change together, or the override has nothing to match.
void AppMailEnvironment::ShowTestSendMailPopup(std::shared_ptr<UI::TestSendMailPopupViewModel> viewModel) {
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<UI::TestSendMailPopupView, UI::TestSendMailPopupViewModel>(
            UI::TestSendMailPopupViewModel::ViewId, std::move(viewModel));
}
#endif

}  // namespace Gameplay::Mail
