/*
 * Shows the popup that follows a granted purchase: a plain information popup, or a dialog that can
 * lead to the inventory. The dialog keeps the caller's close action in its provider, and each of
 * its three answers runs it. The way to the inventory is one navigation object shared by all
 * dialog providers. SetNavigation has to install it before "yes" is pressed; without it "yes" runs
 * the close action and logs an error.
 */
#include "Gameplay/Shop/Providers/PurchaseCompletedPopupProviders.h"

#include "Core/App.h"
#include "Engine/Debug.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Shop::Providers {

namespace {

using ::UI::UIElements::PopupHeaderIconType;

// Built on the first call, so SetNavigation does not depend on the initialization order of statics
// in other files.
std::shared_ptr<IInventoryNavigation>& Navigation() {
    static std::shared_ptr<IInventoryNavigation> navigation;
    return navigation;
}

}  // namespace

void DefaultPurchaseCompletedPopupProvider::Show(const Configs::IProductConfig&,
                                                 std::function<void()> onClose) {
    using ::UI::UIElements::Popups::InfoPopupView;
    using ::UI::UIElements::Popups::InfoPopupViewModel;
    auto model =
        std::make_shared<InfoPopupViewModel>(TitleKey, TextKey, std::move(onClose), ButtonKey,
                                             PopupHeaderIconType::Info, false, false, false, 1000, true);
    ::Core::App::RequireUIManager()->ViewShow<InfoPopupView, InfoPopupViewModel>("InfoPopup",
                                                                                 std::move(model));
}

void GoToInventoryPurchaseCompletedPopupProvider::SetNavigation(
    std::shared_ptr<IInventoryNavigation> navigation) {
    Navigation() = std::move(navigation);
}

void GoToInventoryPurchaseCompletedPopupProvider::Show(const Configs::IProductConfig&,
                                                       std::function<void()> onClose) {
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    // Stored before the dialog opens, because its handlers read it. The handlers also capture
    // this, so the provider must outlive the dialog.
    _closeAction = std::move(onClose);
    auto model = std::make_shared<DialogPopupViewModel>(
        DefaultPurchaseCompletedPopupProvider::TitleKey, _descriptionText, [this] { OnCloseCLicked(); },
        [this] { OnNoClicked(); }, BackToShopKey, [this] { OnYesClicked(); }, ToInventoryKey, true, true,
        PopupHeaderIconType::Info, false, false, false, false);
    ::Core::App::RequireUIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>("GenericDialog",
                                                                                     std::move(model));
}

void GoToInventoryPurchaseCompletedPopupProvider::OnCloseCLicked() {
    if (_closeAction) _closeAction();
}

void GoToInventoryPurchaseCompletedPopupProvider::OnNoClicked() {
    if (_closeAction) _closeAction();
}

void GoToInventoryPurchaseCompletedPopupProvider::OnYesClicked() {
    // Runs first, so the caller learns of the closing even when the navigation below fails.
    if (_closeAction) _closeAction();
    // The local copy keeps the navigation alive during the call, even if SetNavigation replaces it
    // meanwhile.
    const auto navigation = Navigation();
    if (!navigation || !navigation->OpenInventoryTab()) {
        Engine::Debug::LogError("Failed to find vampire profile popup view");
        return;
    }
    // Reached only when the tab has opened; after a failure the windows stay.
    if (auto ui = ::Core::App::UIManager())
        ui->HideCategories(::UI::uGUIManager::UICategory::CloseOnGoToInventory);
}

}  // namespace Gameplay::Shop::Providers
