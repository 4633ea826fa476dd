/*
 * Assembles the tabs of the profile screen from the given context and lets other code switch the
 * tab of a screen already shown. The constructor checks the context, makes one provider for each
 * tab and hands the finished list to the multitab base. SelectShownProfileTab finds the live view
 * through the UI manager.
 */
#include "Gameplay/Lobby/Profile/ProfilePopup.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Profile {

ProfilePopupViewModel::ProfilePopupViewModel(const Context& context, Callback closeCallback)
    : BaseMultitabPopupViewModel(ProfileScreenType::CharacterTab, std::move(closeCallback)) {
    // Checked before the calls below, since calling an empty std::function throws
    // std::bad_function_call. The play-to-earn factory is left out here, because it is needed only
    // when that tab is offered.
    if (!context.playerInfo || !context.progress || !context.isPlayToEarnAvailable ||
        !context.leaderboardTab || !context.profile.unions)
        throw std::invalid_argument("ProfilePopupViewModel: the whole context is required");
    std::vector<std::shared_ptr<TabProvider>> tabs{
        std::make_shared<TabProvider>(ProfileScreenType::CharacterTab,
                                      std::make_shared<DefaultRivuruvProfilePopupViewModelProvider>(
                                          context.profile, context.playerInfo, context.progress(),
                                          context.profile.unions->CountCurrentUnions())),
        std::make_shared<TabProvider>(ProfileScreenType::EquipmentTab,
                                      std::make_shared<DefaultRivuruvEquipmentPopupViewModelProvider>(
                                          context.playerInfo, context.profile.pages)),
        std::make_shared<TabProvider>(ProfileScreenType::LeaderboardTab, context.leaderboardTab())};
    if (context.isPlayToEarnAvailable()) {
        if (!context.playToEarnTab)
            throw std::invalid_argument("ProfilePopupViewModel: the offered play-to-earn tab is required");
        tabs.push_back(
            std::make_shared<TabProvider>(ProfileScreenType::PlayToEarnTab, context.playToEarnTab()));
    }
    // Comes last, so that the base gets the complete list: three tabs, or four with play-to-earn.
    Initialize(std::move(tabs));
}

bool SelectShownProfileTab(ProfileScreenType tab) {
    const auto ui = Core::App::UIManager();
    auto* view = ui ? ui->GetUiElement<ProfilePopupView>(ProfilePopupViewModel::ViewId, false) : nullptr;
    // A view without a model counts as not shown.
    if (view == nullptr || !view->Target()) return false;
    view->ForceSelectTab(tab);
    return true;
}

}  // namespace Gameplay::Lobby::Profile
