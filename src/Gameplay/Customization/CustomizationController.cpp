#include "Gameplay/Customization/CustomizationController.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Customization {

Tasks::Task<void> CustomizationController::TryUpdateNftCard() {
    auto network = Core::App::RequireGameNetwork();
    auto ui = Core::App::UIManager();
    std::shared_ptr<UI::uGUIManager::LoadingPopupViewModel> loading;
    if (ui) {
        loading = ui->LoadingManager().ShowLoading(
            "loading", UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent, nullptr);
    }
    std::exception_ptr failure;
    try {
        co_await network->SetNftCardAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    if (ui && loading) ui->LoadingManager().HideLoading(loading);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Gameplay::Customization

namespace Gameplay::Customization {

std::shared_ptr<ClanConfig> CustomizationController::ClanByID(int id) const {
    return BloodlineCatalogue::FromContentStates("CustomizationController").ClanByID(id);
}

}  // namespace Gameplay::Customization
