#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"

#include <stdexcept>
#include <utility>

#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"

namespace Gameplay::Lobby::Profile {

RivuruvInfoPopupViewModel::RivuruvInfoPopupViewModel(
    std::shared_ptr<const Data::RivuruvProfileData> profile, RivuruvInteractionsActionType action,
    Callback closeCallback, std::string enemyStrategyName, std::shared_ptr<Unions::IUnionManager> unions,
    std::shared_ptr<Interactions::IRivuruvInteractionsEnvironment> interactions)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1), _environment(interactions) {
    if (!profile) throw std::invalid_argument("RivuruvInfoPopupViewModel: the profile is required");
    _customization = profile->Customization;
    _interactions = std::make_shared<Interactions::RivuruvInteractionsViewModel>(
        std::move(profile), action, std::move(enemyStrategyName), std::move(unions), std::move(interactions));
}

void RivuruvInfoPopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    _sendPvpInvite = _environment->SubscribeSendPvpInvite([this] { ProcessClickClose(); });
}

void RivuruvInfoPopupViewModel::OnHide() {
    _sendPvpInvite.Unsubscribe();
    BasePopupViewModel::OnHide();
}

void RivuruvInfoPopupView::Draw(const std::shared_ptr<RivuruvInfoPopupViewModel>& model) {
    if (!model) return;
    if (auto* name = nameText.Get()) name->GetGameObject()->SetActive(model->IsPlayer());
    if (auto* panel = interactionsView.Get()) {
        const auto& interactions = model->Interactions();
        panel->GetGameObject()->SetActive(interactions != nullptr);
        if (interactions) panel->Bind(interactions);
    }
}

}  // namespace Gameplay::Lobby::Profile
