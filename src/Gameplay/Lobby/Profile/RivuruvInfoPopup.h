#pragma once

// Another vampire's info page inside the profile popup ("RivuruvInfoPopupView"): the interaction panel of
// that vampire (the page's look, currencies and achievements are not built). The page hides itself after
// each attempt to send a PvP invitation. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/RivuruvInteractionsActionType.h"

namespace Gameplay::Customization {
class CustomizationInfo;
}
namespace Gameplay::Lobby::Profile::Data {
class RivuruvProfileData;
}

namespace Gameplay::Lobby::Profile {

class RivuruvInfoPopupView;

class RivuruvInfoPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<RivuruvInfoPopupView, RivuruvInfoPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvInfoPopupView";

    // Another vampire's page with its interaction panel. std::invalid_argument without the profile, the
    // alliances or the interactions' environment.
    RivuruvInfoPopupViewModel(std::shared_ptr<const Data::RivuruvProfileData> profile,
                              RivuruvInteractionsActionType action, Callback closeCallback,
                              std::string enemyStrategyName, std::shared_ptr<Unions::IUnionManager> unions,
                              std::shared_ptr<Interactions::IRivuruvInteractionsEnvironment> interactions);

    bool IsPlayer() const { return false; }
    const std::shared_ptr<Customization::CustomizationInfo>& Customization() const { return _customization; }
    const std::shared_ptr<Interactions::RivuruvInteractionsViewModel>& Interactions() const {
        return _interactions;
    }

    // While shown: an invitation attempt hides the page.
    void AfterShow() override;
    void OnHide() override;

private:
    std::shared_ptr<Customization::CustomizationInfo> _customization;
    std::shared_ptr<Interactions::IRivuruvInteractionsEnvironment> _environment;
    std::shared_ptr<Interactions::RivuruvInteractionsViewModel> _interactions;
    Engine::Subscription _sendPvpInvite;
};

class RivuruvInfoPopupView final
    : public Core::UI::ViewModel::BasePopupView<RivuruvInfoPopupView, RivuruvInfoPopupViewModel> {
public:
    // The own character's name; another vampire's name is the popup's title.
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Interactions::RivuruvInteractionsView> interactionsView;

protected:
    void Draw(const std::shared_ptr<RivuruvInfoPopupViewModel>& model) override;
};

// The info tab: one page made with the provider.
class RivuruvInfoPopupViewModelProvider final
    : public Core::UI::ViewModel::BaseViewModelProvider<RivuruvInfoPopupView, RivuruvInfoPopupViewModel> {
public:
    explicit RivuruvInfoPopupViewModelProvider(std::shared_ptr<RivuruvInfoPopupViewModel> viewModel)
        : _viewModel(std::move(viewModel)) {}
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override { return _viewModel; }
    std::string View() override { return RivuruvInfoPopupViewModel::ViewId; }
    const std::shared_ptr<RivuruvInfoPopupViewModel>& Page() const { return _viewModel; }

private:
    std::shared_ptr<RivuruvInfoPopupViewModel> _viewModel;
};

}  // namespace Gameplay::Lobby::Profile
