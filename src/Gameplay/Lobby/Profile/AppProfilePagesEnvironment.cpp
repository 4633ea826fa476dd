/*
 * Connects the profile pages to the running app: popups go to the UI manager, while power,
 * equipment and leaderboard requests go to the service behind each. The player is locked anew in
 * each call that needs it, so once it is gone those calls do nothing or return null. An absent
 * service likewise gives a null, an empty list or no action.
 */
#include "Gameplay/Lobby/Profile/AppProfilePagesEnvironment.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Leaderboards/ILeaderboardsManager.h"
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Referral/AppReferralProgramEnvironment.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Lobby::Profile {

namespace {

// Callers name only the view; the model type is deduced from the argument, and the id is taken
// from that same model type, so an id cannot be paired with another popup's model.
template <class TView, class TViewModel>
void Show(std::shared_ptr<TViewModel> model) {
    Core::App::RequireUIManager()->ViewShow<TView, TViewModel>(TViewModel::ViewId, std::move(model));
}

const char* CategoryName(GameShared::User::Data::VipCategory category) {
    switch (category) {
        case GameShared::User::Data::VipCategory::Gold:
            return "Gold";
        case GameShared::User::Data::VipCategory::Platinum:
            return "Platinum";
        case GameShared::User::Data::VipCategory::Diamond:
            return "Diamond";
    }
    // Reached by a category value outside the three cases; VipText then works with an empty name.
    return "";
}

}  // namespace

// Initialization follows the order of declaration in the class, where _inventoryTab stands first
// although it is the last parameter.
AppProfilePagesEnvironment::AppProfilePagesEnvironment(
    std::weak_ptr<Player::PlayerInfo> playerInfo, std::shared_ptr<Equipment::IEquipmentManager> equipment,
    std::shared_ptr<::Core::UI::IScreenOperations> screens,
    std::function<std::shared_ptr<::Core::UI::ViewModel::IViewModelProvider>()> inventoryTab)
    : _inventoryTab(std::move(inventoryTab)),
      _playerInfo(std::move(playerInfo)),
      _equipment(std::move(equipment)),
      _screens(std::move(screens)) {}

// Builds a new catalogue at each call and keeps none, so a caller that wants the same object twice
// has to hold the returned pointer.
std::shared_ptr<const Customization::BloodlineCatalogue> AppProfilePagesEnvironment::Catalogue() {
    return std::make_shared<const Customization::BloodlineCatalogue>(
        Customization::BloodlineCatalogue::FromContentStates("ProfilePages"));
}

void AppProfilePagesEnvironment::ShowClanExploration(
    std::shared_ptr<Exploration::BloodlineClanExplorationPopupViewModel> model) {
    Show<Exploration::BloodlineClanExplorationPopupView>(std::move(model));
}

void AppProfilePagesEnvironment::ShowSectExploration(
    std::shared_ptr<Exploration::BloodlineSectExplorationPopupViewModel> model) {
    Show<Exploration::BloodlineSectExplorationPopupView>(std::move(model));
}

void AppProfilePagesEnvironment::ShowClanInfo(
    std::shared_ptr<Customization::UI::ClanInfoPopupViewModel> model) {
    Show<Customization::UI::ClanInfoPopupView>(std::move(model));
}

void AppProfilePagesEnvironment::OpenPowerPanel() {
    // The locked pointer keeps the player alive until the panel call has returned.
    if (const auto player = _playerInfo.lock())
        if (const auto power = player->PowerService()) power->OpenPowerPanel();
}

// Null stands for a player that is gone, a missing power service or an accessor that throws. The
// result is a plain pointer without ownership, and the lock taken here ends on return, so it may
// be used only while something else keeps the observable's owner alive.
Utils::ObservableVars::Observable<bool>* AppProfilePagesEnvironment::PowerUpgradeAvailable() {
    const auto player = _playerInfo.lock();
    if (!player) return nullptr;
    try {
        const auto power = player->PowerService();
        return power ? &power->IsUpgradeAvailable() : nullptr;
    } catch (const std::exception&) {
        // Before the power service's step there is nothing to upgrade.
        return nullptr;
    }
}

// The same ownership rule as for PowerUpgradeAvailable holds here. Null means that no level can be
// read, which is different from an observable that holds 0.
Utils::ObservableVars::Observable<std::uint32_t>* AppProfilePagesEnvironment::PowerLevel() {
    const auto player = _playerInfo.lock();
    if (!player) return nullptr;
    try {
        return &player->PowerLevel();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void AppProfilePagesEnvironment::OpenEquipmentDatabasePopup() {
    if (_equipment) _equipment->OpenEquipmentDatabasePopup();
}

void AppProfilePagesEnvironment::ShowPlayerProgressFAQ(
    std::shared_ptr<PlayerProgressFAQPopupViewModel> model) {
    Show<PlayerProgressFAQPopupView>(std::move(model));
}

void AppProfilePagesEnvironment::ShowReferralProgram() {
    const auto player = _playerInfo.lock();
    if (!player) return;
    Referral::DefaultReferralProgramPopupViewModelProvider provider(
        player, std::make_shared<Referral::AppReferralProgramEnvironment>(), _screens);
    // The provider gives both the view id and the model, so the two belong together. The cast
    // yields the model type that ViewShow takes and shares ownership, so the model does not depend
    // on the local provider for its lifetime; a model of another type would arrive as null.
    Core::App::RequireUIManager()
        ->ViewShow<Referral::ReferralProgramPopupView, Referral::ReferralProgramPopupViewModel>(
            provider.View(),
            std::dynamic_pointer_cast<Referral::ReferralProgramPopupViewModel>(provider.ViewModel()));
}

Tasks::Task<std::vector<::Gameplay::Leaderboards::ILeaderboardsManager::LeaderboardPlace>>
AppProfilePagesEnvironment::GetRivuruvLeaderboardEntries(std::int64_t rivuruvId,
                                                         Tasks::CancellationToken token) {
    const auto leaderboards =
        GameplayFlow::TryGameplayService<::Gameplay::Leaderboards::ILeaderboardsManager>();
    // Without the service the result is an empty list, which a caller cannot tell from a
    // leaderboard answer with no places.
    if (!leaderboards) co_return {};
    co_return co_await leaderboards->GetRivuruvLeaderboardEntries(rivuruvId, std::move(token));
}

std::string AppProfilePagesEnvironment::VipText(GameShared::User::Data::VipCategory category) {
    // Taken before the try block so that the handler can still return it: for Gold, a failed
    // lookup logs a warning and gives "Gold".
    const std::string name = CategoryName(category);
    try {
        return Utils::AccountUtils::GetLocalizedTextWithSubscriptionIcon(name, category, true);
    } catch (const std::exception& exception) {
        Engine::Debug::LogWarning(std::string("ProfilePages VipText: ") + exception.what());
        return name;
    }
}

}  // namespace Gameplay::Lobby::Profile
